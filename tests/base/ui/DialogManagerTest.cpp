/*
 * Drives the process-wide DialogManager through a fake back end and checks what gets through.
 * Before a handle is given to init(), or after cleanUp(), calls must vanish and leave a trace
 * line; in between they must reach the handle with their arguments unchanged. The fake stores each
 * request and keeps the two latest callbacks, so a test decides when the user "answers" by calling
 * clickOK() or clickCancel().
 */
#include "base/ui/DialogManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

// Records every call; "clicking" runs the kept callbacks later, as a real back end would.
class FakeDialogHandle : public IDialogHandle {
  public:
    struct Call {
        std::string kind;
        std::string title;
        std::string body;
        // Filled by showToast() alone; the info and yes/no entries leave it at the default 0.
        int32_t time = 0;
    };

    void init() override { ++inits; }
    void showToast(const std::string& body, int32_t time) override {
        calls.push_back({"toast", "", body, time});
    }
    void showInfo(const std::string& title, const std::string& body, DialogCallback onOK,
                  DialogCallback onCancel) override {
        calls.push_back({"info", title, body});
        // A later dialog overwrites the kept callbacks, so a click answers the most recently shown
        // dialog.
        ok = std::move(onOK);
        cancel = std::move(onCancel);
    }
    void showDialogYesNo(const std::string& title, const std::string& body, DialogCallback onOK,
                         DialogCallback onCancel) override {
        calls.push_back({"yesno", title, body});
        ok = std::move(onOK);
        cancel = std::move(onCancel);
    }

    void clickOK() {
        // The check lets a dialog shown without callbacks be clicked, since calling an empty
        // function object would throw or crash.
        if (ok) ok();
    }
    void clickCancel() {
        if (cancel) cancel();
    }

    int inits = 0;
    std::vector<Call> calls;
    DialogCallback ok;
    DialogCallback cancel;
};

class DialogManagerTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    // Runs before the fixture's members are destroyed, so the manager is reset while processState
    // still exists.
    void TearDown() override { ProcessState::resetAll(); }
    DialogManager& dialogs() { return DialogManager::getInstance(); }
};

TEST_F(DialogManagerTest, CallsBeforeInitAreDroppedWithATrace) {
    test::TraceCapture traces;
    bool ran = false;
    dialogs().showToast("saved");
    dialogs().showInfo(
        "Service failed", "body", [&] { ran = true; }, [&] { ran = true; });
    dialogs().showDialogYesNo(
        "Reload?", "body", [&] { ran = true; }, [&] { ran = true; });
    EXPECT_FALSE(ran);
    // Exactly one trace line per dropped call, so a second message from any of the three would
    // fail here.
    ASSERT_EQ(traces.lines().size(), 3u);
    EXPECT_TRUE(traces.contains("toast dropped: saved"));
    EXPECT_TRUE(traces.contains("info dropped: Service failed"));
    EXPECT_TRUE(traces.contains("question dropped: Reload?"));
}

TEST_F(DialogManagerTest, InitWithNullKeepsDropModeOrTheCurrentBackEnd) {
    test::TraceCapture traces;
    dialogs().init(nullptr);
    EXPECT_EQ(dialogs().handle(), nullptr);
    dialogs().showToast("x");  // still dropped, no crash

    auto fake = std::make_shared<FakeDialogHandle>();
    dialogs().init(fake);
    // A null handle must not replace a working one: the toast "y" below still arrives at the fake,
    // and "x" from before is not replayed.
    dialogs().init(nullptr);
    dialogs().showToast("y");
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].body, "y");
}

TEST_F(DialogManagerTest, AfterInitCallsReachTheBackEndUnchanged) {
    auto fake = std::make_shared<FakeDialogHandle>();
    dialogs().init(fake);
    EXPECT_EQ(fake->inits, 1);
    // The manager hands back the same object, not a wrapper around it.
    EXPECT_EQ(dialogs().handle(), fake);

    dialogs().showToast("x");
    dialogs().showToast("y", 1200);
    dialogs().showInfo("T1", "B1");
    dialogs().showDialogYesNo("T2", "B2", {}, {});

    ASSERT_EQ(fake->calls.size(), 4u);
    EXPECT_EQ(fake->calls[0].kind, "toast");
    EXPECT_EQ(fake->calls[0].body, "x");
    // The first toast gave no time, so this pins the default of 5000; the second shows that a
    // given value replaces it.
    EXPECT_EQ(fake->calls[0].time, 5000);
    EXPECT_EQ(fake->calls[1].time, 1200);
    EXPECT_EQ(fake->calls[2].kind, "info");
    EXPECT_EQ(fake->calls[2].title, "T1");
    EXPECT_EQ(fake->calls[2].body, "B1");
    EXPECT_EQ(fake->calls[3].kind, "yesno");
    EXPECT_EQ(fake->calls[3].title, "T2");
    EXPECT_EQ(fake->calls[3].body, "B2");
}

TEST_F(DialogManagerTest, CallbacksArriveOnlyWhenTheBackEndAnswers) {
    auto fake = std::make_shared<FakeDialogHandle>();
    dialogs().init(fake);
    // Declared after the fake and captured by reference, so no click may follow once this vector
    // is gone.
    std::vector<std::string> answers;
    dialogs().showDialogYesNo(
        "Q", "B", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    EXPECT_TRUE(answers.empty());
    fake->clickCancel();
    EXPECT_EQ(answers, (std::vector<std::string>{"no"}));

    // An information dialog without callbacks: confirming runs nothing and does not crash.
    dialogs().showInfo("T", "B");
    // The second dialog replaced both kept callbacks with empty ones, so these clicks must not
    // repeat the earlier "no".
    fake->clickOK();
    fake->clickCancel();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DialogManagerTest, CleanUpReturnsToDropMode) {
    auto fake = std::make_shared<FakeDialogHandle>();
    dialogs().init(fake);
    dialogs().cleanUp();
    // Capturing starts after cleanUp(), so the line found below comes from the late toast.
    test::TraceCapture traces;
    dialogs().showToast("late");
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(traces.contains("toast dropped: late"));
}

}  // namespace
}  // namespace tarsel
