// The navigator's texture preload: a screen registered with a texture list waits for the content-assets
// manager's texture queue before it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/TextureQueueObject.h"
#include "assets/screens/ScreenManager.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Stage.h"
#include "platform/io/ImageCodec.h"
#include "platform/ui/SlideStackTransition.h"
#include "support/ProcessStateGuard.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;
using TextureList = std::vector<std::shared_ptr<TextureQueueObject>>;

// Makes an opaque white image with four bytes per pixel. The cast to size_t comes first, so the
// product is not computed in int.
std::string pngBytes(int w, int h) {
    RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0xFF)};
    return ImageCodec::encodePng(img).value();
}

// A navigator with the 0.4 s slide on a 1024 x 768 headless stage, handed a content-assets manager.
// "B" has no texture list; the others get theirs from `lists`.
struct PreloadFixture : ::testing::Test {
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    HeadlessBackend backend{1024, 768, HeadlessDrawing::NONE};
    test::TempAppFolders folders;
    test::TraceCapture traces;
    // Declared before the navigator and therefore destroyed after it, because the navigator is
    // handed only a raw pointer to this object.
    std::shared_ptr<ContentAssetsManager> assets = std::make_shared<ContentAssetsManager>();
    std::shared_ptr<ScreenManager> nav = std::make_shared<ScreenManager>();
    std::map<std::string, std::shared_ptr<ScreenBase>> screens;
    // The registered list functions read this map when they are called, so a test can fill in a
    // list after SetUp() and before its request.
    std::map<std::string, TextureList> lists;
    std::vector<std::string> shown;
    // Which of the listed textures were in memory when each screen was shown.
    std::vector<std::vector<bool>> inMemoryAtShow;

    void SetUp() override {
        backend.attach(vl.loop());
        StageReference::setGpuStage(backend.stage());
        // The count is static and outlives a test. The messages that end in "memoryAllocated: 0"
        // rely on it starting at zero.
        TextureManager::totalMemoryAllocationMB = 0;
        nav->setTransition(std::make_shared<SlideStackTransition>(0.4));
        backend.stage()->addChild(nav);
        for (const char* id : {"A", "B", "C"}) {
            auto screen = std::make_shared<ScreenBase>();
            screens[id] = screen;
            ScreenManager::TextureListFunction fn;
            // "B" keeps an empty function, which gives the tests a screen that never has to wait.
            // Capturing id by value is sound because it points to a string literal, which outlives
            // the loop.
            if (std::string(id) != "B") fn = [this, id]() { return lists[id]; };
            nav->addScreenExt(id, {screen, {}, {}}, fn);
        }
        nav->setAssetsManager(assets.get());
        // Installed with the first show, the callback stays in force for later requests, so each
        // screen shown in a test is recorded here together with the state of its textures.
        nav->showScreenWithCallback("B", [this](const std::shared_ptr<DisplayObject>& s) {
            for (auto& [id, screen] : screens)
                if (screen == s) shown.push_back(id);
            std::vector<bool> state;
            // The flags come in key order of the map and then in list order. With "a1" listed for
            // "A" and "c1" for "C", the result is {a1, c1}. A name without a registry entry counts
            // as false.
            for (auto& [id, list] : lists)
                for (auto& obj : list)
                    state.push_back(TextureManager::getTextureObject(obj->name) &&
                                    TextureManager::getTextureObject(obj->name)->isInMemory());
            inMemoryAtShow.push_back(state);
        });
        // The first show of "B" runs to its end and is then wiped from the records, so each test
        // starts with "B" active and sees only its own events. The history still begins with "B".
        settle();
        shown.clear();
        inMemoryAtShow.clear();
        traces.clear();
    }
    void TearDown() override {
        // A test may have released the navigator itself.
        if (nav) nav->dispose();
        ProcessState::resetAll();
    }

