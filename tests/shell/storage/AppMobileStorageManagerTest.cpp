#include "shell/storage/AppMobileStorageManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/render/Bitmap.h"
#include "platform/io/Files.h"
#include "support/InProgramLog.h"
#include "support/ProcessStateGuard.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& path) {
    return Files::readFile(path).value_or("<missing>");
}

class StorageTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    test::TempAppFolders folders;
    AppMobileStorageManager storage;
};

TEST_F(StorageTest, ShippedConfigIsFoundInAnyCaseAndItsByteOrderMarkIsSkipped) {
    writeBytes(folders.data() / "config.xml", "\xEF\xBB\xBF<CONFIGROOT apiServerPath=\"a\"/>");
    writeBytes(folders.data() / "plain.xml", "<CONFIGROOT apiServerPath=\"a\"/>");

    EXPECT_TRUE(storage.exists("CONFIG.XML"));
    auto withBom = storage.readXmlFile("Config.xml");
    auto without = storage.readXmlFile("plain.xml");
    ASSERT_TRUE(withBom && without);
    EXPECT_STREQ(withBom->document_element().name(), "CONFIGROOT");
    EXPECT_STREQ(withBom->document_element().attribute("apiServerPath").value(), "a");
    std::ostringstream a, b;
    withBom->save(a), without->save(b);
    EXPECT_EQ(a.str(), b.str());
}

TEST_F(StorageTest, SavedDocumentIsLowerCasedPlainXmlAndHidesTheShippedOne) {
    writeBytes(folders.data() / "ab1.json", "<OLD/>");
    pugi::xml_document doc;
    doc.load_string("<ITEMROOT itemID=\"7\"><ITEM/></ITEMROOT>");

    storage.saveXmlFile("Ab1.JSON", doc);

    const std::string bytes = readBytes(folders.storage() / "ab1.json");
    EXPECT_EQ(bytes, "<ITEMROOT itemID=\"7\"><ITEM/></ITEMROOT>");
    auto back = storage.readXmlFile("AB1.json");
    ASSERT_TRUE(back);
    EXPECT_STREQ(back->document_element().name(), "ITEMROOT");
}

TEST_F(StorageTest, ImagesArePngWhateverTheExtension) {
    auto data = BitmapData::create(3, 2, true, 0xFF112233);
    storage.saveImageFile("P.jpg", Bitmap(data));

    const std::string bytes = readBytes(folders.storage() / "p.jpg");
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");
}

TEST_F(StorageTest, FailedWritesCallTheErrorCallbackAndKeepTheOldFile) {
    writeBytes(folders.storage() / "keep.xml", "<KEEP/>");
    pugi::xml_document doc;
    doc.load_string("<NEW/>");
    // A folder where the file should go makes the rename fail.
    fs::create_directories(folders.storage() / "dir.xml");
    test::TraceCapture traces;
    int errors = 0, successes = 0;

    storage.saveXmlFile(
        "dir.xml", doc, [&] { ++successes; }, [&] { ++errors; });
    storage.saveImageFile(
        "x.png", Bitmap(nullptr), [&] { ++successes; }, [&] { ++errors; });
    storage.saveXmlFile(
        "keep.xml", doc, [&] { ++successes; }, [&] { ++errors; });

    EXPECT_EQ(errors, 2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(readBytes(folders.storage() / "keep.xml"), "<NEW/>");
    EXPECT_TRUE(traces.contains("XMLFileWriter - write failed"));
}

TEST_F(StorageTest, MissingMalformedAndEscapingNames) {
    writeBytes(folders.storage() / "bad.xml", "<a><b></a>");
    writeBytes(folders.storage().parent_path() / "x.xml", "<SECRET/>");
    test::TraceCapture traces;

    EXPECT_EQ(storage.readXmlFile("nope.xml"), nullptr);
    EXPECT_EQ(test::inProgramLogCount("File not found"), 0u);
    EXPECT_FALSE(storage.exists("NOPE.xml"));
    EXPECT_EQ(test::inProgramLogCount("File not found"), 1u);
    EXPECT_EQ(test::inProgramLogCount("File not found, fileName: nope.xml\n"), 1u);
    EXPECT_EQ(storage.readXmlFile("bad.xml"), nullptr);

    for (const char* name : {"../x.xml", "/etc/passwd", "sub\\..\\x.xml", "a\nb.xml", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(storage.readXmlFile(name), nullptr);
        EXPECT_FALSE(storage.exists(name));
    }
    pugi::xml_document doc;
    doc.load_string("<EVIL/>");
    bool failed = false;
    storage.saveXmlFile("../evil.xml", doc, {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(fs::exists(folders.storage().parent_path() / "evil.xml"));
}

TEST_F(StorageTest, SubFoldersAreAllowed) {
    writeBytes(folders.data() / "icons" / "iconsatlas.xml", "<TextureAtlas imagePath=\"iconsatlas.png\"/>");
    EXPECT_TRUE(storage.exists("icons/IconsAtlas.xml"));
    auto doc = storage.readXmlFile("Icons/iconsatlas.xml");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->document_element().name(), "TextureAtlas");
}

}  // namespace
}  // namespace tarsel
