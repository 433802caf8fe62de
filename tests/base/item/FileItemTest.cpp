/*
 * Checks how a file item is read from XML, written back and copied. Reading changes only the
 * fields whose attributes are present and then makes sure that the id is not empty. Writing keeps
 * a fixed attribute order, leaves out a zero use type and can map path types for a template. The
 * id is part of the comparison, which is why copies under a new id do not compare equal.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/item/FileItem.h"
#include "base/item/ItemXml.h"

namespace tarsel {
namespace {

TEST(FileItem, ReadsIdsInDocumentOrderThenValidates) {
    struct Case {
        const char* xml;
        const char* expectedId;  // nullptr: a fresh GUID
    };
    // The item starts with the id "X". An empty attribute overwrites it and a new GUID of 36
    // characters takes its place, a missing attribute leaves "X" alone, and "itemId2" must not be
    // taken for "itemId".
    const Case cases[] = {
        {R"(<FILEITEM itemId="" fileName="a.png"/>)", nullptr},
        {R"(<FILEITEM fileName="a.png"/>)", "X"},
        {R"(<FILEITEM itemId="Y" fileName="a.png" itemId2="Z"/>)", "Y"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        FileItem f(false);
        f.itemId = "X";
        f.setDataXML(ItemXml::parse(doc, c.xml));
        EXPECT_EQ(f.fileName, "a.png");
        if (c.expectedId) {
            EXPECT_EQ(f.itemId, c.expectedId) << c.xml;
        } else {
            EXPECT_EQ(f.itemId.size(), 36u) << c.xml;
        }
    }
    pugi::xml_document doc;
    FileItem f;
    f.setDataXML(ItemXml::parse(doc, R"(<FILEITEM pathType="22" useType="3" other="x"/>)"));
    EXPECT_EQ(f.pathType, 22);
    EXPECT_EQ(f.useType, 3);
}

TEST(FileItem, WriterOrderAndTemplatePathTypes) {
    // The path type is not set here, so the 12 in the output below is the default.
    FileItem f(false);
    f.itemId = "I";
    f.fileName = "dir/a.png";
    pugi::xml_document doc;
    EXPECT_EQ(ItemXml::toString(f.getDataXML(false, doc)),
              "<FILEITEM itemId=\"I\" fileName=\"dir/a.png\" pathType=\"12\"/>");
    EXPECT_FALSE(f.dataXML(doc));  // the plain getter gives none
    f.useType = 2;
    EXPECT_EQ(ItemXml::toString(f.getDataXML(false, doc)),
              "<FILEITEM itemId=\"I\" useType=\"2\" fileName=\"dir/a.png\" pathType=\"12\"/>");

    struct Case {
        int pathType;
        const char* asTemplate;
    };
    // For a template, path types 10, 11, 12, 20 and 50 become 21, while 13 and 22 are kept.
    const Case cases[] = {{10, "21"}, {11, "21"}, {12, "21"}, {20, "21"},
                          {21, "21"}, {50, "21"}, {13, "13"}, {22, "22"}};
    for (const auto& c : cases) {
        f.pathType = c.pathType;
        EXPECT_STREQ(f.getDataXML(true, doc).attribute("pathType").value(), c.asTemplate) << c.pathType;
        // This write follows the template one, so it also shows that the mapping changes the
        // output only and not the item.
        EXPECT_EQ(f.getDataXML(false, doc).attribute("pathType").as_int(), c.pathType);
    }
}

TEST(FileItem, UseTypeZeroRoundTripsWithoutAttribute) {
    FileItem f;
    f.fileName = "b.jpg";
    pugi::xml_document doc;
    const auto e = f.getDataXML(false, doc);
    EXPECT_FALSE(e.attribute("useType"));
    FileItem back(false);
    back.setDataXML(e);
    // The missing attribute reads back as zero and the id travels in the XML, so the two items
    // compare equal.
    EXPECT_TRUE(back.testCaseCompare(f));
}

TEST(FileItem, CloneMakesANewIdInitKeepsIt) {
    FileItem source;
    source.fileName = "x.png";
    source.pathType = 22;
    source.useType = 9;
    FileItem receiver;
    const auto copy = FileItem::clone(source);
    EXPECT_NE(copy->itemId, source.itemId);
    EXPECT_EQ(copy->fileName, "x.png");
    EXPECT_EQ(copy->pathType, 22);
    EXPECT_EQ(copy->useType, 9);
    // Only the id differs here. Once the receiver below takes over the source's id, the same
    // comparison succeeds.
    EXPECT_FALSE(copy->testCaseCompare(source));
    const std::string id = receiver.itemId;
    receiver.init(source);
    EXPECT_EQ(receiver.itemId, id);
    EXPECT_EQ(receiver.fileName, "x.png");
    receiver.itemId = source.itemId;
    EXPECT_TRUE(receiver.testCaseCompare(source));
}

}  // namespace
}  // namespace tarsel
