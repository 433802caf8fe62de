/*
 * Exercises the asset queue from naming and registering, through the progress reports, to the XML
 * and atlas steps at its end. Assets enter by name or by folder scan, setupQueue starts the work,
 * and the virtual loop carries it out. Texture entries, the storage back end and the stage
 * reference sit in process-wide state, so the fixture resets textures on both sides of a test and
 * detaches the storage afterwards. XML lookups go through a cache that also remembers misses,
 * which the spy storage makes visible by recording its reads.
 */
#include "assets/contentassets/ContentAssetsManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "NetAssetsFixture.h"
#include "assets/contentassets/StorageManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/CallStack.h"
#include "platform/display/Stage.h"
#include "shell/storage/AppMobileStorageManager.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, because an ofstream does not. The temporary stream is
// closed at the end of its statement, so the file is complete when the function returns.
void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class ContentAssetsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TextureManager::purge();
        StageReference::setGpuStage(stage);
    }
    void TearDown() override {
        TextureManager::purge();
        // Detaches the back end, so a later test starts with no storage; the XML cache test checks
        // that state before it sets its own.
        StorageManager::getInstance().init(nullptr);
    }

    // The callback refers to the local vector, so the loop is run until idle before the vector is
    // returned.
    std::vector<double> run() {
        std::vector<double> progress;
        manager->setupQueue([&](double r) { progress.push_back(r); });
        loop.runUntilIdle();
        return progress;
    }

    // Members are destroyed in reverse order: the manager goes first, while the stage, the
    // captured traces, the folders and the loop still exist.
    test::VirtualLoop loop;
    test::TempAppFolders folders;
    test::TraceCapture traces;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(768, 1024);
    std::shared_ptr<ContentAssetsManager> manager = std::make_shared<ContentAssetsManager>();
};

