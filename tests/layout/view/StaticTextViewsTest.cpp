/*
 * Builds the article's text views from hand-made or parsed placeholders and compares their text,
 * style sheet, size and masks with worked values. A test fills a placeholder, sets
 * StageReference::appScale and then calls make(), which constructs the view and runs its init();
 * the text and styles can be read back straight away. What depends on the stage, such as theme
 * paddings, clipping or pixels, is checked after the view has gone on the page and frame() has
 * run. The scale, the platform flags and the device values are process-wide, so a test sets them
 * before it makes a view, and the fixture resets the process state at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/ImageModel.h"
#include "layout/model/LayoutConstants.h"
#include "layout/model/PHDataText.h"
#include "layout/model/PHDataTitle.h"
#include "layout/model/ReadModel.h"
#include "layout/view/LayoutComponentImageCaption.h"
#include "layout/view/LayoutComponentImageCredits.h"
#include "layout/view/LayoutComponentSubTitle.h"
#include "layout/view/LayoutComponentTextBoxStatic.h"
#include "layout/view/LayoutComponentTitle.h"
#include "layout/view/TextViewScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Theme.h"
#include "support/PixelCheck.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// Converts the degrees of a placeholder's rotate attribute into the radians that a view's
// rotation() reports.
constexpr double PI = 3.14159265358979323846;

// Leaves data unset, so used alone this gives the views their case without a record. Sizes are
// unscaled: 400 wide at an appScale of 0.9375 makes a view 375 wide.
std::shared_ptr<LayoutPlaceholder> placeholder(int32_t w, int32_t h) {
    auto ph = std::make_shared<LayoutPlaceholder>(w, h);
    return ph;
}

// Adds the body text record. The text is markup and goes into the record as it stands, so the
// caller writes the paragraph tags.
std::shared_ptr<LayoutPlaceholder> textPlaceholder(int32_t w, int32_t h, const std::string& text) {
    auto ph = placeholder(w, h);
    auto record = std::make_shared<PHDataText>();
    record->text = text;
    ph->data = record;
    return ph;
}

// Here the title is plain text, since the title view adds the paragraph and bold tags itself. A
// size of 0 means that none was given, and the view then falls back to 48 before scaling.
std::shared_ptr<LayoutPlaceholder> titlePlaceholder(int32_t w, int32_t h, const std::string& title,
                                                    int32_t size = 0) {
    auto ph = placeholder(w, h);
    auto record = std::make_shared<PHDataTitle>();
    record->text = title;
    ph->data = record;
    ph->fontSize = size;
    return ph;
}

using test::readPlaceholder;

// Looks up one property of a selector. The three bracketed results keep a missing sheet, a missing
// style and a missing key apart in a failure message, and let a comparison fail without
// dereferencing a null sheet or style.
std::string styleValue(const ScrollTextExt& view, const char* selector, const char* key) {
    if (!view.styleSheet()) return "<no sheet>";
    auto style = view.styleSheet()->getStyle(selector);
    if (!style) return "<no style>";
    auto it = style->find(key);
    return it == style->end() ? "<unset>" : it->second;
}

// Drawn in software, so the tests can look at pixels.
struct TextViews : test::TextViewScene {
    TextViews() : TextViewScene(HeadlessDrawing::SOFTWARE) {}

    // Moves the virtual clock on by 20, so that a view just added to the page is laid out and
    // drawn before the test reads it.
    void frame() { vl.advance(20); }
    // Scans a rectangle of the stage and stops at the first pixel close enough to the colour. The
    // upper bounds are exclusive: 0, 300, 100, 200 covers columns 0 to 299 and rows 100 to 199.
    // The tolerance leaves room for the blended edges of letters.
    bool shows(uint32_t colour, int x0, int x1, int y0, int y1, int tolerance = 60) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test::near(backend.pixel(x, y), colour, tolerance)) return true;
        return false;
    }
};

// ---- Body text box

// Poses as a device for the platform tests (no native stage: the device's screen decides tablet or
// phone) and restores the simulator afterwards.
struct Device {
    // Used for the failure message, not for the platform decision.
    const char* name;
    bool simulator;
    const char* manufacturer;
    const char* os;
    int w, h;
    double dpi;

    // The order matters: the reset drops what the previous device left behind, and setupPlatform()
    // runs last because it has to find the simulator flag and the device values in place.
    void apply() const {
        Platform::reset();
        Platform::isUsingSimulator = simulator;
        DeviceInfo::setManufacturer(manufacturer);
        DeviceInfo::setOs(os);
        DeviceInfo::setScreen(w, h, dpi);
        Platform::setupPlatform();
    }
    // Clears the device values before the platform is reset, so nothing of the last device is left
    // for a later set-up to pick up.
    static void restore() {
        DeviceInfo::setManufacturer("");
        DeviceInfo::setOs("");
        DeviceInfo::setScreen(0, 0, 0);
        Platform::reset();
    }
};

TEST_F(TextViews, TextBoxSizeLeadingAndHeightFollowTheKindOfDeviceAndScale) {
    // SetUp() has put the native stage in place. It is taken away so that the screen size given by
    // each device counts instead.
    StageReference::setStage(nullptr);
    const Device simulator{"simulator", true, "", "", 768, 1024, 132};
    const Device iPad{"iPad", false, "Apple iOS", "iPad OS 9", 768, 1024, 132};
    const Device androidTablet{"Android tablet", false, "Android Samsung", "Android 11", 1280, 800, 160};
    const Device androidPhone{"Android phone", false, "Android Pixel", "Android 12", 1080, 1920, 420};
    const Device iPhone{"iPhone", false, "Apple iOS", "iPhone OS 9", 750, 1334, 326};
    // The size and leading are expected after scaling, as whole numbers. The extra is in unscaled
    // units, added to the placeholder's height before the scale is applied.
    struct Case {
        const Device& device;
        double s;
        int32_t size, leading, extra;
    } cases[] = {
        {simulator, 1, 18, 5, 120},
        {iPad, 1, 18, 5, 85},
        {iPad, 2, 37, 10, 85},
        {androidTablet, 1.25, 24, 6, 120},
        {androidTablet, 0.75, 14, 3, 120},
        {androidPhone, 1, 52, 20, 120},
        {androidPhone, 0.9375, 44, 15, 120},
        {androidPhone, 0.9, 42, 14, 120},
        {androidPhone, 0.675, 22, 8, 120},
        {androidPhone, 0.625, 20, 3, 120},
        {iPhone, 1, 36, 13, 170},
        {iPhone, 0.8, 22, 8, 170},
        {iPhone, 0.5, 10, 2, 170},
    };
    // The scale is set after apply() and before make(), so the view is built with both in place.
    // The checks are all EXPECTs, so a failing case still goes on to the next one and to
    // Device::restore().
    for (const auto& c : cases) {
        c.device.apply();
        StageReference::appScale = c.s;
        auto box = make<LayoutComponentTextBoxStatic>(textPlaceholder(300, 400, "<p>x</p>"));
        std::string what = std::string(c.device.name) + " at " + std::to_string(c.s);
        EXPECT_EQ(box->fontSize(), c.size) << what;
        EXPECT_EQ(box->leading(), c.leading) << what;
        EXPECT_EQ(styleValue(*box, "p", "fontSize"), std::to_string(c.size) + "px") << what;
        EXPECT_EQ(styleValue(*box, "p", "leading"), std::to_string(c.leading) + "px") << what;
        EXPECT_DOUBLE_EQ(box->explicitWidth(), 300 * c.s) << what;
        // The iPad at scale 2 gives (400 + 85) * 2 = 970, and the Android tablet at 1.25 gives
        // (400 + 120) * 1.25 = 650. Adding the extra after scaling would give 885 and 620 instead.
        EXPECT_DOUBLE_EQ(box->explicitHeight(), (400 + c.extra) * c.s) << what;
    }
    Device::restore();
}

TEST_F(TextViews, TextBoxShowsItsRecordJustifiedWithABreakAfterEveryParagraphAndNoPaddings) {
    // The control theme's paddings for scrolling text, which the box's own zeros must beat.
    Theme theme;
    // The four values are not all alike: the right padding is 20 and the others 12, so the box
    // without a record below also shows that the sides are not mixed up.
    theme.styles().setDefault(ScrollText::STYLE_KIND, [](Control& c) {
        c.setPaddingTop(12);
        c.setPaddingBottom(12);
        c.setPaddingLeft(12);
        c.setPaddingRight(20);
    });
    auto box =
        make<LayoutComponentTextBoxStatic>(textPlaceholder(400, 300, "<p>One</p><p>Two</p><P>Three</P>"));
    EXPECT_TRUE(box->isHTML());
    // The break is put in after a closing tag in lower case. The third paragraph is written with a
    // capital P and gets none, although a last paragraph in lower case does, as the "Kept" text of
    // the next test shows.
    EXPECT_EQ(box->text(), "<p>One</p><br/><p>Two</p><br/><P>Three</P>");
    EXPECT_EQ(styleValue(*box, "p", "color"), "#444444");
    EXPECT_EQ(styleValue(*box, "p", "textAlign"), "justify");
    EXPECT_EQ(styleValue(*box, "p", "marginLeft"), "0");
    EXPECT_EQ(styleValue(*box, "a", "color"), "#07c");
    // The font is checked through transform(), which turns the style into a text format, so this
    // covers the family that the text is drawn with and not just the stored string.
    EXPECT_EQ(StyleSheet::transform(*box->styleSheet()->getStyle("p")).font, "Helvetica");
    EXPECT_EQ(box->horizontalScrollPolicy(), ScrollPolicy::OFF);
    EXPECT_EQ(box->verticalScrollPolicy(), ScrollPolicy::OFF);
    EXPECT_EQ(box->interactionMode(), ScrollInteractionMode::MOUSE);
    EXPECT_FALSE(box->clipContent());

    page->addChild(box);
    frame();
    // Read after a frame on the stage, when the theme has had its chance to set its own values.
    for (double p : {box->paddingTop(), box->paddingRight(), box->paddingBottom(), box->paddingLeft()})
        EXPECT_EQ(p, 0);
    // The field starts at the left edge of the view port, where a left padding would have moved
    // it, and no clip rectangle is set because clipContent is off.
    EXPECT_EQ(box->textViewPortExt()->textField()->x(), 0);
    EXPECT_EQ(box->clipRect(), std::nullopt);

    // Without a record the box is empty and keeps the theme's paddings; the rest is set up as usual.
    auto empty = make<LayoutComponentTextBoxStatic>(placeholder(400, 300));
    page->addChild(empty);
    frame();
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(empty->paddingTop(), 12);
    EXPECT_EQ(empty->paddingRight(), 20);
    // 300 plus the simulator's extra of 120, at scale 1: the height does not depend on there being
    // a record.
    EXPECT_EQ(empty->explicitHeight(), 420);
    EXPECT_EQ(styleValue(*empty, "p", "fontSize"), "18px");
    EXPECT_FALSE(empty->clipContent());
}

TEST_F(TextViews, TextBoxObservesItsModelAndOnlyTraces) {
    test::TraceCapture traces;
    auto box = make<LayoutComponentTextBoxStatic>(textPlaceholder(400, 300, "<p>Kept</p>"));
    // The box signed up during make(), without being on the stage.
    EXPECT_EQ(model->numObservers(), 1u);
    model->notifyObservers();
    model->notifyObserversWithType(LayoutConstants::UPDATE_TYPE_MASK_CHANGED);
    EXPECT_TRUE(traces.contains("update observer"));
    EXPECT_TRUE(traces.contains("updateWithType observer"));
    // Neither notification changes the text, not even one with a type: the box writes a trace and
    // leaves its content alone.
    EXPECT_EQ(box->text(), "<p>Kept</p><br/>");
    // Held weakly: a box that is gone is skipped.
    box.reset();
    // The box was not added to the page, so the reset above destroyed it. There is nothing left to
    // compare; the check is that this call gets past the dead observer.
    model->notifyObservers();
}

// ---- Every view has its own mask

TEST_F(TextViews, EveryViewAsksForItsOwnMaskAndIsClippedByIt) {
    // The caption and the credits find their image through the linked ID, so it is registered
    // under 1 before the views are made.
    auto image = std::make_shared<ImageModel>();
    image->setCaption("Cap");
    model->addLinkedImage(1, image);
    auto linked = [] {
        auto ph = placeholder(200, 40);
        ph->linkedID = 1;
        return ph;
    };
    // A braced list is evaluated from left to right, so the masks are created in the order of the
    // array, and masks()[i] belongs to views[i]. Reordering the list is harmless as long as both
    // sides follow it.
    std::shared_ptr<ScrollTextExt> views[] = {
        make<LayoutComponentTextBoxStatic>(placeholder(200, 100)),
        make<LayoutComponentTitle>(titlePlaceholder(300, 60, "")),
        make<LayoutComponentSubTitle>(placeholder(200, 40)),
        make<LayoutComponentImageCaption>(linked()),
        make<LayoutComponentImageCredits>(linked()),
    };
    // All five masks exist before a view is on the page. ASSERT rather than EXPECT, since the loop
    // below indexes the list up to 4.
    ASSERT_EQ(model->masks().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        page->addChild(views[i]);
        frame();
        EXPECT_EQ(views[i]->textViewPortExt()->container()->mask(), model->masks()[i]) << i;
        // The masks sit on the native stage that the fake model was given, not inside the view or
        // the page.
        EXPECT_EQ(model->masks()[i]->parent(), backend.nativeStage().get()) << i;
    }
}

// ---- Title

TEST_F(TextViews, TitleSizeShrinksOnlyForLongTitlesInLargeType) {
    // Above a size of 65, a title of more than 12 characters takes three quarters of its size. The
    // length is counted in UTF-16 units, and the result is scaled and cut to a whole number. So 66
    // gives 49.5 and then 49, 72 at scale 2 gives 54 * 2 = 108, and 30 at 0.9375 gives 28.125 and
    // then 28. The fallback of 48 is below the limit and does not shrink.
    struct Case {
        double s;
        int32_t size;
        const char* title;
        int32_t expected;
    } cases[] = {
        {1, 0, "A long title without a size", 48},
        {1, 72, "Twelve chars", 72},
        {1, 72, "Thirteen char", 54},
        {1, 72, "Café au lait", 72},  // 12 characters in 13 bytes
        {1, 72, "Moon 🌙 rises", 54},  // the moon is two UTF-16 units: 13
        {1, 65, "Sixty-five is not above", 65},
        {1, 66, "Sixty-six shrinks", 49},
        {2, 72, "A long title at twice", 108},
        {0.9375, 0, "Tablet", 45},
        {0.9375, 30, "Small type stays small", 28},
    };
    for (const auto& c : cases) {
        StageReference::appScale = c.s;
        auto title = make<LayoutComponentTitle>(titlePlaceholder(500, 80, c.title, c.size));
        EXPECT_EQ(title->fontSize(), c.expected) << c.title;
        EXPECT_EQ(styleValue(*title, "p", "fontSize"), std::to_string(c.expected) + "px") << c.title;
    }
}

TEST_F(TextViews, TitleIsOneBoldParagraphInThePlaceholdersFamilyAndColour) {
    auto ph = titlePlaceholder(500, 80, "Northern lights");
    ph->fontFamily = "Georgia";
    // The top byte 0xAA must be masked off before the colour is written as six hex digits, which
    // leaves #ff0000.
    ph->fontColor = 0xAAFF0000;  // only the low 24 bits are a colour
    StageReference::appScale = 0.9375;
    auto title = make<LayoutComponentTitle>(ph);
    EXPECT_EQ(title->text(), "<p><b>Northern lights</b></p>");
    EXPECT_TRUE(title->isHTML());
    EXPECT_EQ(styleValue(*title, "p", "fontFamily"), "Georgia");
    // The weight in the sheet stays normal because the bold comes from the tag inside the text.
    EXPECT_EQ(styleValue(*title, "p", "fontWeight"), "normal");
    EXPECT_EQ(styleValue(*title, "p", "color"), "#ff0000");
    EXPECT_EQ(styleValue(*title, "a", "color"), "#07c");
    EXPECT_EQ(title->styleSheet()->styleNames().size(), 2u);
    EXPECT_TRUE(title->hasStyleName(LayoutComponentTitle::STYLE_NAME));
    EXPECT_TRUE(title->embedFonts());
    EXPECT_FALSE(title->clipContent());
    EXPECT_DOUBLE_EQ(title->explicitWidth(), 500 * 0.9375);
    // The title takes twice the placeholder's height: 2 * 80 * 0.9375 = 150. The width is just
    // scaled, to 468.75.
    EXPECT_DOUBLE_EQ(title->explicitHeight(), 2 * 80 * 0.9375);
    EXPECT_EQ(title->rotation(), 0);
    // Measured at once, before it is on the stage: the field holds the title laid out.
    auto& field = *title->textViewPortExt()->textField();
    // No frame() has run here and the title has no parent, so the text and its height come from
    // the measuring done during make(). The field holds the text without its tags.
    EXPECT_EQ(field.text(), "Northern lights");
    EXPECT_GT(field.textHeight(), 0);
    EXPECT_EQ(title->paddingTop(), 0);

    // A height of 0 gives twice the default; no record gives an empty bold paragraph without shrinking.
    StageReference::appScale = 1;
    // The default height is 100 and is doubled like a given one.
    auto flat = make<LayoutComponentTitle>(titlePlaceholder(500, 0, "x"));
    EXPECT_DOUBLE_EQ(flat->explicitHeight(), 200);
    auto bare = placeholder(500, 80);
    // A size of 72 is above the limit for shrinking, but an empty title has no characters, so it
    // stays at 72.
    bare->fontSize = 72;
    auto none = make<LayoutComponentTitle>(bare);
    EXPECT_EQ(none->text(), "<p><b></b></p>");
    EXPECT_EQ(none->fontSize(), 72);
}

TEST_F(TextViews, TitleShowsInItsColourAndARotatedOneTurnsItsNativeText) {
    auto ph = titlePlaceholder(600, 80, "Red");
    ph->fontColor = 0xFF0000;
    ph->fontFamily = "DejaVu Sans";
    auto title = make<LayoutComponentTitle>(ph);
    title->setY(100);
    page->addChild(title);
    frame();
    // The search starts at row 100, where the title was put, and covers the first 300 of its 600
    // columns.
    EXPECT_TRUE(shows(0xFF0000, 0, 300, 100, 200));

    // Placeholders read from markup. Without a size attribute they end at 72, not at the 48 of a
    // hand-made one with size 0, so "Sideways and long" with its 17 characters shrinks to 54 while
    // "Sideways" with 8 does not. Size 40 is below the limit, whatever the length.
    struct Case {
        const char* xml;
        double degrees;
        int32_t size;
    } cases[] = {
        {R"(<PH type="3" rotate="-90"><TITLE text="Sideways"/></PH>)", -90, 72},
        {R"(<PH type="3" rotate="-90"><TITLE text="Sideways and long"/></PH>)", -90, 54},
        {R"(<PH type="3" rotate="45" size="40"><TITLE text="Tilted and long enough"/></PH>)", 45, 40},
        {R"(<PH type="3" rotate="0"><TITLE text="Upright"/></PH>)", 0, 72},
    };
    for (const auto& c : cases) {
        auto turned = make<LayoutComponentTitle>(readPlaceholder(c.xml));
        EXPECT_EQ(turned->fontSize(), c.size) << c.xml;
        // The markup gives no width or height, so these are the reader's defaults, with the height
        // doubled by the title: 200 becomes 400. Turning the title does not swap the two.
        EXPECT_DOUBLE_EQ(turned->explicitWidth(), 900) << c.xml;
        EXPECT_DOUBLE_EQ(turned->explicitHeight(), 400) << c.xml;
        EXPECT_NEAR(turned->rotation(), c.degrees * PI / 180, 1e-12) << c.xml;
        turned->setX(300);
        // Turned by -90 degrees, the 900 wide title runs upwards from here, which keeps it on the
        // stage of 1024 rows.
        turned->setY(900);
        page->addChild(turned);
        frame();
        auto& container = *turned->textViewPortExt()->container();
        // The view holds its rotation in radians and the native container in degrees, so -90 must
        // come back as -90 and not as -1.57.
        EXPECT_NEAR(container.rotation(), c.degrees, 1e-9) << c.xml;
        EXPECT_EQ(container.x(), 300) << c.xml;  // about the top-left corner
        EXPECT_EQ(container.y(), 900) << c.xml;
        // Takes the title off again, so that the next case is drawn without it.
        page->removeChild(turned.get());
    }
}

// ---- Subtitle, caption and credits

TEST_F(TextViews, SubTitleIsReadWhenMadeAndDrawnInAPlainUnroundedFormat) {
    model->subTitleText = "Under the <i>title</i>";
    StageReference::appScale = 0.9375;
    auto ph = placeholder(400, 60);
    ph->fontColor = 0x123456;
    ph->fontSize = 90;           // not used
    ph->fontFamily = "Georgia";  // not used
    // Constructed by hand because make() would run init() at once. The model's text has to change
    // between the two steps to show that the constructor is what reads it.
    auto sub = std::make_shared<LayoutComponentSubTitle>(controller, ph, model);
    model->subTitleText = "changed later";
    sub->init();
    EXPECT_EQ(sub->text(), "Under the <i>title</i>");
    EXPECT_TRUE(sub->isHTML());
    EXPECT_FALSE(sub->styleSheet());
    ASSERT_TRUE(sub->textFormat());
    EXPECT_EQ(sub->textFormat()->font, "Helvetica");
    // 24 * 0.9375, kept as a fraction. The placeholder's 90 would have given 84.375.
    EXPECT_DOUBLE_EQ(sub->textFormat()->size, 22.5);
    EXPECT_EQ(sub->textFormat()->color, 0x123456u);
    EXPECT_FALSE(sub->textFormat()->bold);
    EXPECT_TRUE(sub->clipContent());
    EXPECT_DOUBLE_EQ(sub->explicitWidth(), 375);
    // 60 * 0.9375: the subtitle takes the placeholder's height as it is, neither doubled like the
    // title's nor extended like the body's.
    EXPECT_DOUBLE_EQ(sub->explicitHeight(), 56.25);

    // An article without regions gives an empty subtitle, and an empty field.
    model->subTitleText = "";
    auto empty = make<LayoutComponentSubTitle>(placeholder(400, 60));
    page->addChild(empty);
    frame();
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(empty->textViewPortExt()->textField()->text(), "");
}

TEST_F(TextViews, CaptionAndCreditsShowTheLinkedImageInAnUnroundedSize) {
    auto image = std::make_shared<ImageModel>();
    image->setCaption("A harbour at dawn");
    image->setCredits("Photo: J. Doe");
    model->addLinkedImage(7, image);
    // With a size of 0 the caption falls back to 16 and the credits to 14; a given size replaces
    // both. The scaled value is written unrounded: 14 * 0.9375 is 13.125 and 20 * 0.9375 is 18.75.
    // An ID with nothing behind it gives an empty paragraph, not a missing text.
    struct Case {
        double s;
        int32_t linkedID, size;
        std::string caption, credits, captionSize, creditsSize;
    } cases[] = {
        {0.9375, 7, 0, "<p>A harbour at dawn</p>", "<p>Photo: J. Doe</p>", "15px", "13.125px"},
        {1, 7, 0, "<p>A harbour at dawn</p>", "<p>Photo: J. Doe</p>", "16px", "14px"},
        {0.9375, 7, 20, "<p>A harbour at dawn</p>", "<p>Photo: J. Doe</p>", "18.75px", "18.75px"},
        {1, 8, 0, "<p></p>", "<p></p>", "16px", "14px"},  // nothing registered under 8
    };
    for (const auto& c : cases) {
        StageReference::appScale = c.s;
        // Makes a new placeholder per call, so the caption and the credits do not share one.
        auto ph = [&] {
            auto p = placeholder(300, 30);
            p->linkedID = c.linkedID;
            p->fontSize = c.size;
            p->fontColor = 0x00AA00;
            return p;
        };
        auto caption = make<LayoutComponentImageCaption>(ph());
        auto credits = make<LayoutComponentImageCredits>(ph());
        EXPECT_EQ(caption->text(), c.caption) << c.s << " " << c.linkedID;
        EXPECT_EQ(credits->text(), c.credits) << c.s << " " << c.linkedID;
        EXPECT_EQ(styleValue(*caption, "p", "fontSize"), c.captionSize) << c.s;
        EXPECT_EQ(styleValue(*credits, "p", "fontSize"), c.creditsSize) << c.s;
        for (auto* v :
             {static_cast<ScrollTextExt*>(caption.get()), static_cast<ScrollTextExt*>(credits.get())}) {
            EXPECT_EQ(styleValue(*v, "p", "color"), "#00aa00");
            EXPECT_EQ(styleValue(*v, "p", "fontFamily"), "Helvetica");
            EXPECT_EQ(styleValue(*v, "a", "color"), "#07c");
            EXPECT_TRUE(v->clipContent());
            EXPECT_DOUBLE_EQ(v->explicitWidth(), 300 * c.s);
            EXPECT_DOUBLE_EQ(v->explicitHeight(), 30 * c.s);
        }
    }

    // Read once, at init: an image registered afterwards does not show.
    auto late = placeholder(300, 30);
    late->linkedID = 9;
    auto caption = make<LayoutComponentImageCaption>(late);
    // Registered under the right ID but after make(). Showing the view for a frame does not make
    // it look again.
    model->addLinkedImage(9, image);
    page->addChild(caption);
    frame();
    EXPECT_EQ(caption->text(), "<p></p>");
}

TEST_F(TextViews, LinksOfTheTextAreColouredAndTheBodyTakesItsGrey) {
    auto box = make<LayoutComponentTextBoxStatic>(textPlaceholder(
        700, 200, "<p>Plain words here and <a href='event:next'>a linked run of words</a> then more</p>"));
    page->addChild(box);
    frame();
    // 0x0077CC is the sheet's #07c written out. Both searches use a tighter tolerance than the
    // default 60, as the greens of the link and the body text, 0x77 and 0x44, are just 51 apart.
    EXPECT_TRUE(shows(0x0077CC, 0, 700, 0, 60, 50));
    EXPECT_TRUE(shows(0x444444, 0, 700, 0, 60, 30));
    EXPECT_EQ(box->textViewPortExt()->textField()->linkAreas().size(), 1u);
}

}  // namespace
}  // namespace tarsel
