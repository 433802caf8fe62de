// The root's device rules, commands and activation, and the shell's viewport, video and activation order.
#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "app/IAppRoot.h"
#include "app/TarselMainNativeMobile.h"
#include "apptheme/AppTheme.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/command/CommandManager.h"
#include "base/command/CommandType.h"
#include "base/ui/screens/PageEvent.h"
#include "front/pagebase/PageMainController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/ui/Theme.h"
#include "shell/webservice/WebServiceBase.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

// One row of the device table: the container size and tablet flag that go in, the asset folder and
// the two scales that must come out. A negative scale means that getAssetsSubPath() must leave the
// value set beforehand alone.
struct SubPathCase {
    int w, h;
    bool tablet;
    const char* subPath;
    double scale, scaleV;  // < 0: unchanged
};

TEST(StartupRulesTest, DeviceClassTable) {
    // Where scales are expected they equal width / 800 and height / 1200: 1280 x 800 gives 1.6 and
    // 0.667, 1136 x 640 gives 1.42 and 0.533. The rows for "assets/1/" and "assets/2/" change
    // neither.
    const SubPathCase cases[] = {
        {1280, 800, false, "assets/3/", 1.6, 800.0 / 1200},
        {1280, 800, true, "assets/3/", 1.6, 800.0 / 1200},
        {800, 1280, false, "assets/3/", 1.0, 1280.0 / 1200},
        {2048, 1536, true, "assets/1/", -1, -1},
        {1920, 1080, true, "assets/1/", -1, -1},
        {1136, 640, false, "assets/4/", 1.42, 640.0 / 1200},
        {960, 640, false, "assets/2/", -1, -1},
        {700, 700, false, "assets/2/", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ProcessState::resetAll();
        Platform::isUsingSimulator = c.tablet;  // the one tablet flag the test controls
        // Rows that are not tablets report a small screen, so that the device itself does not
        // count as a tablet once the simulator flag is off.
        if (!c.tablet) DeviceInfo::setScreen(320, 480, 160);
        // As at start-up: the container is written before the orientation is set.
        StageReference::setContainerWidth(c.w);
        StageReference::setContainerHeight(c.h);
        // Only a width greater than the height gives 1; the square 700 x 700 row therefore runs
        // with orientation 2.
        StageReference::setOrientation(c.w > c.h ? 1 : 2);
        // 0.5 is expected by no row as a computed scale, so finding it afterwards proves that the
        // call did not write the value.
        StageReference::appScale = 0.5;
        StageReference::setAppScaleV(0.5);
        EXPECT_EQ(TarselMainMobile::getAssetsSubPath(), c.subPath);
        EXPECT_NEAR(StageReference::appScale, c.scale < 0 ? 0.5 : c.scale, 1e-9);
        EXPECT_NEAR(StageReference::appScaleV(), c.scaleV < 0 ? 0.5 : c.scaleV, 1e-9);
        // The screen size is global: left in place, the small screen would carry over into the
        // next row or test.
        DeviceInfo::setScreen(0, 0, 0);
    }
    ProcessState::resetAll();
}

// With false as second argument 0.8 becomes 1.2 and 0.9375 becomes 1.40625, while 1.1 stays as it
// is. The factor 1.5 thus stops applying somewhere between 0.9375 and 1.1; with true, 0.8 is kept.
TEST(StartupRulesTest, ThemeScaleAndVideoIds) {
    EXPECT_DOUBLE_EQ(TarselMainMobile::themeScale(0.8, false), 0.8 * 1.5);
    EXPECT_DOUBLE_EQ(TarselMainMobile::themeScale(0.8, true), 0.8);
    EXPECT_DOUBLE_EQ(TarselMainMobile::themeScale(1.1, false), 1.1);
    EXPECT_DOUBLE_EQ(TarselMainMobile::themeScale(0.9375, false), 1.40625);
    EXPECT_TRUE(TarselMainMobile::isValidVideoId("dQw4w9WgXcQ"));
    EXPECT_TRUE(TarselMainMobile::isValidVideoId("a_b-C"));
    EXPECT_FALSE(TarselMainMobile::isValidVideoId(""));
    // The id becomes part of the embed address, so characters such as "?", "=" or "/" could change
    // its path or query. The last check sets 65 characters as too long.
    EXPECT_FALSE(TarselMainMobile::isValidVideoId("abc?autoplay=0"));
    EXPECT_FALSE(TarselMainMobile::isValidVideoId("../x"));
    EXPECT_FALSE(TarselMainMobile::isValidVideoId(std::string(65, 'a')));
}

TEST(StartupRulesTest, ViewportFitsTheDesignRectangleAndKeepsTheScreenHeight) {
    struct Case {
        double w, h, vw, vh;
    } cases[] = {{2048, 1536, 2048, 1536}, {1136, 640, 960, 640}, {768, 1024, 768, 1024}};
    for (auto c : cases) {
        // 1136 x 640 keeps its height and is narrowed to 640 * 1.5 = 960. The other two are
        // already narrower than 1.5 times their height and pass unchanged. The rectangle starts at
        // 0,0 and is not centred.
        Rectangle r = TarselMainNativeMobile::fitViewport(c.w, c.h);
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_DOUBLE_EQ(r.width, c.vw);
        EXPECT_DOUBLE_EQ(r.height, c.vh);
    }
}

// A root that records what the shell asks of it.
class RecordingRoot : public Sprite, public IAppRoot {
  public:
    // Keeps a reference, so the log has to outlive the root; ShellFixture declares log before
    // entry for that reason to hold.
    explicit RecordingRoot(std::vector<std::string>& log) : _log(log) {}
    void setNativeAppInterface(IApplicationNative* na) override {
        bridge = na;
        _log.push_back("bridge");
    }
    void start() override { _log.push_back("start"); }
    // Writes down whether the stage was rendering at the moment of the call, which makes the order
    // of callback and stop or start visible in the log.
    void onDeactivate() override { _log.push_back(std::string("onDeactivate running=") + running()); }
    void onActivate() override { _log.push_back(std::string("onActivate running=") + running()); }
    // Gives "0" for a stopped stage and also for a root that is on no stage.
    std::string running() const {
        Stage* s = const_cast<RecordingRoot*>(this)->stage();
        return s && s->isStarted() ? "1" : "0";
    }
    IApplicationNative* bridge = nullptr;

  private:
    std::vector<std::string>& _log;
};

// Starts the real shell around a RecordingRoot on a headless backend. Members are destroyed in
// reverse order, so entry goes first and the log, backend, folders and loop it may still use go
// after it.
struct ShellFixture {
    test::VirtualLoop loop;
    test::TempAppFolders folders;
    HeadlessBackend backend{768, 1024, HeadlessDrawing::NONE};
    std::vector<std::string> log;
    std::shared_ptr<Tarsel> entry;
    ShellFixture() {
        ProcessState::resetAll();
        WebServiceSettings settings;
        settings.videoEmbedUrl = "https://www.youtube.com/embed/";
        WebServiceBase::setupEndpoint(settings);
        backend.attach(loop.loop());
        entry =
            Tarsel::launch(backend.nativeStage(), [this] { return std::make_shared<RecordingRoot>(log); });
        loop.advance(10);
    }
    // The destructor body runs before the members are destroyed, so global state is reset while
    // the backend and the loop still exist.
    ~ShellFixture() { ProcessState::resetAll(); }
    TarselMainNativeMobile& shell() { return *entry->appMain(); }
};

TEST(StartupRulesTest, ShellStartsTheRootAndOrdersDeactivationAroundRendering) {
    ShellFixture f;
    EXPECT_TRUE(Platform::isUsingSimulator);
    EXPECT_TRUE(Platform::isMobile());
    EXPECT_TRUE(Platform::isTablet());
    // The bridge has to come first, so that the root already has it when start() runs.
    EXPECT_EQ(f.log, (std::vector<std::string>{"bridge", "start"}));
    EXPECT_EQ(StageReference::getGpuStage(), f.backend.stage());
    EXPECT_EQ(f.backend.nativeStage()->idleMode(), IdleMode::KEEP_AWAKE);
    f.log.clear();
    // Two rounds, because an activation listener left over from the first would show up only in
    // the second, as an extra "onActivate" entry.
    for (int i = 0; i < 2; ++i) {
        f.backend.nativeStage()->setActive(false);
        f.backend.nativeStage()->setActive(true);
    }
    // "running=1" in both entries: the root hears of the deactivation before rendering stops, and
    // of the activation after it has started again.
    EXPECT_EQ(f.log, (std::vector<std::string>{"onDeactivate running=1", "onActivate running=1",
                                               "onDeactivate running=1", "onActivate running=1"}));
    // A second deactivation without activation in between adds no second activation listener.
    f.log.clear();
    f.backend.nativeStage()->setActive(false);
    // By now rendering has stopped, although it was still on during the root's onDeactivate.
    EXPECT_FALSE(f.backend.stage()->isStarted());
    f.backend.nativeStage()->setActive(true);
    EXPECT_EQ(f.log.size(), 2u);
}

TEST(StartupRulesTest, TheShellSetsUpOnlyOnItsFirstAdditionToTheStage) {
    ShellFixture f;
    ASSERT_EQ(f.log, (std::vector<std::string>{"bridge", "start"}));
    auto shell = f.shell().self<TarselMainNativeMobile>();
    auto native = f.backend.nativeStage();
    // Taking the shell off and adding it again puts it on the stage a second time. Setting up once
    // more would log a second "bridge" and "start" and leave two roots running.
    native->removeChild(shell);
    native->addChild(shell);
    f.loop.advance(10);
    EXPECT_EQ(f.log, (std::vector<std::string>{"bridge", "start"}));
}

TEST(StartupRulesTest, NativeResizeDrivesTheGpuStageAndTheViewport) {
    ShellFixture f;
    f.backend.nativeStage()->setStageSize(1000, 700);
    EXPECT_EQ(f.backend.stage()->stageWidth(), 1000);
    EXPECT_EQ(f.backend.stage()->stageHeight(), 700);
    Rectangle vp = f.shell().gpu()->viewPort();
    EXPECT_EQ(vp.width, 1000);
    EXPECT_EQ(vp.height, 700);
    // The other direction: a size set on the GPU stage is carried to the native stage and the
    // viewport, so the sizes agree whichever side changed first.
    f.backend.stage()->setStageSize(900, 600);
    EXPECT_EQ(f.backend.nativeStage()->stageWidth(), 900);
    EXPECT_EQ(f.shell().gpu()->viewPort().height, 600);
}

TEST(StartupRulesTest, VideoLifeCycleOnTheWebView) {
    ShellFixture f;
    auto& shell = f.shell();
    int called = 0;
    Rectangle r{10, 20, 300, 200};
    shell.showVideo("abc", r, [&] { ++called; });
    auto view = shell.stageWebView();
    ASSERT_NE(view, nullptr);
    // The view stays one unit wide until the page has loaded; only then does it take the requested
    // rectangle and run the callback.
    EXPECT_EQ(view->viewPort().width, 1);
    std::string first = view->location();
    // The value after "decacher=" differs from call to call, so only the part before it can be
    // compared.
    std::string prefix =
        "https://www.youtube.com/embed/abc?version=3&autohide=1&showinfo=0&autoplay=1&decacher=";
    EXPECT_EQ(first.rfind(prefix, 0), 0u) << first;
    f.loop.advance(10);
    EXPECT_EQ(view->viewPort().width, 300);
    EXPECT_EQ(called, 1);

    int second = 0;
    // The same id again reuses the view but loads a new address, shrinks the view to width 1 and
    // swaps the callback: the second one runs once, and the first is not called again.
    shell.showVideo("abc", {0, 0, 50, 40}, [&] { ++second; });
    EXPECT_EQ(shell.stageWebView(), view);
    EXPECT_EQ(view->viewPort().width, 1);
    EXPECT_NE(view->location(), first);
    f.loop.advance(10);
    EXPECT_EQ(view->viewPort().width, 50);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(called, 1);

    shell.closeVideo();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_EQ(shell.stageWebView(), nullptr);
    // Closing again and moving the viewport with no view open must simply do nothing.
    shell.closeVideo();
    shell.changeVideoViewport({0, 0, 5, 5});
    // A closed view is not taken up again: the next video gets a new one. The callback may be left
    // out.
    shell.showVideo("xyz", r);
    EXPECT_NE(shell.stageWebView(), view);
}

TEST(StartupRulesTest, CommandsOpenOnlyWebAddressesAndPlayOnlyVideoIds) {
    test::TestApp app(false);
    std::vector<std::string> opened;
    app.launch();
    // Takes the place of the page opener, so that addresses are collected in a list and nothing is
    // really opened.
    app.backend().services().openPage = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    auto& shell = *app.entry()->appMain();
    auto& commands = CommandManager::getInstance();
    struct Case {
        const char* value;
        const char* opened;
    } cases[] = {{"www.x.com", "http://www.x.com"},
                 {"https://a", "https://a"},
                 {"file:///etc/x?http://", nullptr},
                 {"javascript:alert(1)", nullptr}};
    for (auto c : cases) {
        opened.clear();
        commands.executeCommand(CommandArgs(CommandType::COMMAND_TYPE_OPEN_WEBPAGE, c.value));
        if (c.opened)
            EXPECT_EQ(opened, std::vector<std::string>{c.opened});
        else
            EXPECT_TRUE(opened.empty()) << c.value;
    }
    CommandArgs play(CommandType::COMMAND_TYPE_PLAY_VIDEO, "abc");
    // The id is valid here and only the parameter has the wrong type: the command must be ignored,
    // not throw on the failed conversion.
    play.parameters = std::string("not a rectangle");
    commands.executeCommand(play);
    EXPECT_EQ(shell.stageWebView(), nullptr);
    play.parameters = Rectangle{0, 0, 10, 10};
    // Now the rectangle is right and the id is wrong, so the refusal can come only from the id
    // check.
    play.commandValue = "abc&x=1";
    commands.executeCommand(play);
    EXPECT_EQ(shell.stageWebView(), nullptr);
    play.commandValue = "abc";
    commands.executeCommand(play);
    // With both values right the video opens, which shows that the refusals above were not just a
    // command nobody handles.
    ASSERT_NE(shell.stageWebView(), nullptr);
    commands.executeCommand(CommandArgs(CommandType::COMMAND_TYPE_STOP_VIDEO, ""));
    EXPECT_EQ(shell.stageWebView(), nullptr);
}

TEST(StartupRulesTest, ActivationReturnsToTheListOnlyWhenSignedInAndNeverInTheSimulator) {
    test::TestApp app(false);
    test::TraceCapture traces;
    app.launch();
    TarselMainMobile* root = app.root();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->controller, nullptr);
    // No company is set yet, so activation must not bring up the content list.
    root->onActivate();  // log-in screen of a first run
    EXPECT_FALSE(traces.contains("onActivate!"));
    UserRightsManager::getInstance().userProperties().companyGuid = "C1";
    root->controller->showMainScreen();
    Platform::isUsingSimulator = false;
    // Moves away from the list while the company id stays set; the return to the list is then the
    // work of onActivate() alone.
    root->controller->showLoginScreen();
    root->onActivate();
    EXPECT_TRUE(traces.contains("onActivate!"));
    EXPECT_EQ(root->controller->currentScreenID(), "contentListScreen");
    // Same state as before except for the simulator flag, which by itself has to keep the log-in
    // screen in place.
    Platform::isUsingSimulator = true;
    root->controller->showLoginScreen();
    root->onActivate();
    EXPECT_EQ(root->controller->currentScreenID(), "LoginScreen");
    // After a log-out nothing brings the list back.
    Platform::isUsingSimulator = false;
    root->controller->showMainScreen();
    Event logout(PageEvent::SCREEN_LOGOUT, true);
    StageReference::getGpuStage()->dispatchEvent(logout);
    // The trace from the successful activation would still match "onActivate!" below.
    traces.clear();
    root->onActivate();
    EXPECT_FALSE(traces.contains("onActivate!"));
    EXPECT_EQ(root->controller->currentScreenID(), "LoginScreen");
}

