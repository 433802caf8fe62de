#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/utils/platform/StageReference.h"
#include "layout/page/PageFakes.h"
#include "layout/text/ScrollTextExt.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Sprite.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/Theme.h"
#include "support/PixelCheck.h"
#include "support/Screenshots.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::FakeTextMask;
using test::near;

constexpr double PI = 3.14159265358979323846;

// A mask that is no native display object.
class PlainMask : public INativeMask {
  public:
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    int32_t addVisibleRectangle(const Rectangle&) override { return 0; }
    void removeVisibleRectangles() override {}
    void removeVisibleRectangle(int32_t) override {}
};

StyleSheet pageSheet(int size = 20, const char* colour = "#0000FF") {
    StyleSheet s;
    s.setStyle("p", {{"fontFamily", "DejaVu Sans"},
                     {"fontSize", std::to_string(size) + "px"},
                     {"fontWeight", "normal"},
                     {"color", colour}});
    s.setStyle("a", {{"color", "#07c"}});
    return s;
}

std::string lines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "<p>Line " + std::to_string(i) + "</p>";
    return s;
}

struct TextScene : ::testing::Test {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::SOFTWARE, 0xFFFFFF};
    std::shared_ptr<Sprite> page = std::make_shared<Sprite>();
    std::shared_ptr<FakeTextMask> mask = std::make_shared<FakeTextMask>(400, 400);

    void SetUp() override {
        StageReference::reset();
        StageReference::setStage(backend.nativeStage());
        StageReference::setGpuStage(backend.stage());
        backend.attach(vl.loop());
        backend.nativeStage()->addChild(mask);  // the page model puts its masks on the native stage
        backend.stage()->addChild(page);
    }
    void TearDown() override { StageReference::reset(); }

    std::shared_ptr<ScrollTextExt> text(const std::string& html, double w = 200, double h = 100,
                                        std::shared_ptr<INativeMask> m = nullptr) {
        auto t = std::make_shared<ScrollTextExt>(m ? m : mask);
        t->setIsHTML(true);
        t->setStyleSheet(pageSheet());
        t->setHorizontalScrollPolicy(ScrollPolicy::OFF);
        t->setVerticalScrollPolicy(ScrollPolicy::OFF);
        t->setSize(w, h);
        t->setText(html);
        return t;
    }
    void frame() { vl.advance(20); }
    NativeSprite& container(ScrollTextExt& t) { return *t.textViewPortExt()->container(); }
    bool shows(uint32_t colour, int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (near(backend.pixel(x, y), colour, 50)) return true;
        return false;
    }
    bool inked(int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(backend.pixel(x, y), 0xFFFFFF, 40)) return true;
        return false;
    }
};

TEST_F(TextScene, FollowsTheControlOnTheScreenAndClipsToTheVisibleArea) {
    auto holder = std::make_shared<Sprite>();
    holder->setX(30);
    holder->setY(50);
    page->addChild(holder);
    auto t = text(lines(10), 200, 100);
    t->setX(10);
    holder->addChild(t);
    frame();
    NativeSprite& c = container(*t);
    EXPECT_EQ(c.parent(), backend.nativeStage().get());
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.x(), 40);
    EXPECT_EQ(c.y(), 50);
    ASSERT_TRUE(c.scrollRect());
    EXPECT_EQ(c.scrollRect()->height, 100);  // text taller than the control is cut at its height
    EXPECT_TRUE(inked(40, 240, 50, 150));
    EXPECT_FALSE(inked(40, 240, 152, 400));
    double content = t->textViewPortExt()->textField()->height();
    EXPECT_NEAR(t->maxVerticalScrollPosition(), content - 100, 1e-9);

    // Scrolling moves the window over the text without laying it out again.
    int layouts = t->textViewPortExt()->textField()->layoutCount();
    t->setVerticalScrollPosition(content - 100);
    frame();
    EXPECT_EQ(c.scrollRect()->y, content - 100);
    EXPECT_EQ(t->textViewPortExt()->textField()->layoutCount(), layouts);
    EXPECT_TRUE(inked(40, 240, 50, 150));  // the last lines now show

    // The control moves with its page; scale and a 30 degree turn about its top-left corner follow too.
    holder->setX(0);
    holder->setScale(2);
    t->setRotation(30 * PI / 180);
    frame();
    EXPECT_EQ(c.x(), 20);
    EXPECT_NEAR(c.rotation(), 30, 1e-9);
    EXPECT_NEAR(c.scaleX(), 2, 1e-9);
    EXPECT_NEAR(c.scaleY(), 2, 1e-9);
}

