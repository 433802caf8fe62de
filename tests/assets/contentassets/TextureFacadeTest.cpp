/*
 * Drives the texture functions of the content-assets manager against a scripted server and checks
 * both the callbacks and what ends up in the static TextureManager registry. A download makes
 * progress only while the loop runs, so an expectation placed before loop.runUntilIdle() proves
 * what a call does on its own. The tests tell apart an entry being registered and its texture
 * being in memory, since either can hold without the other being wanted. The request log, the
 * trace lines and the opaque data token passed to each load show the order of work and which call
 * a callback belongs to.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "NetAssetsFixture.h"
#include "assets/contentassets/mobile/FileItemQueueLoader.h"
#include "base/item/FileItem.h"
#include "base/render/Bitmap.h"
#include "platform/display/Texture.h"
#include "support/DecodeWorkers.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

// The tests compare the resulting textures by identity or size and never by pixels, so one flat
// colour is enough.
std::shared_ptr<Bitmap> bitmap(int w, int h) {
    return std::make_shared<Bitmap>(BitmapData::create(w, h, true, 0xFF336699));
}

// Only the name is set; the path type keeps its default, and such items are requested from
// "image/" below the user-files address, as in "/mag/image/a.png".
std::shared_ptr<FileItem> fileItem(const std::string& fileName) {
    auto f = std::make_shared<FileItem>();
    f->fileName = fileName;
    return f;
}

// The parent folders come first because an ofstream does not create them. The temporary stream
// closes at the end of the statement, so the file is complete when this returns.
void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class TextureFacadeTest : public test::NetAssetsTest {
  protected:
    // The two bases differ so that a logged path shows which address a call used: "/Files/" for
    // content files, "/mag/" for user files.
    TextureFacadeTest() {
        manager->setServerUrlContentFiles(server.url("/Files/"));
        manager->setServerUrlUserFiles(server.url("/mag/"));
    }
    // A path that gets no reply here is answered with 404, which the failure cases rely on.
    // Differing sizes let a test recognise a picture later.
    void servePng(const std::string& path, int w = 4, int h = 4) {
        server.reply(path, test::TestReply(200, test::pngBytes(w, h), "image/png"));
    }
};

// A lookup drops folder and extension first, so "icons/nothing.png" and "nothing" are the same
// miss. That is why the trace with the bare name is counted twice below.
TEST_F(TextureFacadeTest, MissesShareOneFallbackAndNamesReduceToTheirBase) {
    auto a = manager->getTexture("nothing");
    auto b = manager->getTexture("icons/nothing.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, ContentAssetsManager::fallbackTexture());
    EXPECT_EQ(a->root()->width(), 1);
    EXPECT_EQ(a->root()->height(), 1);
    // Four bytes are exactly one pixel, in line with the 1 by 1 size.
    EXPECT_EQ(a->root()->pixels(), (std::vector<uint8_t>{0x55, 0x55, 0xAA, 0xFF}));
    EXPECT_EQ(traceCount("textureName4: nothing"), 2u);

    auto registered = manager->addBitmapFromName("backbutton_8", bitmap(8, 8));
    ASSERT_TRUE(registered);
    EXPECT_EQ(manager->getTexture("icons/backbutton_8.png"), registered);
    EXPECT_EQ(manager->getTexture("backbutton_8"), registered);
    EXPECT_TRUE(manager->isTextureInMemory("backbutton_8"));
    EXPECT_TRUE(manager->isTextureInLocalStorage("backbutton_8"));
    // Registry names are taken as they stand by the state queries.
    EXPECT_FALSE(manager->isTextureInLocalStorage("icons/backbutton_8.png"));
    // The name was registered without a file name, so there is no extension to record, unlike the
    // "photo.JPG" entry of the next test.
    EXPECT_EQ(TextureManager::getTextureObject("backbutton_8")->extension, "");

    // Removing gives up the texture but keeps the entry, so the memory query turns false while the
    // local-storage query stays true.
    manager->removeTexture("backbutton_8");
    EXPECT_FALSE(manager->isTextureInMemory("backbutton_8"));
    EXPECT_TRUE(manager->isTextureInLocalStorage("backbutton_8"));
}

TEST_F(TextureFacadeTest, LevelsOfDetailByTruncatedSize) {
    // The fractions are cut off, not rounded: the level made for 100.7 by 50.2 is asked for below
    // as 100 by 50.
    Rectangle rect{0, 0, 100.7, 50.2};
    auto lod = manager->addBitmapFromFileNameScaled("img/photo.JPG", bitmap(200, 100), rect, false, 1);
    ASSERT_TRUE(lod);
    auto obj = TextureManager::getTextureObject("photo");
    ASSERT_TRUE(obj);
    // The entry name loses folder and extension, while the extension is kept in the case it was
    // given.
    EXPECT_EQ(obj->extension, "JPG");
    // The bitmap was handed over directly, so the entry has no address to load from.
    EXPECT_EQ(obj->fullPath, "");
    EXPECT_EQ(obj->priority, 1);
    EXPECT_EQ(manager->getTextureLOD("photo", 100, 50), lod);
    // No level of that size: the entry's own texture, here its first level.
    EXPECT_EQ(manager->getTextureLOD("photo", 100, 51), lod);
    Rectangle other{0, 0, 20, 10};
    // "photo.jpg" reduces to the same name as "img/photo.JPG", so this adds a 20 by 10 level to
    // the existing entry. The fill flag therefore shows up on the obj fetched earlier.
    auto second = manager->addBitmapFromFileNameScaled("photo.jpg", bitmap(200, 100), other, true);
    EXPECT_NE(second, lod);
    EXPECT_EQ(manager->getTextureLOD("photo", 20, 10), second);
    EXPECT_TRUE(obj->fillRect);
    // An unknown name gives null here, whereas getTexture answers a miss with the shared fallback.
    // Callers of the level lookup must check the result.
    EXPECT_EQ(manager->getTextureLOD("unregistered", 100, 50), nullptr);
    EXPECT_EQ(manager->getTextureFromAtlas("photo"), nullptr);
}

TEST_F(TextureFacadeTest, LoadTextureFromUrlCompletesAtOnceWhenPresent) {
    servePng("/Files/banner.png", 6, 3);
    std::vector<std::string> events;
    // any_cast throws when the held type differs, so these callbacks also check that the token
    // comes back as the std::string that went in.
    auto onDone = [&](const std::any& d) { events.push_back("ok:" + std::any_cast<std::string>(d)); };
    auto onFail = [&](const std::any& d) { events.push_back("fail:" + std::any_cast<std::string>(d)); };

    manager->loadTextureFromContentFiles("banner.png", std::string("first"), {}, onDone, onFail, 1);
    EXPECT_TRUE(events.empty());
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"ok:first"}));
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/Files/banner.png"}));
    auto obj = TextureManager::getTextureObject("banner");
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->extension, "png");
    EXPECT_EQ(obj->fullPath, server.url("/Files/banner.png"));
    EXPECT_TRUE(traced("load name: banner, priority: 1"));
    EXPECT_EQ(test::inProgramLogCount("loadTextureFromURL - serverURL: " + server.url("/Files/") +
                                      ", fileName: banner.png"),
              1u);

    // The texture is in memory by now, so the callback runs inside the call and the request count
    // stays at 1.
    manager->loadTextureFromContentFiles("banner.png", std::string("again"), {}, onDone, onFail, 1);
    EXPECT_EQ(events.back(), "ok:again") << "before the call returns";
    EXPECT_EQ(server.requestCount(), 1u);

    manager->loadTextureFromUserFiles("missing.png", std::string("m"), {}, onDone, onFail);
    // A file name that climbs out of its base ends in the failure callback. It does so before the
    // missing file requested just ahead of it, so independent loads do not end in the order they
    // were started.
    manager->loadTextureFromURL(server.url("/"), "../x.png", std::string("refused"), {}, onDone, onFail, 2);
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"ok:first", "ok:again", "fail:refused", "fail:m"}));
}

TEST_F(TextureFacadeTest, FileItemListIsSerialRegistersNewEntriesAndGoesOnAfterAFailure) {
    servePng("/mag/image/a.png", 3, 3);
    servePng("/mag/image/c.png", 5, 5);
    servePng("/mag/image/kept.png", 7, 7);
    // "b.png" is not scripted: 404.
    auto existing = manager->addBitmapFromFileName("kept.png", bitmap(2, 2));
    int failures = 0, completions = 0;
    // Of the six items, the null one and the one with an empty name are each traced and passed
    // over without a request or a failure callback. The other four are requested in list order.
    std::vector<std::shared_ptr<FileItem>> list{fileItem("a.png"), nullptr,           fileItem("b.png"),
                                                fileItem(""),      fileItem("c.png"), fileItem("kept.png")};
    manager->loadFileItemList(
        list, std::string("d"), {},
        [&](const std::any& d) {
            ++completions;
            EXPECT_EQ(std::any_cast<std::string>(d), "d");
            // Checked inside the callback: completion must wait for all four requests, including
            // the one that fails.
            EXPECT_EQ(server.requestCount(), 4u) << "after the last item";
        },
        [&] { ++failures; }, 1);
    loop.runUntilIdle();
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/mag/image/a.png", "/mag/image/b.png",
                                                        "/mag/image/c.png", "/mag/image/kept.png"}));
    // The 404 of "b.png" is reported once and the list goes on, so a failed item does not prevent
    // the completion callback.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(traceCount("error: fileItem null or empty file name string..."), 2u);
    EXPECT_TRUE(traced("onFailedInternal FileItem!"));
    // The index counts the skipped items too: a.png is 0, the null item 1, b.png 2, the empty name
    // 3 and c.png 4.
    EXPECT_TRUE(traced("loadFileItemList fileName: c.png, loadIdx: 4"));
    EXPECT_TRUE(manager->isTextureInMemory("a"));
    EXPECT_TRUE(manager->isTextureInMemory("c"));
    EXPECT_FALSE(manager->isTextureInLocalStorage("b"));
    EXPECT_EQ(TextureManager::getTextureObject("a")->priority, 1);
    // "kept.png" is still fetched, at 7 by 7, but the 2 by 2 texture registered before the list
    // stays in place.
    EXPECT_EQ(manager->getTexture("kept"), existing) << "an existing entry keeps what it has";

    completions = 0;
    // With nothing to load the list completes inside the call; the loop is not run again before
    // the check.
    manager->loadFileItemList({}, std::string("d"), {}, [&](const std::any&) { ++completions; }, {});
    EXPECT_EQ(completions, 1);
}

// With the decoders on workers the list has the next pictures fetched and decoded while it waits for the
// current one; a slow first picture, a failure and a name listed twice still take their turns in list
// order, and no picture is fetched twice.
TEST_F(TextureFacadeTest, FileItemListWithDecodeWorkersPreparesAheadYetGoesInListOrder) {
    test::DecodeWorkersOn workers;
    // The first picture is far larger than the others, so later ones can be ready before it and
    // would overtake it if turns were not kept.
    server.reply("/mag/image/big.png", test::TestReply(200, test::pngBytes(1200, 1200, 3), "image/png"));
    for (const char* n : {"c.png", "d.png", "e.png", "f.png", "g.png"})
        servePng(std::string("/mag/image/") + n, 5, 5);
    std::vector<std::shared_ptr<FileItem>> list{fileItem("big.png"), fileItem("b.png"), fileItem("c.png"),
                                                fileItem("d.png"),   fileItem("e.png"), fileItem("big.png"),
                                                fileItem("f.png"),   fileItem("g.png")};
    FileItemQueueLoader& queue = manager->fileItemQueueLoader();
    size_t preparedAtFailure = 0;
    int completions = 0;
    manager->loadFileItemList(
        list, {}, {}, [&](const std::any&) { ++completions; },
        [&] { preparedAtFailure = queue.preparedCount(); });
    // The prepared count is sampled by the failure callback during this run, because it has
    // dropped back to 0 once the list is done.
    loop.runUntilIdle();

    EXPECT_EQ(completions, 1);
    // While "b.png" (404) had its turn, the four behind it were on their way.
    EXPECT_EQ(preparedAtFailure, FileItemQueueLoader::LOOK_AHEAD);
    EXPECT_EQ(queue.preparedCount(), 0u);
    std::vector<std::string> steps;
    // Each trace is cut after its first " - ", three characters long, so that only the message is
    // compared and not what precedes it.
    for (const auto& [t, line] : traces) {
        if (line.find("loadFileItemList fileName: ") != std::string::npos ||
            line.find("onFailedInternal FileItem!") != std::string::npos)
            steps.push_back(line.substr(line.find(" - ") + 3));
    }
    std::vector<std::string> expected;
    for (size_t i = 0; i < list.size(); ++i) {
        expected.push_back("loadFileItemList fileName: " + list[i]->fileName +
                           ", loadIdx: " + std::to_string(i));
        // The failure line must stand between the steps for index 1 and index 2: the next item
        // does not take its turn until the failed one has ended.
        if (i == 1) expected.push_back("onFailedInternal FileItem!");
    }
    EXPECT_EQ(steps, expected);
    std::map<std::string, int> fetches;
    for (const auto& path : requestPaths())
        ++fetches[path];
    for (const auto& [path, n] : fetches)
        EXPECT_EQ(n, 1) << path;
    // Eight items give seven paths, since "big.png" is listed twice and its second turn needs no
    // further request.
    EXPECT_EQ(fetches.size(), 7u);
    ASSERT_TRUE(TextureManager::getTextureObject("big"));
    EXPECT_EQ(manager->getTexture("big")->width(), 1200);
    for (const char* n : {"c", "d", "e", "f", "g"})
        EXPECT_TRUE(manager->isTextureInMemory(n)) << n;
    EXPECT_FALSE(manager->isTextureInLocalStorage("b"));
}

TEST_F(TextureFacadeTest, FileItemFromTexNameHandsOverAKeptCopyOrTheQueueResultAndRegistersNothing) {
    // The entry must hold its bitmap as well as its texture; that is what lets the load below
    // answer without a request.
    manager->addBitmapFromFileName("held.png", bitmap(4, 4), 2, true);
    auto obj = TextureManager::getTextureObject("held");
    ASSERT_TRUE(obj->isBitmapInMemory());
    std::shared_ptr<Bitmap> got;
    std::string gotName;
    manager->loadFileItemFromTexName(
        "held", *fileItem("held.png"),
        [&](const std::string& f, const std::shared_ptr<Bitmap>& b) { gotName = f, got = b; }, {}, nullptr,
        true);
    ASSERT_TRUE(got) << "inside the call";
    // The callback receives the file name of the item, not the texture name "held".
    EXPECT_EQ(gotName, "held.png");
    // The caller gets a bitmap of its own, so what it does with it leaves the entry's bitmap
    // alone.
    EXPECT_NE(got, obj->getBitmap());
    EXPECT_TRUE(obj->fillRect);

    servePng("/mag/image/fresh.png", 2, 3);
    got = nullptr;
    manager->loadFileItemFromTexName(
        "fresh", *fileItem("fresh.png"),
        [&](const std::string& f, const std::shared_ptr<Bitmap>& b) { gotName = f, got = b; }, {});
    loop.runUntilIdle();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bitmapData()->height(), 3);
    // The loaded picture goes to the caller alone; the name given with it creates no entry.
    EXPECT_FALSE(manager->isTextureInLocalStorage("fresh"));
}

TEST_F(TextureFacadeTest, TextureListFromContentFilesAddsPngAndStopsAtTheFirstFailure) {
    servePng("/Files/a.png");
    servePng("/Files/b.jpg");
    int completions = 0, failures = 0;
    // A name without an extension gets ".png", "b.jpg" keeps its own, and the empty one is traced
    // and skipped, so three names make two requests.
    manager->loadTextureListFromContentFiles(
        {"a", "", "b.jpg"}, std::string("d"), {}, [&](const std::any&) { ++completions; },
        [&](const std::any&) { ++failures; });
    loop.runUntilIdle();
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/Files/a.png", "/Files/b.jpg"}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(traced("error: empty texture file name string..."));
    EXPECT_TRUE(traced("onCompletedInternal - All done!"));

    completions = 0;
    // Unlike a file-item list, this one stops at its first failure: "gone.png" is the third
    // request overall and "never" is not requested. The failure callback gets the list's token and
    // completion is not reported.
    manager->loadTextureListFromContentFiles(
        {"gone", "never"}, std::string("d"), {}, [&](const std::any&) { ++completions; },
        [&](const std::any& d) {
            ++failures;
            EXPECT_EQ(std::any_cast<std::string>(d), "d");
        });
    loop.runUntilIdle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(requestPaths().back(), "/Files/gone.png");
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_TRUE(traced("onFailedInternal!"));
}

TEST_F(TextureFacadeTest, IconAtlasAndStartUpImagesLoadThroughTheQueue) {
    storage->files["icons/iconsatlas.xml"] =
        "<TextureAtlas imagePath=\"iconsatlas.png\">"
        "<SubTexture name=\"PageDown_128x128\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"
        "<SubTexture name=\"TextFieldGrey\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>";
    storage->files["icons/notatlas.xml"] = "<OTHER/>";
    writeBytes(folders.data() / "icons" / "iconsatlas.png", test::pngBytes(8, 4));
    writeBytes(folders.data() / "image" / "loginbackground.jpg", test::jpegBytes(16, 8));

    int done = 0;
    // "x" has no description and "notatlas" has the wrong root element. Both are passed over
    // without an entry, and the call still completes once, before it returns.
    manager->loadTextureAtlasses({"x", "notatlas", "iconsatlas"}, {}, [&] { ++done; }, {});
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager->isTextureInLocalStorage("x"));
    EXPECT_FALSE(manager->isTextureInLocalStorage("notatlas"));
    auto atlas = TextureManager::getTextureObject("iconsatlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->isAtlas);
    EXPECT_EQ(atlas->fullPath, "app:/assets/data/icons/iconsatlas.png");
    EXPECT_FALSE(atlas->isInMemory()) << "the image waits for loadTextures";
    // A sub-texture name leads to the entry of its atlas, so asking for one icon concerns the
    // whole sheet.
    EXPECT_EQ(TextureManager::getTextureObject("TextFieldGrey"), atlas);

    manager->addImageToLoad("loginbackground.jpg");
    EXPECT_EQ(TextureManager::getTextureObject("loginbackground")->fullPath,
              "app:/assets/data/image/loginbackground.jpg");
    // Names must be unique among the entries; adding the same image again throws instead of
    // replacing the first.
    EXPECT_THROW(manager->addImageToLoad("loginbackground.jpg"), DuplicateTextureNameError);
    // Queuing by an icon's name brings in the atlas picture, which also makes its neighbour
    // "TextFieldGrey" available below.
    manager->registerTextureForQueue(TextureQueueObject("PageDown_128x128", "Theme", 0));

    std::vector<double> progress;
    manager->loadTextures([&](double r) { progress.push_back(r); });
    loop.runUntilIdle();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(manager->isTextureInMemory("iconsatlas"));
    EXPECT_TRUE(manager->isTextureInMemory("loginbackground"));
    auto grey = manager->getTexture("TextFieldGrey");
    EXPECT_NE(grey, ContentAssetsManager::fallbackTexture());
    // The icon is 4 wide although the sheet is 8 wide: the result is the region from the
    // description, not the whole picture.
    EXPECT_EQ(grey->width(), 4);
    EXPECT_GT(manager->getTextureMemoryAllocationMB(), 0);
    manager->clearTextureMemory(0);
    EXPECT_FALSE(manager->isTextureInMemory("loginbackground"));
}

}  // namespace
}  // namespace tarsel
