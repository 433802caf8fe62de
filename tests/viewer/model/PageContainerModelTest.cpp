/*
 * Checks how PageContainerModel turns a list document into page entries and keeps the page models
 * added by key. The tests of reading pass a string through `read` and then look at one result from
 * several sides: the entries, the id lists built beside them, the collection handed to lists and
 * the container's own properties. Reading replaces earlier content, so some tests reuse one model
 * to show what is left over. The last test leaves XML out and works on the keyed store of pages
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "viewer/model/PageConstants.h"
#include "viewer/model/PageContainerModel.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// The document lives only for this call, so what the tests read from the model afterwards must
// have been copied out of the nodes.
void read(PageContainerModel& model, const char* xml) {
    pugi::xml_document doc;
    model.setDataXML(ItemXml::parse(doc, xml));
}

// Of the seven elements under the root only ARTICLE, PAGE and CONTENT become entries. The PROPERTY
// goes to the container, and the page nested in ITEMROOT is not reached.
TEST(PageContainerModel, ReadsEntriesOfEveryKindInDocumentOrder) {
    PageContainerModel model;
    read(model, R"(<L itemID="L1">
        <ARTICLE itemID="a1" pageType="4" title="A"/>
        <PAGE itemID="p5" pageType="5"/>
        <PAGE itemID="p7" pageType="7.9"/>
        <CONTENT itemID="c1" pageType="x" thumbnail="c.jpg"><PROPERTY name="subtitle" value="S"/>
            <PROPERTY name="kind" type="2" value="k"/><REGION/></CONTENT>
        <REGION itemID="r"/>
        <PROPERTY name="menutype" value="12"/>
        <ITEMROOT><PAGE itemID="nested" pageType="1"/></ITEMROOT>
    </L>)");

    EXPECT_TRUE(model.isLoaded);
    EXPECT_EQ(model.itemId, "L1");
    EXPECT_EQ(model.getPropertyValue("menutype"), "12");
    ASSERT_EQ(model.NumItems(), 4);
    EXPECT_EQ(model.getItemIDs(), (Strings{"a1", "p5", "p7", "c1"}));
    EXPECT_EQ(model.getArticleXMLList(), (Strings{"a1.XML", "p5.XML", "p7.XML", "c1.XML"}));

    struct Expected {
        const char* id;
        int pageType;
        const char* thumbnail;
        bool isContentRoot;
    };
    // Only a PAGE keeps its type here: "7.9" is cut to 7, while the ARTICLE's 4 is dropped to 0.
    // An article page without a thumbnail gets a name made from its id, p5 to "p5_page.jpg"; type
    // 7 gets none.
    const Expected expected[] = {
        {"a1", 0, "", false},
        {"p5", PageConstants::PAGETYPE_ARTICLE, "p5_page.jpg", false},
        {"p7", 7, "", false},
        {"c1", 0, "c.jpg", true},
    };
    for (int i = 0; i < 4; ++i) {
        const auto entry = model.entryAt(i);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->itemId, expected[i].id);
        EXPECT_EQ(entry->pageType, expected[i].pageType) << expected[i].id;
        EXPECT_EQ(entry->fileItem->fileName, expected[i].thumbnail) << expected[i].id;
        EXPECT_EQ(entry->isContentRoot, expected[i].isContentRoot) << expected[i].id;
    }
    EXPECT_EQ(model.entryAt(0)->title, "A");
    EXPECT_EQ(model.entryAt(3)->getPropertyValue("subtitle"), "S");
    EXPECT_EQ(model.entryAt(3)->getProperty("kind")->type, 2);
    EXPECT_EQ(model.entryAt(3)->getProperty("subtitle")->type, 0);
    EXPECT_EQ(model.entryAt(3)->numProperties(), 2);
    EXPECT_FALSE(model.entryAt(4));
    // The collection handed to lists holds the same entries.
    EXPECT_EQ(*model.getThumbnailCollection()->itemAs<std::shared_ptr<PageThumbnailModel>>(1),
              model.entryAt(1));
}

// The id list starts with the root's own "R", but the entry at the same index carries a generated
// id of 36 characters. Type and properties are not handed down to that entry: pageType 5 reads as
// 0, and "x" is found on the container.
TEST(PageContainerModel, RootNamedPageIsItsOwnFirstEntryUnderAFreshId) {
    PageContainerModel model;
    read(model, R"(<PAGE itemID="R" title="T" thumbnail="t.jpg" pageType="5">
        <PROPERTY name="x" value="y"/><ARTICLE itemID="a"/><ARTICLE itemID="b"/></PAGE>)");
    ASSERT_EQ(model.NumItems(), 3);
    EXPECT_EQ(model.getItemIDs(), (Strings{"R", "a", "b"}));
    const auto first = model.entryAt(0);
    EXPECT_EQ(first->title, "T");
    EXPECT_EQ(first->fileItem->fileName, "t.jpg");
    EXPECT_EQ(first->pageType, 0);
    EXPECT_EQ(first->numProperties(), 0);
    EXPECT_NE(first->itemId, "R");
    EXPECT_EQ(first->itemId.size(), 36u);
    EXPECT_EQ(model.itemId, "R");
    EXPECT_EQ(model.getPropertyValue("x"), "y");
}

// A new model makes itself an id, and a root without itemID overwrites it with an empty one. A
// null node is different: it is not a document, so isLoaded stays false.
TEST(PageContainerModel, MissingValuesAndEmptyDocuments) {
    PageContainerModel model;
    const std::string madeId = model.itemId;
    read(model, "<L/>");
    EXPECT_TRUE(model.isLoaded);
    EXPECT_EQ(model.NumItems(), 0);
    EXPECT_TRUE(model.getItemIDs().empty());
    EXPECT_EQ(model.itemId, "");
    EXPECT_NE(madeId, "");

    PageContainerModel untouched;
    untouched.setDataXML(pugi::xml_node());
    EXPECT_FALSE(untouched.isLoaded);

    read(model, R"(<L><ARTICLE/><PAGE/></L>)");
    EXPECT_EQ(model.getItemIDs(), (Strings{"", ""}));
    EXPECT_EQ(model.getArticleXMLList(), (Strings{".XML", ".XML"}));
    EXPECT_EQ(model.entryAt(1)->pageType, 0);
    EXPECT_EQ(model.entryAt(1)->fileItem->fileName, "");
}

TEST(PageContainerModel, ReadingAgainStartsEmptyWithOneReset) {
    PageContainerModel model;
    read(model,
         R"(<L itemID="A"><PROPERTY name="old" value="1"/><CONTENT itemID="c1"/><CONTENT itemID="c2"/></L>)");
    // The listeners are added after the first read, so `seen` holds the events of the second read
    // only.
    Strings seen;
    model.getThumbnailCollection()->addEventListener(ListCollection::RESET,
                                                     [&](Event& e) { seen.push_back(e.type()); });
    model.getThumbnailCollection()->addEventListener(ListCollection::ADD_ITEM,
                                                     [&](Event& e) { seen.push_back(e.type()); });
    read(model, R"(<L itemID="B"><CONTENT itemID="d1"/></L>)");
    EXPECT_EQ(model.getItemIDs(), (Strings{"d1"}));
    EXPECT_EQ(model.NumItems(), 1);
    EXPECT_FALSE(model.existProperty("old"));
    // One RESET and no ADD_ITEM, although an entry was added: a list bound to the collection is
    // told once per read, not once per entry.
    EXPECT_EQ(seen, (Strings{ListCollection::RESET}));
}

TEST(PageContainerModel, PagesKeepInsertionOrder) {
    // Page models are only held here; stand-ins share the lifetime of one owner.
    auto owner = std::make_shared<int>(0);
    int slots[3];
    // The pointer aims at a slot but counts references on `owner`. No PageModel exists there, so
    // these may be compared and never dereferenced.
    auto stand = [&](int i) {
        return std::shared_ptr<PageModel>(owner, reinterpret_cast<PageModel*>(&slots[i]));
    };

    PageContainerModel model;
    // Keys go in as 3, 1, 2 so that insertion order differs from sorted order.
    model.addPage("3", stand(0));
    model.addPage("1", stand(1));
    model.addPage("2", stand(2));
    model.removePage("2");
    EXPECT_FALSE(model.existPage("2"));
    EXPECT_EQ(model.getPage("2"), nullptr);
    EXPECT_EQ(model.getPage("1"), stand(1));
    model.addPage("3", stand(2));  // same key: keeps its place
    auto it = model.getPageIterator();
    std::vector<std::shared_ptr<PageModel>> order;
    while (it.hasNext())
        order.push_back(it.next());
    EXPECT_EQ(order, (std::vector<std::shared_ptr<PageModel>>{stand(2), stand(1)}));
    // Past the end the iterator gives null.
    EXPECT_EQ(it.next(), nullptr);
}

}  // namespace
}  // namespace tarsel
