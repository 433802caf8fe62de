#include "front/pagebase/PageMainScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/utils/TextureUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/TabletScene.h"

namespace tarsel {
namespace {

class PageMainScreenTest : public test::TabletScene {};

TEST_F(PageMainScreenTest, WhiteChildrenSideBySideScrollingSidewaysAPageAtATime) {
    auto screen = std::make_shared<PageMainScreen>();
    screen->setSize(768, 1024);
    stage().addChild(screen);
    auto first = std::make_shared<Quad>(768, 1500, 0x808080);
    auto second = std::make_shared<Quad>(768, 300, 0x404040);
    screen->addChild(first);
    screen->addChild(second);
    screen->validate();

    // Side by side without a gap, both at the top; taller than the screen and still no vertical scroll.
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(second->x(), 768);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(second->y(), 0);
    auto* background = dynamic_cast<Image*>(screen->backgroundSkin().get());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->texture(), TextureUtil::colorableTexture());
    EXPECT_EQ(background->color(), 0xFFFFFFu);

    touch.swipe(384, 900, 384, 200, 300, 6);
    vl.advance(2000);
    EXPECT_EQ(screen->verticalScrollPosition(), 0);

    // Let go at rest: short of half a page the page goes back, past it the next one comes.
    struct Case {
        double dragBy, settlesAt;
    };
    for (const Case& c : {Case{300, 0}, Case{500, 768}}) {
        screen->scrollToPosition(0, NAN);
        touch.down(700, 500);
        for (int step = 1; step <= 10; ++step) {
            vl.advance(20);
            touch.move(700 - c.dragBy * step / 10, 500);
        }
        vl.advance(500);
        touch.up(700 - c.dragBy, 500);
        // Mid-way through the settling the content still stands on whole pixels.
        vl.advance(40);
        ASSERT_TRUE(screen->isScrolling()) << c.dragBy;
        EXPECT_EQ(screen->content()->x(), std::round(screen->content()->x())) << c.dragBy;
        vl.advance(3000);
        EXPECT_EQ(screen->horizontalScrollPosition(), c.settlesAt) << c.dragBy;
    }
    screen->removeFromParent();
    screen->dispose();
}

}  // namespace
}  // namespace tarsel
