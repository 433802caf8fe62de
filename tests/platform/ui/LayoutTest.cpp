/*
 * Checks the layouts by building small trees of groups, scrollers and quads and comparing the
 * positions, sizes and scroll ranges they end up with against numbers worked out by hand. A test
 * first sets the layout, the sizes and the children, then calls validate(), and only then reads
 * geometry. A later change to a layout marks its owner invalid, and the new geometry is read after
 * another validate(). The layouts differ in what they use: child sizes, gaps and paddings for the
 * linear and tiled ones, and layout data attached to the child for percent and anchor placement.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutData.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TiledRowsLayout.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {
namespace {

// The percentages travel with the item as its layout data, so the parent's layout finds them
// there. A caller passes NAN for a direction that is to have no percentage.
std::shared_ptr<LayoutGroup> percentItem(double percentWidth, double percentHeight) {
    auto item = std::make_shared<LayoutGroup>();
    item->setLayoutData(std::make_shared<PercentLayoutData>(percentWidth, percentHeight));
    return item;
}

// Two owners of different types hold the same layout object, so one setGap() has to reach both of
// them.
TEST(Layout, OneLayoutSharedByAGroupAndAScrollContainerRelaysBothOnChange) {
    auto layout = std::make_shared<VerticalLayout>();
    auto group = std::make_shared<LayoutGroup>();
    auto scroller = std::make_shared<ScrollContainer>();
    // The view is only 50 high while two items of 40 stack to 80, which leaves 30 to scroll. With
    // the later gap of 10 the content is 90 and the range grows to 40.
    scroller->setSize(100, 50);
    group->setLayout(layout);
    scroller->setLayout(layout);
    std::shared_ptr<Quad> second[2];
    for (int i = 0; i < 2; ++i) {
        auto a = std::make_shared<Quad>(100, 40), b = std::make_shared<Quad>(100, 40);
        if (i == 0) group->addChild(a), group->addChild(b);
        if (i == 1) scroller->addItem(a), scroller->addItem(b);
        // Only the second item is kept, since its y shows the gap: 40 without one, 40 + 10 = 50
        // with it.
        second[i] = b;
    }
    group->validate();
    scroller->validate();
    EXPECT_EQ(second[0]->y(), 40);
    EXPECT_EQ(second[1]->y(), 40);
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 30);

    layout->setGap(10);
    // Read before validate(), because the point here is that the layout's change alone has marked
    // the group.
    EXPECT_TRUE(group->isInvalid());
    group->validate();
    scroller->validate();
    EXPECT_EQ(second[0]->y(), 50);
    EXPECT_EQ(group->actualHeight(), 90);
    EXPECT_EQ(second[1]->y(), 50);
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 40);

    // A group that let the layout go hears no more of it.
    group->setLayout(nullptr);
    // Works off whatever setLayout(nullptr) left pending, so that a set flag below could only come
    // from setGap(20).
    group->validate();
    layout->setGap(20);
    EXPECT_FALSE(group->isInvalid());
}

// Runs the same arithmetic in both directions: the percent items divide what remains of 200 after
// the paddings, the gaps and the fixed item.
TEST(Layout, PercentSizesAlongTheAxisShareWhatFixedItemsAndGapsLeave) {
    // A 200 x 200 group, paddings 10, gap 10, a fixed 50 x 50 item first, then the percent items.
    struct Case {
        bool vertical;
        std::vector<double> percents;
        std::vector<double> sizes;
    };
    // With 110 left, 25 and 50 percent give 27.5 and 55, and the rest stays empty because they add
    // up to less than 100. In the last case 50 and 150 add up to 200, so each is halved in effect:
    // 110 x 50 / 200 = 27.5 and 110 x 150 / 200 = 82.5.
    std::vector<Case> cases{
        {true, {100}, {120}},          // 200 - 2 x 10 - 10 - 50
        {true, {25, 50}, {27.5, 55}},  // 200 - 20 - 20 - 50 = 110
        {true, {100, 100}, {55, 55}},  // more than 100 % in all: scaled down to share 110
        {false, {100}, {120}},        {false, {50, 150}, {27.5, 82.5}},
    };
    for (const auto& c : cases) {
        auto group = std::make_shared<LayoutGroup>();
        std::shared_ptr<LinearLayout> layout;
        if (c.vertical)
            layout = std::make_shared<VerticalLayout>();
        else
            layout = std::make_shared<HorizontalLayout>();
        layout->setPadding(10);
        layout->setGap(10);
        group->setLayout(layout);
        group->setSize(200, 200);
        group->addChild(std::make_shared<Quad>(50, 50));
        std::vector<std::shared_ptr<LayoutGroup>> items;
        for (double p : c.percents) {
            // The percentage goes to the layout's own axis only; the other direction gets NAN and
            // plays no part in the checks.
            items.push_back(c.vertical ? percentItem(NAN, p) : percentItem(p, NAN));
            group->addChild(items.back());
        }
        group->validate();
        // The first percent item starts behind the leading padding, the fixed item and one gap, at
        // 70. Each further one starts a size and a gap later, so after 27.5 the next is at 70 +
        // 27.5 + 10 = 107.5.
        double pos = 10 + 50 + 10;
        for (size_t i = 0; i < items.size(); ++i) {
            auto& it = *items[i];
            EXPECT_DOUBLE_EQ(c.vertical ? it.actualHeight() : it.actualWidth(), c.sizes[i])
                << c.vertical << " item " << i;
            EXPECT_DOUBLE_EQ(c.vertical ? it.y() : it.x(), pos) << c.vertical << " item " << i;
            pos += c.sizes[i] + 10;
        }
    }
}

// Covers three arrangements in turn: a scroller aligned along its axis, a group justified across
// it, and a row aligned to the bottom.
TEST(Layout, AlignmentAndJustifyAcrossAndAlongTheAxis) {
    // Along the axis: a short run is centred, a long one starts at the padding so all of it scrolls.
    for (int rows : {1, 4}) {
        auto scroller = std::make_shared<ScrollContainer>();
        auto layout = std::make_shared<VerticalLayout>();
        layout->setPaddingTop(5);
        layout->setVerticalAlign(VerticalAlign::MIDDLE);
        scroller->setLayout(layout);
        scroller->setSize(100, 100);
        for (int i = 0; i < rows; ++i)
            scroller->addItem(std::make_shared<Quad>(100, 40));
        scroller->validate();
        // One row of 40 in the 95 below the padding leaves 55, half of it above: 5 + 27.5 = 32.5.
        // Four rows need 160, more than there is, and centring them would push the first above the
        // top, out of reach of scrolling.
        EXPECT_EQ(scroller->itemAt(0)->y(), rows == 1 ? 5 + (95 - 40) / 2.0 : 5) << rows;
        EXPECT_EQ(scroller->maxVerticalScrollPosition(), rows == 1 ? 0 : 5 + 160 - 100) << rows;
    }

    // Across: justify in a group without a width stretches every item to the widest, none to nothing.
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::JUSTIFY);
    layout->setPadding(4);
    group->setLayout(layout);
    auto narrow = std::make_shared<Quad>(30, 10), wide = std::make_shared<Quad>(80, 10);
    group->addChild(narrow);
    group->addChild(wide);
    group->validate();
    EXPECT_EQ(narrow->width(), 80);
    EXPECT_EQ(wide->width(), 80);
    // The widest item and the padding on both sides: 4 + 80 + 4.
    EXPECT_EQ(group->actualWidth(), 88);

    // Horizontal: items placed in the row's height; invisible ones take no room.
    auto row = std::make_shared<LayoutGroup>();
    auto h = std::make_shared<HorizontalLayout>();
    h->setVerticalAlign(VerticalAlign::BOTTOM);
    h->setGap(2);
    row->setLayout(h);
    auto tall = std::make_shared<Quad>(10, 30), hidden = std::make_shared<Quad>(10, 10),
         low = std::make_shared<Quad>(10, 10);
    hidden->setVisible(false);
    row->addChild(tall);
    row->addChild(hidden);
    row->addChild(low);
    row->validate();
    // One item and one gap, 10 + 2. Had the hidden item counted, its width and a second gap would
    // put this at 24.
    EXPECT_EQ(low->x(), 12);
    // The tallest visible item makes the row 30 high, so a bottom-aligned item of 10 starts at 30
    // - 10 = 20.
    EXPECT_EQ(low->y(), 20);
    EXPECT_EQ(row->actualWidth(), 22);
}

TEST(Layout, TiledRowsAndAnchorsPlaceTheChildrenOfALayoutGroup) {
    auto tiles = std::make_shared<LayoutGroup>();
    auto tiled = std::make_shared<TiledRowsLayout>();
    tiled->setUseSquareTiles(false);
    tiled->setHorizontalAlign(HorizontalAlign::LEFT);
    tiled->setGap(10);
    tiles->setLayout(tiled);
    // Only the width is fixed. Two tiles and a gap take 90 of the 100, and a third would need 140,
    // so it wraps to y = 20 + 10 = 30. The height is measured from the two rows: 20 + 10 + 20 =
    // 50.
    tiles->setWidth(100);
    for (int i = 0; i < 3; ++i)
        tiles->addChild(std::make_shared<Quad>(40, 20));
    tiles->validate();
    EXPECT_EQ(tiles->getChildAt(1)->x(), 50);
    EXPECT_EQ(tiles->getChildAt(2)->x(), 0);
    EXPECT_EQ(tiles->getChildAt(2)->y(), 30);
    EXPECT_EQ(tiles->actualHeight(), 50);

    auto panel = std::make_shared<LayoutGroup>();
    panel->setLayout(std::make_shared<AnchorLayout>());
    panel->setSize(300, 200);
    auto bar = std::make_shared<LayoutGroup>();
    auto anchors = std::make_shared<AnchorLayoutData>();
    // Left and right together decide the width, 300 - 10 - 10 = 280. Bottom alone keeps the height
    // of 40 and decides the position, 200 - 40 - 0 = 160.
    anchors->left = 10, anchors->right = 10, anchors->bottom = 0;
    bar->setLayoutData(anchors);
    bar->setHeight(40);
    panel->addChild(bar);
    panel->validate();
    EXPECT_EQ(bar->x(), 10);
    EXPECT_EQ(bar->actualWidth(), 280);
    EXPECT_EQ(bar->y(), 160);
}

}  // namespace
}  // namespace tarsel
