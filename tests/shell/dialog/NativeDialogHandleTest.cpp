#include "shell/dialog/NativeDialogHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ui/DialogManager.h"
#include "platform/core/Loop.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Records each alert; `press` answers one later, as a loop task, the way the device does.
class FakeAlert : public INativeAlert {
  public:
    struct Shown {
        std::string title;
        std::string message;
        Strings buttons;
        ButtonCallback onButton;
        bool closed = false;
    };

    void showAlert(const std::string& title, const std::string& message, const Strings& buttons,
                   ButtonCallback onButton) override {
        shown.push_back({title, message, buttons, std::move(onButton)});
    }

    void press(size_t alert, int button) {
        ASSERT_LT(alert, shown.size());
        ASSERT_FALSE(shown[alert].closed);
        shown[alert].closed = true;
        auto callback = shown[alert].onButton;
        Loop::current().post([callback, button] { callback(button); });
    }

    std::vector<Shown> shown;
};

class NativeDialogHandleTest : public ::testing::Test {
  protected:
    test::VirtualLoop loop;
    std::shared_ptr<FakeAlert> alert = std::make_shared<FakeAlert>();
    std::shared_ptr<NativeDialogHandle> handle = std::make_shared<NativeDialogHandle>(alert);
    Strings calls;
    DialogCallback record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(NativeDialogHandleTest, OneQuestionAtATime) {
    test::TraceCapture traces;
    handle->showDialogYesNo("Info", "first?", record("yes1"), record("no1"));
    handle->showDialogYesNo("Info", "second?", record("yes2"), record("no2"));
    ASSERT_EQ(alert->shown.size(), 1u);
    EXPECT_EQ(alert->shown[0].title, "Info");
    EXPECT_EQ(alert->shown[0].message, "first?");
    EXPECT_EQ(alert->shown[0].buttons, (Strings{"YES", "NO"}));
    EXPECT_TRUE(handle->isDialogOpen());
    EXPECT_TRUE(traces.contains("question dropped"));

    // The answer comes later, never inside the show call.
    alert->press(0, 0);
    EXPECT_TRUE(calls.empty());
    loop.runUntilIdle();
    EXPECT_EQ(calls, Strings{"yes1"});
    EXPECT_FALSE(handle->isDialogOpen());

    // Closed again: the next question is shown, and NO runs its own cancel callback.
    handle->showDialogYesNo("Info", "third?", record("yes3"), record("no3"));
    ASSERT_EQ(alert->shown.size(), 2u);
    alert->press(1, 1);
    loop.runUntilIdle();
    EXPECT_EQ(calls, (Strings{"yes1", "no3"}));
    EXPECT_FALSE(handle->isDialogOpen());
}

TEST_F(NativeDialogHandleTest, AnswerMayAskANewQuestion) {
    handle->showDialogYesNo(
        "Info", "first?",
        [this] {
            calls.push_back("yes1");
            handle->showDialogYesNo("Info", "follow-up?", record("yes2"), nullptr);
        },
        nullptr);
    alert->press(0, 0);
    loop.runUntilIdle();
    ASSERT_EQ(alert->shown.size(), 2u);
    EXPECT_EQ(alert->shown[1].message, "follow-up?");
    EXPECT_TRUE(handle->isDialogOpen());
    // A missing callback is skipped.
    alert->press(1, 1);
    loop.runUntilIdle();
    EXPECT_EQ(calls, Strings{"yes1"});
    EXPECT_FALSE(handle->isDialogOpen());
}

TEST_F(NativeDialogHandleTest, InfoIsShownBesideAnOpenQuestion) {
    handle->showDialogYesNo("Info", "question?", record("yes"), record("no"));
    handle->showInfo("Error", "broken", record("ok"), record("info-cancel"));
    handle->showInfo("Service failed", "", nullptr, record("info-cancel"));
    ASSERT_EQ(alert->shown.size(), 3u);
    EXPECT_EQ(alert->shown[1].title, "Error");
    EXPECT_EQ(alert->shown[1].buttons, Strings{"OK"});
    EXPECT_EQ(alert->shown[2].buttons, Strings{"OK"});

    alert->press(2, 0);  // no OK callback: only closes
    alert->press(1, 0);
    loop.runUntilIdle();
    EXPECT_EQ(calls, Strings{"ok"});
    EXPECT_TRUE(handle->isDialogOpen());
    alert->press(0, 0);
    loop.runUntilIdle();
    EXPECT_EQ(calls, (Strings{"ok", "yes"}));
}

TEST_F(NativeDialogHandleTest, ToastsShowNothingAndInitIsIdempotent) {
    EXPECT_FALSE(handle->isInitialized());
    DialogManager::getInstance().init(handle);
    handle->init();
    EXPECT_TRUE(handle->isInitialized());
    DialogManager::getInstance().showToast("hello", 1000);
    handle->showToast("hello", 1000);
    EXPECT_TRUE(alert->shown.empty());
    // Through the facade the question reaches the alert unchanged.
    DialogManager::getInstance().showDialogYesNo("Info", "via facade?", record("yes"), nullptr);
    ASSERT_EQ(alert->shown.size(), 1u);
    EXPECT_EQ(alert->shown[0].message, "via facade?");
    DialogManager::getInstance().cleanUp();
}

TEST_F(NativeDialogHandleTest, AnswerAfterTheHandleIsGoneIsHarmless) {
    handle->showDialogYesNo("Info", "question?", record("yes"), nullptr);
    handle.reset();
    alert->press(0, 0);
    loop.runUntilIdle();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tarsel