    // A registry entry whose image lies in the data folder (missing when `bytes` is empty).
    std::shared_ptr<TextureObject> image(const std::string& name, const std::string& bytes) {
        const fs::path path = folders.data() / "image" / (name + ".png");
        fs::create_directories(path.parent_path());
        if (!bytes.empty()) std::ofstream(path, std::ios::binary) << bytes;
        // The address has to lead to the file written above, or the load fails. With empty bytes
        // the entry exists but the file does not, which is how a failing load is set up.
        auto obj = std::make_shared<TextureObject>(name, "png", "app:/assets/data/image/" + name + ".png");
        TextureManager::addTextureObject(obj);
        return obj;
    }
    // The default priority 2 marks a texture that a later request releases. Tests that need a
    // texture to stay in memory pass 0 or 1.
    static std::shared_ptr<TextureQueueObject> entry(const std::string& name, const std::string& screen,
                                                     int32_t priority = 2) {
        return std::make_shared<TextureQueueObject>(name, screen, priority);
    }
    // Lets one second of virtual time pass in four steps, enough for a texture run followed by the
    // 0.4 s slide.
    void settle() {
        for (int i = 0; i < 4; ++i)
            vl.advance(250);
    }
    // Text that is not found gives the number of lines, which is larger than any real index. In a
    // less-than check a missing left side therefore fails, but a missing right side would pass, so
    // the caller must first make sure that the right one is there.
    size_t traceIndex(const std::string& text) const {
        const auto& lines = traces.lines();
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return size_t(it - lines.begin());
    }
};

using ScreenPreloadTest = PreloadFixture;

TEST_F(ScreenPreloadTest, AScreenWithATextureListIsShownOnlyOnceItsTexturesAreLoaded) {
    auto t1 = image("t1", pngBytes(4, 4));
    auto t2 = image("t2", pngBytes(8, 8));
    lists["A"] = {entry("t1", "A"), entry("t2", "A", 0)};

    // While the textures load, the call returns the screen that is still active. The request
    // itself is recorded at once, in showScreenId and in the history.
    EXPECT_EQ(nav->showScreen("A"), screens["B"]);
    EXPECT_TRUE(nav->isPreloading());
    EXPECT_EQ(nav->showScreenId, "A");
    EXPECT_EQ(nav->history().back(), "A");
    EXPECT_EQ(nav->activeScreen(), screens["B"]);
    EXPECT_TRUE(traces.contains("changeScreen call showScreen from: B, to: A, memoryAllocated: 0"));
    EXPECT_FALSE(traces.contains("onTexturesLoadCompleted"));

    settle();
    EXPECT_FALSE(nav->isPreloading());
    EXPECT_EQ(nav->activeScreen(), screens["A"]);
    EXPECT_EQ(nav->currentScreen(), screens["A"]);
    EXPECT_EQ(shown, std::vector<std::string>{"A"});
    // The flags are taken inside the callback, so two true values prove that both textures were in
    // memory before the screen was shown, not merely by the end of the test.
    EXPECT_EQ(inMemoryAtShow, (std::vector<std::vector<bool>>{{true, true}}));
    // The screen id and the priority of a queue entry are carried over to the registered texture,
    // and the priority later decides whether it is released.
    EXPECT_EQ(t1->screenId, "A");
    EXPECT_EQ(t2->priority, 0);
    // The two images have 16 + 64 = 80 pixels of 4 bytes, which makes 320 bytes or about 0.000305
    // MB.
    const double mb = (4 * 4 + 8 * 8) * 4 / 1024.0 / 1024.0;
    EXPECT_DOUBLE_EQ(assets->getTextureMemoryAllocationMB(), mb);
    EXPECT_TRUE(traces.contains("showScreen onTexturesLoadCompleted screenId: A, memoryAllocated: " +
                                numberToString(mb)));
    EXPECT_FALSE(traces.contains("onLoadFailed"));

    // The next request releases the low-priority texture and keeps the other; "B" comes at once.
    EXPECT_EQ(nav->showScreen("B"), screens["B"]);
    // "t1" was queued with the default priority 2 and is freed within the call, while "t2" with
    // priority 0 stays. The message checked below still carries the full amount of both textures.
    EXPECT_FALSE(t1->isInMemory());
    EXPECT_TRUE(t2->isInMemory());
    EXPECT_TRUE(traces.contains("changeScreen call showScreen from: A, to: B, memoryAllocated: " +
                                numberToString(mb)));
}

// One texture loads and the other has no file. The failure must not keep the screen from being
// shown.
TEST_F(ScreenPreloadTest, AFailedPreloadShowsTheScreenAllTheSameAndSaysSoAfterwards) {
    image("good", pngBytes(4, 4));
    image("missing", "");
    lists["A"] = {entry("good", "A"), entry("missing", "A")};

    nav->showScreen("A");
    settle();
    EXPECT_EQ(nav->activeScreen(), screens["A"]);
    EXPECT_EQ(shown, std::vector<std::string>{"A"});
    // This has to be an ASSERT: without the failure message the index comparison below would pass
    // for the wrong reason.
    ASSERT_TRUE(traces.contains("ScreenManager- onLoadFailed!"));
    EXPECT_LT(traceIndex("showScreen onTexturesLoadCompleted screenId: A"),
              traceIndex("ScreenManager- onLoadFailed!"));
    EXPECT_FALSE(nav->isPreloading());

    // The navigator goes on preloading afterwards.
    image("later", pngBytes(2, 2));
    lists["C"] = {entry("later", "C")};
    nav->showScreen("C");
    settle();
    EXPECT_EQ(nav->activeScreen(), screens["C"]);
    EXPECT_TRUE(TextureManager::getTextureObject("later")->isInMemory());
}