TEST_F(ContentAssetsManagerTest, NameExtraction) {
    struct Case {
        std::string input, name, extension;
    };
    // The name ends at the last dot, so "a.b.xml" gives "a.b" and ".xml". Folders with either kind
    // of slash and the query are cut off, "%20" becomes a space, and the extension keeps its case.
    const Case cases[] = {
        {"a.b.xml", "a.b", ".xml"},
        {"photo.PNG", "photo", ".PNG"},
        {"x.xml?v=2", "x", ".xml"},
        {"my%20notes.xml", "my notes", ".xml"},
        {"http://h/Files/c/d/img.jpeg", "img", ".jpeg"},
        {"C:\\data\\file.png", "file", ".png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        LocalFileObject f = ContentAssetsManager::extractName(std::string(c.input));
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ(f.extension, c.extension);
        // The full path stays exactly as given, with its query and percent escapes, although the
        // name is cleaned.
        EXPECT_EQ(f.fullPath, c.input);
    }
    try {
        ContentAssetsManager::extractName(std::string("noextension"));
        ADD_FAILURE();
    } catch (const AssetNameError& e) {
        EXPECT_STREQ(e.what(), "Could not extract name from String 'noextension'");
    }
    try {
        ContentAssetsManager::extractName(42);
        ADD_FAILURE();
    } catch (const AssetNameError& e) {
        // With a start position of 0, rfind returns 0 only if the text begins with this prefix.
        // What follows the quote, the type's name, is not pinned.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot extract names for objects of type '", 0), 0u);
    }
}

TEST_F(ContentAssetsManagerTest, EnqueueRegistersTextureEntriesForImagesOnly) {
    EXPECT_EQ(manager->enqueueWithName(std::string("img/photo.PNG")), "photo");
    manager->enqueueWithName(std::string("doc.xml"));
    manager->enqueueWithName(std::string("track.gpx"));
    manager->enqueueWithName(std::string("other.png"), "named");
    auto photo = TextureManager::getTextureObject("photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->extension, ".PNG");
    EXPECT_EQ(photo->fullPath, "img/photo.PNG");
    // Four assets are queued but one key is expected: besides the XML and the GPX file, the image
    // queued under the explicit name "named" adds none either.
    EXPECT_EQ(TextureManager::keyCount(), 1u);
    EXPECT_EQ(manager->rawAssets().size(), 4u);
    EXPECT_TRUE(traces.contains("enqueueWithName : photo, asset: img/photo.PNG"));
    // Names clash without their folder and extension: "x/photo.jpg" and "img/photo.PNG" both come
    // down to "photo".
    EXPECT_THROW(manager->enqueueWithName(std::string("x/photo.jpg")), DuplicateTextureNameError);
    // The refused asset must not stay behind in the queue, so the size is still 4.
    EXPECT_EQ(manager->rawAssets().size(), 4u);
}

TEST_F(ContentAssetsManagerTest, ProgressSequenceWithoutReadingImages) {
    for (const char* n : {"a.png", "b.png", "c.png"})
        manager->enqueueWithName(std::string(n));
    std::vector<double> progress;
    manager->setupQueue([&](double r) { progress.push_back(r); });
    // The starting 0 is reported inside the call; the other values need the loop.
    EXPECT_EQ(progress, std::vector<double>{0.0});
    loop.runUntilIdle();
    // Three assets give four reports: 0, 1/3, 2/3 and 1. The third asset does not report a 1 of
    // its own before the closing one.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_NEAR(progress[1], 1.0 / 3, 1e-12);
    EXPECT_NEAR(progress[2], 2.0 / 3, 1e-12);
    EXPECT_EQ(progress[3], 1.0);
    EXPECT_TRUE(manager->rawAssets().empty());
    // The entry exists but its pixels were not loaded; no file was written for these names, and
    // the queue still ran through.
    EXPECT_FALSE(TextureManager::getTextureObject("a")->isInMemory());
    // The final 1 comes after the atlas step.
    EXPECT_TRUE(traces.contains("[BEGIN] contentAssetsManager - processXmls"));
}

TEST_F(ContentAssetsManagerTest, EmptyQueueEndsInsideTheCallAndNoStageThrows) {
    std::vector<double> progress;
    manager->setupQueue([&](double r) { progress.push_back(r); });
    // With nothing to do there is no starting 0 and no need for the loop: the single report is the
    // closing 1.
    EXPECT_EQ(progress, std::vector<double>{1.0});

    manager->enqueueWithName(std::string("a.png"));
    // Dropping the fixture's pointer is enough to make the stage disappear, so the stage reference
    // must not keep it alive.
    stage.reset();
    progress.clear();
    EXPECT_THROW(manager->setupQueue([&](double r) { progress.push_back(r); }), std::runtime_error);
    EXPECT_TRUE(progress.empty());
    // The throw comes before the first report and before the queue is touched, so the asset is
    // still there for another start.
    EXPECT_EQ(manager->rawAssets().size(), 1u);
}

TEST_F(ContentAssetsManagerTest, GetXmlCachesAbsenceUntilRemoved) {
    auto spy = std::make_shared<test::MapStorage>();
    spy->files["abc.xml"] = "<ROOT/>";
    spy->files["icons/iconsatlas.xml"] = "<TextureAtlas/>";
    // Before a back end is set, nothing is found and nothing is read.
    EXPECT_FALSE(StorageManager::getInstance().exists("abc.xml"));
    manager->initStorage(spy);

    EXPECT_EQ(manager->getXML("x"), nullptr);
    EXPECT_EQ(manager->getXML("x"), nullptr);
    // Two lookups, one read: the miss itself is cached under the key. A file that appears later
    // stays unseen until removeXML forgets the entry.
    EXPECT_EQ(spy->reads, std::vector<std::string>{"x.xml"});
    manager->removeXML("x");
    manager->getXML("x");
    EXPECT_EQ(spy->reads.size(), 2u);

    ASSERT_TRUE(manager->getXML("abc"));
    // The folder goes in front of the file name for the read: "icons/" and "iconsatlas" become
    // "icons/iconsatlas.xml".
    EXPECT_TRUE(manager->getXML("iconsatlas", "icons/"));
    EXPECT_EQ(spy->reads.back(), "icons/iconsatlas.xml");
    manager->registerXML("lower", std::make_shared<pugi::xml_document>());
    EXPECT_EQ(manager->getXML("LOWER"), nullptr);  // exact keys: reads lower.xml... under "LOWER"
    EXPECT_EQ(spy->reads.back(), "LOWER.xml");
}

TEST_F(ContentAssetsManagerTest, MixedCaseNamesReachTheLowerCasedStoredCopy) {
    // The file is stored in lower case, while the lookup below asks in capitals.
    writeBytes(folders.data() / "abc.xml", "<ABC/>");
    manager->initStorage(std::make_shared<AppMobileStorageManager>());
    auto doc = manager->getXML("ABC");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->document_element().name(), "ABC");
    EXPECT_TRUE(manager->hasXML("ABC"));
    // The document is kept under the name as it was asked for, not under the stored file's
    // lower-case name.
    EXPECT_FALSE(manager->hasXML("abc"));
}

TEST_F(ContentAssetsManagerTest, FolderScanSkipsDuplicatesHiddenAndUnsupportedFiles) {
    const fs::path dir = folders.storage();
    writeBytes(dir / "a.png", "x");
    writeBytes(dir / "sub" / "a.jpg", "x");
    writeBytes(dir / ".hidden.png", "x");
    writeBytes(dir / "noext", "x");
    // The scan leaves out GPX and JSON files, although enqueueWithName accepts a GPX file when it
    // is handed one.
    writeBytes(dir / "route.gpx", "x");
    writeBytes(dir / "id.json", "x");
    writeBytes(dir / "doc.xml", "<DOC/>");

    manager->enqueue({DeviceFile{dir}});
    std::vector<std::string> names;
    for (auto& e : manager->rawAssets())
        names.push_back(e.name);
    // Either "a" file may be met first, since both give the same name; the list does not tell
    // which one was kept.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "doc"}));
    // A clash met during a scan is traced and skipped, so one double name does not cost the rest
    // of the folder.
    EXPECT_TRUE(traces.contains("Duplicate texture name: a"));

    // Called directly, the duplicate is raised.
    EXPECT_THROW(manager->enqueue({DeviceFile{dir / "sub" / "a.jpg"}}), DuplicateTextureNameError);
}

TEST_F(ContentAssetsManagerTest, XmlEntriesMalformedBlankAndTheAtlasStep) {
    const fs::path dir = folders.storage();
    writeBytes(dir / "bad.xml", "<a><b></a>");
    writeBytes(dir / "blank.xml", "   ");
    writeBytes(
        dir / "iconsatlas.xml",
        "<TextureAtlas imagePath=\"iconsatlas.png\"><SubTexture name=\"home\" x=\"0\" y=\"0\" width=\"2\" "
        "height=\"2\"/></TextureAtlas>");
    // This atlas names an image that is not in the folder. Its region "m" must therefore stay
    // unregistered, without stopping the queue.
    writeBytes(dir / "other.xml",
               "<TextureAtlas imagePath=\"missing.v2.png\"><SubTexture name=\"m\"/></TextureAtlas>");
    // One letter is no PNG, so the atlas step is shown to work from names and XML without decoding
    // the image.
    writeBytes(dir / "iconsatlas.png", "x");
    manager->enqueue({DeviceFile{dir}});

    auto progress = run();
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_FALSE(manager->hasXML("bad"));
    // Malformed XML is dropped, but a blank file counts as a document without a root. Callers must
    // check the root element, not just the pointer.
    ASSERT_TRUE(manager->hasXML("blank"));
    EXPECT_FALSE(manager->getXML("blank")->document_element());
    auto atlas = TextureManager::getTextureObject("iconsatlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->isAtlas);
    // A region name leads to the same entry as the atlas name, not to an entry of its own.
    EXPECT_EQ(TextureManager::getTextureObject("home"), atlas);
    EXPECT_EQ(TextureManager::getTextureObject("m"), nullptr);
}

TEST_F(ContentAssetsManagerTest, GetCalleeDescribesTheCallStack) {
    // Frame 0 is getCallee itself: its class and method, or the raw stack line without symbols.
    const std::string self = manager->getCallee(0);
    EXPECT_FALSE(self.empty());
    // Describing a text that is already described must leave it unchanged, which holds with and
    // without symbols.
    EXPECT_EQ(self, CallStack::describeFrame(self));
    EXPECT_EQ(manager->getCallee(1000), "");
}

}  // namespace
}  // namespace tarsel