TEST(StartupRulesTest, StartupBuildsTheThemeAndLoadsItsTexturesThroughTheFacade) {
    test::TestApp app(false);
    test::TraceCapture traces;
    app.launch();
    TarselMainMobile* root = app.root();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->theme, nullptr);
    EXPECT_EQ(Theme::current(), root->theme.get());
    EXPECT_DOUBLE_EQ(root->theme->appScale(), 1);
    auto& cam = ContentAssetsManager::getInstance();
    EXPECT_EQ(cam.assetsSubPath(), "assets/1/");
    EXPECT_EQ(cam.getServerUrlContentFiles().value_or(""), "http://127.0.0.1:9/Files/");
    // The icon atlas came in through its sub-texture; the two pictures by their file names.
    for (const char* name : {"iconsatlas", "loginbackground", "TarselTopImage"})
        EXPECT_TRUE(cam.isTextureInMemory(name)) << name;
    // The shared placeholder texture. Comparing with it proves that a real picture was found,
    // which a check for null would not.
    const auto& fallback = ContentAssetsManager::fallbackTexture();
    const auto& themeSource = root->theme->contentAssetsManager();
    ASSERT_NE(themeSource, nullptr);
    auto field = themeSource->getTexture("TextFieldGrey");
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field, fallback);
    EXPECT_GT(field->width(), 1);
    ASSERT_TRUE(LoadingSpinner::textureSource);
    EXPECT_NE(LoadingSpinner::textureSource(LoadingSpinner::TEXTURE_NAME), fallback);
    EXPECT_FALSE(traces.contains("Error - onAtlassesLoadFailed!"));

    // The texture queue runs last in, first out.
    std::vector<std::string> loaded;
    // The comma after the name makes sure that the whole name is matched. The names are gathered
    // in the order of the trace lines, which is the order of loading.
    for (const auto& line : traces.lines()) {
        for (const char* name : {"TarselTopImage", "loginbackground", "iconsatlas"})
            if (line.rfind(std::string("TextureQueueLoader - TexName: ") + name + ",", 0) == 0)
                loaded.push_back(name);
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"TarselTopImage", "loginbackground", "iconsatlas"}));
}

