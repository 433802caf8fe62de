/*
 * Pins how the item types travel between XML and memory: the attributes written and their order,
 * the conversion of attribute text into fields, and the values a missing attribute leaves behind.
 * Most tests parse a text with ItemXml::parse, hand the element to setDataXML or a factory and
 * check the fields, or go the other way through dataXML and compare attributes or serialised text.
 * The elements are handles into a pugi::xml_document, so the document has to outlive their use.
 * The path manager test works on a process-wide singleton instead, and empties it before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/item/BackgroundItem.h"
#include "base/item/ItemBase.h"
#include "base/item/ItemPathManager.h"
#include "base/item/ItemValueSelector.h"
#include "base/item/ItemXml.h"

namespace tarsel {
namespace {

TEST(ItemBase, EmptyElementReadsDefaultsAndNewItemWritesInOrder) {
    pugi::xml_document doc;
    ItemBase read(false);
    read.setDataXML(ItemXml::parse(doc, "<ITEM/>"));
    EXPECT_EQ(read.itemId, "");
    // Missing attributes must leave the constructor's values alone. A reader that set them to zero
    // or an empty text would differ here, for instance in scaleX, whose default is 1.
    EXPECT_TRUE(read.testCaseCompare(ItemBase(false)));

    ItemBase fresh;
    pugi::xml_document out;
    const auto e = fresh.dataXML(out);
    std::vector<std::string> names;
    for (const auto& a : e.attributes())
        names.push_back(a.name());
    const std::vector<std::string> order = {
        "itemId",
        "name",
        "nameLocalized",
        "type",
        "width",
        "height",
        "positionX",
        "positionY",
        "positionZ",
        "rotation",
        "scaleX",
        "scaleY",
        "alignHorizontal",
        "alignVertical",
        "isAllowedOnScreen",
        "viewType",
        "viewClassName",
        "allowDrag",
        "allowRotate",
        "allowScale",
        "allowIncrements",
        "keysIncrement",
        "forceScaleProportion",
        "hideBorder",
        "hideSideHandles",
        "hideCornerHandles",
        "hideSideHandleLeft",
        "hideBottomHandles",
        "hideTopCenterHandle",
        "borderColor",
        "borderSize",
        "useTransformer",
        "dropTargetType",
    };
    // Comparing whole vectors catches a missing, an extra and a moved attribute alike, so a field
    // added to the writer needs its name at the matching place in the list above.
    EXPECT_EQ(names, order);
    EXPECT_STREQ(e.attribute("borderColor").value(), "cccccc");
    EXPECT_STREQ(e.attribute("type").value(), "-1");
    EXPECT_STREQ(e.attribute("positionZ").value(), "-1");
    EXPECT_STREQ(e.attribute("keysIncrement").value(), "10");
    EXPECT_STREQ(e.attribute("scaleX").value(), "1");
    EXPECT_STREQ(e.attribute("allowDrag").value(), "true");
    EXPECT_STREQ(e.attribute("dropTargetType").value(), "2");
    EXPECT_FALSE(e.first_child());  // no children, no properties
    // The colour is written as bare lowercase hex without padding: 0x00FF00 becomes "ff00", not
    // "00ff00".
    fresh.borderColor = 0x00FF00;
    EXPECT_STREQ(fresh.dataXML(out).attribute("borderColor").value(), "ff00");
}

TEST(ItemBase, AttributeConversions) {
    pugi::xml_document doc;
    ItemBase item(false);
    item.setDataXML(
        ItemXml::parse(doc, R"(<ITEM positionX="abc" width="12.9" allowRotate="TRUE" allowScale="1"
        borderColor="0x00ff00" positionY="-0.5" height="0x10" unknown="x" isAllowedOnScreen="false"/>)"));
    // Text that is no number gives NaN, not 0 and not the default, so the bad value stays visible
    // after the read.
    EXPECT_TRUE(std::isnan(item.positionX));
    EXPECT_FALSE(item.testCaseCompare(item));  // NaN is not equal to itself
    // Fractions are cut off and not rounded, so 12.9 gives 12. The height "0x10" is taken as
    // hexadecimal, hence 16.
    EXPECT_EQ(item.width, 12);
    EXPECT_EQ(item.height, 16);
    // Booleans ignore case, but "1" does not count as true.
    EXPECT_TRUE(item.allowRotate);
    EXPECT_FALSE(item.allowScale);
    EXPECT_FALSE(item.isAllowedOnScreen);
    EXPECT_EQ(item.borderColor, 0x00FF00u);
    EXPECT_EQ(item.positionY, -0.5);
    pugi::xml_document out;
    EXPECT_STREQ(item.getDataXML(true, out).attribute("positionX").value(), "NaN");
}

TEST(ItemBase, RoundTripWithChildrenAndProperties) {
    ItemBase item;
    item.name = "box";
    // The sum is 0.30000000000000004 as a double. A writer that printed fewer than 17 significant
    // digits would give back 0.3, and the compare would fail.
    item.rotation = 0.1 + 0.2;
    item.viewClassName = "ImageView";
    item.hideCornerHandles = true;
    item.addChild(std::make_shared<ItemBase>());
    item.addProperty(std::make_shared<PropertyItem>("k", "v", 0));
    pugi::xml_document doc;
    const std::string text = ItemXml::toString(item.dataXML(doc));
    pugi::xml_document reread;
    ItemBase back(false);
    back.setDataXML(ItemXml::parse(reread, text));
    EXPECT_TRUE(back.testCaseCompare(item)) << text;
    // Asserted apart from the compare, so that a lost child or property shows even if
    // testCaseCompare does not look at it.
    EXPECT_EQ(back.numChildren(), 1);
    EXPECT_EQ(back.getPropertyValue("k"), "v");
}

TEST(ItemBase, EveryAttributeReadsBackInAnyOrder) {
    // Every field away from its default, so that an attribute read into the wrong field or not at all
    // shows in the compare.
    ItemBase item;
    item.name = "a name longer than the small-string buffer";
    item.nameLocalized = "nl";
    item.type = 7;
    item.width = 300;
    item.height = -4;
    item.positionX = 1.25;
    item.positionY = -2;
    item.positionZ = 3;
    item.rotation = 90.5;
    item.scaleX = 0.5;
    item.scaleY = 2;
    item.alignHorizontal = ItemBase::ALIGN_RIGHT;
    item.alignVertical = ItemBase::ALIGN_CENTER;
    item.isAllowedOnScreen = false;
    item.viewType = "vt";
    item.viewClassName = "ImageView";
    item.allowDrag = false;
    item.allowRotate = true;
    item.allowScale = true;
    item.allowIncrements = true;
    item.keysIncrement = 5;
    item.forceScaleProportion = false;
    item.hideBorder = true;
    item.hideSideHandles = true;
    item.hideCornerHandles = true;
    item.hideSideHandleLeft = true;
    item.hideBottomHandles = true;
    item.hideTopCenterHandle = true;
    item.borderColor = 0x123456;
    item.borderSize = 9;
    item.useTransformer = false;
    item.dropTargetType = 4;

    pugi::xml_document doc;
    const auto written = item.dataXML(doc);
    // The same attributes in reverse order, then names that are none of them: prefixes, extensions, and
    // names that differ from one only in a middle character.
    pugi::xml_document reversed;
    auto e = reversed.append_child("ITEM");
    // Walking backwards from the last attribute gives the same values in the opposite order. A
    // reader that expected the writer's order would miss some of them.
    for (auto a = written.last_attribute(); a; a = a.previous_attribute())
        e.append_attribute(a.name()).set_value(a.value());
    // The value "0" differs from the fields set above. If "wxdth" were taken for width, say by
    // comparing only length and end letters, 300 would turn into 0 and the compare would fail.
    for (const char* unknown : {"positionW", "hideSide", "nam", "names", "i", "dropTargetTypeX", "pxsitionY",
                                "wxdth", "itxmId", "hideSideHandlesLeft", "borderColour", "typ", "rotatio",
                                "hxdeSideHandleLeft", "fxrceScaleProportion"})
        e.append_attribute(unknown).set_value("0");

    for (const auto& element : {written, e}) {
        ItemBase back(false);
        back.setDataXML(element);
        EXPECT_TRUE(back.testCaseCompare(item)) << ItemXml::toString(element);
    }
}

TEST(ItemValueSelector, RoundTripUsesTheMisspeltTooltipAttribute) {
    const ItemValueSelector selector(ItemValueSelector::TYPE_URL, "Link", "Where to go");
    pugi::xml_document doc;
    const auto e = selector.dataXML(doc);
    EXPECT_EQ(
        ItemXml::toString(e),
        "<ITEMVALUESELECTOR selectorType=\"5\" labelLocalized=\"Link\" tooltipLocatized=\"Where to go\"/>");
    const auto back = ItemValueSelectorFactory::create(e);
    EXPECT_EQ(back.selectorType, 5);
    EXPECT_EQ(back.labelLocalized, "Link");
    EXPECT_EQ(back.tooltipLocalized, "Where to go");

    pugi::xml_document other;
    // The reader knows just the spelling that the writer uses. The other spelling is passed over
    // as unknown while selectorType beside it is still read, so reader and writer have to keep the
    // same name.
    const auto correct = ItemValueSelectorFactory::create(
        ItemXml::parse(other, R"(<ITEMVALUESELECTOR tooltipLocalized="t" selectorType="2"/>)"));
    EXPECT_EQ(correct.tooltipLocalized, "");
    EXPECT_EQ(correct.selectorType, 2);
    // A null node is accepted and gives the unset type -1.
    EXPECT_EQ(ItemValueSelectorFactory::create(pugi::xml_node()).selectorType, -1);
}

TEST(ItemPathManager, NoPathUnlessRegistered) {
    auto& paths = ItemPathManager::getInstance();
    EXPECT_EQ(&paths, &ItemPathManager::getInstance());
    // This holds only while no earlier test in the same process has left a path for type 10 in the
    // shared instance.
    EXPECT_FALSE(paths.getPath(10).has_value());
    paths.registerPathUseType(10, "company/");
    // A second registration for the same type replaces the first.
    paths.registerPathUseType(10, "company2/");
    EXPECT_EQ(paths.getPath(10).value_or(""), "company2/");
    // Emptying the singleton keeps the registered path from reaching tests that run later.
    paths.dispose();
    EXPECT_FALSE(paths.getPath(10).has_value());
}

TEST(BackgroundItem, AttributeOrderDecidesTheColour) {
    struct Case {
        const char* xml;
        const char* color;
        bool flag;
        const char* fileName;
    };
    // Attributes take effect in document order, and a false flag puts the colour back to its
    // default. In the first case 0xCCCCCC is set and then reset to 0xFFFFFF; in the second the
    // reset comes first and 0xCCCCCC stays. The last two cases show that a FILEITEM child wins
    // over backgroundImage, which names the file when there is no child.
    const Case cases[] = {
        {R"(<BACKGROUNDITEM backgroundColor="0xCCCCCC" useCustomBackgroundColor="false"/>)", "0xFFFFFF",
         false, ""},
        {R"(<BACKGROUNDITEM useCustomBackgroundColor="false" backgroundColor="0xCCCCCC"/>)", "0xCCCCCC",
         false, ""},
        {R"(<BACKGROUNDITEM backgroundColor="#123" useCustomBackgroundColor="TRUE"/>)", "#123", true, ""},
        {R"(<BACKGROUNDITEM backgroundImage="a.png"><FILEITEM fileName="b.png"/></BACKGROUNDITEM>)",
         "0xFFFFFF", false, "b.png"},
        {R"(<BACKGROUNDITEM backgroundImage="a.png"/>)", "0xFFFFFF", false, "a.png"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        BackgroundItem b;
        b.setDataXML(ItemXml::parse(doc, c.xml));
        EXPECT_EQ(b.backgroundColor, c.color) << c.xml;
        EXPECT_EQ(b.useCustomBackgroundColor(), c.flag) << c.xml;
        EXPECT_EQ(b.fileItem->fileName, c.fileName) << c.xml;
    }
}

TEST(BackgroundItem, WriterAndIdentityCompare) {
    BackgroundItem b;
    b.setUseCustomBackgroundColor(true);
    b.backgroundColor = "0x112233";
    b.fileItem->itemId = "F";
    b.fileItem->fileName = "bg.jpg";
    b.fileItem->pathType = FileItem::FILE_PATH_TYPE_CONTENT;
    pugi::xml_document doc;
    // The colour is written before the flag. Read back in that order, a true flag keeps the
    // colour, while a false one would reset it.
    EXPECT_EQ(ItemXml::toString(b.dataXML(doc)),
              "<BACKGROUNDITEM backgroundColor=\"0x112233\" useCustomBackgroundColor=\"true\">"
              "<FILEITEM itemId=\"F\" fileName=\"bg.jpg\" pathType=\"20\"/></BACKGROUNDITEM>");

    BackgroundItem same;
    same.setUseCustomBackgroundColor(true);
    same.backgroundColor = "0x112233";
    same.fileItem = std::make_shared<FileItem>();
    // Now the two file items agree in their values and ids, which leaves the object itself as the
    // one difference the compare can see.
    same.fileItem->init(*b.fileItem);
    same.fileItem->itemId = "F";
    EXPECT_FALSE(same.testCaseCompare(b));  // equal values, another file item
    same.fileItem = b.fileItem;
    EXPECT_TRUE(same.testCaseCompare(b));
    // The setter resets the colour as the false attribute does in a read, so a custom colour has
    // to be set after the flag.
    same.setUseCustomBackgroundColor(false);
    EXPECT_EQ(same.backgroundColor, BackgroundItem::DEFAULT_BACKGROUNDCOLOR);
}

}  // namespace
}  // namespace tarsel
