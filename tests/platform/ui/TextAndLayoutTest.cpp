/*
 * Covers the path from a font name to finished layout: finding font files, drawing and wrapping
 * text, and placing controls by measured sizes. The font tests share one registry for the whole
 * process, so they unregister the families they add and clear its cache when done. The text tests
 * compare widths and the alpha of drawn bitmaps instead of stored images. The control tests set
 * properties, call validate and then read sizes and positions, since validate is what does the
 * measuring.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/ui/Bidi.h"
#include "platform/ui/FontRegistry.h"
#include "platform/ui/Header.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/VerticalLayout.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

TEST(FontRegistry, FindsFamiliesCaseInsensitivelyAndTracesEachMissingFamilyOnce) {
    auto& fonts = FontRegistry::getInstance();
    // Starts from an empty cache, so lookups made by earlier tests do not affect the traces
    // counted here.
    fonts.clearCache();
    test::TraceCapture traces;
    FontFile sans = fonts.resolve("_sans", FontStyle::REGULAR);
    FontFile dejavu = fonts.resolve("dejavu SANS", FontStyle::BOLD);
    EXPECT_FALSE(sans.path.empty());
    EXPECT_NE(dejavu.path.find("DejaVuSans-Bold"), std::string::npos);
    // The bold cut exists as a real file, so the rasterizer is not asked to thicken it.
    EXPECT_FALSE(dejavu.syntheticBold);
    // Three lookups of one missing family, differing in case and style, may leave one trace line
    // between them.
    FontFile missing = fonts.resolve("NoSuchFamilyAnywhere", FontStyle::REGULAR);
    fonts.resolve("nosuchfamilyanywhere", FontStyle::REGULAR);
    fonts.resolve("NoSuchFamilyAnywhere", FontStyle::BOLD);
    EXPECT_EQ(missing.path, sans.path);  // the device's sans face
    int lines = 0;
    for (auto& l : traces.lines())
        if (l.find("NoSuchFamilyAnywhere") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    // A registered (embedded) family wins; a bold file drawn bold is not emboldened once more.
    fonts.registerFont("SourceSansPro", FontStyle::REGULAR, dejavu.path);
    FontFile embedded = fonts.resolve("sourcesanspro", FontStyle::BOLD);
    EXPECT_EQ(embedded.path, dejavu.path);
    EXPECT_FALSE(embedded.syntheticBold);
    // The registration would otherwise stay in the shared registry for later tests.
    fonts.unregisterFamily("SourceSansPro");
    fonts.clearCache();
}

TEST(FontRegistry, RegisteredFamiliesTakeTheRealCutsOfTheirFilesFamily) {
    // The cases name installed system fonts by absolute path, so these font packages must be
    // present on the machine that runs the test.
    const std::string tt = "/usr/share/fonts/truetype/", ot = "/usr/share/fonts/opentype/";
    struct Case {
        std::string registered;  // the family's only file, registered as its regular cut
        FontStyle style;
        const char* file;  // the file drawn
        // A flag is true where no real cut exists and the rasterizer has to thicken or slant the
        // file itself.
        bool syntheticBold, syntheticItalic;
    } cases[] = {
        {tt + "liberation2/LiberationSans-Regular.ttf", FontStyle::BOLD, "LiberationSans-Bold.ttf", false,
         false},
        {tt + "liberation2/LiberationSerif-Regular.ttf", FontStyle::ITALIC, "LiberationSerif-Italic.ttf",
         false, false},
        {tt + "dejavu/DejaVuSerif.ttf", FontStyle::BOLD_ITALIC, "DejaVuSerif-BoldItalic.ttf", false, false},
        {tt + "dejavu/DejaVuSans.ttf", FontStyle::BOLD, "DejaVuSans-Bold.ttf", false, false},
        {tt + "dejavu/DejaVuSans.ttf", FontStyle::REGULAR, "DejaVuSans.ttf", false, false},
        // The condensed bold file drawn italic: its own width and weight, slanted.
        {tt + "dejavu/DejaVuSansCondensed-Bold.ttf", FontStyle::ITALIC, "DejaVuSansCondensed-BoldOblique.ttf",
         false, false},
        {tt + "lato/Lato-Black.ttf", FontStyle::BOLD, "Lato-Black.ttf", false, false},  // no lighter "bold"
        {tt + "ancient-scripts/Symbola_hint.ttf", FontStyle::BOLD, "Symbola_hint.ttf", true, false},
        // No italic cut: the regular slanted, not the bold cut.
        {ot + "dancingscript/DancingScript-Regular.otf", FontStyle::ITALIC, "DancingScript-Regular.otf",
         false, true},
    };
    auto& fonts = FontRegistry::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registered);
        // All cases reuse this one name, so each must unregister it before the next registers its
        // own file.
        fonts.registerFont("Embedded Test Face", FontStyle::REGULAR, c.registered);
        FontFile f = fonts.resolve("Embedded Test Face", c.style);
        // Compares the part after the last slash, for instance DejaVuSans.ttf, because the chosen
        // cut may be a different file from the registered one.
        EXPECT_EQ(f.path.substr(f.path.rfind('/') + 1), c.file);
        EXPECT_EQ(f.syntheticBold, c.syntheticBold);
        EXPECT_EQ(f.syntheticItalic, c.syntheticItalic);
        fonts.unregisterFamily("Embedded Test Face");
    }
    fonts.clearCache();
}

TEST(TextRasterizer, CharactersTheFaceLacksComeFromAFaceThatHasThem) {
    TextFormat f{"Helvetica", 20};  // Nimbus Sans: no Japanese, Chinese, Thai or Arabic
    struct Case {
        const char* name;
        std::string a, b;  // two different characters of one script
    } cases[] = {
        {"Japanese", "\u65E5", "\u672C"}, {"Chinese", "\u4E2D", "\u6587"}, {"Thai", "\u0E01", "\u0E02"},
        {"Arabic", "\u0633", "\u0645"},   {"Hebrew", "\u05D0", "\u05D1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup works on code points, so the UTF-8 text is decoded first. An empty path means
        // that no face has the character.
        EXPECT_FALSE(FontRegistry::getInstance()
                         .fallbackFor(Bidi::decodeUtf8(c.a)[0], FontStyle::REGULAR)
                         .path.empty());
        TextBitmap a = TextRasterizer::renderRun(c.a, f), b = TextRasterizer::renderRun(c.b, f);
        ASSERT_GT(a.width, 0);
        // Glyphs, not one missing-glyph shape for every character.
        EXPECT_TRUE(a.width != b.width || a.rgba != b.rgba);
        EXPECT_GT(TextRasterizer::measureWidth(c.a + c.b, f), 0);
    }
    // A character no face has still takes the format's face, and nothing breaks.
    EXPECT_TRUE(FontRegistry::getInstance().fallbackFor(0x10FFFD, FontStyle::REGULAR).path.empty());
    // There is no expectation on the result; the test passes if the call returns normally.
    TextRasterizer::renderRun("a\U0010FFFDb", f);
}

// The alpha of `part` equals that of the columns of `whole` from `x` on, row by row from the baseline.
bool drawnAt(const TextBitmap& whole, const TextBitmap& part, int x) {
    // diff adds up the alpha differences and ink the alpha of the part itself, so the final test
    // is relative to how much was drawn.
    long diff = 0, ink = 0;
    for (int row = 0; row < part.height; ++row) {
        // Lines up the baselines, since the two bitmaps can have different ascents. With a part
        // ascent of 18 and a whole ascent of 20, row 0 of the part is compared with row 2 of the
        // whole.
        int wy = row - part.ascent + whole.ascent;
        for (int col = 0; col < part.width; ++col) {
            // Pixels are four bytes each with alpha last, hence the times 4 plus 3.
            int pa = part.rgba[(size_t(row) * part.width + col) * 4 + 3];
            // Places outside the whole count as empty, so ink that would fall there adds to the
            // difference. The column is checked on the right side alone, so x must not be
            // negative.
            int wa = wy >= 0 && wy < whole.height && x + col < whole.width
                         ? whole.rgba[(size_t(wy) * whole.width + x + col) * 4 + 3]
                         : 0;
            diff += std::abs(pa - wa);
            ink += pa;
        }
    }
    // A blank part does not count as found. Otherwise less than a quarter of the ink may differ:
    // with an ink of 4000, diff must stay below 1000.
    return ink > 0 && diff < ink / 4;
}

TEST(TextRasterizer, HebrewAndArabicRunFromTheRight) {
    TextFormat f{"DejaVu Sans", 24};
    // Shin then lamed: shin, read first, stands on the right.
    TextBitmap shin = TextRasterizer::renderRun("\u05E9", f), lamed = TextRasterizer::renderRun("\u05DC", f);
    TextBitmap both = TextRasterizer::renderRun("\u05E9\u05DC", f);
    // Makes the column passed to drawnAt below greater than zero, and stops the test if the second
    // letter added no width.
    ASSERT_GT(both.width, shin.width);
    EXPECT_TRUE(drawnAt(both, shin, both.width - shin.width));
    EXPECT_TRUE(drawnAt(both, lamed, 0));
    // Latin before Hebrew in one run keeps its place on the left.
    TextBitmap a = TextRasterizer::renderRun("a", f), mixed = TextRasterizer::renderRun("a\u05E9\u05DC", f);
    EXPECT_TRUE(drawnAt(mixed, a, 0));
    // Within the Hebrew part the order still runs from the right, so shin ends up at the right
    // edge although it comes second in the string.
    EXPECT_TRUE(drawnAt(mixed, shin, mixed.width - shin.width));
    // Arabic letters join: the word is narrower than its letters standing alone.
    std::string word = "\u0633\u0644\u0627\u0645";
    double alone = 0;
    // The same four letters as in the word, measured one at a time so that each takes its
    // standalone shape.
    for (const char* letter : {"\u0633", "\u0644", "\u0627", "\u0645"})
        alone += TextRasterizer::measureWidth(letter, f);
    EXPECT_LT(TextRasterizer::measureWidth(word, f), alone);
}

TEST(TextRasterizer, FractionalSizesWordWrapAndAlignment) {
    TextFormat f{"DejaVu Sans", 12};
    double w12 = TextRasterizer::layOut("Magazine", f, INFINITY, false).width;
    f.size = 12.5;
    double w125 = TextRasterizer::layOut("Magazine", f, INFINITY, false).width;
    f.size = 13;
    double w13 = TextRasterizer::layOut("Magazine", f, INFINITY, false).width;
    // The width at 12.5 must lie strictly between its neighbours, which would fail if the size
    // were rounded to 12 or 13.
    EXPECT_LT(w12, w125);
    EXPECT_LT(w125, w13);

    f.size = 14;
    // Wrapping is switched on here too, but an infinite width gives it no reason to break the
    // line.
    auto one = TextRasterizer::layOut("one two three four five six", f, INFINITY, true);
    auto wrapped = TextRasterizer::layOut("one two three four five six", f, 80, true);
    EXPECT_EQ(one.lines.size(), 1u);
    EXPECT_GT(wrapped.lines.size(), 2u);
    EXPECT_LE(wrapped.width, 80);
    EXPECT_EQ(wrapped.height, wrapped.lines.size() * wrapped.lineHeight);
    // The word has no spaces and is wider than 60, so it has to be broken inside to keep within
    // the limit.
    auto longWord = TextRasterizer::layOut("Donaudampfschifffahrtsgesellschaft", f, 60, true);
    EXPECT_GT(longWord.lines.size(), 2u);
    EXPECT_LE(longWord.width, 60);
    // Empty text takes no height at all, not the height of one line.
    EXPECT_EQ(TextRasterizer::layOut("", f, 100, true).height, 0);

    // Right alignment puts the ink at the right edge of a wider bitmap.
    f.align = TextAlign::RIGHT;
    auto l = TextRasterizer::layOut("ab", f, INFINITY, false);
    auto bmp = TextRasterizer::render(l, f, 100);
    ASSERT_EQ(bmp.width, 100);
    // Adds up the alpha of one pixel column; a sum of zero means nothing was drawn there.
    auto alphaAt = [&](int x) {
        int sum = 0;
        for (int y = 0; y < bmp.height; ++y)
            sum += bmp.rgba[(size_t(y) * bmp.width + x) * 4 + 3];
        return sum;
    };
    int left = 0, right = 0;
    for (int x = 0; x < 50; ++x)
        left += alphaAt(x);
    for (int x = 50; x < 100; ++x)
        right += alphaAt(x);
    // Two letters at size 14 fit well within the right half, so any ink in columns 0 to 49 would
    // mean the alignment was ignored.
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 0);
}

TEST(Label, MeasuresItsTextWithinPaddingsAndWrapsToAnExplicitWidth) {
    auto label = std::make_shared<Label>();
    label->setText("Create your magazine");
    label->setPadding(5);
    label->setTextFormat(TextFormat{"_sans", 12});
    label->validate();
    double w = label->actualWidth();
    // The 10 is the padding of 5 on the left and 5 on the right.
    EXPECT_EQ(w, label->textRenderer()->actualWidth() + 10);
    EXPECT_GT(label->textRenderer()->actualHeight(), 12);
    label->setWordWrap(true);
    // Wrapping needs a limit, and this explicit width provides it: 60 less the paddings leaves 50
    // for the text.
    label->setWidth(60);
    label->validate();
    EXPECT_GT(label->textRenderer()->layout().lines.size(), 1u);
    // The explicit width stands even if the wrapped lines turn out narrower.
    EXPECT_EQ(label->actualWidth(), 60);
    ASSERT_NE(label->textRenderer()->image(), nullptr);
}

TEST(Header, EmptyMeasuresZeroHighAndItemsFlankACentredTitle) {
    auto header = std::make_shared<Header>();
    header->setPadding(8);
    header->validate();
    // Without items or a title the paddings do not count either; otherwise the height would be 16.
    EXPECT_EQ(header->actualHeight(), 0);

    auto left = std::make_shared<Quad>(64, 64);
    auto right = std::make_shared<Quad>(56, 56);
    header->setLeftItems({left});
    header->setRightItems({right});
    header->setTitle("Magazines");
    header->setWidth(768);
    header->setTitleGap(8);
    header->validate();
    // The tallest item sets the height of the row, and the paddings of 8 above and below are
    // added.
    EXPECT_EQ(header->actualHeight(), 64 + 16);
    EXPECT_EQ(left->x(), 8);
    EXPECT_EQ(left->y(), 8);
    EXPECT_EQ(right->x(), 768 - 8 - 56);
    // The right item is 8 lower in height than the row of 64, so half of that, 4, goes above it.
    EXPECT_EQ(right->y(), 8 + 4);  // centred in the row
    auto title = header->titleRenderer();
    // The title is centred on the whole header, 768 / 2 = 384. The middle of the space between the
    // items would be (72 + 704) / 2 = 388, outside the tolerance.
    EXPECT_NEAR(title->x() + title->actualWidth() / 2, 384, 1);
}

TEST(LayoutGroup, VerticalAndHorizontalLayoutsWithGapsPaddingsAndPercentSizes) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->setGap(10);
    layout->setPadding(5);
    layout->setHorizontalAlign(HorizontalAlign::CENTER);
    group->setLayout(layout);
    auto a = std::make_shared<Quad>(100, 20);
    auto b = std::make_shared<Quad>(50, 30);
    group->addChild(a);
    group->addChild(b);
    group->validate();
    // The group has no size of its own, so it takes the widest child, 100, plus the paddings of 5
    // on each side.
    EXPECT_EQ(group->actualWidth(), 110);
    EXPECT_EQ(group->actualHeight(), 5 + 20 + 10 + 30 + 5);
    EXPECT_EQ(a->x(), 5);
    // The narrower child is centred in the width of 100, which leaves (100 - 50) / 2 = 25 before
    // it.
    EXPECT_EQ(b->x(), 5 + 25);
    // Top padding 5, the first child's 20 and the gap of 10 make 35.
    EXPECT_EQ(b->y(), 35);

    // Horizontal, with a child taking the rest of an explicit width.
    auto row = std::make_shared<LayoutGroup>();
    auto h = std::make_shared<HorizontalLayout>();
    h->setGap(4);
    row->setLayout(h);
    // Percent sizes are worked out from these explicit dimensions.
    row->setSize(300, 40);
    auto fixed = std::make_shared<Quad>(96, 40);
    auto fill = std::make_shared<LayoutGroup>();
    // The 100 percent applies to the width left after the fixed child and the gap, 300 - 96 - 4 =
    // 200. The 50 percent applies to the full height of 40, giving 20.
    fill->setLayoutData(std::make_shared<PercentLayoutData>(100, 50));
    row->addChild(fixed);
    row->addChild(fill);
    row->validate();
    EXPECT_EQ(fill->x(), 100);
    EXPECT_EQ(fill->actualWidth(), 200);
    EXPECT_EQ(fill->actualHeight(), 20);
}

TEST(ProgressBar, FillFollowsTheValueWithinPaddingsAndClamps) {
    auto bar = std::make_shared<ProgressBar>();
    auto bg = std::make_shared<Quad>(156, 12, 0x333333);
    // The skin's width at the time it is handed over, 12, becomes the smallest width at which the
    // fill is drawn.
    auto fill = std::make_shared<Quad>(12, 12, 0xFF9900);
    bar->setBackgroundSkin(bg);
    bar->setFillSkin(fill);
    bar->setPadding(2);
    bar->setMinimum(0);
    bar->setMaximum(100);
    struct Case {
        double value, ratio, fillWidth;
    };
    // The full fill width is 156 - 4 = 152, so 50 gives 76. A value of 150 is limited to ratio 1
    // and -5 to ratio 0. Ratio 0.01 would give 1.52, which is raised to 12, and ratio 0 also keeps
    // the 12.
    for (auto c : std::vector<Case>{{50, 0.5, 76}, {150, 1, 152}, {-5, 0, 12}, {1, 0.01, 12}}) {
        bar->setValue(c.value);
        // The fill skin is resized during validation, so its width is read after this call.
        bar->validate();
        EXPECT_DOUBLE_EQ(bar->ratio(), c.ratio) << c.value;
        EXPECT_DOUBLE_EQ(fill->width(), c.fillWidth) << c.value;
    }
    // With no size set, the bar takes the width of its background skin.
    EXPECT_EQ(bar->actualWidth(), 156);
    EXPECT_EQ(fill->x(), 2);
    // A new bar with no range or value set must not report any progress.
    EXPECT_FALSE(std::make_shared<ProgressBar>()->ratio() > 0);
}

}  // namespace
}  // namespace tarsel
