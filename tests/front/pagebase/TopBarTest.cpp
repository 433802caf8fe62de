/*
 * Checks the bar across the top of the screen, which is spread over two display trees: strip and
 * icons are drawn on the ordinary stage, while taps are caught by transparent areas on the native
 * stage. The bar has to keep the two in step in position, visibility and lifetime, so the tests
 * look at both sides. A tap on an area makes the bar dispatch a page event that bubbles up to the
 * stage. Icons and areas exist only in preview mode, which the base scene switches on.
 */
#include "front/pagebase/TopBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/contentassets/TextureManager.h"
#include "base/ui/screens/PageEvent.h"
#include "base/utils/TextureUtil.h"
#include "front/pagelist/FrontScene.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/native/NativeStage.h"
#include "support/EventRecorder.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;
using front::TopBar;

class FrontTopBarTest : public test::FrontScene {
  protected:
    // The purge comes before the registration so that no texture left by an earlier test stands in
    // for these two, and both have to be registered before a bar is built.
    FrontTopBarTest() {
        StageReference::setStage(backend.nativeStage());
        TextureManager::purge();
        for (const char* name : {TopBar::TEXTURE_BACK, TopBar::TEXTURE_SIGN_OUT})
            registerTexture(name);
    }
    // This body runs before the holders are destroyed, so a test's bars may still be alive when
    // their areas are taken off the native stage.
    ~FrontTopBarTest() override {
        backend.nativeStage()->removeChildren();
        TextureManager::purge();
    }

    NativeStage& native() { return *backend.nativeStage(); }
    // The holder gets its offset and its place on the stage before the bar joins it, so the bar is
    // at its final stage position from the moment it is added. The holder goes on owning the bar;
    // dropping the returned pointer alone does not destroy it.
    std::shared_ptr<TopBar> makeBar(double y = 0) {
        auto holder = std::make_shared<Sprite>();
        holder->setY(y);
        stage().addChild(holder);
        auto bar = std::make_shared<TopBar>();
        holder->addChild(bar);
        holders.push_back(holder);
        return bar;
    }
    // What holds each bar on the stage.
    std::vector<std::shared_ptr<Sprite>> holders;
};

