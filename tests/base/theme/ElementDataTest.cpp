/*
 * Tests the common style record ElementData and the command button built on it: how attribute
 * texts become values, what a repeated read keeps, what is written and in which order, and what
 * comparing, copying and cleaning up cover. Most tests read a snippet into a record and check its
 * fields, and some write it out again to read it into a second one. The later tests go through
 * ItemRoot, which creates the right kind of record from the element names. The colourable texture
 * is shared by all records, so cleaning one up must not destroy it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ThemeXml.h"
#include "base/item/ItemRoot.h"
#include "base/item/ItemXml.h"
#include "base/item/PropertyItem.h"
#include "base/theme/elements/ButtonCommandData.h"
#include "base/theme/elements/ElementData.h"
#include "base/theme/elements/FontSubTitleData.h"
#include "base/utils/TextureUtil.h"

namespace tarsel {
namespace {

using test::attributeNames;
using test::childNames;
using test::Names;
using test::read;

// Each row sets one attribute and lists the complete outcome, so the other columns show the
// starting values: white, flag true, width 0, alpha 1 and font size 18.
TEST(ElementData, ValueKinds) {
    struct Case {
        const char* xml;
        uint32_t color;
        bool useColor;
        int32_t width;
        double alpha;
        uint32_t fontSize;
        const char* writtenColor;
    };
    // A 0x prefix is accepted, but a leading # makes the colour 0. AABBCCDD is stored with all 32
    // bits and loses its top byte when written, giving bbccdd. Flags accept "true" in any case,
    // while "1" and "yes" mean false. Widths are cut towards zero, so -3.5 gives -3. An empty
    // alpha gives 0, not the starting 1. Font size -1 wraps around to 4294967295, which is 2^32 -
    // 1.
    const Case cases[] = {
        {R"(<ELEMENTDATA backgroundColor="0xFF00"/>)", 0xFF00, true, 0, 1, 18, "00ff00"},
        {R"(<ELEMENTDATA backgroundColor="#FFFFFF"/>)", 0, true, 0, 1, 18, "000000"},
        {R"(<ELEMENTDATA backgroundColor="AABBCCDD"/>)", 0xAABBCCDD, true, 0, 1, 18, "bbccdd"},
        {R"(<ELEMENTDATA useBackgroundColorAsLayerColor="TRUE"/>)", 0xFFFFFF, true, 0, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA useBackgroundColorAsLayerColor="1"/>)", 0xFFFFFF, false, 0, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA useBackgroundColorAsLayerColor="yes"/>)", 0xFFFFFF, false, 0, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA width="12.9"/>)", 0xFFFFFF, true, 12, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA width="-3.5"/>)", 0xFFFFFF, true, -3, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA width="abc"/>)", 0xFFFFFF, true, 0, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA width=""/>)", 0xFFFFFF, true, 0, 1, 18, "ffffff"},
        {R"(<ELEMENTDATA alpha=""/>)", 0xFFFFFF, true, 0, 0, 18, "ffffff"},
        {R"(<ELEMENTDATA alpha="0.25"/>)", 0xFFFFFF, true, 0, 0.25, 18, "ffffff"},
        {R"(<ELEMENTDATA><FONTDATA fontSize="-1"/></ELEMENTDATA>)", 0xFFFFFF, true, 0, 1, 4294967295u,
         "ffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // Needs a new record for each case, because values from an earlier read would stay and
        // hide the starting values.
        ElementData record;
        read(record, c.xml);
        EXPECT_EQ(record.backgroundColor(), c.color);
        EXPECT_EQ(record.useBackgroundColorAsLayerColor, c.useColor);
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.alpha, c.alpha);
        EXPECT_EQ(record.fontData.fontSize, c.fontSize);

        pugi::xml_document out;
        const auto e = record.dataXML(out);
        // The written colour has six lower-case digits padded with zeros, so 0xFF00 becomes
        // 00ff00.
        EXPECT_STREQ(e.attribute("backgroundColor").value(), c.writtenColor);
    }
}

// Differs from an empty alpha, which reads as 0. NaN is unequal even to itself, so a record
// holding it does not match itself and cannot pass a round trip comparison.
TEST(ElementData, AlphaThatIsNoNumberIsNaNAndNeverEqual) {
    ElementData a;
    read(a, R"(<ELEMENTDATA alpha="half"/>)");
    EXPECT_TRUE(std::isnan(a.alpha));
    EXPECT_FALSE(a.testCaseCompare(a));

    pugi::xml_document out;
    // The number is written as the text NaN and not as an empty value or 0.
    EXPECT_STREQ(a.dataXML(out).attribute("alpha").value(), "NaN");
}

// Position is the exception to cumulative reading: it goes back to 0 when an element does not
// mention it, while width and name keep their earlier values.
TEST(ElementData, EveryReadResetsThePositionOnly) {
    ElementData record;
    read(record, R"(<ELEMENTDATA positionX="5" positionY="7.5" width="9" name="n"/>)");
    EXPECT_EQ(record.position.x, 5);
    EXPECT_EQ(record.position.y, 7.5);
    read(record, R"(<ELEMENTDATA height="3"/>)");
    EXPECT_EQ(record.position.x, 0);
    EXPECT_EQ(record.position.y, 0);
    EXPECT_EQ(record.width, 9);
    EXPECT_EQ(record.name, "n");
    EXPECT_EQ(record.height, 3);
}

// With a null node even the position reset is skipped, so x stays 5. This differs from reading an
// element that has no attributes.
TEST(ElementData, NullElementChangesNothing) {
    ElementData record;
    read(record, R"(<ELEMENTDATA positionX="5" width="2"/>)");
    record.setDataXML(pugi::xml_node());
    EXPECT_EQ(record.position.x, 5);
    EXPECT_EQ(record.width, 2);
}

// Several FONTDATA children are applied in turn to the same font. The second replaces size 12 with
// 30 and adds the family, but leaves the colour and positionX of the first; positionY keeps its
// starting value 20.
TEST(ElementData, FontChildrenOverlayAttributeByAttribute) {
    ElementData record;
    read(record, R"(<ELEMENTDATA>
        <FONTDATA fontColor="ff0000" fontSize="12" positionX="4"/>
        <FONTDATA fontSize="30" fontFamily="Lato"/>
      </ELEMENTDATA>)");
    EXPECT_EQ(record.fontData.fontColor, 0xFF0000u);
    EXPECT_EQ(record.fontData.fontSize, 30u);
    EXPECT_EQ(record.fontData.fontFamily, "Lato");
    EXPECT_EQ(record.fontData.positionX, 4);
    EXPECT_EQ(record.fontData.positionY, 20);
}

// An empty id is replaced by a generated one of 36 characters, the usual text form of a GUID with
// 32 digits and 4 hyphens. Other texts are kept without a check of their format.
TEST(ElementData, EmptyItemIdGetsAGuidAndAnyOtherStays) {
    ElementData a;
    read(a, R"(<ELEMENTDATA itemId=""/>)");
    EXPECT_EQ(a.itemId.size(), 36u);
    ElementData b;
    read(b, R"(<ELEMENTDATA itemId="abc"/>)");
    EXPECT_EQ(b.itemId, "abc");
}

// Fixes the order of attributes and children. For records that clear the colour flag when they
// read layerTextureName, it matters that the name is written first.
TEST(ElementData, WriteOrders) {
    ElementData record;
    // One property is enough to make ITEMPROPERTIES appear; the bare record further down has none
    // and writes only its font.
    record.addProperty(std::make_shared<PropertyItem>("k", "v", 0));
    pugi::xml_document out;
    const auto e = record.dataXML(out);
    EXPECT_EQ(attributeNames(e), (Names{"itemId", "name", "nameLocalized", "width", "height", "subPath",
                                        "layerTextureName", "useBackgroundColorAsLayerColor",
                                        "backgroundColor", "alpha", "positionX", "positionY"}));
    EXPECT_EQ(childNames(e), (Names{"FONTDATA", "ITEMPROPERTIES"}));
    EXPECT_EQ(attributeNames(e.child("FONTDATA")), (Names{"fontColor", "fontSize", "fontFamily", "positionX",
                                                          "positionY", "horizontalAlign", "verticalAlign"}));
    EXPECT_EQ(ItemXml::toString(e.child("FONTDATA")),
              R"(<FONTDATA fontColor="ffffff" fontSize="18" fontFamily="Verdana" positionX="0" )"
              R"(positionY="20" horizontalAlign="" verticalAlign=""/>)");

    ElementData bare;
    // A separate document for each record keeps every output the only element of its own tree.
    pugi::xml_document out2;
    EXPECT_EQ(childNames(bare.dataXML(out2)), (Names{"FONTDATA"}));

    // Subtitle fonts are told apart from ordinary fonts by their element name when written.
    FontSubTitleData subtitle;
    pugi::xml_document out3;
    EXPECT_STREQ(subtitle.dataXML(out3).name(), "FONTSUBTITLEDATA");
}

// Sets every attribute to something other than its starting value, so a field lost in writing or
// reading shows up as a difference.
TEST(ElementData, RoundTripKeepsTheStyleAndProperties) {
    ElementData a;
    read(a, R"(<ELEMENTDATA itemId="id1" name="n" nameLocalized="l" width="3" height="4" subPath="s/"
        layerTextureName="t" useBackgroundColorAsLayerColor="false" backgroundColor="123456" alpha="0.5"
        positionX="1.5" positionY="-2"><FONTDATA fontColor="abcdef" horizontalAlign="left"/>
        <ITEMPROPERTIES><PROPERTYITEM key="p" value="1" type="2"/></ITEMPROPERTIES></ELEMENTDATA>)");
    pugi::xml_document out;
    const auto e = a.dataXML(out);
    ElementData b;
    b.setDataXML(e);
    EXPECT_TRUE(a.testCaseCompare(b));
    // The id and the properties are checked separately, because testCaseCompare ignores both.
    EXPECT_EQ(b.itemId, "id1");
    EXPECT_EQ(b.getPropertyValue("p"), "1");
    EXPECT_EQ(b.fontData.horizontalAlign, "left");
}

// The two records have different generated ids, and one has an extra property, yet they compare
// equal.
TEST(ElementData, ComparisonIgnoresIdPropertiesAndLayerTextureButNotKind) {
    ElementData a, b;
    b.addProperty(std::make_shared<PropertyItem>("k", "v", 0));
    // White is already the colour, so this changes no value but does give b a layer texture, which
    // must not count either.
    b.setBackgroundColor(0xFFFFFF);
    EXPECT_TRUE(a.testCaseCompare(b));
    b.fontData.positionX = 1;
    EXPECT_FALSE(a.testCaseCompare(b));

    // One button starts without properties and the other with three, which again makes no
    // difference. Comparing with a plain ElementData fails from both sides because the kinds
    // differ.
    ButtonCommandData c1(false), c2(true);
    EXPECT_TRUE(c1.testCaseCompare(c2));
    EXPECT_FALSE(a.testCaseCompare(c1));
    EXPECT_FALSE(c1.testCaseCompare(a));
}

// Init takes over the look of a record, not its identity: the id, both names and the properties of
// the target remain its own.
TEST(ElementData, InitCopiesStyleButNotNames) {
    ElementData src;
    read(src, R"(<ELEMENTDATA itemId="x" name="n" nameLocalized="l" width="3" height="4" subPath="s/"
        layerTextureName="t" useBackgroundColorAsLayerColor="false" backgroundColor="ff" alpha="0.5"
        positionX="2" positionY="3"><FONTDATA fontSize="9"/></ELEMENTDATA>)");
    src.addProperty(std::make_shared<PropertyItem>("k", "v", 0));
    ElementData dst;
    const std::string id = dst.itemId;
    dst.init(src);
    EXPECT_EQ(dst.itemId, id);
    EXPECT_EQ(dst.name, "");
    EXPECT_EQ(dst.nameLocalized, "");
    EXPECT_EQ(dst.numProperties(), 0);
    EXPECT_EQ(dst.layerTextureName(), "t");
    EXPECT_FALSE(dst.useBackgroundColorAsLayerColor);
    EXPECT_EQ(dst.backgroundColor(), 0xFFu);
    // The colour is copied together with its effect, so the target has the shared texture as well.
    EXPECT_EQ(dst.layerTexture(), TextureUtil::colorableTexture());
    EXPECT_EQ(dst.position.x, 2);
    EXPECT_EQ(dst.fontData.fontSize, 9u);
    // After the names are copied by hand, the comparison succeeds although the ids and properties
    // still differ.
    dst.name = src.name;
    dst.nameLocalized = src.nameLocalized;
    EXPECT_TRUE(dst.testCaseCompare(src));
}

// A name list is kept once it has been requested, so later changes to the texture name stay
// invisible until clearTextureNameList is called.
TEST(ElementData, TextureNameListsAreKeptUntilCleared) {
    ElementData record;
    EXPECT_TRUE(record.textureNameList().empty());
    // Needed because the request above has already fixed the list as empty; without it the name
    // "a" would not show.
    record.clearTextureNameList();
    record.setLayerTextureName("a");
    EXPECT_EQ(record.textureNameList(), (Names{"a"}));
    record.setLayerTextureName("b");
    EXPECT_EQ(record.textureNameList(), (Names{"a"}));
    // The full list is kept apart from the plain one. It is requested here for the first time, so
    // it shows "b" while the other still shows "a".
    EXPECT_EQ(record.textureNameListAll(), (Names{"b"}));
    record.clearTextureNameList();
    EXPECT_EQ(record.textureNameList(), (Names{"b"}));
    EXPECT_EQ(record.textureNameListAll(), (Names{"b"}));
}

// A record gets its layer texture when a colour is set, not at construction and not by reading
// other attributes.
TEST(ElementData, LayerTextureComesWithTheFirstColourAndCleanUpOnlyForgetsIt) {
    ElementData record;
    EXPECT_EQ(record.layerTexture(), nullptr);
    read(record, R"(<ELEMENTDATA width="3"/>)");
    EXPECT_EQ(record.layerTexture(), nullptr);
    record.setBackgroundColor(0x123456);
    ASSERT_TRUE(TextureUtil::colorableTexture());
    EXPECT_EQ(record.layerTexture(), TextureUtil::colorableTexture());
    record.addProperty(std::make_shared<PropertyItem>("k", "v", 0));
    // Drops the properties and the reference to the texture but keeps the colour. The texture
    // belongs to all records, so it must still exist with its width of 1 afterwards.
    record.cleanUp();
    EXPECT_EQ(record.layerTexture(), nullptr);
    EXPECT_EQ(record.numProperties(), 0);
    EXPECT_EQ(record.backgroundColor(), 0x123456u);
    ASSERT_TRUE(TextureUtil::colorableTexture());
    EXPECT_EQ(TextureUtil::colorableTexture()->width(), 1);

    ElementData coloured;
    // Colour 0 counts as a colour: what matters is that the attribute is present, not that its
    // value differs from zero.
    read(coloured, R"(<ELEMENTDATA backgroundColor="0"/>)");
    EXPECT_EQ(coloured.layerTexture(), TextureUtil::colorableTexture());
}

// The constructor argument decides whether the default properties are added. A button about to be
// filled from XML is built with false, so that it holds only what the XML gives; the id is
// generated either way.
TEST(ButtonCommandData, DefaultPropertiesOnlyWhenNew) {
    ButtonCommandData fresh(true);
    EXPECT_EQ(fresh.itemId.size(), 36u);
    ASSERT_EQ(fresh.numProperties(), 3);
    struct Case {
        const char* key;
        const char* value;
        int32_t type;
    };
    // Each entry spells out Case so that the loop can deduce the type of the braced list.
    for (const auto& c :
         {Case{"commandType", "3", 2}, Case{"commandValue", "", 0}, Case{"visible", "true", 1}}) {
        const auto p = fresh.getProperty(c.key);
        ASSERT_TRUE(p) << c.key;
        EXPECT_EQ(p->value, c.value);
        EXPECT_EQ(p->type, c.type);
    }
    // From here to the end of the test this variable hides the helper function named read.
    ButtonCommandData read(false);
    EXPECT_EQ(read.numProperties(), 0);
    EXPECT_EQ(read.itemId.size(), 36u);
}

// ItemRoot chooses the class from each child's element name and keeps the children in document
// order.
TEST(ButtonCommandData, TheFactoryReadsElementsAndCommandButtons) {
    pugi::xml_document doc;
    ItemRoot root;
    // The name on the outer BUTTONCOMMANDDATA is a decoy: a button takes its values from the
    // ELEMENTDATA inside.
    root.setDataXML(ItemXml::parse(doc, R"(<X><ITEMROOT>
        <ELEMENTDATA name="e" width="5"/>
        <BUTTONCOMMANDDATA name="ignored">
          <ELEMENTDATA name="b"/>
        </BUTTONCOMMANDDATA>
        <BUTTONCOMMANDDATA>
          <ELEMENTDATA name="c"><ITEMPROPERTIES><PROPERTYITEM key="commandType" value="5" type="2"/>
          </ITEMPROPERTIES></ELEMENTDATA>
          <FILEITEM fileName="img/b.png" pathType="22"/>
        </BUTTONCOMMANDDATA>
      </ITEMROOT></X>)"));
    // The three children are fetched by index next, so a wrong count has to end the test here.
    ASSERT_EQ(root.numChildren(), 3);
    const auto e = std::dynamic_pointer_cast<ElementData>(root.getChild(0));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "e");
    EXPECT_EQ(e->width, 5);

    // The cast gives null for any other class, so the assertion after it checks which type was
    // created.
    const auto b = std::dynamic_pointer_cast<ButtonCommandData>(root.getChild(1));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "b");
    // Shows that buttons created while reading do not get the default properties; the third button
    // accordingly has just the one from its XML.
    EXPECT_EQ(b->numProperties(), 0);
    EXPECT_TRUE(b->fileItemList().empty());

    const auto c = std::dynamic_pointer_cast<ButtonCommandData>(root.getChild(2));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->numProperties(), 1);
    EXPECT_EQ(c->getPropertyValue("commandType"), "5");
    ASSERT_EQ(c->fileItemList().size(), 1u);
    EXPECT_EQ(c->fileItem()->fileName, "img/b.png");
    // The XML gives the file no id, so one is generated.
    EXPECT_EQ(c->fileItem()->itemId.size(), 36u);
}

// The file element is written only after an image has been set, and it follows ELEMENTDATA.
TEST(ButtonCommandData, WritesElementDataThenFileItem) {
    ButtonCommandData b(true);
    pugi::xml_document out;
    EXPECT_EQ(childNames(b.dataXML(out)), (Names{"ELEMENTDATA"}));

    // The texture name is the file name without its folder, cut at the first dot:
    // icons/Back.v2.png gives Back, not Back.v2. The file item keeps the whole path, as the last
    // check shows.
    b.setImage("icons/Back.v2.png");
    EXPECT_EQ(b.layerTextureName(), "Back");
    EXPECT_EQ(b.subPath, "Themes/");
    EXPECT_EQ(b.fileItem()->pathType, FileItem::FILE_PATH_TYPE_THEME);
    pugi::xml_document out2;
    const auto e = b.getDataXML(true, out2);
    EXPECT_STREQ(e.name(), "BUTTONCOMMANDDATA");
    // The outer element has no attributes, since the button's own values go into the inner
    // ELEMENTDATA.
    EXPECT_EQ(attributeNames(e), Names{});
    EXPECT_EQ(childNames(e), (Names{"ELEMENTDATA", "FILEITEM"}));
    EXPECT_EQ(childNames(e.child("ELEMENTDATA")), (Names{"FONTDATA", "ITEMPROPERTIES"}));
    // A theme file keeps its folder in a template.
    EXPECT_STREQ(e.child("FILEITEM").attribute("pathType").value(), "22");

    // Starts without default properties, so finding "visible" afterwards proves that it came from
    // the XML.
    ButtonCommandData back(false);
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(b));
    EXPECT_EQ(back.getPropertyValue("visible"), "true");
    EXPECT_EQ(back.fileItem()->fileName, "icons/Back.v2.png");
}

}  // namespace
}  // namespace tarsel