TEST(StartupRulesTest, AnEmptyStorageFolderRunsPhaseTwoInsideStart) {
    for (bool storedFile : {false, true}) {
        SCOPED_TRACE(storedFile ? "a stored file" : "empty storage");
        test::VirtualLoop loop;
        test::TempAppFolders folders;
        std::filesystem::copy(
            test::ServiceFixture::dataFolder(), folders.data(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before start() looks at the folder.
        if (storedFile) std::ofstream(folders.storage() / "notes.xml") << "<notes/>";
        ProcessState::resetAll();
        {
            HeadlessBackend backend(768, 1024, HeadlessDrawing::NONE);
            backend.attach(loop.loop());
            // There is no shell in this test, so the two stage references are set by hand before
            // the root starts.
            StageReference::setGpuStage(backend.stage());
            StageReference::setStage(backend.nativeStage());
            auto root = std::make_shared<TarselMainMobile>();
            backend.stage()->addChild(root);
            root->start();
            // Phase 2 reads the configuration first.
            EXPECT_EQ(root->configXML != nullptr, !storedFile);
            loop.advance(100);
            EXPECT_NE(root->configXML, nullptr);
            EXPECT_NE(root->controller, nullptr);
            root->removeFromParent();
        }
        ProcessState::resetAll();
    }
}

TEST(StartupRulesTest, AStoredFileNamedLikeAStartupImageDoesNotStopTheStartup) {
    test::TestApp app(false);
    // Gives the storage folder a file with the same name as a picture the start-up loads from the
    // data folder.
    std::filesystem::copy_file(app.folders().data() / "image" / "loginbackground.jpg",
                               app.folders().storage() / "loginbackground.jpg");
    app.launch();
    ASSERT_NE(app.root(), nullptr);
    ASSERT_NE(app.root()->controller, nullptr);
    EXPECT_EQ(app.root()->controller->currentScreenID(), "LoginScreen");
    EXPECT_TRUE(ContentAssetsManager::getInstance().isTextureInMemory("loginbackground"));
}

TEST(StartupRulesTest, AMissingStartupPictureIsSkippedAndTheRestStillLoads) {
    // The queue runs last in, first out: "TarselTopImage" first, the icon atlas last.
    struct Case {
        const char* file;
        const char* name;
    };
    // One missing picture at the head of the queue and one in the middle; in both cases entries
    // are still waiting behind the one that fails.
    for (const Case c : {Case{"image/TarselTopImage.jpg", "TarselTopImage"},
                         Case{"image/loginbackground.jpg", "loginbackground"}}) {
        SCOPED_TRACE(c.file);
        test::TestApp app(false);
        // Removed from the test's own data folder after TestApp has made it and before launch()
        // reads it.
        std::filesystem::remove(app.folders().data() / c.file);
        test::TraceCapture traces;
        app.launch();
        EXPECT_TRUE(traces.contains("Error - onAtlassesLoadFailed!"));
        ASSERT_NE(app.root(), nullptr);
        ASSERT_NE(app.root()->controller, nullptr);
        EXPECT_EQ(app.root()->controller->currentScreenID(), "LoginScreen");
        auto& cam = ContentAssetsManager::getInstance();
        // Exactly the removed picture is missing from memory; the other two have to be there.
        for (const char* name : {"iconsatlas", "loginbackground", "TarselTopImage"})
            EXPECT_EQ(cam.isTextureInMemory(name), std::string(name) != c.name) << name;
        // The failed entry must not stay in the queue, where it would hold up later requests.
        EXPECT_TRUE(cam.texQLoader().queue().empty());
        // The atlas reached the theme and the spinner, not the placeholder.
        const auto& fallback = ContentAssetsManager::fallbackTexture();
        // The atlas is last in the queue, so it gets here only if loading went on past the missing
        // picture.
        EXPECT_NE(app.root()->theme->contentAssetsManager()->getTexture("TextFieldGrey"), fallback);
        EXPECT_NE(LoadingSpinner::textureSource(LoadingSpinner::TEXTURE_NAME), fallback);
    }
}

}  // namespace
}  // namespace tarsel
