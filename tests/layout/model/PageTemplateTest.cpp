/*
 * Reads placeholders, content records, subsets, groups and whole page templates from XML text and
 * checks the fields they end up with. The tests climb from single elements through sorting and
 * nesting to a fixture template that combines them. Expected pixel values follow from the percent
 * rule on a 768 x 1024 page. Absent, empty and unreadable attributes are kept apart, since they
 * can give three different results. Image names depend on the device set at the moment of reading,
 * so a test that changes the device must put it back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "base/utils/platform/Platform.h"
#include "layout/model/LayoutConstants.h"
#include "layout/model/LayoutGroupModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/model/LayoutPlaceholderComparator.h"
#include "layout/model/LayoutSubset.h"
#include "layout/model/LayoutSubsetComparator.h"
#include "layout/model/PHDataImage.h"
#include "layout/model/PHDataInfoBox.h"
#include "layout/model/PHDataText.h"
#include "layout/model/PHDataTitle.h"
#include "layout/model/PHDataVideo.h"
#include "layout/model/PageTemplate.h"
#include "layout/model/ReadModel.h"
#include "platform/device/DeviceInfo.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::readModel;

std::shared_ptr<LayoutPlaceholder> readPH(const std::string& attributes, const std::string& children = "") {
    // Both strings go into the markup unescaped, so attribute values must bring their own quotes
    // and entities. An empty attribute string still makes a well-formed element.
    return readModel<LayoutPlaceholder>("<PH " + attributes + ">" + children + "</PH>");
}

std::shared_ptr<PageTemplate> readFixture() {
    // If the fixture cannot be opened, the text stays empty and readModel's check for a root
    // element reports the failure.
    std::ifstream in(std::string(TARSEL_SOURCE_DIR) + "/tests/layout/model/fixtures/pagetemplate.xml");
    std::stringstream text;
    text << in.rdbuf();
    return readModel<PageTemplate>(text.str());
}

// Poses as a phone for one test; the simulator flag and the device facts come back afterwards.
class PhoneDevice {
  public:
    // The reset comes before the screen because the simulator flag outweighs it: with the flag on,
    // even a 320 x 480 screen reads as a tablet.
    PhoneDevice() {
        Platform::reset();
        DeviceInfo::setScreen(320, 480, 160);
    }
    // Runs even when an ASSERT leaves the test early, so later tests that expect the tablet's
    // "_lod1" names do not inherit the phone.
    ~PhoneDevice() {
        DeviceInfo::setScreen(0, 0, 0);
        Platform::reset();
    }
};

// ---- Placeholder attributes

TEST(LayoutPlaceholderTest, Defaults) {
    // The three arguments are width, height and type, in that order. The other values are those a
    // field keeps when its attribute is absent.
    const LayoutPlaceholder ph(10, 20, 3);
    EXPECT_EQ(ph.width, 10);
    EXPECT_EQ(ph.height, 20);
    EXPECT_EQ(ph.type, 3);
    EXPECT_EQ(ph.color, 0xFFFFFFu);
    EXPECT_EQ(ph.fontColor, 0u);
    EXPECT_EQ(ph.fontFamily, "Helvetica");
    EXPECT_EQ(ph.sortOrder, 1);
    EXPECT_FALSE(ph.canZoom);
    EXPECT_EQ(ph.data, nullptr);
}

// A rotate attribute, even an empty one, gives the placeholder a fixed box of 900 x 200, moves x
// left by 25 and sets the font size to 72. An x of 100 becomes 75, size='60' then replaces the 72,
// and a width or height given beside it has no effect. At the lowest int32 the shift wraps round:
// -2147483648 - 25 gives 2147483623.
TEST(LayoutPlaceholderTest, AttributeReadings) {
    struct Case {
        std::string attributes;
        int32_t posX, posY, width, height, type;
        uint32_t color, fontColor;
        int32_t rotate, fontSize, sortOrder;
    };
    const uint32_t WHITE = 0xFFFFFF;
    // Numbers may be decimal or 0x hexadecimal and lose their fraction: '12.9' gives 12 and '0x2F'
    // gives 47. Text that is no number gives 0, which is why a bare 'FF0000' is colour 0, while
    // '-1' wraps to 0xFFFFFFFF. An absent sortOrder stays at 1, but an empty one becomes 0.
    const Case cases[] = {
        {"", 0, 0, 0, 0, 0, WHITE, 0, 0, 0, 1},
        {"width='50%' height='50%'", 0, 0, 752, 1003, 0, WHITE, 0, 0, 0, 1},
        {"width='2%' height='2%'", 0, 0, 384, 512, 0, WHITE, 0, 0, 0, 1},
        {"width='0%' height='%' x='ab%' y='%'", 0, 0, 0, 0, 0, WHITE, 0, 0, 0, 1},
        {"x='10%' y='10%'", 691, 921, 0, 0, 0, WHITE, 0, 0, 0, 1},
        // Present but empty: lengths keep their defaults, a colour reads as 0.
        {"x='' width='' color=''", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"color='#FF0000'", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"color='0xFF0000' fontColor='16711680'", 0, 0, 0, 0, 0, 0xFF0000, 0xFF0000, 0, 0, 1},
        {"color='FF0000' fontColor='-1'", 0, 0, 0, 0, 0, 0, 0xFFFFFFFF, 0, 0, 1},
        {"type='12.9'", 0, 0, 0, 0, 12, WHITE, 0, 0, 0, 1},
        {"type='0x2F'", 0, 0, 0, 0, 47, WHITE, 0, 0, 0, 1},
        {"type='12px' sortOrder='3'", 0, 0, 0, 0, 0, WHITE, 0, 0, 0, 3},
        // Unassigned codes are kept as read.
        {"type='30'", 0, 0, 0, 0, 30, WHITE, 0, 0, 0, 1},
        {"type='48'", 0, 0, 0, 0, 48, WHITE, 0, 0, 0, 1},
        // The rotated-title box, at any angle, after x and before size.
        {"x='100' rotate='0' size='60' width='5' height='5'", 75, 0, 900, 200, 0, WHITE, 0, 0, 60, 1},
        {"x='100' rotate='90'", 75, 0, 900, 200, 0, WHITE, 0, 90, 72, 1},
        {"rotate=''", -25, 0, 900, 200, 0, WHITE, 0, 0, 72, 1},
        {"x='-2147483648' rotate='1'", 2147483623, 0, 900, 200, 0, WHITE, 0, 1, 72, 1},
        // Body text always sorts at 10.
        {"type='1' sortOrder='2'", 0, 0, 0, 0, 1, WHITE, 0, 0, 0, 10},
        {"type='1'", 0, 0, 0, 0, 1, WHITE, 0, 0, 0, 10},
        {"type='3' sortOrder='12'", 0, 0, 0, 0, 3, WHITE, 0, 0, 0, 12},
        {"sortOrder=''", 0, 0, 0, 0, 0, WHITE, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const auto ph = readPH(c.attributes);
        EXPECT_EQ(ph->posX, c.posX);
        EXPECT_EQ(ph->posY, c.posY);
        EXPECT_EQ(ph->width, c.width);
        EXPECT_EQ(ph->height, c.height);
        EXPECT_EQ(ph->type, c.type);
        EXPECT_EQ(ph->color, c.color);
        EXPECT_EQ(ph->fontColor, c.fontColor);
        EXPECT_EQ(ph->rotate, c.rotate);
        EXPECT_EQ(ph->fontSize, c.fontSize);
        EXPECT_EQ(ph->sortOrder, c.sortOrder);
    }
}

TEST(LayoutPlaceholderTest, FlagsTextsAndOffsets) {
    struct Case {
        std::string attributes;
        bool canZoom;
        std::string fontFamily;
        int32_t offsetX, offsetY, linkedID;
    };
    // Zoom needs the word true, in lower, upper or mixed case and without a space before it; '1'
    // and 'yes' leave it off. An empty font replaces "Helvetica" with an empty name, whereas an
    // empty length leaves its default in place.
    const Case cases[] = {
        {"zoom='true'", true, "Helvetica", 0, 0, 0},
        {"zoom='TRUE'", true, "Helvetica", 0, 0, 0},
        {"zoom='True'", true, "Helvetica", 0, 0, 0},
        {"zoom='1'", false, "Helvetica", 0, 0, 0},
        {"zoom='yes'", false, "Helvetica", 0, 0, 0},
        {"zoom=' true'", false, "Helvetica", 0, 0, 0},
        {"font=''", false, "", 0, 0, 0},
        {"font='Georgia' offsetX='-5' offsetY='7.8' linkedID='0x10'", false, "Georgia", -5, 7, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const auto ph = readPH(c.attributes);
        EXPECT_EQ(ph->canZoom, c.canZoom);
        EXPECT_EQ(ph->fontFamily, c.fontFamily);
        EXPECT_EQ(ph->offsetX, c.offsetX);
        EXPECT_EQ(ph->offsetY, c.offsetY);
        EXPECT_EQ(ph->linkedID, c.linkedID);
    }
}

TEST(LayoutPlaceholderTest, NamesMatchExactly) {
    // These names differ from the known ones only in letter case. None may be read, so the fields
    // stay at their defaults and neither child becomes a record.
    const auto ph =
        readPH("X='100' Width='50' TYPE='2' Color='0'", "<text text='no'/><Image fileName='a.jpg'/>");
    EXPECT_EQ(ph->posX, 0);
    EXPECT_EQ(ph->width, 0);
    EXPECT_EQ(ph->type, 0);
    EXPECT_EQ(ph->color, 0xFFFFFFu);
    EXPECT_EQ(ph->data, nullptr);
}

TEST(LayoutPlaceholderTest, LastContentChildIsTheRecord) {
    struct Case {
        std::string children;
        const char* kind;
    };
    // The placeholder's type is 2 in each case, so the kind of record can only come from the child
    // element. An unknown element after a known one, as in the TITLE case, does not push the
    // record out.
    const Case cases[] = {
        {"<IMAGE fileName='a.jpg'/><TEXT text='t'/>", "text"},
        {"<TEXT text='t'/><IMAGE fileName='a.jpg'/>", "image"},
        {"<VIDEO/>", "video"},
        {"<TITLE/><OTHER/>", "title"},
        // An info box reaches a page only through its template.
        {"<INFOBOX title='x'/>", "none"},
        {"text only", "none"},
        {"", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children);
        const auto data = readPH("type='2'", c.children)->data;
        // The record is held through its base type, so its class is found by trying one cast after
        // another. "other" would reveal a record class that the chain does not list.
        const std::string kind = !data                                                     ? "none"
                                 : std::dynamic_pointer_cast<PHDataText>(data) != nullptr  ? "text"
                                 : std::dynamic_pointer_cast<PHDataImage>(data) != nullptr ? "image"
                                 : std::dynamic_pointer_cast<PHDataVideo>(data) != nullptr ? "video"
                                 : std::dynamic_pointer_cast<PHDataTitle>(data) != nullptr ? "title"
                                                                                           : "other";
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(LayoutPlaceholderTest, PercentWriters) {
    LayoutPlaceholder ph;
    // The setters take N as a number and store pixels by the same rule as the text form. So 2
    // gives 768 - 384 = 384 across and 1024 - 512 = 512 down, 0 gives 0, and -2 adds half a page:
    // 768 + 384 = 1152.
    ph.setPercentPosX(2);
    ph.setPercentPosY(2);
    ph.setPercentWidth(50);
    ph.setPercentHeight(0);
    EXPECT_EQ(ph.posX, 384);
    EXPECT_EQ(ph.posY, 512);
    EXPECT_EQ(ph.width, 752);
    EXPECT_EQ(ph.height, 0);
    LayoutSubset ls;
    ls.setPercentPosX(4);
    ls.setPercentPosY(4);
    ls.setPercentWidth(-2);
    ls.setPercentHeight(100);
    EXPECT_EQ(ls.posX, 576);
    EXPECT_EQ(ls.posY, 768);
    EXPECT_EQ(ls.width, 1152);
    EXPECT_EQ(ls.height, 1013);
}

// ---- Content records

TEST(PHDataTest, ImageRecord) {
    // The shape is worked out from the size: 300 is less than 400, so the image is portrait. The
    // file name loses its folder and gains the suffix while the element is read.
    const auto image = readModel<PHDataImage>(
        "<IMAGE fileName='img/photo.jpg' width='300' height='400' orientation='2' credits='C' caption='P'"
        " linkUrl='http://a.b'/>");
    EXPECT_EQ(image->fileItem->fileName, "photo_lod1.jpg");  // the test process is the simulator's tablet
    EXPECT_EQ(image->fileItem->pathType, FileItem::FILE_PATH_TYPE_APP);
    EXPECT_EQ(image->width, 300);
    EXPECT_EQ(image->height, 400);
    EXPECT_EQ(image->orientation, 2);
    EXPECT_EQ(image->credits, "C");
    EXPECT_EQ(image->caption, "P");
    EXPECT_EQ(image->linkUrl, "http://a.b");
    EXPECT_TRUE(image->fillRect);
    EXPECT_TRUE(image->isPortratFormat());
    EXPECT_FALSE(image->isLandscapeFormat());
    EXPECT_FALSE(image->isSquareFormat());

    struct Case {
        std::string xml;
        bool fillRect;
        bool square;
        std::string fileName;
    };
    // An absent fillRect means true, but once the attribute is there it needs the word true; '1'
    // and an empty value turn it off. A missing size counts as 0 x 0 and therefore as square. The
    // suffix is added blindly: a name that already ends in "_lod1" gets a second one, and a
    // missing name becomes "_lod1.".
    const Case cases[] = {
        {"<IMAGE/>", true, true, "_lod1."},
        {"<IMAGE width='0' height='0' fillRect='TRUE'/>", true, true, "_lod1."},
        {"<IMAGE width='10' height='5' fillRect='1' fileName='photo'/>", false, false, "photo_lod1."},
        {"<IMAGE fillRect='' fileName='photo_lod1.jpg'/>", false, true, "photo_lod1_lod1.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto r = readModel<PHDataImage>(c.xml);
        EXPECT_EQ(r->fillRect, c.fillRect);
        EXPECT_EQ(r->isSquareFormat(), c.square);
        EXPECT_EQ(r->fileItem->fileName, c.fileName);
        // The three shapes must not overlap or leave a gap. Added up as integers, the flags give 1
        // only when exactly one of them holds.
        EXPECT_EQ(int(r->isPortratFormat()) + int(r->isLandscapeFormat()) + int(r->isSquareFormat()), 1);
    }
}

TEST(PHDataTest, ImageNameFollowsTheDeviceReadingIt) {
    PhoneDevice phone;
    ASSERT_FALSE(Platform::isTablet());
    // A phone reads the same element with the suffix "_lod2" where a tablet gets "_lod1". The
    // missing name below shows that the suffix does not depend on there being a name.
    EXPECT_EQ(readModel<PHDataImage>("<IMAGE fileName='img/photo.jpg'/>")->fileItem->fileName,
              "photo_lod2.jpg");
    EXPECT_EQ(readModel<PHDataImage>("<IMAGE/>")->fileItem->fileName, "_lod2.");
    // Only the flag changes, the small screen stays, and the name is the tablet's again. The
    // destructor of phone takes the flag back.
    Platform::isUsingSimulator = true;
    EXPECT_EQ(readModel<PHDataImage>("<IMAGE fileName='img/photo.jpg'/>")->fileItem->fileName,
              "photo_lod1.jpg");
}

TEST(PHDataTest, VideoTextAndTitleRecords) {
    // A thumbnail name is kept as written, with its folder and letter case and without a
    // level-of-detail suffix. A missing one stays empty, where an image would get "_lod1.".
    const auto video =
        readModel<PHDataVideo>("<VIDEO thumbFileName='img/Thumb.PNG' videoRefId='r' title='t' url='u'/>");
    EXPECT_EQ(video->fileItem->fileName, "img/Thumb.PNG");
    EXPECT_EQ(video->videoRefId, "r");
    EXPECT_EQ(video->title, "t");
    EXPECT_EQ(video->url, "u");
    EXPECT_EQ(readModel<PHDataVideo>("<VIDEO/>")->fileItem->fileName, "");
    // The XML parser resolves the entities, so body text reaches the record as markup with real
    // tags.
    EXPECT_EQ(readModel<PHDataText>("<TEXT text='&lt;p&gt;a&lt;/p&gt;'/>")->text, "<p>a</p>");
    EXPECT_EQ(readModel<PHDataTitle>("<TITLE/>")->text, "");
}

TEST(PHDataTest, RecordsGivenNoElementStayAsMade) {
    PHDataImage image;
    image.width = 7;
    // A default xml_node is a null handle, which is not the same as an element without attributes.
    // Reading an empty IMAGE element would turn the file name into "_lod1."; here it has to stay
    // empty.
    image.setDataXML(pugi::xml_node());
    EXPECT_EQ(image.width, 7);
    EXPECT_EQ(image.fileItem->fileName, "");
    PHDataInfoBox box;
    box.text = "kept";
    box.setDataXML(pugi::xml_node());
    EXPECT_EQ(box.text, "kept");
    PHDataText text;
    text.text = "kept";
    text.setDataXML(pugi::xml_node());
    EXPECT_EQ(text.text, "kept");
}

TEST(PHDataTest, InfoBoxRecord) {
    // Absent and empty differ for this record: without the attributes fontColor is 0x444444 and
    // align is "center", but empty values are taken over as 0 and an empty string.
    const auto box = readModel<PHDataInfoBox>("<INFOBOX height='300' backgroundColor='FF0000'/>");
    EXPECT_EQ(box->height, 300);
    EXPECT_EQ(box->width, 0);
    EXPECT_EQ(box->backgroundColor, 0xFF0000u);
    EXPECT_EQ(box->fontColor, 0x444444u);
    EXPECT_EQ(box->align, "center");
    EXPECT_EQ(box->popUpType, 0);
    EXPECT_FALSE(box->isFixedSize);
    EXPECT_EQ(box->title, "");
    EXPECT_EQ(box->text, "");

    struct Case {
        std::string colour;
        uint32_t value;
    };
    // Bare hexadecimal digits, unlike a placeholder's numeric colours.
    const Case cases[] = {{"FF0000", 0xFF0000},     {"0xFF0000", 0xFF0000}, {"#FF0000", 0},       {"", 0},
                          {"16711680", 0x16711680}, {"ff00zz", 0xFF00},     {" 0x00ff00", 0xFF00}};
    // Digits count as base 16 with or without 0x, so "16711680" becomes 0x16711680, not the
    // 0xFF0000 that a placeholder would read. Reading ends at the first character that is no
    // hexadecimal digit: "ff00zz" gives 0xFF00, and "#FF0000" ends at once with 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        const auto b = readModel<PHDataInfoBox>("<INFOBOX backgroundColor='" + c.colour + "' fontColor='" +
                                                c.colour + "'/>");
        EXPECT_EQ(b->backgroundColor, c.value);
        EXPECT_EQ(b->fontColor, c.value);
    }

    const auto full = readModel<PHDataInfoBox>(
        "<INFOBOX title='T' text='X' width='0x10' isFixedSize='TRUE' align='' popUpType='1'/>");
    EXPECT_EQ(full->title, "T");
    EXPECT_EQ(full->text, "X");
    EXPECT_EQ(full->width, 16);
    EXPECT_TRUE(full->isFixedSize);
    EXPECT_EQ(full->align, "");
    EXPECT_EQ(full->popUpType, LayoutConstants::POPUP_TYPE_ORIGIN);
}

// ---- Orderings

std::vector<std::pair<int32_t, int32_t>> orderOf(const LayoutSubset& ls) {
    // Pairs of sortOrder and posX in the order the subset holds them, so one comparison checks the
    // sort keys and the sequence together.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < ls.numLayouts(); ++i)
        out.emplace_back(ls.getLayout(i)->sortOrder, ls.getLayout(i)->posX);
    return out;
}

TEST(LayoutOrderTest, PlaceholdersBySortOrderThenX) {
    using Order = std::vector<std::pair<int32_t, int32_t>>;
    // sortOrder decides before x: the placeholder at x 0 comes last because its 2 is above both
    // 1s, and those two then go by x.
    const auto ls = readModel<LayoutSubset>(
        "<LS><PH sortOrder='2' x='0'/><PH sortOrder='1' x='300'/><PH sortOrder='1' x='100'/></LS>");
    EXPECT_EQ(orderOf(*ls), (Order{{1, 100}, {1, 300}, {2, 0}}));

    // Text sorts at 10 whatever it says; the rotated box's shift of x counts.
    const auto text = readModel<LayoutSubset>(
        "<LS><PH type='3' sortOrder='12'/><PH type='1' sortOrder='2' x='500'/><PH sortOrder='9' x='900'/>"
        "<PH sortOrder='9' x='10' rotate='0'/><PH sortOrder='9' x='0'/></LS>");
    // The shift of 25 happens before the sort, so the box written at x 10 counts as -15 and goes
    // ahead of 0. The text placeholder, written with sort order 2, moves to 10 and lands between
    // the 9s and the 12.
    EXPECT_EQ(orderOf(*text), (Order{{9, -15}, {9, 0}, {9, 900}, {10, 500}, {12, 0}}));

    // Equal in both keys: document order, told apart by their type.
    const auto ties = readModel<LayoutSubset>("<LS><PH type='5'/><PH type='6'/><PH type='7'/></LS>");
    // All three have sort order 1 and x 0, so the comparator calls them equal. Only a sort that
    // keeps equal elements in place passes; type 1 would not do here, as it would be moved to 10.
    ASSERT_EQ(ties->numLayouts(), 3);
    EXPECT_EQ(ties->getLayout(0)->type, 5);
    EXPECT_EQ(ties->getLayout(2)->type, 7);
}

TEST(LayoutOrderTest, SubsetsByXAndComparatorWords) {
    // Sorting uses the converted x, so '2%' counts as 384 and comes after 300. The y values tell
    // the two subsets at x 150 apart, and those two keep their document order.
    const auto gr = readModel<LayoutGroupModel>(
        "<GR><LS x='300' y='1'/><LS x='0'/><LS x='150' y='1'/><LS x='150' y='2'/><LS x='2%'/></GR>");
    ASSERT_EQ(gr->numLayoutSubsets(), 5);
    std::vector<std::pair<int32_t, int32_t>> xy;
    for (int32_t i = 0; i < gr->numLayoutSubsets(); ++i)
        xy.emplace_back(gr->getLayoutSubset(i)->posX, gr->getLayoutSubset(i)->posY);
    EXPECT_EQ(xy, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {150, 1}, {150, 2}, {300, 1}, {384, 0}}));

    LayoutSubset a, b;
    a.posX = 1;
    b.posX = 2;
    EXPECT_EQ(LayoutSubsetComparator().compare(a, b), -1);
    EXPECT_EQ(LayoutSubsetComparator(LayoutSubsetComparator::ORDER_DESC).compare(a, b), 1);
    // A word that names no order sorts descending: b at 2 goes before a at 1, so the result is -1
    // where the default order would give 1.
    EXPECT_EQ(LayoutSubsetComparator("other").compare(b, a), -1);
    EXPECT_EQ(LayoutSubsetComparator().compare(a, a), 0);

    LayoutPlaceholder p, q;
    p.sortOrder = 1;
    p.posX = 50;
    q.sortOrder = 2;
    q.posX = 0;
    // The lower sortOrder wins although p lies further right, 50 against 0. Once both are 1, x
    // decides and the sign turns round. With x equal as well the result is 0, which leaves the
    // order to the sort.
    EXPECT_EQ(LayoutPlaceholderComparator().compare(p, q), -1);
    EXPECT_EQ(LayoutPlaceholderComparator(LayoutPlaceholderComparator::ORDER_DESC).compare(p, q), 1);
    q.sortOrder = 1;
    EXPECT_EQ(LayoutPlaceholderComparator().compare(p, q), 1);
    EXPECT_EQ(LayoutPlaceholderComparator("desc").compare(p, q), -1);
    q.posX = 50;
    EXPECT_EQ(LayoutPlaceholderComparator().compare(p, q), 0);
}

// ---- Groups

TEST(LayoutGroupModelTest, GapFollowsTheDirection) {
    struct Case {
        std::string attributes;
        double gap;
    };
    // For type 1 a percent gap is measured on the page width, 768 - 76.8 = 691; for type 2 or no
    // type it is measured on the height, 1024 - 102.4 = 921. The type must therefore be known
    // before the gap is converted. A plain gap needs no direction, and '0x1' is read as type 1.
    const Case cases[] = {
        {"type='1' gap='10%'", 691}, {"type='2' gap='10%'", 921}, {"gap='10%'", 921},
        {"type='1' gap='12'", 12},   {"type='1' gap=''", 0},      {"type='0x1' gap='2%'", 384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_EQ(readModel<LayoutGroupModel>("<GR " + c.attributes + "/>")->gap, c.gap);
    }
}

TEST(LayoutGroupModelTest, Attributes) {
    // An empty alignment leaves the default standing, unlike the align of an info box, which
    // becomes empty.
    const auto defaults =
        readModel<LayoutGroupModel>("<GR horizontalAlign='' verticalAlign='' paddingTop=''/>");
    EXPECT_EQ(defaults->layoutType(), LayoutConstants::LAYOUT_TYPE_STATIC);
    EXPECT_EQ(defaults->horizontalAlign, "center");
    EXPECT_EQ(defaults->verticalAlign, "top");
    EXPECT_EQ(defaults->paddingTop, 0);
    EXPECT_EQ(defaults->width, 0);
    EXPECT_EQ(defaults->percentWidth(), 0);

    // Top padding is measured on the page height and left padding on the width, so the same '2%'
    // gives 512 and 384. Plain values lose their fraction: '1.5' gives 1.
    const auto gr = readModel<LayoutGroupModel>(
        "<GR type='2' paddingTop='2%' paddingBottom='7' paddingLeft='2%' paddingRight='1.5' "
        "horizontalAlign='left'"
        " verticalAlign='justify' width='50%' height='300'/>");
    EXPECT_EQ(gr->layoutType(), LayoutConstants::LAYOUT_TYPE_VERTICAL);
    EXPECT_EQ(gr->paddingTop, 512);
    EXPECT_EQ(gr->paddingBottom, 7);
    EXPECT_EQ(gr->paddingLeft, 384);
    EXPECT_EQ(gr->paddingRight, 1);
    EXPECT_EQ(gr->horizontalAlign, "left");
    EXPECT_EQ(gr->verticalAlign, "justify");
    // A percent size is held twice, as the number 50 and as the 752 pixels it comes to. A plain
    // size fills only the pixels and leaves the percent at 0.
    EXPECT_EQ(gr->percentWidth(), 50);
    EXPECT_EQ(gr->width, 752);
    EXPECT_EQ(gr->percentHeight(), 0);
    EXPECT_EQ(gr->height, 300);

    LayoutGroupModel made(LayoutConstants::LAYOUT_TYPE_HORIZONTAL);
    EXPECT_EQ(made.layoutType(), 1);
    // The setter has to renew both values, the percent and the pixels: 1024 - 512 = 512.
    made.setPercentHeight(2);
    EXPECT_EQ(made.percentHeight(), 2);
    EXPECT_EQ(made.height, 512);
}

TEST(LayoutGroupModelTest, NestingIsBoundedNotFatal) {
    // Far deeper than any template; the reader keeps a bounded part instead of exhausting the stack.
    const int depth = 20000;
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<GR>";
    for (int i = 0; i < depth; ++i)
        xml += "</GR>";
    // Made before the read so that it catches what the reader traces. A single line is expected
    // because the first group past the limit is dropped with everything inside it; going further
    // down would trace again for the groups below.
    test::TraceCapture traces;
    const auto top = readModel<LayoutGroupModel>(xml);
    EXPECT_EQ(traces.lines(),
              (std::vector<std::string>{"LayoutGroupModel - group nested too deep, skipped."}));
    // top itself is not counted, so the limit is the number of levels below the outermost group.
    // The loop ends when getGroup gives null at the innermost one.
    int32_t levels = 0;
    for (auto g = top->getGroup(0); g; g = g->getGroup(0))
        ++levels;
    EXPECT_EQ(levels, LayoutGroupModel::MAX_NESTING);
}

// ---- The whole template

TEST(PageTemplateTest, FixtureHoldingEveryForm) {
    const auto pt = readFixture();
    EXPECT_EQ(pt->itemId, "PT-1");
    EXPECT_EQ(pt->pageType(), PageTemplate::PAGE_TYPE_FRONT_COVER);
    EXPECT_EQ(pt->styleId(), 0);  // only the layout service sets it
    // Counts are asserted, not just expected, because the lines that follow dereference the
    // groups; a null one would crash the whole run instead of failing this test.
    ASSERT_EQ(pt->numGroups(), 2);
    EXPECT_EQ(pt->getGroup(2), nullptr);

    const auto gr = pt->getGroup(0);
    EXPECT_EQ(gr->layoutType(), 1);
    // The group is horizontal, so the gap of 691 follows the page width, while the top padding of
    // 512 follows the height.
    EXPECT_EQ(gr->gap, 691);
    EXPECT_EQ(gr->paddingTop, 512);
    EXPECT_EQ(gr->paddingLeft, 8);
    EXPECT_EQ(gr->horizontalAlign, "center");
    EXPECT_EQ(gr->verticalAlign, "bottom");
    EXPECT_EQ(gr->width, 752);
    EXPECT_EQ(gr->height, 300);

    ASSERT_EQ(gr->numLayouts(), 1);
    EXPECT_EQ(gr->getLayout(0)->type, LayoutConstants::LAYOUT_PLACEHOLDER_TYPE_CANVAS);
    EXPECT_EQ(gr->getLayout(0)->color, 0xFF0000u);
    EXPECT_EQ(gr->getLayout(1), nullptr);

    // Subsets by x; the lower-case "ls" is no subset.
    ASSERT_EQ(gr->numLayoutSubsets(), 3);
    EXPECT_EQ(gr->getLayoutSubset(3), nullptr);
    // The index is the place after sorting by x, not the place in the fixture.
    const auto first = gr->getLayoutSubset(0);
    const auto second = gr->getLayoutSubset(1);
    const auto third = gr->getLayoutSubset(2);
    EXPECT_EQ(first->posX, 0);
    EXPECT_EQ(second->posX, 150);
    EXPECT_EQ(second->numLayouts(), 0);
    EXPECT_EQ(third->posX, 300);
    EXPECT_EQ(third->width, 752);
    EXPECT_EQ(third->height, 512);

    // Image (sort 1), turned title (sort 1, x 75), body text (10), title (12).
    ASSERT_EQ(third->numLayouts(), 4);
    const auto image = third->getLayout(0);
    const auto turned = third->getLayout(1);
    EXPECT_EQ(image->type, 2);
    EXPECT_TRUE(image->canZoom);
    EXPECT_EQ(image->linkedID, 16);
    // The cast gives null if the record is of another kind, and the assert then stops the test
    // before record is used.
    const auto record = std::dynamic_pointer_cast<PHDataImage>(image->data);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fileItem->fileName, "photo_lod1.jpg");
    EXPECT_TRUE(record->isLandscapeFormat());
    EXPECT_EQ(record->caption, "Cap");
    EXPECT_EQ(record->linkUrl, "http://example.com");
    // 75 is an x of 100 less the 25 of the rotated box. The angle is 0, yet the width is still
    // 900: the presence of the attribute counts, not its value.
    EXPECT_EQ(turned->posX, 75);
    EXPECT_EQ(turned->width, 900);
    EXPECT_EQ(turned->fontSize, 60);
    EXPECT_EQ(turned->rotate, 0);
    EXPECT_EQ(third->getLayout(2)->type, 1);
    EXPECT_EQ(third->getLayout(2)->sortOrder, 10);
    EXPECT_EQ(std::dynamic_pointer_cast<PHDataText>(third->getLayout(2)->data)->text, "<p>Body</p>");
    EXPECT_EQ(third->getLayout(3)->sortOrder, 12);

    // Video (x 0), a mixed placeholder (x 1, last record wins), the info-box code (x 0) with red numbers.
    ASSERT_EQ(first->numLayouts(), 3);
    EXPECT_EQ(first->posY, 0);
    const auto video = first->getLayout(0);
    EXPECT_EQ(video->posY, 1003);
    // The suffix in capitals belongs to the fixture's own name; reading a video adds nothing to
    // it.
    EXPECT_EQ(std::dynamic_pointer_cast<PHDataVideo>(video->data)->fileItem->fileName, "Thumb_LOD1.PNG");
    const auto infoCode = first->getLayout(1);
    EXPECT_EQ(infoCode->type, LayoutConstants::LAYOUT_PLACEHOLDER_TYPE_INFO_BOX);
    EXPECT_EQ(infoCode->color, 0u);
    EXPECT_EQ(infoCode->fontColor, 0xFF0000u);
    EXPECT_EQ(infoCode->data, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<PHDataText>(first->getLayout(2)->data)->text, "last wins");

    // Nested groups to any depth, in document order.
    ASSERT_EQ(gr->numGroups(), 1);
    const auto nested = gr->getGroup(0);
    // The nested group measures its gap by its own type: 921 follows the page height, where the
    // outer group's 691 follows the width.
    EXPECT_EQ(nested->gap, 921);
    ASSERT_EQ(nested->numGroups(), 1);
    const auto odd = nested->getGroup(0)->getLayout(0);
    ASSERT_NE(odd, nullptr);
    // A type code without a meaning is neither dropped nor replaced, so code that draws
    // placeholders must expect such values.
    EXPECT_EQ(odd->type, 99);
    EXPECT_EQ(odd->posX, 0);
    EXPECT_EQ(odd->posY, 0);

    // The second info box wins; it rides on a placeholder with all defaults.
    ASSERT_NE(pt->infoBox, nullptr);
    // The carrying placeholder has type 0, not the info-box code, so only the class of its data
    // tells what it holds. The box's own size is on the record.
    EXPECT_EQ(pt->infoBox->type, 0);
    EXPECT_EQ(pt->infoBox->width, 0);
    const auto box = std::dynamic_pointer_cast<PHDataInfoBox>(pt->infoBox->data);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Second");
    EXPECT_EQ(box->text, "");
    EXPECT_EQ(box->height, 300);
    EXPECT_EQ(box->width, 0);
    EXPECT_EQ(box->backgroundColor, 0xFF0000u);
    // 0 and not the default 0x444444, so this colour was read from the element.
    EXPECT_EQ(box->fontColor, 0u);
    EXPECT_TRUE(box->isFixedSize);
    EXPECT_EQ(box->align, "right");
    EXPECT_EQ(box->popUpType, 1);
}

TEST(PageTemplateTest, EmptyAndMalformedDocuments) {
    const auto bare = readModel<PageTemplate>("<PT/>");
    EXPECT_EQ(bare->itemId, "");
    EXPECT_EQ(bare->pageType(), 0);
    EXPECT_EQ(bare->numGroups(), 0);
    EXPECT_EQ(bare->getGroup(0), nullptr);
    // A negative index must give null just like one past the end.
    EXPECT_EQ(bare->getGroup(-1), nullptr);
    EXPECT_EQ(bare->infoBox, nullptr);

    // A document that does not parse gives no element, and a template read from none stays as made.
    pugi::xml_document doc;
    // GR is left open, so parsing fails: itemID never arrives and the type given to the
    // constructor stays. setDataXML is called directly because readModel itself demands an
    // element. doc must live through the call, as pugixml nodes only point into their document.
    PageTemplate broken(PageTemplate::PAGE_TYPE_ADVERTISEMENT);
    broken.setDataXML(ItemXml::parse(doc, "<PT itemID='x'><GR></PT>"));
    EXPECT_EQ(broken.itemId, "");
    EXPECT_EQ(broken.pageType(), 3);
    EXPECT_EQ(broken.numGroups(), 0);

    // Nothing writes the format back.
    pugi::xml_document out;
    // Besides returning false, the call must leave the document it was handed without a root
    // element.
    EXPECT_FALSE(readFixture()->dataXML(out));
    EXPECT_FALSE(out.first_child());
}

TEST(PageTemplateTest, AddGroupAndIndexes) {
    PageTemplate pt;
    pt.addGroup(std::make_shared<LayoutGroupModel>(2));
    // A null group is dropped when added, so the count stays at 1 and index 1 is already past the
    // end.
    pt.addGroup(nullptr);
    ASSERT_EQ(pt.numGroups(), 1);
    EXPECT_EQ(pt.getGroup(0)->layoutType(), 2);
    EXPECT_EQ(pt.getGroup(1), nullptr);
    pt.setStyleId(4);
    EXPECT_EQ(pt.styleId(), 4);
    LayoutGroupModel gr;
    EXPECT_EQ(gr.getLayout(0), nullptr);
    EXPECT_EQ(gr.getLayoutSubset(0), nullptr);
    EXPECT_EQ(gr.getGroup(0), nullptr);
    EXPECT_EQ(LayoutSubset().getLayout(0), nullptr);
}

}  // namespace
}  // namespace tarsel