TEST_F(TextScene, ViewPortScrollPositionIsOneValueWhicheverSetterMovesIt) {
    auto t = text(lines(10), 200, 100);
    page->addChild(t);
    frame();
    auto& vp = *t->textViewPortExt();
    const ViewPort& asViewPort = vp;

    vp.setVerticalScrollPosition(30);
    frame();
    EXPECT_EQ(asViewPort.verticalScrollPosition(), 30);
    EXPECT_EQ(container(*t).scrollRect()->y, 30);

    vp.setScrollPosition(0, 12);
    frame();
    EXPECT_EQ(vp.verticalScrollPosition(), 12);
    EXPECT_EQ(container(*t).scrollRect()->y, 12);
}

TEST_F(TextScene, HiddenControlsOrAncestorsHideTheTextInTheNextFrame) {
    auto screen = std::make_shared<Sprite>();
    page->addChild(screen);
    auto t = text("<p>Hidden or not</p>");
    screen->addChild(t);
    EXPECT_FALSE(container(*t).visible());  // until the first frame has checked
    frame();
    EXPECT_TRUE(container(*t).visible());
    EXPECT_TRUE(inked(0, 200, 0, 40));

    struct Case {
        const char* what;
        DisplayObject* object;
    } cases[] = {{"the control", t.get()}, {"its screen", screen.get()}, {"the page", page.get()}};
    for (const auto& c : cases) {
        c.object->setVisible(false);
        frame();
        EXPECT_FALSE(container(*t).visible()) << c.what;
        EXPECT_FALSE(inked(0, 200, 0, 40)) << c.what;
        c.object->setVisible(true);
        frame();
        EXPECT_TRUE(container(*t).visible()) << c.what;
        EXPECT_TRUE(inked(0, 200, 0, 40)) << c.what;
    }
}

