/*
 * Checks a single PageRegionModel: how attributes and PROPERTY elements fill it, how body text
 * becomes countable words, and how titles, words and images are used up as they are taken. Each
 * test builds its region from a short XML string and compares whole lists, so order is tested
 * together with content. The numbers matter beyond this class, because the article's cursor relies
 * on a region's "content left" answer to decide whether to stop there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "viewer/model/PageRegionModel.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;
using Shape = PageRegionModel::Shape;

// The parsed document is gone when this returns, so the region may not keep nodes from it.
std::shared_ptr<PageRegionModel> region(const std::string& xml) {
    pugi::xml_document doc;
    auto model = std::make_shared<PageRegionModel>();
    model->setDataXML(ItemXml::parse(doc, xml));
    return model;
}

// Nothing is escaped here. The text has to arrive ready for an attribute, as a bare double quote
// would end the value early.
std::string textRegion(const std::string& escapedText) {
    return "<REGION text=\"" + escapedText + "\"/>";
}

// The count is taken after wrapping but before the list tags and entities are rewritten, and
// without the closing break. "Hello world" gives 3 + 11 + 4 = 18, and the "ul" case 19 + 7 = 26
// though its final body is longer. Empty text is not wrapped, yet still gives one empty word.
TEST(PageRegionModelTest, BodyTextIsWrappedCountedRewrittenAndCutAtSpaces) {
    struct Case {
        const char* escaped;  // as written in the attribute
        std::string body;
        int32_t characters;
        Strings words;
    };
    const Case cases[] = {
        {"Hello world", "<p>Hello world</p><br/>", 18, {"<p>Hello", "world</p><br/>"}},
        // Already a paragraph: not wrapped again.
        {"&lt;p&gt;One&lt;/p&gt;", "<p>One</p><br/>", 10, {"<p>One</p><br/>"}},
        {"&lt;ul&gt;&lt;li&gt;a&lt;/li&gt;&lt;/ul&gt;",
         "<p><p><p>a</p><br/></p><br/></p><br/>",
         26,
         {"<p><p><p>a</p><br/></p><br/></p><br/>"}},
        // List tags in upper case are left alone.
        {"&lt;UL&gt;&lt;LI&gt;a&lt;/LI&gt;&lt;/UL&gt;",
         "<p><UL><LI>a</LI></UL></p><br/>",
         26,
         {"<p><UL><LI>a</LI></UL></p><br/>"}},
        // "&amp;" goes first, so an "&amp;nbsp;" vanishes whole.
        {"a&amp;amp;nbsp;b &amp;nbsp;c", "<p>ab c</p><br/>", 27, {"<p>ab", "c</p><br/>"}},
        {"a  b", "<p>a  b</p><br/>", 11, {"<p>a", "", "b</p><br/>"}},
        // UTF-16 code units: é is one, the emoji two.
        {"\xC3\xA9\xF0\x9F\x98\x80",
         "<p>\xC3\xA9\xF0\x9F\x98\x80</p><br/>",
         10,
         {"<p>\xC3\xA9\xF0\x9F\x98\x80</p><br/>"}},
        {"", "", 0, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        auto r = region(textRegion(c.escaped));
        EXPECT_EQ(r->text(), c.body);
        EXPECT_EQ(r->numCharacters(), c.characters);
        EXPECT_EQ(r->words(), c.words);
    }
}

TEST(PageRegionModelTest, WordsAreTakenOnceAndCountTheirCharacters) {
    auto r = region(textRegion("Hello world"));
    EXPECT_TRUE(r->hasMoreWords());
    EXPECT_EQ(r->numWordsPercentLeft(), 100);
    EXPECT_EQ(r->getNextWord(), "<p>Hello");
    EXPECT_EQ(r->numCharactersUsed(), 8);
    // This share goes by words, not characters: one of two is left.
    EXPECT_EQ(r->numWordsPercentLeft(), 50);
    EXPECT_EQ(r->getNextWord(), "world</p><br/>");
    EXPECT_FALSE(r->hasMoreWords());
    EXPECT_EQ(r->getNextWord(), "");
    // 8 + 14 = 22, more than the 18 that numCharacters gives for this text: the last word carries
    // the break, which the total leaves out, and the space between the words is not counted as
    // used.
    EXPECT_EQ(r->numCharactersUsed(), 22);

    // An empty body has one empty word, yet nothing to place.
    auto empty = region("<REGION/>");
    EXPECT_FALSE(empty->hasMoreWords());
    EXPECT_EQ(empty->numWordsPercentLeft(), 0);
    // A body of no characters gives 0 and so must not reach a division by its own length.
    EXPECT_EQ(empty->numCharactersPercentLeft(), 0);
    EXPECT_FALSE(empty->hasContentLeft());
}

TEST(PageRegionModelTest, PropertiesSetTitlesSubtitleCreditsAndTextByKey) {
    auto r =
        region(R"(<REGION itemID="R1" title1="A" title2="" title3="C" subTitle="s0" credits="c0" text="t0">
        <PROPERTY name="title2" value="B"/>
        <PROPERTY name="title2" value=""/>
        <PROPERTY name="subTitle" value="s1"/>
        <PROPERTY key="credits" value="c1"/>
        <PROPERTY name="text" type="0" value="plain"/>
        <PROPERTY name="other" value="x"/>
      </REGION>)");
    EXPECT_EQ(r->itemId, "R1");
    // Empty titles are skipped, both as attribute and as property. Properties are read after the
    // attributes, so "B" is appended at the end and does not fill the second place.
    EXPECT_EQ(r->titles(), (Strings{"A", "C", "B"}));
    EXPECT_EQ(r->subTitle(), "s1");
    // The property here has `key` where the others have `name`; both are accepted as its key.
    EXPECT_EQ(r->credits(), "c1");
    // A text property that is no text area is only stored.
    EXPECT_EQ(r->text(), "<p>t0</p><br/>");
    EXPECT_EQ(r->getPropertyValue("text"), "plain");
    EXPECT_EQ(r->getPropertyValue("other"), "x");
    // A region property without a type reads as -1, which keeps it apart from a written type 0.
    EXPECT_EQ(r->getProperty("other")->type, -1);

    // With type 7 the same property replaces the text attribute, and the new body is wrapped and
    // counted afresh: 9 + 7 = 16.
    auto area = region(R"(<REGION text="old"><PROPERTY name="text" type="7" value="new words"/></REGION>)");
    EXPECT_EQ(area->text(), "<p>new words</p><br/>");
    EXPECT_EQ(area->numCharacters(), 16);
}

// Width against height decides the shape, and an image without either is square, like the 400 x
// 400 one.
TEST(PageRegionModelTest, ImagesGoByShapeAndTakingThemUsesTheirCaptionsAndCredits) {
    auto r = region(R"(<REGION>
        <IMAGE itemId="sq" fileName="a.jpg" width="400" height="400" caption="cap"/>
        <IMAGE itemId="land" fileName="b.jpg" width="800" height="600" credits="cred"/>
        <IMAGE itemId="port" fileName="c.jpg" width="600" height="800" caption="cap" credits="cred"/>
        <IMAGE fileName="d.jpg"/>
        <VIDEO itemId="v1" videoRefId="abc"/>
        <OTHER/>
      </REGION>)");
    // Gives the ids of one shape in stored order; the image without an id shows up as an empty
    // string.
    auto ids = [&](Shape s) {
        Strings out;
        for (const auto& i : r->images(s))
            out.push_back(i->itemId);
        return out;
    };
    EXPECT_EQ(ids(Shape::Square), (Strings{"sq", ""}));
    EXPECT_EQ(ids(Shape::Landscape), Strings{"land"});
    EXPECT_EQ(ids(Shape::Portrait), Strings{"port"});
    EXPECT_EQ(r->numImages(), 4);
    EXPECT_EQ(r->numImageCaptions(), 2);
    EXPECT_EQ(r->numImageCredits(), 2);
    ASSERT_EQ(r->videos().size(), 1u);
    EXPECT_EQ(r->videos()[0]->videoRefId(), "abc");

    EXPECT_EQ(r->getNextImage(Shape::Portrait)->itemId, "port");
    EXPECT_EQ(r->numImageCaptions(), 1);
    EXPECT_EQ(r->numImageCredits(), 1);
    // Lent to another region: the counts stay.
    EXPECT_EQ(r->getNextImage(Shape::Landscape, PageRegionModel::Use::Lent)->itemId, "land");
    EXPECT_EQ(r->numImageCredits(), 1);
    // The only portrait image was taken above, and a taken image is not offered again.
    EXPECT_EQ(r->getNextImage(Shape::Portrait), nullptr);
    EXPECT_EQ(r->numImagesLeft(Shape::Square), 2);
    ASSERT_EQ(r->getImagesLeft().size(), 2u);
    EXPECT_EQ(r->getImagesLeft()[0]->itemId, "sq");
}

// A subtitle is read, not taken, so a region that has one goes on reporting content after its
// titles are used up. A loop that waits for hasContentLeft to turn false would not end on such a
// region.
TEST(PageRegionModelTest, ContentLeftCoversEveryKindAndASubtitleNeverRunsOut) {
    struct Case {
        const char* xml;
        bool left;
    };
    const Case cases[] = {
        {"<REGION/>", false},
        {R"(<REGION title1="t"/>)", true},
        {R"(<REGION subTitle="s"/>)", true},
        {R"(<REGION text="w"/>)", true},
        {R"(<REGION><IMAGE fileName="a.jpg"/></REGION>)", true},
        {R"(<REGION><VIDEO videoRefId="v"/></REGION>)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(region(c.xml)->hasContentLeft(), c.left);
    }
    auto r = region(R"(<REGION title1="t" subTitle="s"/>)");
    EXPECT_EQ(r->getNextTitle(), std::optional<std::string>("t"));
    EXPECT_EQ(r->getNextTitle(), std::nullopt);
    EXPECT_TRUE(r->hasContentLeft());
}

}  // namespace
}  // namespace tarsel
