/*
 * Tests text boxes that are filled in turn from one article model. A box takes words from the
 * model as it is built until its text runs over, then leaves the crossing word in
 * HTMLParser::textOverflow and the tags still open in HTMLParser::notClosedTags, where the next
 * box picks them up. Both are static, so the order in which boxes are built decides who gets which
 * text, and the fixture empties them around each test. The boxes close open tags for themselves,
 * so the tests compare the shown text, the appended end tags and the carried state separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/utils/HTMLParser.h"
#include "base/utils/platform/StageReference.h"
#include "layout/view/LayoutComponentTextBox.h"
#include "layout/view/TextViewScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Theme.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::FakePageModel;
using Strings = std::vector<std::string>;

// The words are numbered, so a lost, doubled or misplaced one shows in a comparison. The result
// ends in a blank, which tests cut off where they compare with a box's text.
std::string numberedWords(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "word" + std::to_string(i) + " ";
    return text;
}

// Flowing boxes filled from one article model, the HTML scanner's carry cleared around each test.
struct FlowingText : test::TextViewScene {
    FlowingText() : TextViewScene(HeadlessDrawing::NONE) {}

    void SetUp() override {
        TextViewScene::SetUp();
        clearCarry();
    }
    void TearDown() override {
        clearCarry();
        TextViewScene::TearDown();
    }
    // Anything left in these static fields would open the first box of the following test.
    static void clearCarry() {
        HTMLParser::textOverflow.clear();
        HTMLParser::notClosedTags.clear();
    }
    // The box draws its words from the shared model while it is being made, so each call moves the
    // model on.
    std::shared_ptr<LayoutComponentTextBox> box(int32_t w, int32_t h) {
        return make<LayoutComponentTextBox>(std::make_shared<LayoutPlaceholder>(w, h));
    }
    // The box's text without the closing tags it appended.
    static std::string body(const LayoutComponentTextBox& b) {
        std::string text = b.text();
        // Removes the appended tags from the end backwards by length: for "</b>" and "</p>" it
        // cuts the 4 characters of "</p>" first and then those of "</b>".
        for (auto it = b.closingTags().rbegin(); it != b.closingTags().rend(); ++it)
            text.erase(text.size() - it->size());
        return text;
    }
};

TEST_F(FlowingText, SetsUpAJustifiedSheetAndKeepsFiftyPixelsFreeBelowTheText) {
    // Sizes are scaled and come out whole: the font sizes 15 and 45 stand for 16 and 48, and the
    // width is 400 * 0.9375 = 375.
    StageReference::appScale = 0.9375;
    model->setBodyText("short text");
    auto b = box(400, 300);
    // Looks a property up with at(), so a missing key throws instead of comparing as empty.
    auto style = [&](const char* sel, const char* key) { return b->styleSheet()->getStyle(sel)->at(key); };
    EXPECT_EQ(b->fontSize(), 15);
    EXPECT_EQ(b->leading(), 2);
    EXPECT_EQ(style("p", "fontFamily"), "Helvetica");
    EXPECT_EQ(style("p", "fontSize"), "15px");
    EXPECT_EQ(style("p", "color"), "#444444");
    EXPECT_EQ(style("p", "textAlign"), "justify");
    EXPECT_EQ(style("p", "textJustify"), "newspaper");
    EXPECT_EQ(style("p", "leading"), "2px");
    EXPECT_EQ(style("h1", "fontSize"), "45px");
    EXPECT_EQ(style("h1", "color"), "#FF4444");
    EXPECT_EQ(style("h1", "leading"), "2px");
    EXPECT_EQ(style("a", "color"), "#07c");
    EXPECT_EQ(b->interactionMode(), ScrollInteractionMode::MOUSE);
    EXPECT_EQ(b->verticalScrollPolicy(), ScrollPolicy::OFF);
    EXPECT_FALSE(b->clipContent());
    EXPECT_DOUBLE_EQ(b->explicitWidth(), 375);
    EXPECT_EQ(b->paddingBottom(), 50);
    EXPECT_EQ(b->paddingTop(), 0);
    EXPECT_EQ(model->numObservers(), 1u);

    // On the stage the theme's paddings come in for the other three sides and the text is laid out
    // again, without taking more words.
    Theme theme;
    theme.styles().setDefault(ScrollText::STYLE_KIND, [](Control& c) {
        c.setPaddingTop(12);
        c.setPaddingBottom(12);
        c.setPaddingLeft(12);
        c.setPaddingRight(20);
    });
    // Noted before the box reaches the stage. The new paddings force another layout, and filling
    // again at that point would take words meant for the next box.
    int taken = model->wordsTaken();
    page->addChild(b);
    vl.advance(20);
    EXPECT_EQ(b->paddingTop(), 12);
    EXPECT_EQ(b->paddingRight(), 20);
    // The theme asks for 12 here, but the box's own 50 holds.
    EXPECT_EQ(b->paddingBottom(), 50);
    EXPECT_EQ(b->textViewPortExt()->textField()->x(), 12);
    EXPECT_EQ(model->wordsTaken(), taken);
}

TEST_F(FlowingText, ATextThatFitsTakesEveryWordAndCarriesNothing) {
    model->setBodyText("The quick brown fox");
    auto b = box(600, 400);
    // The blank goes in front of a word, not behind it, so a box's text starts with one.
    EXPECT_EQ(b->text(), " The quick brown fox");
    EXPECT_EQ(HTMLParser::textOverflow, "");
    EXPECT_TRUE(HTMLParser::notClosedTags.empty());
    EXPECT_TRUE(b->closingTags().empty());
    EXPECT_DOUBLE_EQ(b->explicitHeight(), 350);  // still 50 short
    EXPECT_FALSE(model->hasMoreWords());
}

TEST_F(FlowingText, AFullBoxHandsTheWordThatCrossedTheLimitToTheNextBox) {
    model->setBodyText(numberedWords(400));
    auto first = box(200, 150);
    // A full box takes the whole placeholder height, whereas one that holds all the text stays 50
    // short.
    EXPECT_DOUBLE_EQ(first->explicitHeight(), 150);
    const std::string overflow = HTMLParser::textOverflow;
    // The crossing word has been taken from the model but is not shown. Numbers start at 0, so if
    // 10 words were taken, word0 to word8 are kept, which is 9 words, and word9 is the one
    // carried.
    const int kept = model->wordsTaken() - 1;
    ASSERT_GT(kept, 2);
    EXPECT_EQ(overflow, " word" + std::to_string(kept));
    EXPECT_EQ(first->text(), " " + numberedWords(kept).substr(0, numberedWords(kept).size() - 1));

    // The box is full by the rule: its words stay within 35 px below the visible height, one more crosses.
    auto probe = std::make_shared<LayoutComponentTextBox>(
        controller, std::make_shared<LayoutPlaceholder>(200, 150), std::make_shared<FakePageModel>());
    probe->setStyleSheet(first->styleSheet());
    probe->setIsHTML(true);
    probe->setSize(200, 100);
    probe->setPaddingBottom(50);
    probe->setText(first->text());
    // The scroll range is read after the new text has been measured; otherwise it would belong to
    // the text before.
    probe->refreshSize();
    EXPECT_LE(probe->maxVerticalScrollPosition(), 35);
    probe->setText(first->text() + overflow);
    probe->refreshSize();
    EXPECT_GT(probe->maxVerticalScrollPosition(), 35);

    // The next box begins with the carried word and its blank.
    auto second = box(200, 150);
    // rfind with position 0 is a starts-with test: the second box must open with the carried word,
    // directly followed by the next one from the model.
    EXPECT_EQ(second->text().rfind(overflow + " word" + std::to_string(kept + 1), 0), 0u);
}

TEST_F(FlowingText, BoxesInTurnShowEveryWordOnceInOrder) {
    const std::string words = numberedWords(120);
    model->setBodyText(words);
    std::string shown;
    int boxes = 0;
    // The limit of 50 ends the loop if a box should ever stop taking words.
    while (model->hasMoreWords() && boxes < 50) {
        // Each box is dropped straight away; the carry sits in the static fields, so the next one
        // goes on correctly.
        shown += body(*box(220, 160));
        ++boxes;
    }
    EXPECT_GT(boxes, 2);
    EXPECT_EQ(shown, " " + words.substr(0, words.size() - 1));
    EXPECT_EQ(HTMLParser::textOverflow, "");
}

TEST_F(FlowingText, OpenTagsAreClosedAtTheEndAndReopenedInTheNextBox) {
    // closing lists end tags from the innermost outwards. carried lists the start tags as they
    // will be written again, the one opened last first: "<p><i>" comes back as "<i><p>".
    struct Case {
        const char* what;
        std::string start;
        Strings closing, carried;
    } cases[] = {
        {"a paragraph with attributes",
         "<p class='lead' align=\"left\">Once",
         {"</p>"},
         {"<p class='lead' align=\"left\">"}},
        {"a plain bold run is closed, not carried", "<p><b>Once", {"</b>", "</p>"}, {"<p>"}},
        {"the tag opened last is reopened first", "<p><i>Once", {"</i>", "</p>"}, {"<i>", "<p>"}},
        {"a bold run with attributes is carried",
         "<p><b class='x'>Once",
         {"</b>", "</p>"},
         {"<b class='x'>", "<p>"}},
        {"a closed run inside plays no part",
         "<p><span>no</span> <font color='#f00'>Once",
         {"</font>", "</p>"},
         {"<font color='#f00'>", "<p>"}},
        {"an image counts as an italic tag",
         "<p><img src='a.png'>Once",
         {"</i>", "</p>"},
         {"<img src='a.png'>", "<p>"}},
    };
    for (const auto& c : cases) {
        clearCarry();
        // 300 words are far more than a 200 x 150 box holds, so the tags are still open when it is
        // full.
        model->setBodyText(c.start + " " + numberedWords(300));
        auto first = box(200, 150);
        EXPECT_EQ(first->closingTags(), c.closing) << c.what;
        EXPECT_EQ(HTMLParser::notClosedTags, c.carried) << c.what;
        std::string closing;
        for (const auto& t : c.closing)
            closing += t;
        EXPECT_EQ(first->text().substr(first->text().size() - closing.size()), closing) << c.what;
        EXPECT_EQ(first->text().rfind(" " + c.start, 0), 0u) << c.what;

        const std::string overflow = HTMLParser::textOverflow;
        std::string reopened;
        for (const auto& t : c.carried)
            reopened += t;
        auto second = box(200, 150);
        // The next box writes the reopened tags first, then the carried word with its blank.
        EXPECT_EQ(second->text().rfind(reopened + overflow, 0), 0u) << c.what;
        EXPECT_TRUE(HTMLParser::notClosedTags.size() >= 1) << c.what;  // the paragraph is still open
        // Drops the words the two boxes left over, so the next row begins with its own text.
        model->words.clear();
    }
}

TEST_F(FlowingText, AParagraphClosedAfterAnInnerRunIsNotTakenForOpen) {
    // Cutting "<i>y</i>" moves the paragraph's end tag exactly onto where the italic end tag was.
    model->setBodyText("<p>ab<i>y</i>cdef</p>");
    auto b = box(600, 400);
    EXPECT_TRUE(b->closingTags().empty());
    EXPECT_TRUE(HTMLParser::notClosedTags.empty());
    EXPECT_EQ(b->text(), " <p>ab<i>y</i>cdef</p>");
}

TEST_F(FlowingText, LineBreaksPlayNoPartInFindingOpenTags) {
    model->setBodyText("<p>one<br/>two<br>three</p> <p>four<br/>five");
    auto b = box(600, 400);
    // The first paragraph is closed and drops out; the second is still open at the end of the
    // text. It is closed here and carried on, even though the box had room for everything.
    EXPECT_EQ(b->closingTags(), Strings{"</p>"});
    EXPECT_EQ(HTMLParser::notClosedTags, Strings{"<p>"});
    EXPECT_EQ(b->text(), " <p>one<br/>two<br>three</p> <p>four<br/>five</p>");
}

TEST_F(FlowingText, AFirstWordThatDoesNotFitLeavesTheBoxEmptyAndCarriesEverythingOn) {
    // The carry is set by hand, as an earlier box would have left it.
    HTMLParser::notClosedTags = {"<p class='a'>", "<i>"};
    HTMLParser::textOverflow = " carried";
    model->setBodyText("next after");
    auto b = box(200, 60);  // 10 px to fill
    EXPECT_EQ(b->text(), "");
    EXPECT_TRUE(b->closingTags().empty());
    EXPECT_DOUBLE_EQ(b->explicitHeight(), 60);
    // The reopened tags, the carried word and the new word are all pushed back as text. The tags
    // are now part of that string, so the separate list has to be empty or they would be opened
    // twice.
    EXPECT_EQ(HTMLParser::textOverflow, "<p class='a'><i> carried next");
    EXPECT_TRUE(HTMLParser::notClosedTags.empty());
    EXPECT_EQ(model->wordsTaken(), 1);

    // A box with room shows all of it.
    auto roomy = box(600, 400);
    EXPECT_EQ(roomy->text(), "<p class='a'><i> carried next after</i></p>");
}

TEST_F(FlowingText, TheLastWordStaysEvenWhenItRunsOver) {
    model->setBodyText("only");
    auto b = box(200, 60);
    // No further word waits in the model, so there is no use in passing this one on. It is kept
    // although it exceeds the 35 pixel limit, and the height stays 60 - 50 = 10 as for a text that
    // fits.
    EXPECT_EQ(b->text(), " only");
    EXPECT_EQ(HTMLParser::textOverflow, "");
    EXPECT_DOUBLE_EQ(b->explicitHeight(), 10);
    EXPECT_GT(b->maxVerticalScrollPosition(), 35);
}

TEST_F(FlowingText, ObservesItsModelAndOnlyTraces) {
    test::TraceCapture traces;
    model->setBodyText("a");
    auto b = box(200, 200);
    // Notifications are traced and nothing more: the box does not fill itself again, so its text
    // is the same afterwards.
    model->notifyObservers();
    model->notifyObserversWithType(1);
    EXPECT_TRUE(traces.contains("update observer"));
    EXPECT_TRUE(traces.contains("updateWithType observer"));
    EXPECT_EQ(b->text(), " a");
}

}  // namespace
}  // namespace tarsel
