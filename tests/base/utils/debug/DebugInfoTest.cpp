/*
 * Tests the on-screen debug overlay and the performance log. Text goes through the manager into
 * the overlay's log, from there into its view text, and reaches the drawn text view on the next
 * frame. The manager, the stage reference and the logger settings are shared by the whole process,
 * so the fixtures set them before each test and put them back afterwards. The logger tests replace
 * the clock with a plain variable, which makes the printed times exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/utils/debug/DebugInfoManager.h"
#include "base/utils/debug/DebugLogger.h"
#include "base/utils/platform/StageReference.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextRenderer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// Gives each test a fresh stage and a manager without leftovers from the test before. The manager
// itself is a single shared instance, which is why it is reset at both ends.
struct DebugOverlay : ::testing::Test {
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(768, 1024);
    DebugInfoManager& manager = DebugInfoManager::getInstance();

    void SetUp() override {
        StageReference::reset();
        StageReference::setGpuStage(stage);
        DeviceInfo::setScreen(768, 1024, 132);
        manager.reset();
    }
    void TearDown() override {
        manager.reset();
        StageReference::reset();
    }
    // Advances the stage by a sixtieth of a second, which lets pending text changes reach the
    // drawn view.
    void frame() { stage->advanceTime(1.0 / 60); }
};

TEST_F(DebugOverlay, ShowsTheMetricsFirstThenTheWholeLog) {
    manager.addText("a");
    auto info = manager.getDebugInfo();
    // Logging alone does not fill the view: the line "a" is stored but stays unseen until another
    // line arrives after the overlay is shown.
    EXPECT_EQ(info->viewText(), "");
    manager.setShowDebugInfo(true);
    EXPECT_EQ(info->parent(), stage.get());
    const std::string metrics =
        "Cap.screenResX : 768\nCap.screenResY : 1024\nCap.screenDPI : 132\n"
        "stage.stageWidth : 768\nstage.stageHeight : 1024\n"
        "stage.fullScreenWidth : 768\nstage.fullScreenHeight : 1024\n";
    EXPECT_EQ(info->viewText(), metrics);
    frame();
    EXPECT_EQ(info->viewText(), metrics);  // nothing logged since

    // Each logged line gives the text view the whole log at once.
    manager.addText("b");
    EXPECT_EQ(info->viewText(), "a\nb\n");
    manager.addText("c");
    EXPECT_EQ(info->viewText(), "a\nb\nc\n");
    EXPECT_EQ(info->log(), "a\nb\nc\n");
}

TEST_F(DebugOverlay, TheKitsScrollingTextShowsTheMetricsThenTheLog) {
    StageReference::appScale = 2;
    manager.addText("a");
    manager.setShowDebugInfo(true);
    auto info = manager.getDebugInfo();
    const auto& text = info->textView();
    ASSERT_TRUE(text);
    // A higher child index is drawn later, so the text lies over the background.
    EXPECT_GT(info->getChildIndex(text.get()), info->getChildIndex(info->background().get()));
    EXPECT_EQ((Rectangle{text->x(), text->y(), text->width(), text->height()}),
              (Rectangle{25, 100, 600, 600}));
    ASSERT_TRUE(text->textFormat());
    EXPECT_EQ(*text->textFormat(), (TextFormat{"_sans", 26, 0xFFFFFF}));

    frame();
    const auto& port = text->textViewPort();
    EXPECT_EQ(port->text(), info->viewText());
    // The last metric line is 30 characters long, so this checks that the text ends with it.
    EXPECT_EQ(port->text().rfind("stage.fullScreenHeight : 1024\n"), port->text().size() - 30);
    ASSERT_TRUE(port->textRenderer());
    // There are seven metric lines, and wrapping may add more.
    EXPECT_GE(port->textRenderer()->layout().lines.size(), 7u);
    EXPECT_EQ(text->maxVerticalScrollPosition(), 0);

    manager.addText("b");
    frame();
    EXPECT_EQ(port->text(), "a\nb\n");

    // A long log scrolls inside the square.
    for (int i = 0; i < 200; ++i)
        manager.addText("line " + std::to_string(i));
    // The drawn text is still the old one, because the new lines are taken over on a frame and not
    // on each call.
    EXPECT_EQ(port->text(), "a\nb\n");
    frame();
    EXPECT_EQ(port->text(), info->log());
    EXPECT_GT(text->maxVerticalScrollPosition(), 0);
}

TEST_F(DebugOverlay, TheSquareIsDarkHalfTransparentAndScaled) {
    StageReference::appScale = 2;
    manager.setShowDebugInfo(true);
    const auto& square = manager.getDebugInfo()->background();
    ASSERT_TRUE(square);
    EXPECT_EQ(square->color(), 0x333333u);
    EXPECT_DOUBLE_EQ(square->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(square->width(), 600);
    EXPECT_DOUBLE_EQ(square->height(), 600);
    EXPECT_DOUBLE_EQ(square->x(), 25);
    EXPECT_DOUBLE_EQ(square->y(), 100);
    // The size belongs to the square itself and does not come from stretching it.
    EXPECT_DOUBLE_EQ(square->scaleX(), 1);
}

TEST_F(DebugOverlay, ShowAgainPutsItOnTopHideOnlyClearsTheFlag) {
    auto info = manager.getDebugInfo();
    manager.setShowDebugInfo(true);
    auto cover = std::make_shared<Quad>();
    stage->addChild(cover);
    manager.sendToFront();
    // The overlay was added first and the cover after it, so index 1 shows that it moved above the
    // cover.
    EXPECT_EQ(stage->getChildIndex(info.get()), 1);
    stage->addChild(std::make_shared<Quad>());
    manager.setShowDebugInfo(true);
    // Showing the overlay again while it is already visible also raises it, past the second quad
    // at index 2.
    EXPECT_EQ(stage->getChildIndex(info.get()), 2);

    manager.setShowDebugInfo(false);
    EXPECT_FALSE(manager.showDebugInfo());
    // Hiding leaves the overlay on the stage; code that needs it gone cannot rely on the flag.
    EXPECT_EQ(info->parent(), stage.get());
    stage->setChildIndex(info.get(), 0);
    manager.sendToFront();
    // With the flag cleared, the request to move to the front has no effect, so the overlay stays
    // at the bottom.
    EXPECT_EQ(stage->getChildIndex(info.get()), 0);
}

TEST_F(DebugOverlay, TheLogKeepsTheMostRecentLines) {
    auto info = manager.getDebugInfo();
    for (int i = 0; i < 100000; ++i)
        manager.addText("line " + std::to_string(i));
    EXPECT_EQ(info->numLines(), DebugInfo::MAX_LINES);
    std::string log = info->log();
    // The line has 11 characters with its line break, so it must be the very last one.
    EXPECT_EQ(log.rfind("line 99999\n"), log.size() - 11);
    EXPECT_EQ(log.find("line 98000\n"), 0u);
    EXPECT_EQ(log.find("line 97999\n"), std::string::npos);
}

// Feeds the logger a clock in milliseconds that the test moves by hand.
struct PerfLog : ::testing::Test {
    int32_t nowMs = 0;
    void SetUp() override {
        DebugLogger::usePerfLogging = true;
        DebugLogger::setTimeSource([this] { return nowMs; });
    }
    void TearDown() override {
        DebugLogger::usePerfLogging = true;
        // The time source captured this fixture, so it must be replaced before the fixture is
        // destroyed.
        DebugLogger::setTimeSource({});
    }
};

TEST_F(PerfLog, BeginAndEndLinesWithTimesInSeconds) {
    test::TraceCapture traces;
    // Before any begin the remembered stretch is empty and starts at 0.
    nowMs = 1500;
    // With no begin, the name is empty and the time elapsed equals the time itself: 1500 ms gives
    // 1.5 for both.
    DebugLogger::LogPerfEnd();
    nowMs = 2000;
    DebugLogger::LogPerfBegin("parse");
    nowMs = 2250;
    DebugLogger::LogPerfEnd();
    nowMs = 3000;
    // Ending does not use up the begin at 2000 ms, so a second end at 3000 ms reports one full
    // second.
    DebugLogger::LogPerfEnd();  // the stretch stays remembered
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{
                                  "[END] , time: 1.5, elapsed: 1.5",
                                  "[BEGIN] parse, time: 2",
                                  "[END] parse, time: 2.25, elapsed: 0.25",
                                  "[END] parse, time: 3, elapsed: 1",
                              }));
}

TEST_F(PerfLog, SwitchedOffPrintsNothingAndKeepsTheStretch) {
    DebugLogger::LogPerfBegin("kept");
    DebugLogger::usePerfLogging = false;
    // The capture starts after the first begin, so that line is not among those compared.
    test::TraceCapture traces;
    nowMs = 500;
    // While logging is off this begin is ignored altogether. If it replaced the stretch, the final
    // line would name "other" and show no time elapsed.
    DebugLogger::LogPerfBegin("other");
    DebugLogger::LogPerfEnd();
    EXPECT_TRUE(traces.lines().empty());
    DebugLogger::usePerfLogging = true;
    DebugLogger::LogPerfEnd();
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"[END] kept, time: 0.5, elapsed: 0.5"});
}

}  // namespace
}  // namespace tarsel