// Each case must be finished when showScreen() returns, with no virtual time passing. That is why
// the result, the waiting state and the callback are checked before settle().
TEST_F(ScreenPreloadTest, NothingToLoadShowsInsideTheCall) {
    struct Case {
        const char* what;
        TextureList list;
    };
    image("kept", pngBytes(4, 4));
    auto kept = TextureManager::getTextureObject("kept");
    kept->priority = 1;
    // Adding a bitmap by hand puts the texture in memory without any load.
    kept->addBitmap(std::make_shared<Bitmap>(BitmapData::create(2, 2)));
    const std::vector<Case> cases{
        {"an empty list", {}},
        // Priority 1 survives the release of every request.
        {"textures already in memory", {entry("kept", "A", 1)}},
        {"names without an entry", {entry("unknown", "A"), entry("", "A")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Going back to "B" makes the next request for "A" a real change of screen in each round.
        // It is also a request that releases textures, and "kept" has to survive it.
        nav->showScreen("B");
        settle();
        shown.clear();
        lists["A"] = c.list;
        EXPECT_EQ(nav->showScreen("A"), screens["A"]);
        EXPECT_FALSE(nav->isPreloading());
        EXPECT_EQ(shown, std::vector<std::string>{"A"});
        settle();
        EXPECT_EQ(nav->activeScreen(), screens["A"]);
        EXPECT_TRUE(kept->isInMemory());
    }
}

// Without a manager the navigator shows screens at once, even those with a list. Three things must
// stay undone: asking for the list, loading its textures and releasing others.
TEST_F(ScreenPreloadTest, WithoutAManagerTheListIsIgnoredAndNothingIsReleased) {
    auto low = image("low", pngBytes(4, 4));
    // With a manager set, priority 2 would get this texture released by the next request, so its
    // staying in memory shows that the release is skipped.
    low->priority = 2;
    low->addBitmap(std::make_shared<Bitmap>(BitmapData::create(2, 2)));
    image("t1", pngBytes(4, 4));
    lists["A"] = {entry("t1", "A")};
    int asked = 0;
    nav->addScreenExt("D", {std::make_shared<ScreenBase>(), {}, {}}, [&]() {
        ++asked;
        return TextureList{entry("t1", "D")};
    });
    nav->setAssetsManager(nullptr);

    EXPECT_EQ(nav->showScreen("A"), screens["A"]);
    settle();
    nav->showScreen("D");
    // The list function is not even called.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(low->isInMemory());
    EXPECT_FALSE(TextureManager::getTextureObject("t1")->isInMemory());
    EXPECT_FALSE(traces.contains("memoryAllocated"));
}

// The second request comes while the first is still waiting. It takes over the wait instead of
// starting one of its own, so "A" is never shown although its request stays in the history.
TEST_F(ScreenPreloadTest, ARequestDuringTheWaitIsWhatTheWaitShows) {
    image("a1", pngBytes(4, 4));
    image("c1", pngBytes(4, 4));
    lists["A"] = {entry("a1", "A", 0)};
    lists["C"] = {entry("c1", "C", 0)};

    nav->showScreen("A");
    // "B" is returned because it is still the active screen while both requests wait.
    EXPECT_EQ(nav->showScreen("C"), screens["B"]);
    EXPECT_EQ(nav->showScreenId, "C");
    settle();
    // One run loaded both lists and showed the newer request, once.
    EXPECT_EQ(shown, std::vector<std::string>{"C"});
    EXPECT_EQ(inMemoryAtShow, (std::vector<std::vector<bool>>{{true, true}}));
    EXPECT_EQ(nav->activeScreen(), screens["C"]);
    EXPECT_FALSE(traces.contains("onLoadFailed"));
    EXPECT_EQ(nav->history(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(ScreenPreloadTest, AScreenShownAtOnceDuringTheWaitIsNotShownAgainByIt) {
    image("a1", pngBytes(4, 4));
    image("c1", pngBytes(4, 4));
    lists["A"] = {entry("a1", "A", 0)};
    lists["C"] = {entry("c1", "C", 0)};

    // Starting from "C" makes the later request for "B" a real change of screen, and "c1" is
    // already loaded by then.
    nav->showScreen("C");
    settle();
    shown.clear();

    nav->showScreen("A");
    EXPECT_EQ(nav->showScreen("B"), screens["B"]);
    // Showing "B" at once ends the wait but not the texture run: "a1" is in memory after settle(),
    // and its completion must not bring up "A".
    EXPECT_FALSE(nav->isPreloading());
    settle();
    EXPECT_EQ(shown, std::vector<std::string>{"B"});
    EXPECT_EQ(nav->activeScreen(), screens["B"]);
    EXPECT_TRUE(TextureManager::getTextureObject("a1")->isInMemory());

    // "" during a wait: nothing is shown, then or when the textures are in.
    TextureManager::getTextureObject("a1")->dispose();
    nav->showScreen("A");
    EXPECT_EQ(nav->showScreen(""), nullptr);
    settle();
    EXPECT_EQ(shown, std::vector<std::string>{"B"});
    EXPECT_EQ(nav->activeScreen(), screens["B"]);
}

// Three requests come with no time between them. "B" ends the wait for "A" while the texture run
// goes on, and "C" then has to wait on that same run instead of being refused as a second one.
TEST_F(ScreenPreloadTest, ARequestAfterAnInterruptedWaitJoinsTheRunStillUnderWay) {
    image("a1", pngBytes(4, 4));
    image("c1", pngBytes(4, 4));
    lists["A"] = {entry("a1", "A", 0)};
    lists["C"] = {entry("c1", "C", 0)};

    nav->showScreen("A");
    nav->showScreen("B");  // at once; the run for "A" goes on
    nav->showScreen("C");
    EXPECT_TRUE(nav->isPreloading());
    EXPECT_EQ(nav->activeScreen(), screens["B"]);
    settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C"}));
    // The last entry belongs to "C". Both flags are true, so "C" was shown only after the textures
    // of the older request and its own were loaded.
    EXPECT_EQ(inMemoryAtShow.back(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(traces.contains("onLoadFailed"));
}

// Here the run was started directly on the manager, not by the navigator. The navigator does not
// wait for such a run: it shows the screen inside the call and reports a failed load.
TEST_F(ScreenPreloadTest, AQueueRunOfSomeoneElseShowsAtOnceAndSaysTheLoadFailed) {
    image("other", pngBytes(4, 4));
    image("a1", pngBytes(4, 4));
    assets->registerTexture("other", "Theme", 0);
    // The run must be under way before the navigator asks for "A". The empty callbacks mean that
    // nobody is told when it ends.
    assets->loadTextures({}, {});
    lists["A"] = {entry("a1", "A", 0)};

    EXPECT_EQ(nav->showScreen("A"), screens["A"]);
    EXPECT_TRUE(traces.contains("ScreenManager- onLoadFailed!"));
    settle();
    // The other run took the entry along.
    EXPECT_TRUE(TextureManager::getTextureObject("a1")->isInMemory());
    EXPECT_EQ(shown, std::vector<std::string>{"A"});
}

// The texture run outlives the navigator that started it, so its completion must neither show a
// screen nor touch a navigator that no longer exists.
TEST_F(ScreenPreloadTest, ANavigatorDisposedOrGoneDuringTheWaitShowsNothing) {
    image("a1", pngBytes(4, 4));
    lists["A"] = {entry("a1", "A", 0)};
    nav->showScreen("A");
    nav->dispose();
    settle();
    EXPECT_TRUE(shown.empty());

    // Unloads the texture that the first half loaded, so the second navigator has to start a run
    // of its own.
    TextureManager::getTextureObject("a1")->dispose();
    auto other = std::make_shared<ScreenManager>();
    other->setAssetsManager(assets.get());
    other->addScreenExt("A", {std::make_shared<ScreenBase>(), {}, {}}, [this]() { return lists["A"]; });
    backend.stage()->addChild(other);
    other->showScreen("A");
    other->dispose();
    // The stage holds a reference as well. The navigator goes away only when both that one and the
    // local pointer are dropped.
    other->removeFromParent();
    other.reset();
    settle();
    // The run still finishes its work although its requester is gone.
    EXPECT_TRUE(TextureManager::getTextureObject("a1")->isInMemory());
    nav.reset();
}

}  // namespace
}  // namespace tarsel
