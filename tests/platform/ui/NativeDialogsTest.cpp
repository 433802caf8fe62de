/*
 * Exercises the alert dialog and the web view of the native layer on a headless backend. Both
 * report back on a later turn of the loop, so the tests check that nothing has arrived right after
 * a call, run the loop until it is idle, and look again. The dialogs form one queue reached
 * through static functions, which the scene empties when it ends. Answers are gathered as text
 * holding the dialog's name and the button index, so order and content are compared together.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/native/AlertDialog.h"
#include "platform/native/WebView.h"
#include "support/EventRecorder.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

struct DialogScene {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 600, HeadlessDrawing::NONE};
    test::TouchDriver touch{backend.input(), &vl.loop()};
    std::vector<std::string> answers;

    DialogScene() { backend.attach(vl.loop()); }
    // The queue of dialogs is shared by the whole process, so one left open would still be current
    // in the next test. This body runs while the backend and its stage still exist.
    ~DialogScene() { AlertDialog::dismissAll(); }
    AlertDialog::Callback record(const std::string& name) {
        // The callback keeps a pointer to the scene, so the scene has to outlive the dialogs that
        // hold it.
        return [this, name](int i) { answers.push_back(name + ":" + std::to_string(i)); };
    }
    void tapButton(AlertDialog& d, int i) {
        Rectangle r = d.buttonRect(i);
        touch.tap(r.x + r.width / 2, r.y + r.height / 2);
    }
};

TEST(AlertDialog, TheAnswerComesThroughTheCallbackOnALaterIteration) {
    DialogScene s;
    auto d = AlertDialog::show(s.backend.nativeStage(), "Info", "No magazines yet.", {"OK", "Cancel"},
                               s.record("q"));
    EXPECT_TRUE(s.answers.empty());  // never inside show
    EXPECT_EQ(AlertDialog::current(), d);
    EXPECT_EQ(d->buttons().size(), 2u);
    s.tapButton(*d, 1);
    EXPECT_TRUE(s.answers.empty());  // nor inside the tap
    // The tap closes the dialog at once; only the callback waits for the loop.
    EXPECT_FALSE(d->isOpen());
    s.vl.runUntilIdle();
    EXPECT_EQ(s.answers, std::vector<std::string>{"q:1"});
    // Answering twice does nothing.
    d->answer(0);
    s.vl.runUntilIdle();
    EXPECT_EQ(s.answers.size(), 1u);
}

TEST(AlertDialog, IsModalAndAsksOneQuestionAtATime) {
    DialogScene s;
    int gpuTouches = 0;
    // Counts touches that get through to the stage below the native one, where the dialog stands.
    s.backend.stage()->addEventListener("touch", [&](Event&) { ++gpuTouches; });
    auto first = AlertDialog::show(s.backend.nativeStage(), "One", "", {"OK"}, s.record("first"));
    auto second = AlertDialog::show(s.backend.nativeStage(), "Two", "", {}, s.record("second"));
    // Counts the dialogs that wait, not the one on show.
    EXPECT_EQ(AlertDialog::pendingCount(), 1u);
    // A question without buttons could not be answered, so an empty list becomes a single "OK".
    EXPECT_EQ(second->buttons(), std::vector<std::string>{"OK"});
    s.touch.tap(10, 10);  // the backdrop takes it; nothing below hears it
    EXPECT_EQ(gpuTouches, 0);
    EXPECT_TRUE(first->isOpen());
    s.tapButton(*first, 0);
    s.vl.runUntilIdle();
    // The second dialog moves up only after the first has been answered and the loop has run.
    EXPECT_EQ(AlertDialog::current(), second);
    EXPECT_TRUE(second->isOpen());
    // The dialog is the top child of the native stage.
    auto& kids = s.backend.nativeStage()->children();
    EXPECT_EQ(kids.back(), std::static_pointer_cast<NativeDisplayObject>(second));
    s.tapButton(*second, 0);
    s.vl.runUntilIdle();
    EXPECT_EQ(s.answers, (std::vector<std::string>{"first:0", "second:0"}));
    EXPECT_EQ(AlertDialog::current(), nullptr);
}

TEST(WebView, RecordsItsCallsAndReportsLoadedOnTheNextIteration) {
    DialogScene s;
    std::vector<std::string> opened;
    // Stands in for the service that opens pages: it notes the address and reports success.
    s.backend.services().openPage = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    auto view = std::make_shared<WebView>();
    test::EventRecorder events;
    events.listen(view, {WebView::LOCATION_CHANGE, Event::COMPLETE});
    view->setStage(s.backend.nativeStage());
    view->setViewPort({10, 20, 300, 200});
    view->loadURL("https://www.youtube.com/embed/abc");
    // Loading reports nothing from inside loadURL, so a caller may still finish its own work
    // first.
    EXPECT_EQ(events.count(Event::COMPLETE), 0);
    s.vl.runUntilIdle();
    EXPECT_EQ(events.types(), (std::vector<std::string>{WebView::LOCATION_CHANGE, Event::COMPLETE}));
    EXPECT_EQ(view->calls(), (std::vector<std::string>{"stage", "viewPort 10,20,300,200",
                                                       "load https://www.youtube.com/embed/abc"}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.youtube.com/embed/abc"});
    // Disposed before the report: none comes, and the view leaves the stage.
    view->loadURL("https://example.com/");
    // The report of this second load is still pending here, and disposing must drop it: the count
    // stays at the 1 from the first load.
    view->dispose();
    s.vl.runUntilIdle();
    EXPECT_EQ(events.count(Event::COMPLETE), 1);
    EXPECT_EQ(view->stage(), nullptr);
    EXPECT_EQ(view->calls().back(), "dispose");
}

}  // namespace
}  // namespace tarsel