TEST_F(TextScene, TakesTheAlphaOfEveryAncestorOnce) {
    auto fader = std::make_shared<Sprite>();
    page->addChild(fader);
    auto t = text("<p>Fading</p>");
    fader->addChild(t);
    struct Case {
        double parentAlpha, controlAlpha, expected;
    } cases[] = {{0.5, 1, 0.5}, {1, 0.5, 0.5}, {0.5, 0.5, 0.25}, {0, 1, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        fader->setAlpha(c.parentAlpha);
        t->setAlpha(c.controlAlpha);
        frame();
        EXPECT_NEAR(container(*t).alpha(), c.expected, 1e-9) << c.parentAlpha << " " << c.controlAlpha;
    }
}

TEST_F(TextScene, StyleSheetWinsOverTextFormatsAndDisabledFormatsApplyWithoutOne) {
    auto t = text("<p>x</p>");
    TextFormat red;
    red.font = "DejaVu Sans";
    red.size = 40;
    red.color = 0xFF0000;
    t->setTextFormat(red);
    TextFormat grey = red;
    grey.size = 30;
    grey.color = 0x808080;
    t->setDisabledTextFormat(grey);
    page->addChild(t);
    frame();
    auto& field = *t->textViewPortExt()->textField();
    double sheetHeight = field.textHeight();
    // The sheet's 20 px blue, not the 40 px red.
    EXPECT_LT(sheetHeight, 35);
    EXPECT_TRUE(shows(0x0000FF, 0, 200, 0, 40));
    EXPECT_FALSE(shows(0xFF0000, 0, 200, 0, 100));

    t->setStyleSheet(std::nullopt);
    frame();
    EXPECT_EQ(field.defaultTextFormat().size, 40);
    EXPECT_GT(field.textHeight(), sheetHeight * 1.5);
    EXPECT_TRUE(shows(0xFF0000, 0, 200, 0, 60));
    t->setIsEnabled(false);
    frame();
    EXPECT_EQ(field.defaultTextFormat().size, 30);
    EXPECT_EQ(field.defaultTextFormat().color, 0x808080u);
}

TEST_F(TextScene, LeavingTheStageTakesTheTextOffTheNativeStageAndLeavesTheMask) {
    auto t = text("<p>Gone</p>");
    page->addChild(t);
    frame();
    EXPECT_EQ(container(*t).parent(), backend.nativeStage().get());
    EXPECT_EQ(container(*t).mask(), mask);
    page->removeChild(t.get());
    EXPECT_EQ(container(*t).parent(), nullptr);
    EXPECT_EQ(mask->parent(), backend.nativeStage().get());
    frame();
    EXPECT_FALSE(inked(0, 400, 0, 400));
    page->addChild(t);
    frame();
    EXPECT_EQ(container(*t).parent(), backend.nativeStage().get());
    // Gone for good: the container leaves with the control, the mask stays.
    page->removeChild(t.get());
    auto* native = backend.nativeStage().get();
    int before = native->numChildren();
    t.reset();
    EXPECT_EQ(native->numChildren(), before);
    EXPECT_EQ(mask->parent(), native);
}

TEST_F(TextScene, RefreshSizeMeasuresTheNewTextAtOnceAlsoBeforeTheStageAndWithoutTheTheme) {
    // A theme whose scrolling text has paddings of 12, as the control theme's.
    Theme theme;
    theme.styles().setDefault(ScrollText::STYLE_KIND, [](Control& c) { c.setPadding(12); });
    auto t = text("<p>one</p>", 200, NAN);
    t->refreshSize();
    EXPECT_EQ(t->viewPort(), t->textViewPortExt());
    double one = t->actualHeight();
    auto& field = *t->textViewPortExt()->textField();
    EXPECT_NEAR(one, field.height(), 1e-9);  // paddings 0: not yet styled
    t->setText(lines(6));
    t->refreshSize();
    EXPECT_NEAR(t->actualHeight(), field.height(), 1e-9);
    EXPECT_GT(t->actualHeight(), one * 4);
    EXPECT_EQ(t->maxVerticalScrollPosition(), 0);  // as high as its text

    // With a fixed height the range is the text's overflow, at once.
    t->setHeight(50);
    t->refreshSize();
    EXPECT_NEAR(t->maxVerticalScrollPosition(), field.height() - 50, 1e-9);
    EXPECT_EQ(t->paddingTop(), 0);

    // On the stage the theme styles it and the text is laid out again inside the paddings.
    page->addChild(t);
    frame();
    EXPECT_EQ(t->paddingTop(), 12);
    EXPECT_EQ(field.x(), 12);
    EXPECT_EQ(field.width(), 200 - 24);
    EXPECT_NEAR(t->maxVerticalScrollPosition(), field.height() + 24 - 50, 1e-9);
}

TEST_F(TextScene, ANaNMaximumIsRefusedAndTheSizesKeepTheirRules) {
    auto vp = std::make_shared<TextFieldViewPortExt>();
    test::TraceCapture traces;
    vp->setMaxVisibleWidth(300);
    vp->setMaxVisibleWidth(NAN);
    vp->setMaxVisibleHeight(NAN);
    EXPECT_EQ(vp->maxVisibleWidth(), 300);
    EXPECT_TRUE(std::isinf(vp->maxVisibleHeight()));
    EXPECT_TRUE(traces.contains("TextFieldViewPortExt - maxVisibleWidth cannot be NaN"));
    EXPECT_TRUE(traces.contains("TextFieldViewPortExt - maxVisibleHeight cannot be NaN"));

    // Without an explicit width the GPU stage's width, capped by the maximum or raised to the minimum.
    vp->setText("<p>x</p>");
    vp->setIsHTML(true);
    vp->validate();
    EXPECT_EQ(vp->visibleWidth(), 300);
    vp->setMinVisibleWidth(350);  // below the stage's width: the maximum decides
    vp->validate();
    EXPECT_EQ(vp->visibleWidth(), 300);
    vp->setMinVisibleWidth(450);
    vp->validate();
    EXPECT_EQ(vp->visibleWidth(), 450);
    vp->setMinVisibleWidth(NAN);
    vp->setMaxVisibleWidth(INFINITY);
    vp->validate();
    EXPECT_EQ(vp->visibleWidth(), 400);
    EXPECT_EQ(vp->minVisibleWidth(), 400);  // the actual minimum follows the visible size
    // An explicit visible height wins over the text's height, which stays the measured one.
    vp->setVisibleHeight(10);
    vp->validate();
    EXPECT_EQ(vp->visibleHeight(), 10);
    EXPECT_GT(vp->actualHeight(), 10);
    EXPECT_EQ(vp->textField()->getLineMetrics(0).height, vp->verticalScrollStep());
    EXPECT_GT(vp->verticalScrollStep(), 0);
}

TEST_F(TextScene, OnlyANativeSpriteMaskClipsAndAShrunkMaskHidesTheTextUnderTheOverlay) {
    auto t = text(lines(8), 300, 200);
    auto plain = text(lines(8), 300, 200, std::make_shared<PlainMask>());
    page->addChild(t);
    frame();
    EXPECT_TRUE(inked(0, 300, 100, 200));
    // The top bar's overlay: the mask's visible area now ends at y 60.
    mask->setArea(0, 0, 400, 60);
    frame();
    EXPECT_TRUE(inked(0, 300, 0, 60));
    EXPECT_FALSE(inked(0, 300, 62, 400));
    // The text keeps moving with its page under the fixed mask.
    t->setY(30);
    frame();
    EXPECT_EQ(container(*t).y(), 30);
    EXPECT_FALSE(inked(0, 300, 62, 400));

    page->removeChild(t.get());
    page->addChild(plain);
    frame();
    EXPECT_EQ(container(*plain).mask(), nullptr);
    EXPECT_TRUE(inked(0, 300, 100, 200));
}

// The text box's own style sheet and paragraph breaks, drawn for people to look at.
TEST_F(TextScene, ArticleTextIsJustifiedWithBlankLinesAndColouredLinks) {
    StyleSheet sheet;
    sheet.parseCSS(
        "p {margin-left:0; color: #444444; font-family: 'Helvetica'; font-size: 18px; text-align: "
        "justify; indent: 0px; blockIndent: 0px; text-indent: 0px; leading: 5px; } a { color: #07c }");
    auto t = text("", 380, 380);
    t->setStyleSheet(sheet);
    t->setText(
        "<p><b>Lorem ipsum</b> dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt "
        "ut "
        "labore et dolore magna aliqua. Ut enim ad minim veniam, quis <i>nostrud exercitation</i> ullamco "
        "laboris nisi ut aliquip ex ea commodo consequat.</p><br/><p>Duis aute irure dolor in "
        "<a href='event:x'>reprehenderit in voluptate</a> velit esse cillum dolore eu fugiat nulla "
        "pariatur. Excepteur sint occaecat cupidatat non proident.</p><br/>");
    t->setX(10);
    t->setY(10);
    page->addChild(t);
    frame();
    backend.screenshot(test::screenshotPath("article-text.png"));
    auto& field = *t->textViewPortExt()->textField();
    TextLineMetrics l0 = field.getLineMetrics(0);
    int lineRows = int(l0.ascent + l0.descent);
    int top = 10 + int(HtmlTextField::GUTTER);
    EXPECT_TRUE(inked(380, 390, top, top + lineRows));  // justified to the right edge
    EXPECT_TRUE(shows(0x0077CC, 10, 390, 10, 390));     // the link's colour
    EXPECT_TRUE(shows(0x444444, 10, 390, 10, 390));
    // A blank line between the paragraphs (the break outside them, in the field's default size): a band
    // of rows without ink well taller than the gap between two lines of a paragraph.
    int gap = int(l0.height) / 2 + 4;
    bool blank = false;
    for (int y = top + lineRows; y < 300 && !blank; y += 2)
        blank = !inked(10, 390, y, y + gap) && inked(10, 390, y + gap, 390);
    EXPECT_TRUE(blank);
}

// Every character outside ASCII replaced by one that no installed face has: what the text box's face
// draws for a glyph it lacks (a box, or nothing at all with this face), as it did for Japanese and Arabic.
std::string asMissingGlyphs(const std::string& html) {
    std::string out;
    for (size_t i = 0; i < html.size(); ++i) {
        auto c = static_cast<unsigned char>(html[i]);
        if (c < 0x80) {
            out += char(c);
        } else if ((c & 0xC0) == 0xC0) {
            out += "\xF4\x8F\xBF\xBD";  // U+10FFFD, a private use character
        }
    }
    return out;
}

TEST_F(TextScene, JapaneseAndArabicInATextBoxAreDrawnWithGlyphsArabicFromTheRight) {
    StyleSheet sheet;
    sheet.parseCSS(
        "p {margin-left:0; color: #444444; font-family: 'Helvetica'; font-size: 18px; text-align: "
        "justify; indent: 0px; blockIndent: 0px; text-indent: 0px; leading: 5px; } a { color: #07c }");
    const std::string japanese =
        "<p>\u543E\u8F29\u306F\u732B\u3067\u3042\u308B\u3002\u540D\u524D\u306F\u307E\u3060\u7121"
        "\u3044\u3002\u3069\u3053\u3067\u751F\u308C\u305F\u304B\u3068\u3093\u3068\u898B\u5F53"
        "\u304C\u3064\u304B\u306C\u3002\u4F55\u3067\u3082\u8584\u6697\u3044\u3058\u3081\u3058"
        "\u3081\u3057\u305F\u6240\u3067\u30CB\u30E3\u30FC\u30CB\u30E3\u30FC\u6CE3\u3044\u3066"
        "\u3044\u305F\u4E8B\u3060\u3051\u306F\u8A18\u61B6\u3057\u3066\u3044\u308B\u3002</p>";
    const std::string arabic =
        "<p>\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 \u0641\u064A \u0627\u0644\u0645"
        "\u062C\u0644\u0629</p>";
    auto box = [&](const std::string& html) {
        auto t = text("", 380, 380);
        t->setStyleSheet(sheet);
        t->setText(html);
        t->setX(10);
        t->setY(10);
        page->addChild(t);
        frame();
        return t;
    };
    auto t = box(japanese + "<br/>" + arabic);
    backend.screenshot(test::screenshotPath("text-japanese-arabic.png"));
    auto& field = *t->textViewPortExt()->textField();
    ASSERT_GE(field.numLines(), 4);
    std::vector<uint32_t> drawn;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            drawn.push_back(backend.pixel(x, y));
    t->removeFromParent();
    box(asMissingGlyphs(japanese + "<br/>" + arabic));
    // Each line differs from a line of missing glyphs.
    int top = 10 + int(HtmlTextField::GUTTER);
    for (int line : {0, 1, field.numLines() - 1}) {
        SCOPED_TRACE(line);
        TextLineMetrics m = field.getLineMetrics(line);
        int y0 = top + int(m.height) * line, y1 = y0 + int(m.ascent + m.descent);
        int differing = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 10; x < 390; ++x)
                if (!near(drawn[size_t(y) * 400 + x], backend.pixel(x, y), 60)) ++differing;
        EXPECT_GT(differing, 200);
    }
    // The Arabic paragraph is one short line of a justified right-to-left paragraph: at the right edge.
    TextLineMetrics last = field.getLineMetrics(field.numLines() - 1);
    int y0 = top + int(last.height) * (field.numLines() - 1), y1 = y0 + int(last.ascent + last.descent);
    auto inkedIn = [&](int x0, int x1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(drawn[size_t(y) * 400 + x], 0xFFFFFF, 40)) return true;
        return false;
    };
    EXPECT_TRUE(inkedIn(370, 390));
    EXPECT_FALSE(inkedIn(10, 150));
}

TEST_F(TextScene, ALinkOfTheTextIsTriggeredWithItsText) {
    auto t = text("<p>Read <a href='event:more'>more here</a></p>", 300, 100);
    page->addChild(t);
    frame();
    std::vector<std::string> got;
    t->addEventListener(ScrollTextExt::TRIGGERED, [&](Event& e) {
        EXPECT_FALSE(e.bubbles());
        got.push_back(*e.dataAs<std::string>());
    });
    auto& field = *t->textViewPortExt()->textField();
    auto areas = field.linkAreas();
    ASSERT_EQ(areas.size(), 1u);
    Point p = field.localToGlobal({areas[0].rect.x + 5, areas[0].rect.y + 5});
    backend.nativeStage()->handleTouch(0, TouchPhase::BEGAN, p.x, p.y);
    backend.nativeStage()->handleTouch(0, TouchPhase::ENDED, p.x, p.y);
    EXPECT_EQ(got, std::vector<std::string>{"more"});
    // Elsewhere the text lets the touch through to the display list.
    Point off = field.localToGlobal({2, areas[0].rect.y + 5});
    EXPECT_EQ(backend.nativeStage()->hitTarget(off), nullptr);
}

}  // namespace
}  // namespace tarsel
