/*
 * Taps a command button with simulated mouse input on a small stage and checks which codes reach
 * its controller. A tap is a press and a release at one point, and it leads to a call only while a
 * controller is set and alive. The recording controller keeps the codes in order, so both the
 * number and the value of the calls can be compared. A last test checks the defaults of the
 * argument object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/command/CommandButton.h"
#include "base/command/CommandButtonArgs.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/ProcessStateGuard.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

struct RecordingController : ICommandController {
    std::vector<int32_t> codes;
    void executeCommand(int32_t type) override { codes.push_back(type); }
};

struct CommandButtonScene : ::testing::Test {
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    std::shared_ptr<CommandButton> button = std::make_shared<CommandButton>(3);
    void SetUp() override {
        StageReference::setGpuStage(stage);
        // The child gives the button an area to hit. The default tap at (10, 10) falls inside its
        // 50 x 50, while (150, 150) is on the stage but beside it.
        button->addChild(std::make_shared<Quad>(50, 50));
        stage->addChild(button);
    }
    void TearDown() override { ProcessState::resetAll(); }
    void tap(double x = 10, double y = 10) {
        stage->handleMouse(MouseAction::DOWN, x, y);
        stage->handleMouse(MouseAction::UP, x, y);
    }
};

TEST_F(CommandButtonScene, RunsItsCodeOncePerTapOnlyWithAController) {
    tap();  // no controller yet: nothing happens
    auto controller = std::make_shared<RecordingController>();
    button->setCommandController(controller);
    tap();
    tap();
    tap(150, 150);  // beside the button
    // Of the four taps, the first came before the controller was set and the last missed the
    // button, which leaves two calls with code 3.
    EXPECT_EQ(controller->codes, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(button->commandType(), 3);

    // The flag is kept, not enforced.
    button->enable = false;
    tap();
    EXPECT_EQ(controller->codes.size(), 3u);

    // After dispose() a tap no longer reaches the controller, though both still exist and the
    // count stays at 3.
    button->dispose();
    tap();
    EXPECT_EQ(controller->codes.size(), 3u);
}

TEST_F(CommandButtonScene, AGoneControllerIsNotCalled) {
    auto controller = std::make_shared<RecordingController>();
    button->setCommandController(controller);
    // This drops the test's reference. The button must not keep the controller alive, and it has
    // to notice that it is gone.
    controller.reset();
    tap();  // must not reach freed memory (ASan)
    auto next = std::make_shared<RecordingController>();
    button->setCommandController(next);
    tap();
    EXPECT_EQ(next->codes, (std::vector<int32_t>{3}));
}

TEST(CommandButtonArgsTest, CarriesTheCommandAndTheLooks) {
    CommandButtonArgs args(5, "abc");
    EXPECT_EQ(args.commandType, 5);
    EXPECT_EQ(args.commandValue, "abc");
    EXPECT_TRUE(args.name.empty() && args.textureName.empty());
    EXPECT_EQ(args.width, 0);
    // A default object carries -1 as its command code.
    CommandButtonArgs plain;
    EXPECT_EQ(plain.commandType, -1);
}

}  // namespace
}  // namespace tarsel
