/*
 * Covers the item tree: reading children and properties from XML, writing them back, notifying
 * observers, and the arena and worker threads behind a large read. Most tests parse a text, let
 * ItemRoot::setDataXML build the tree, and judge it by its accessors or by what dataXML writes.
 * Several send one input along two roads, such as properties asked for or left alone, or a list
 * read on the loop or on workers, and demand equal output. Freshly drawn ids differ from run to
 * run, so the helpers mask or overwrite them before comparing. The arena tests count blocks
 * against a number taken beforehand, because the count is not tied to one tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <regex>
#include <string>

#include "base/item/ItemArena.h"
#include "base/item/ItemBase.h"
#include "base/item/ItemFactory.h"
#include "base/item/ItemRoot.h"
#include "base/item/ItemXml.h"
#include "base/item/PropertyItem.h"
#include "base/theme/elements/ButtonCommandData.h"
#include "base/theme/elements/ElementData.h"
#include "support/DecodeWorkers.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// Accepts uppercase hex digits in groups of 8-4-4-4-12 and nothing around them. The expression is
// static because building a std::regex is slow.
bool isGuid(const std::string& id) {
    static const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    return std::regex_match(id, form);
}

// Keeps untyped and typed notifications apart, so a test can tell which of the two calls reached
// an observer, how often, and with what types.
class Recorder : public IItemObserver {
  public:
    void update(IItemObservable&) override { ++updates; }
    void updateWithType(IItemObservable&, int32_t type) override { types.push_back(type); }
    int updates = 0;
    std::vector<int32_t> types;
};

// A property list in a document is read by PropertyItem::read: it must give what setDataXML gives.
void expectReadAlike(const pugi::xml_node& element, const PropertyItem& expected) {
    const auto read = PropertyItem::read(element);
    // A fatal assertion in a helper leaves only the helper, so the caller's loop goes on with its
    // next case.
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->testCaseCompare(expected)) << ItemXml::toString(element);
    // Checked on its own because testCaseCompare ignores the selector; a reader that dropped it
    // would otherwise pass.
    EXPECT_EQ(read->valueSelector.has_value(), expected.valueSelector.has_value());
}

// Every form a property can take under an item's element.
const char* PROPERTY_FORMS = R"(<X>
  <PROPERTY name="a" value="1"/>
  <ITEMPROPERTIES>
    <PROPERTY name="b" type="2" value="x"/>
    <PROPERTYITEM key="c" value="y"/>
    <OTHER key="o"/>
  </ITEMPROPERTIES>
  <PROPERTIES><PROPERTY name="e" value="z"/></PROPERTIES>
  <PROPERTYITEM key="d"/>
</X>)";

TEST(ItemRoot, ReadsEveryPropertyForm) {
    pugi::xml_document doc;
    ItemRoot root;
    root.setDataXML(ItemXml::parse(doc, PROPERTY_FORMS));
    // The four are a, b, c and e. The key d sits in a PROPERTYITEM directly under the item, where
    // just the PROPERTY form is read, and o has an element name that is no property.
    EXPECT_EQ(root.numProperties(), 4);

    const auto a = root.getProperty("a");
    ASSERT_TRUE(a);
    // A PROPERTY without a type gets type 0 and a fresh id, while the PROPERTYITEM c below keeps
    // -1 and an empty id.
    EXPECT_EQ(a->type, 0);
    EXPECT_EQ(a->value, "1");
    EXPECT_TRUE(isGuid(a->itemId)) << a->itemId;
    EXPECT_EQ(root.getProperty("b")->type, 2);
    EXPECT_EQ(root.getPropertyValue("b"), "x");
    const auto c = root.getProperty("c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->type, -1);
    EXPECT_EQ(c->itemId, "");
    EXPECT_EQ(c->value, "y");
    EXPECT_EQ(root.getPropertyValue("e"), "z");
    EXPECT_FALSE(root.existProperty("d"));  // outside a container
    EXPECT_FALSE(root.existProperty("o"));
    // An absent key reads as an empty text, the same as a property with an empty value. Code that
    // must tell them apart needs existProperty or a null check on getProperty.
    EXPECT_EQ(root.getPropertyValue("zz"), "");
    EXPECT_FALSE(root.existProperty("zz"));
    EXPECT_FALSE(root.hasProperty("zz"));
    EXPECT_EQ(root.getProperty("zz"), nullptr);
}

TEST(PropertyItem, ReaderPrefersNameAndFallsBackToTheAttributes) {
    struct Case {
        const char* xml;
        const char* key;
        int type;
        const char* itemId;
    };
    // A name ends the search for the key and beats the key attribute. Without one the attributes
    // are scanned again, and that scan treats an empty type differently: key="k" type="" gives 0,
    // but name="n" type="" leaves -1. Types may be hexadecimal, so "0x5" gives 5.
    const Case cases[] = {
        {R"(<PROPERTYITEM key="k" name="n"/>)", "n", -1, ""},
        {R"(<PROPERTYITEM key="k"/>)", "k", -1, ""},
        {R"(<PROPERTYITEM key="k" type=""/>)", "k", 0, ""},  // only the re-scan reads an empty type
        {R"(<PROPERTYITEM name="n" type=""/>)", "n", -1, ""},
        {R"(<PROPERTYITEM itemId="I" name="n" type="0x5"/>)", "n", 5, "I"},
        {R"(<PROPERTY name="p" value="v"/>)", "p", -1, ""},  // no type 0 and no id on this road
        {R"(<PROPERTYITEM type="3" key="k" itemId="J"/>)", "k", 3, "J"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        const auto e = ItemXml::parse(doc, c.xml);
        PropertyItem p;
        p.setDataXML(e);
        EXPECT_EQ(p.key, c.key) << c.xml;
        EXPECT_EQ(p.name(), c.key) << c.xml;
        EXPECT_EQ(p.type, c.type) << c.xml;
        EXPECT_EQ(p.itemId, c.itemId) << c.xml;
        expectReadAlike(e, p);
    }
}

TEST(PropertyItem, WritesAndComparesWithoutTheSelector) {
    PropertyItem p("k", "v", PropertyItem::PROPERTY_TYPE_COLOR);
    p.valueSelector = ItemValueSelector(ItemValueSelector::TYPE_COLOR, "Colour", "Pick one");
    pugi::xml_document doc;
    const auto e = p.dataXML(doc);
    // The id is drawn when the property is built, so it is spliced into the expected text and not
    // spelt out.
    EXPECT_EQ(ItemXml::toString(e),
              "<PROPERTYITEM itemId=\"" + p.itemId +
                  "\" key=\"k\" value=\"v\" type=\"5\"><ITEMVALUESELECTOR selectorType=\"3\" "
                  "labelLocalized=\"Colour\" tooltipLocatized=\"Pick one\"/></PROPERTYITEM>");
    PropertyItem back("", "", -1, false);
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(p));
    ASSERT_TRUE(back.valueSelector.has_value());
    EXPECT_EQ(back.valueSelector->tooltipLocalized, "Pick one");
    // Removing the selector does not change the result of the compare, whereas the changed value
    // below does. Equality of two properties therefore says nothing about their selectors.
    back.valueSelector.reset();
    EXPECT_TRUE(back.testCaseCompare(p));
    back.value = "w";
    EXPECT_FALSE(back.testCaseCompare(p));
}

TEST(ItemRoot, ChildrenReadTwiceAreDoubledPropertiesAreNot) {
    // Two ITEMROOT containers feed one list of children in document order: a and b from the first,
    // c from the second, which puts c at index 2. The property list and the text between the items
    // do not become children.
    const char* xml = R"(<X><ITEMROOT><ITEM itemId="a"/><ITEMPROPERTIES/><ITEM itemId="b"/>text</ITEMROOT>
        <ITEMROOT><ITEM itemId="c" type="7"/></ITEMROOT><PROPERTY name="k" value="1"/></X>)";
    pugi::xml_document doc;
    const auto e = ItemXml::parse(doc, xml);
    ItemRoot root;
    root.setDataXML(e);
    ASSERT_EQ(root.numChildren(), 3);
    EXPECT_EQ(root.getChild(2)->itemId, "c");
    EXPECT_EQ(std::dynamic_pointer_cast<ItemBase>(root.getChild(2))->type, 7);
    // A second read appends 3 children to the 3 already there, but k replaces the property stored
    // under the same key. To reread without doubling, the children have to be removed first.
    root.setDataXML(e);
    EXPECT_EQ(root.numChildren(), 6);
    EXPECT_EQ(root.numProperties(), 1);
    // An index below zero or one past the end (6 with 6 children) gives null.
    EXPECT_EQ(root.getChild(-1), nullptr);
    EXPECT_EQ(root.getChild(6), nullptr);
    EXPECT_TRUE(root.existChild("b"));
    EXPECT_FALSE(root.existChild("zz"));
}

TEST(ItemRoot, RemovalsSearchFromTheEnd) {
    ItemRoot root;
    auto first = std::make_shared<ItemObject>(false);
    auto second = std::make_shared<ItemObject>(false);
    first->itemId = second->itemId = "same";
    first->useType = 4;
    second->useType = 4;
    root.addChild(first);
    root.addChild(second);
    // This lookup returns the earlier of two matches, while removeChild below takes the later one,
    // and just one for each call.
    EXPECT_EQ(root.getChildFromUseType(4), first);
    EXPECT_EQ(root.getChildFromUseType(5), nullptr);
    root.removeChild("same");
    ASSERT_EQ(root.numChildren(), 1);
    EXPECT_EQ(root.getChild(0), first);
    root.removeChild("none");
    EXPECT_EQ(root.numChildren(), 1);
}

TEST(ItemRoot, RoundTripKeepsChildAndProperty) {
    ItemRoot root;
    // The temporary document lives until the end of the full expression, so the element stays
    // valid for the whole call. The result tells whether something was written.
    EXPECT_FALSE(root.dataXML(pugi::xml_document().append_child("X")));  // nothing to write
    auto child = std::make_shared<ItemBase>();
    child->name = "child";
    child->positionX = 12.5;
    root.addChild(child);
    root.addProperty(std::make_shared<PropertyItem>("menutype", "2", PropertyItem::PROPERTY_TYPE_INT));

    pugi::xml_document doc;
    auto own = doc.append_child("X");
    ASSERT_TRUE(root.dataXML(own));
    pugi::xml_document reread;
    ItemRoot back;
    back.setDataXML(ItemXml::parse(reread, ItemXml::toString(own)));
    ASSERT_EQ(back.numChildren(), 1);
    const auto readChild = std::dynamic_pointer_cast<ItemBase>(back.getChild(0));
    ASSERT_TRUE(readChild);
    EXPECT_TRUE(readChild->testCaseCompare(*child));
    EXPECT_EQ(back.getPropertyValue("menutype"), "2");
    EXPECT_TRUE(back.getProperty("menutype")->testCaseCompare(*root.getProperty("menutype")));
}

TEST(ItemRoot, PropertiesAreOnePerKeyAndWrittenInKeyOrder) {
    ItemRoot root;
    // Six additions with b given twice leave five keys: m, b, z, a and k. Adding m again replaces
    // the stored object, and the null is ignored, so the count stays at 5.
    for (const char* key : {"m", "b", "z", "a", "b", "k"})
        root.addProperty(std::make_shared<PropertyItem>(key, std::string(key) + "1"));
    auto replaced = std::make_shared<PropertyItem>("m", "m2");
    root.addProperty(replaced);
    root.addProperty(nullptr);
    EXPECT_EQ(root.numProperties(), 5);
    EXPECT_EQ(root.getProperty("m"), replaced);
    root.removeProperty("z");
    // Removing a key that is not there does nothing.
    root.removeProperty("absent");
    EXPECT_FALSE(root.existProperty("z"));
    EXPECT_EQ(root.numProperties(), 4);

    // A key changed after adding: found under the key it was added with, written under its own.
    root.getProperty("a")->key = "y";
    EXPECT_EQ(root.getPropertyValue("a"), "a1");
    EXPECT_FALSE(root.existProperty("y"));

    pugi::xml_document doc;
    const auto e = root.getPropertiesDataXML(doc.append_child("X"));
    std::string keys;
    for (const auto& p : e.children("PROPERTYITEM"))
        keys += p.attribute("key").value();
    // The order follows the keys as they are at writing time. The property stored under a now has
    // the key y and comes last; ordering by the stored keys would have given "ybkm".
    EXPECT_EQ(keys, "bkmy");
}

// Properties in every form and order a reader meets: repeated keys within a list and across lists, value
// selectors (read from the element) between plain ones, escaped texts, an empty type, nested items.
const char* KEPT_PROPERTIES = R"(<X>
  <PROPERTY name="plain" type="4" value="p"/>
  <ITEMROOT>
    <ITEM itemId="A" name="a">
      <ITEMPROPERTIES>
        <PROPERTYITEM itemId="P1" key="zeta" value="z" type="0"/>
        <PROPERTYITEM key="alpha" value="1" type="2"/>
        <PROPERTYITEM name="alpha" key="ignored" value="2"/>
        <PROPERTYITEM key="dup" value="1"/>
        <PROPERTYITEM key="dup" value="2"><ITEMVALUESELECTOR selectorType="3" labelLocalized="L"/></PROPERTYITEM>
        <PROPERTYITEM key="dup2" value="a"><ITEMVALUESELECTOR selectorType="3"/></PROPERTYITEM>
        <PROPERTYITEM key="dup2" value="b"/>
        <PROPERTYITEM key="mid" value="&amp;&lt;&quot;" type=""/>
        <PROPERTY name="old" value="o"/>
      </ITEMPROPERTIES>
      <ITEMROOT><ITEM itemId="B"><PROPERTIES><PROPERTYITEM key="inner" value="i"/></PROPERTIES></ITEM></ITEMROOT>
    </ITEM>
    <ITEM itemId="C"/>
  </ITEMROOT>
  <ITEMPROPERTIES><PROPERTYITEM key="top" value="t" type="1"/></ITEMPROPERTIES>
  <PROPERTIES><PROPERTYITEM key="plain" value="again"/></PROPERTIES>
</X>)";

// What the root writes, with the fresh ids of "PROPERTY" elements masked.
std::string writtenMasked(const ItemRoot& root) {
    pugi::xml_document doc;
    auto wrapper = doc.append_child("W");
    // The result is dropped on purpose: a root with nothing to write leaves the wrapper empty, and
    // that text can be compared like the others.
    root.dataXML(wrapper);
    // Unlike the form in isGuid this has no anchors, because the ids are found inside a longer
    // text.
    static const std::regex guid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    return std::regex_replace(ItemXml::toString(wrapper), guid, "GUID");
}

// The property lists of a written text, in document order, one a line.
std::string propertyLists(const std::string& written) {
    std::string lists;
    // Each round moves past the closing tag it found. This counts on a closing tag after each
    // opening one and on lists that do not contain other lists.
    for (size_t at = 0; (at = written.find("<ITEMPROPERTIES>", at)) != std::string::npos;) {
        const size_t end = written.find("</ITEMPROPERTIES>", at) + std::strlen("</ITEMPROPERTIES>");
        lists += written.substr(at, end - at) + "\n";
        at = end;
    }
    return lists;
}

// Asks every item for its properties, which makes them.
void askForAll(const ItemRoot& root) {
    // The call matters for its effect, not its result: until a property is asked for, the item may
    // hold it unmade.
    static_cast<void>(root.getProperties());
    for (const auto& child : root.children())
        if (const auto item = std::dynamic_pointer_cast<ItemRoot>(child)) askForAll(*item);
}

TEST(ItemRoot, PropertiesWriteBackTheSameWhetherOrNotAskedFor) {
    // What reading the fixture and writing it back gave when every property was made as it was read.
    const std::string expected =
        R"(<ITEMPROPERTIES><PROPERTYITEM itemId="" key="inner" value="i" type="-1"/></ITEMPROPERTIES>
<ITEMPROPERTIES><PROPERTYITEM itemId="" key="alpha" value="2" type="-1"/><PROPERTYITEM itemId="" key="dup" value="2" type="-1"><ITEMVALUESELECTOR selectorType="3" labelLocalized="L" tooltipLocatized=""/></PROPERTYITEM><PROPERTYITEM itemId="" key="dup2" value="b" type="-1"/><PROPERTYITEM itemId="" key="mid" value="&amp;&lt;&quot;" type="0"/><PROPERTYITEM itemId="GUID" key="old" value="o" type="0"/><PROPERTYITEM itemId="P1" key="zeta" value="z" type="0"/></ITEMPROPERTIES>
<ITEMPROPERTIES><PROPERTYITEM itemId="" key="plain" value="again" type="-1"/><PROPERTYITEM itemId="" key="top" value="t" type="1"/></ITEMPROPERTIES>
)";
    struct Case {
        const char* what;
        std::function<void(const ItemRoot&)> ask;
        bool readTwice;
    };
    // Asking part of the way, or between two reads, mixes made and unmade properties in one item.
    // That must not show in the output.
    const Case cases[] = {
        {"nothing asked", [](const ItemRoot&) {}, false},
        {"every item asked", askForAll, false},
        {"one value of the root asked", [](const ItemRoot& r) { EXPECT_EQ(r.getPropertyValue("top"), "t"); },
         false},
        {"read twice, nothing asked", [](const ItemRoot&) {}, true},
        {"read twice, asked between", askForAll, true},
    };
    // Reading twice doubles the children, so the two kinds of case write different texts and each
    // needs its own reference. The first case of a kind sets it and the later ones are held to it.
    std::string once;
    std::string twice;
    for (const auto& c : cases) {
        pugi::xml_document doc;
        const auto e = ItemXml::parse(doc, KEPT_PROPERTIES);
        ItemRoot root;
        root.setDataXML(e);
        c.ask(root);
        if (c.readTwice) root.setDataXML(e);
        const std::string written = writtenMasked(root);
        std::string& same = c.readTwice ? twice : once;
        if (same.empty()) same = written;
        EXPECT_EQ(written, same) << c.what;
        // With doubled children the lists of the child items would appear twice, so the fixed text
        // fits the single reads alone.
        if (!c.readTwice) {
            EXPECT_EQ(propertyLists(written), expected) << c.what;
        }
        // Written again, now that writing has made them: unchanged.
        EXPECT_EQ(writtenMasked(root), written) << c.what;
    }
}

TEST(ItemRoot, APropertyChangedThroughItsAccessorIsTheOneKeptAndWritten) {
    pugi::xml_document doc;
    ItemRoot root;
    root.setDataXML(ItemXml::parse(doc, KEPT_PROPERTIES));
    const auto top = root.getProperty("top");
    ASSERT_TRUE(top);
    // The same pointer has to come back each time. If the property were made anew on each request,
    // the change below would be lost before writing.
    EXPECT_EQ(root.getProperty("top"), top);  // made once
    top->value = "changed";
    EXPECT_EQ(root.getPropertyValue("top"), "changed");
    // The list is ordered by key, and "plain" sorts before "top", which makes it the front entry.
    root.getProperties().front().second->type = 7;  // "plain"

    const auto a = std::dynamic_pointer_cast<ItemRoot>(root.getChild(0));
    ASSERT_TRUE(a);
    const auto b = std::dynamic_pointer_cast<ItemRoot>(a->getChild(0));
    ASSERT_TRUE(b);
    // The change is made two levels down, so it reaches the output only if the nested item writes
    // the object it handed out.
    b->getProperty("inner")->value = "deep";

    // An observer of a property hears what is sent through the one the item keeps.
    auto heard = std::make_shared<Recorder>();
    top->registerObserver(heard);
    root.getProperty("top")->notifyObservers();
    EXPECT_EQ(heard->updates, 1);

    const std::string written = writtenMasked(root);
    EXPECT_NE(written.find(R"(key="top" value="changed" type="1")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"(key="plain" value="again" type="7")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"(key="inner" value="deep")"), std::string::npos) << written;

    // A copy of the list, as a viewer keeps the properties given to it while its model is read again,
    // holds the same objects.
    const ItemRoot::Properties copy = root.getProperties();
    // Clearing drops the root's hold on the properties, but the copy still shares them, so adding
    // them back restores the same objects.
    root.clearProperties();
    EXPECT_EQ(root.numProperties(), 0);
    for (const auto& [key, property] : copy)
        root.addProperty(property);
    EXPECT_EQ(root.getProperty("top"), top);
}

TEST(ItemRoot, ChangesToPropertiesNotYetMadeActAsOnMadeOnes) {
    // More properties in one list than are gathered at a time, out of order, some keys twice.
    std::string text = "<X><ITEMPROPERTIES>";
    // As 7 and 23 have no common factor, i from 0 to 22 gives each of the 23 keys once, in mixed
    // order, and i from 23 to 39 repeats 17 of them. Key k0 comes from i = 0 and i = 23.
    for (int i = 0; i < 40; ++i)
        text += "<PROPERTYITEM key=\"k" + std::to_string((i * 7) % 23) + "\" value=\"v" + std::to_string(i) +
                "\" type=\"" + std::to_string(i % 3) + "\"/>";
    text += "</ITEMPROPERTIES><PROPERTY name=\"k5\" value=\"last\"/></X>";

    struct Case {
        const char* what;
        std::function<void(ItemRoot&)> change;
    };
    const Case cases[] = {
        {"none", [](ItemRoot&) {}},
        {"added over a read key and a new one",
         [](ItemRoot& r) {
             r.addProperty(std::make_shared<PropertyItem>("k3", "added", 1, false));
             r.addProperty(std::make_shared<PropertyItem>("new", "n", 1, false));
         }},
        {"removed", [](ItemRoot& r) { r.removeProperty("k7"); }},
        {"cleared", [](ItemRoot& r) { r.clearProperties(); }},
        {"cleaned up", [](ItemRoot& r) { r.cleanUp(); }},
        {"read again into",
         [](ItemRoot& r) {
             // This document is gone once the lambda returns, before the item is written. Whatever
             // the item keeps for later from this read has to be its own copy by then.
             pugi::xml_document more;
             r.setPropertiesDataXML(ItemXml::parse(more, R"(<X><PROPERTY name="k1" value="more"/></X>)"));
         }},
    };
    for (const auto& c : cases) {
        std::string written[2];
        int counts[2];
        // Pass 0 changes the item while its properties are unmade, pass 1 after all of them have
        // been made. Both count and text must agree.
        for (int asked = 0; asked < 2; ++asked) {
            pugi::xml_document doc;
            ItemRoot root;
            root.setDataXML(ItemXml::parse(doc, text));
            if (asked) askForAll(root);
            c.change(root);
            counts[asked] = root.numProperties();
            written[asked] = writtenMasked(root);
        }
        EXPECT_EQ(written[0], written[1]) << c.what;
        EXPECT_EQ(counts[0], counts[1]) << c.what;
    }
    pugi::xml_document doc;
    ItemRoot root;
    root.setDataXML(ItemXml::parse(doc, text));
    EXPECT_EQ(root.numProperties(), 23);
    // The PROPERTY element follows the list and replaces its k5. It has no type attribute, hence
    // type 0.
    EXPECT_EQ(root.getPropertyValue("k5"), "last");
    EXPECT_EQ(root.getProperty("k5")->type, 0);
    // For i = 23 the key is 161 % 23 = 0, the value v23 and the type 23 % 3 = 2.
    EXPECT_EQ(root.getPropertyValue("k0"), "v23");  // the later of the two
    EXPECT_EQ(root.getProperty("k0")->type, 2);
}

TEST(PropertyItem, RepeatedAttributesFirstForTheNameLastForTheRescan) {
    struct Case {
        const char* xml;
        const char* key;
        const char* itemId;
        const char* value;
        int type;
    };
    // With a name that is not empty, the first of each repeated attribute counts: in the second
    // case type="" comes first, so the 4 after it is not used and -1 stays. Otherwise the rescan
    // lets the last one win: in the third case the key is l and the final empty type gives 0. An
    // empty name counts as none. With neither name nor key the property still gets its value and
    // type, under an empty key.
    const Case cases[] = {
        {R"(<P name="n" itemId="1" itemId="2" value="a" value="b" type="3" type="4"/>)", "n", "1", "a", 3},
        {R"(<P name="n" name="m" type="" type="4"/>)", "n", "", "", -1},
        {R"(<P key="k" itemId="1" key="l" itemId="2" value="a" value="b" type="3" type=""/>)", "l", "2", "b",
         0},
        {R"(<P name="" key="k" value="v"/>)", "k", "", "v", -1},
        {R"(<P value="v" type="6"/>)", "", "", "v", 6},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        const auto e = ItemXml::parse(doc, c.xml);
        PropertyItem p("", "", -1, false);
        p.setDataXML(e);
        EXPECT_EQ(p.key, c.key) << c.xml;
        EXPECT_EQ(p.itemId, c.itemId) << c.xml;
        EXPECT_EQ(p.value, c.value) << c.xml;
        EXPECT_EQ(p.type, c.type) << c.xml;
        expectReadAlike(e, p);
    }
}

TEST(ItemRoot, ReadersWalkPastNodesAndAttributesWithoutNames) {
    // Built in code (a parsed document never holds such names): the walk must not stop at them.
    pugi::xml_document doc;
    auto own = doc.append_child("X");
    auto list = own.append_child("ITEMPROPERTIES");
    // In pugixml a text node has an empty name, and so does a null handle. A loop that took an
    // empty name for the end would stop here and lose the property that follows.
    list.append_child(pugi::node_pcdata).set_value("text");
    list.append_child("");
    auto p = list.append_child("PROPERTYITEM");
    // The nameless attribute is placed before the real ones, so stopping at it would lose both key
    // and value.
    p.append_attribute("").set_value("x");
    p.append_attribute("key").set_value("k");
    p.append_attribute("value").set_value("v");
    auto item = own.append_child("ITEMROOT").append_child("ITEM");
    item.append_attribute("").set_value("x");
    item.append_attribute("name").set_value("n");

    ItemRoot root;
    root.setDataXML(own);
    EXPECT_EQ(root.getPropertyValue("k"), "v");
    ASSERT_EQ(root.numChildren(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemBase>(root.getChild(0))->name, "n");
}

TEST(ItemRoot, MalformedXmlIsNoElement) {
    // Covers wrongly nested tags, no text, plain text, an attribute value without its closing
    // quote, and two top elements. The checks look at the item alone: setDataXML has to cope with
    // whatever node parse returns and leave the root empty.
    const char* bad[] = {"<X><ITEMROOT><ITEM></X>", "", "not xml", "<X attr=\"1></X>", "<a/><b/>"};
    for (const char* text : bad) {
        pugi::xml_document doc;
        const auto e = ItemXml::parse(doc, text);
        ItemRoot root;
        root.setDataXML(e);
        EXPECT_EQ(root.numChildren(), 0) << text;
        EXPECT_EQ(root.numProperties(), 0) << text;
    }
}

// `text` as UTF-16 bytes in the given byte order, with a byte-order mark when asked.
std::string utf16(const std::u16string& text, bool bigEndian, bool mark) {
    std::string bytes;
    // Works on single 16-bit units. A character outside the basic plane is already two units in
    // the input, and each is put in byte order by itself, as UTF-16 asks.
    const auto put = [&](char16_t unit) {
        const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    };
    // The mark goes through the same function as the text, so its bytes come out as FE FF for big
    // endian and FF FE for little endian.
    if (mark) put(0xFEFF);
    for (char16_t unit : text)
        put(unit);
    return bytes;
}

TEST(ItemXml, ReadsTheEncodingFromTheMarkOrTheDeclaration) {
    // The declaration says UTF-16 but not which byte order, so without a mark the order has to be
    // found from the bytes themselves.
    const std::u16string declared =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><X><ITEMROOT><ITEM name=\"Grüße 日本 "
        u"😀\"/></ITEMROOT></X>";
    const std::u16string bare = u"<X><ITEMROOT><ITEM name=\"Grüße 日本 😀\"/></ITEMROOT></X>";
    // The reader gives names as UTF-8 whatever the encoding of the input, so one expected text
    // serves nearly all cases.
    const std::string expected = "Grüße 日本 😀";
    struct Case {
        const char* what;
        std::string bytes;
        std::string name;
    };
    // In the Latin-1 case the literal is split after \xDF. A hex escape takes in all hex digits
    // that follow, so the letter e would otherwise become part of it.
    const Case cases[] = {
        {"UTF-16 LE with a mark", utf16(bare, false, true), expected},
        {"UTF-16 BE with a mark", utf16(bare, true, true), expected},
        {"UTF-16 LE declared", utf16(declared, false, false), expected},
        {"UTF-16 BE declared", utf16(declared, true, false), expected},
        {"UTF-8 with a mark", "\xEF\xBB\xBF<X><ITEMROOT><ITEM name=\"" + expected + "\"/></ITEMROOT></X>",
         expected},
        {"UTF-8", "<X><ITEMROOT><ITEM name=\"" + expected + "\"/></ITEMROOT></X>", expected},
        {"Latin-1 declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><X><ITEMROOT><ITEM name=\"Gr\xFC\xDF"
         "e\"/></ITEMROOT></X>",
         "Grüße"},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ItemRoot root;
        root.setDataXML(ItemXml::parse(doc, c.bytes));
        ASSERT_EQ(root.numChildren(), 1) << c.what;
        EXPECT_EQ(std::dynamic_pointer_cast<ItemBase>(root.getChild(0))->name, c.name) << c.what;
    }
}

// `levels` items, each inside the ITEMROOT of the one before.
std::string nested(int levels) {
    std::string s = "<X>";
    // Each name is the item's depth counted from 1, which lets a test check on the way down that
    // no level was left out.
    for (int i = 0; i < levels; ++i)
        s += "<ITEMROOT><ITEM name=\"" + std::to_string(i + 1) + "\">";
    for (int i = 0; i < levels; ++i)
        s += "</ITEM></ITEMROOT>";
    return s + "</X>";
}

TEST(ItemRoot, NestingDeeperThanTheCapIsSkippedWithATrace) {
    struct Case {
        int levels;
        int kept;
        bool traced;
    };
    // The deepest case would overflow the stack without the cap.
    for (const Case& c :
         {Case{3, 3, false}, Case{ItemRoot::MAX_DEPTH, ItemRoot::MAX_DEPTH, false},
          Case{ItemRoot::MAX_DEPTH + 1, ItemRoot::MAX_DEPTH, true}, Case{20000, ItemRoot::MAX_DEPTH, true}}) {
        // A new capture for each case keeps a trace from an earlier depth out of this one's check.
        test::TraceCapture traces;
        pugi::xml_document doc;
        ItemRoot root;
        root.setDataXML(ItemXml::parse(doc, nested(c.levels)));
        int depth = 0;
        const ItemRoot* at = &root;
        while (at->numChildren() == 1) {
            at = std::dynamic_pointer_cast<ItemBase>(at->getChild(0)).get();
            // The loop condition uses the pointer next, so a child of another type has to end the
            // test here.
            ASSERT_TRUE(at);
            ++depth;
            EXPECT_EQ(static_cast<const ItemBase*>(at)->name, std::to_string(depth));
        }
        // The cap itself is still allowed: exactly MAX_DEPTH levels are kept without a trace, and
        // one more level is cut off and traced.
        EXPECT_EQ(depth, c.kept) << c.levels;
        EXPECT_EQ(traces.contains("ItemRoot - items nested too deep, skipped."), c.traced) << c.levels;
    }
}

TEST(ItemArena, ItemsOutliveTheReadAndTheirBlocksGoWithTheLastOfThem) {
    std::string text = "<X><ITEMROOT>";
    for (int i = 0; i < 1000; ++i)
        text += "<ITEM name=\"n" + std::to_string(i) + "\"><PROPERTYITEM key=\"k\" value=\"v" +
                std::to_string(i) + "\"/></ITEM>";
    text += "</ITEMROOT><ITEMPROPERTIES><PROPERTYITEM key=\"k\" value=\"v\"/></ITEMPROPERTIES></X>";

    // Other items may already hold blocks, so the checks below are all relative to this count.
    const size_t before = ItemArena::blockCount();
    std::shared_ptr<ItemBase> kept;
    {
        auto root = std::make_shared<ItemRoot>();
        {
            // The document is destroyed before the tree is looked at, so the items cannot lean on
            // its memory for their names.
            pugi::xml_document doc;
            root->setDataXML(ItemXml::parse(doc, text));
        }
        ASSERT_EQ(root->numChildren(), 1000);
        EXPECT_GE(ItemArena::blockCount(), before + 3);
        // Holding one child from the middle keeps its block alive after the root and the other 999
        // children are gone.
        kept = std::dynamic_pointer_cast<ItemBase>(root->getChild(500));
    }
    // The kept item's block and the block being filled.
    EXPECT_LE(ItemArena::blockCount(), before + 2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, "n500");
    kept.reset();
    // With the kept item gone, at most the block being filled may remain.
    EXPECT_LE(ItemArena::blockCount(), before + 1);
}

// An item with more levels below it than a read keeps.
std::string deepItem() {
    std::string deep = "<ITEM name=\"deep\">";
    // The extra 5 levels make the chain run past the cap even if the count started at this item,
    // so the skip happens wherever it stands.
    for (int level = 0; level < ItemRoot::MAX_DEPTH + 5; ++level)
        deep += "<ITEMROOT><ITEM name=\"" + std::to_string(level) + "\">";
    for (int level = 0; level < ItemRoot::MAX_DEPTH + 5; ++level)
        deep += "</ITEM></ITEMROOT>";
    return deep + "</ITEM>";
}

// Levels of items kept below `item`, each the only child of the one above.
int levelsBelow(const ItemRoot& item) {
    int levels = 0;
    // Stops at the first item that does not have exactly one child. The cast is not checked, so
    // each child on the way has to be an ItemRoot.
    for (const ItemRoot* at = &item; at->numChildren() == 1; ++levels)
        at = std::dynamic_pointer_cast<ItemRoot>(at->getChild(0)).get();
    return levels;
}

// A list long enough to be read in pieces, with what a piece must carry over: items nested past the cap in
// the first and the last piece (the depth counts from the read's start, and the skip is traced), nested
// lists, and properties of every form. Element data and button commands, which a worker leaves to the loop,
// lie in the first of five pieces, the third, and nested in the fourth; the second and the last are the
// workers' (with four of them).
std::string longList() {
    std::string s = "<X><ITEMROOT>";
    // Each of the 700 rounds adds exactly one element to the list, so the number i is also the
    // index of the child. The checks on children 3 and 690 depend on that.
    for (int i = 0; i < 700; ++i) {
        const std::string n = std::to_string(i);
        if (i == 3 || i == 690) {
            s += deepItem();
        } else if (i == 5 || i == 60) {
            s += "<ELEMENTDATA itemId=\"E" + n + "\" name=\"e" + n + "\" width=\"" + n + "\"/>";
        } else if (i == 100 || i == 300) {
            s += "<BUTTONCOMMANDDATA><ELEMENTDATA itemId=\"B" + n + "\" name=\"b" + n +
                 "\"/></BUTTONCOMMANDDATA>";
        } else {
            s += "<ITEM itemId=\"I" + n + "\" name=\"item" + n + "\" width=\"" + n + "\" positionY=\"" + n +
                 ".5\" allowScale=\"true\"><ITEMPROPERTIES><PROPERTYITEM itemId=\"P" + n +
                 "\" key=\"k\" value=\"" + n + "\" type=\"2\"/><PROPERTY name=\"p\" value=\"v" + n +
                 "\"/></ITEMPROPERTIES>";
            // The multiples of 50 that reach this branch get a nested list. 100 and 300 do not,
            // because they became button commands above.
            if (i % 50 == 0) s += "<ITEMROOT><ITEM itemId=\"N" + n + "\" name=\"inner\"/></ITEMROOT>";
            if (i == 480)
                s += "<ITEMROOT><ELEMENTDATA itemId=\"NE\" name=\"inner\" "
                     "backgroundColor=\"ff0000\"/></ITEMROOT>";
            s += "</ITEM>";
        }
        // A comment and a text node are no items but do stand among the siblings, so a position
        // counted in nodes differs from one counted in children.
        if (i % 200 == 0) s += "<!-- between -->text";
    }
    return s + "</ITEMROOT><PROPERTY name=\"own\" value=\"1\"/></X>";
}

// What one read leaves behind, in a form that can be compared between the two roads: the written
// text, the trace lines in order, the number of children and the levels kept under the two deep
// items.
struct ListRead {
    std::string written;
    std::vector<std::string> lines;
    int children = 0;
    int deepLevels[2] = {0, 0};
};

ListRead readLongList() {
    // The capture has to exist before the read, since the skips are traced while setDataXML runs.
    test::TraceCapture traces;
    pugi::xml_document doc;
    ItemRoot root;
    root.setDataXML(ItemXml::parse(doc, longList()));
    // Plain properties get fresh ids when made; the rest of the document is fixed.
    for (const auto& child : root.children())
        if (auto item = std::dynamic_pointer_cast<ItemRoot>(child))
            if (auto p = item->getProperty("p")) p->itemId = "fixed";
    if (auto p = root.getProperty("own")) p->itemId = "fixed";
    pugi::xml_document out;
    root.dataXML(out.append_child("OUT"));
    ListRead read{ItemXml::toString(out.first_child()), traces.lines(), root.numChildren()};
    // The plain casts hold because entries 3 and 690 are ITEM elements. The loop above casts with
    // a check, as it meets children of other kinds.
    read.deepLevels[0] = levelsBelow(static_cast<ItemRoot&>(*root.getChild(3)));
    read.deepLevels[1] = levelsBelow(static_cast<ItemRoot&>(*root.getChild(690)));
    return read;
}

TEST(ItemRoot, AListReadInPiecesOnTheWorkersIsTheListReadOnTheLoop) {
    test::VirtualLoop loop;
    // The deep item alone, in a list too short for pieces.
    pugi::xml_document alone;
    ItemRoot short_;
    short_.setDataXML(ItemXml::parse(alone, "<X><ITEMROOT>" + deepItem() + "</ITEMROOT></X>"));
    const int kept = levelsBelow(static_cast<ItemRoot&>(*short_.getChild(0)));
    // The deep item takes up the first of the MAX_DEPTH levels itself, which leaves one fewer
    // below it.
    EXPECT_EQ(kept, ItemRoot::MAX_DEPTH - 1);

    // Read before any workers are switched on, so this is the result the other road is held to.
    const ListRead here = readLongList();
    ASSERT_EQ(here.children, 700);
    EXPECT_EQ(here.deepLevels[0], kept);
    EXPECT_EQ(here.deepLevels[1], kept);
    // One trace for each of the two deep items. Without this check, two equal but empty lists of
    // traces would pass below.
    ASSERT_EQ(std::count(here.lines.begin(), here.lines.end(), "ItemRoot - items nested too deep, skipped."),
              2);
    // Repeated because the order in which threads finish can differ from one run to the next.
    for (int round = 0; round < 3; ++round) {
        const test::DecodeWorkersOn workers;
        const ListRead there = readLongList();
        EXPECT_EQ(there.children, here.children);
        EXPECT_EQ(there.deepLevels[0], kept);
        EXPECT_EQ(there.deepLevels[1], kept);
        // The order of the traces counts as well as their number, so what the workers report has
        // to appear as if the list had been read from front to back.
        EXPECT_EQ(there.lines, here.lines);
        EXPECT_EQ(there.written, here.written);
    }
}

// Element data draws ids and makes textures, which belong to the loop: a read off the loop refuses it.
TEST(ItemFactory, OffTheLoopMakesOnlyItemsAndSaysWhenItRefused) {
    pugi::xml_document doc;
    doc.load_string("<ITEM name=\"i\"/><ELEMENTDATA name=\"e\"/><BUTTONCOMMANDDATA/><OTHER/>");
    const auto item = doc.first_child();
    const auto element = item.next_sibling();
    const auto button = element.next_sibling();
    const auto other = button.next_sibling();
    ItemFactory factory;
    {
        const ItemFactory::OffTheLoop off;
        EXPECT_TRUE(std::dynamic_pointer_cast<ItemBase>(factory.create(item)));
        // An unknown element also gives null but is no refusal. A caller that gets null has to ask
        // refused() to learn whether the loop could still make the item.
        EXPECT_FALSE(factory.create(other));
        EXPECT_FALSE(ItemFactory::OffTheLoop::refused());
        EXPECT_FALSE(factory.create(element));
        EXPECT_TRUE(ItemFactory::OffTheLoop::refused());
    }
    {
        // A new guard starts without a refusal, although the one before it ended with one.
        const ItemFactory::OffTheLoop off;
        EXPECT_FALSE(ItemFactory::OffTheLoop::refused());
        EXPECT_FALSE(factory.create(button));
        EXPECT_TRUE(ItemFactory::OffTheLoop::refused());
    }
    // The refusal does not outlast its guard, so it has to be asked for while the guard is still
    // in scope.
    EXPECT_FALSE(ItemFactory::OffTheLoop::refused());
    // The same factory and the same elements now succeed, so the refusals came from the guard and
    // not from the input.
    EXPECT_TRUE(std::dynamic_pointer_cast<ElementData>(factory.create(element)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ButtonCommandData>(factory.create(button)));
}

TEST(ItemArena, BlocksFilledByAReadersWorkersGoWithTheirItems) {
    test::VirtualLoop loop;
    const test::DecodeWorkersOn workers;
    readLongList();  // the loop's own block is started
    // Taken after a full read, so the block the loop fills for itself is already in the count.
    // This is what allows the exact numbers below, where the earlier arena test has to leave room
    // for one block.
    const size_t before = ItemArena::blockCount();
    std::shared_ptr<ItemObject> kept;
    {
        pugi::xml_document doc;
        ItemRoot root;
        root.setDataXML(ItemXml::parse(doc, longList()));
        EXPECT_GT(ItemArena::blockCount(), before + 4);
        // Child 650 lies near the end of the list, in the part that the workers read.
        kept = root.getChild(650);
    }
    // Just the block of the kept item is left over; those of the other pieces went with the root.
    EXPECT_EQ(ItemArena::blockCount(), before + 1);
    kept.reset();
    EXPECT_EQ(ItemArena::blockCount(), before);
}

TEST(ItemObservable, DuplicatesAndLastRegistrationRemoved) {
    ItemRoot root;
    auto a = std::make_shared<Recorder>();
    auto b = std::make_shared<Recorder>();
    // Registering the same observer twice is allowed and gives it two calls for each notification.
    // Unregistering takes away one registration, so a still receives the typed call once.
    root.registerObserver(a);
    root.registerObserver(b);
    root.registerObserver(a);
    root.notifyObservers();
    EXPECT_EQ(a->updates, 2);
    root.unregisterObserver(a);
    root.notifyObserversWithType(3);
    EXPECT_EQ(a->types, std::vector<int32_t>{3});
    EXPECT_EQ(b->types, std::vector<int32_t>{3});
    {
        auto gone = std::make_shared<Recorder>();
        // Registering does not keep an observer alive: this one is destroyed at the end of the
        // block, and its entry must do no harm when the next notification goes out.
        root.registerObserver(gone);
    }
    root.notifyObservers();  // the expired observer is skipped
    root.addChild(std::make_shared<ItemObject>());
    root.addProperty(std::make_shared<PropertyItem>("k"));
    // Disposing empties children, properties and observers together, including the entry of the
    // observer that is already gone.
    root.dispose();
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_EQ(root.numProperties(), 0);
    EXPECT_EQ(root.numObservers(), 0u);
}

}  // namespace
}  // namespace tarsel