// Sizes are the scale-1 values times the mobile scale, with the icons centred in the height: at
// 1.5 the strip is 150 high, the back icon 64 * 1.5 = 96 and its inset (150 - 96) / 2 = 27. The
// same inset counts from the side edge, which puts the sign-out icon at x = 768 - 84 - 33 = 651.
TEST_F(FrontTopBarTest, StripAndImagesFollowTheMobileScaleAndTheTheme) {
    struct Case {
        const char* name;
        double scale;
        const char* masterPage;  // nullptr: no magazine theme yet
        double barY;
        int height;
        uint32_t tint;
        double alpha;
        double back, backInset, signOut, signOutInset;  // sizes and distances from the edges
    };
    const Case cases[] = {
        {"tablet, no theme", 1, nullptr, 0, 100, 0x000000, 1, 64, 18, 56, 22},
        {"phone, themed", 1.5,
         R"(<P><HEADERBARDATA><ELEMENTDATA backgroundColor="336699" alpha="0.5"/></HEADERBARDATA></P>)", 0,
         150, 0x336699, 0.5, 96, 27, 84, 33},
        {"small scale, lower on the stage", 0.75, nullptr, 300, 75, 0x000000, 1, 48, 13.5, 42, 16.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The third row expects plain black again, so the theme of the second has to be cleared
        // first. Theme and scale are both settled before the bar is built.
        ThemeManager::getInstance().reset();
        if (c.masterPage) applyMasterPage(c.masterPage);
        StageReference::setAppScaleMobile(c.scale);
        auto bar = makeBar(c.barY);
        EXPECT_EQ(bar->topBarHeight(), c.height);
        const auto& strip = bar->background();
        ASSERT_TRUE(strip);
        EXPECT_EQ(bar->getChildAt(0), strip);
        EXPECT_EQ(strip->texture(), TextureUtil::colorableTexture());
        EXPECT_EQ(strip->width(), 768);
        EXPECT_EQ(strip->height(), c.height);
        EXPECT_EQ(strip->color(), c.tint);
        EXPECT_DOUBLE_EQ(strip->alpha(), c.alpha);

        struct Icon {
            const std::shared_ptr<Image>& image;
            const std::shared_ptr<NativeSprite>& area;
            const char* texture;
            double size, x, y;
        };
        const Icon icons[] = {
            {bar->imgBack(), bar->btnBack(), TopBar::TEXTURE_BACK, c.back, c.backInset, c.backInset},
            {bar->imgSignOut(), bar->btnSignOut(), TopBar::TEXTURE_SIGN_OUT, c.signOut,
             768 - c.signOut - c.signOutInset, c.signOutInset},
        };
        for (const auto& icon : icons) {
            SCOPED_TRACE(icon.texture);
            ASSERT_TRUE(icon.image);
            EXPECT_EQ(icon.image->texture(), TextureManager::getTexture(icon.texture));
            EXPECT_EQ(icon.image->width(), icon.size);
            EXPECT_EQ(icon.image->height(), icon.size);
            EXPECT_EQ(icon.image->x(), icon.x);
            EXPECT_EQ(icon.image->y(), icon.y);
            // An invisible area of the image's size over it, on the native stage.
            ASSERT_TRUE(icon.area);
            EXPECT_EQ(icon.area->parent(), &native());
            EXPECT_TRUE(icon.area->visible());
            EXPECT_EQ(icon.area->x(), icon.x);
            // The area sits directly on the native stage and needs the holder's offset added,
            // while the image's y is relative to the bar. In the last row that is 300 + 13.5 =
            // 313.5 for the back icon.
            EXPECT_EQ(icon.area->y(), c.barY + icon.y);
            EXPECT_EQ(icon.area->graphics().bounds().width, icon.size);
            EXPECT_EQ(icon.area->graphics().bounds().height, icon.size);
            EXPECT_EQ(icon.area->graphics().fills().at(0).alpha, 0);
        }
        holders.back()->removeFromParent();
        bar->dispose();
    }
}

// The recorder on the stage shows that the events bubble; the listener on the bar shows that their
// target is the bar itself and not the icon or area that was hit.
TEST_F(FrontTopBarTest, TheImagesSendBackAndLogOutFromTheBarWhileItIsVisible) {
    auto bar = makeBar();
    test::EventRecorder heard;
    heard.listen(backend.stage(), {PageEvent::SCREEN_BACK, PageEvent::SCREEN_LOGOUT});
    std::vector<const EventDispatcher*> targets;
    for (const char* type : {PageEvent::SCREEN_BACK, PageEvent::SCREEN_LOGOUT})
        bar->addEventListener(type, [&](Event& e) { targets.push_back(e.target()); });

    // These are the icon centres at scale 1: the back icon spans 18 to 82, and the sign-out icon
    // starts at 768 - 56 - 22 = 690 and is 56 wide.
    touch.tap(18 + 32, 50);
    touch.tap(690 + 28, 50);
    touch.tap(384, 50);  // between the two: the strip takes no tap
    EXPECT_EQ(heard.types(), (Strings{"PE_SCREEN_BACK", "PE_SCREEN_LOGOUT"}));
    EXPECT_EQ(targets, (std::vector<const EventDispatcher*>{bar.get(), bar.get()}));

    bar->setVisible(false);
    // The areas are no children of the bar and do not inherit its visibility. If the bar did not
    // pass it on, a hidden bar would still take taps.
    EXPECT_FALSE(bar->btnBack()->visible());
    EXPECT_FALSE(bar->btnSignOut()->visible());
    touch.tap(18 + 32, 50);
    touch.tap(690 + 28, 50);
    EXPECT_EQ(heard.types().size(), 2u);

    bar->setVisible(true);
    touch.tap(690 + 28, 50);
    EXPECT_EQ(heard.types().back(), "PE_SCREEN_LOGOUT");
    EXPECT_EQ(heard.types().size(), 3u);
}

TEST_F(FrontTopBarTest, CleanUpAndDestructionTakeTheHitAreasOffTheNativeStage) {
    auto bar = makeBar();
    // This copy outlives the bar's own pointer, so the listener can still be checked once cleanUp
    // has let go of the area.
    auto back = bar->btnBack();
    ASSERT_EQ(native().numChildren(), 2);
    EXPECT_TRUE(back->hasEventListener(NativeDisplayObject::CLICK));
    bar->cleanUp();
    EXPECT_EQ(native().numChildren(), 0);
    EXPECT_FALSE(bar->btnBack());
    EXPECT_FALSE(back->hasEventListener(NativeDisplayObject::CLICK));
    test::EventRecorder heard;
    heard.listen(backend.stage(), {PageEvent::SCREEN_BACK});
    touch.tap(50, 50);
    EXPECT_TRUE(heard.types().empty());

    // Dropped without a clean-up: the areas go with the bar.
    auto other = makeBar();
    ASSERT_EQ(native().numChildren(), 2);
    // The holder is still in the list and owns the bar, so the bar has to be taken out of it
    // before reset drops the last reference and the destructor runs.
    holders.back()->removeFromParent();
    holders.back()->removeChildren();
    other.reset();
    EXPECT_EQ(native().numChildren(), 0);
}

TEST_F(FrontTopBarTest, OutsidePreviewModeOnlyTheStripIsShown) {
    // Replaces the mode set by the base scene, and has to do so before makeBar, because what the
    // bar contains is settled by the time makeBar returns.
    StageReference::previewMode = StageReference::PREVIEW_MODE_NONE;
    auto bar = makeBar();
    EXPECT_TRUE(bar->background());
    EXPECT_FALSE(bar->imgBack() || bar->imgSignOut());
    EXPECT_FALSE(bar->btnBack() || bar->btnSignOut());
    EXPECT_EQ(native().numChildren(), 0);
    EXPECT_EQ(bar->numChildren(), 1);
}

}  // namespace
}  // namespace tarsel
