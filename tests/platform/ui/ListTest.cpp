/*
 * Runs a list on a headless backend with a virtual clock, and the tiled rows layout both on its
 * own and inside such a list. A scene puts a validated list on the stage; the tests then act on it
 * through touches, its data provider or its setters and read back renderers, selection and scroll
 * range. Changes to the data need a validate() before the renderers are read, and a drag needs the
 * clock moved on before the scroll position is. The direct layout tests hand over plain quads and
 * a bounds struct, so no list or stage takes part in them.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/LayoutGroupListItemRenderer.h"
#include "platform/ui/List.h"
#include "platform/ui/TiledRowsLayout.h"
#include "support/EventRecorder.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// A 200 x 50 row that counts its draw phases.
class RowRenderer : public LayoutGroupListItemRenderer {
  public:
    RowRenderer() { setStyleProvider(unstyledProvider()); }
    // Lets a test tell a renderer that was left alone from one that was given its data again.
    int commits = 0;
    std::string committed;

  protected:
    // This quad alone gives the row its size, and the expected positions of i x 50 and the scroll
    // ranges rest on it.
    void initialize() override { addChild(std::make_shared<Quad>(200, 50, 0x00FF00)); }
    // A call counts even when the data is no string; the text committed before then stays.
    void commitData() override {
        ++commits;
        if (auto* s = dataAs<std::string>()) committed = *s;
    }
};

// The concatenation makes each item a std::string inside the std::any, which is the type that
// dataAs and any_cast ask for. A bare literal would be stored as a const char* and not be found,
// hence also the explicit std::string items in the tests below.
std::shared_ptr<ListCollection> names(int n) {
    std::vector<std::any> items;
    for (int i = 0; i < n; ++i)
        items.emplace_back("item " + std::to_string(i));
    return std::make_shared<ListCollection>(items);
}

// The order of the members matters: stage and touch are initialised from the backend, and touch
// also from the loop. The loop comes first and is therefore destroyed last, after everything that
// was given a reference to it.
struct ListScene {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::NONE};
    std::shared_ptr<Stage> stage = backend.stage();
    std::shared_ptr<List> list = std::make_shared<List>();
    test::TouchDriver touch{backend.input(), &vl.loop()};
    test::EventRecorder events;

    // Both kinds of renderer make rows 50 high, so a point on the screen means the same row in
    // either scene: y 75 is in row 1.
    explicit ListScene(bool customRenderer, int items = 10) {
        backend.attach(vl.loop());
        list->setSize(200, 200);
        if (customRenderer) {
            list->setItemRendererFactory([] { return std::make_shared<RowRenderer>(); });
        } else {
            list->setItemRendererFactory([] {
                auto r = std::make_shared<DefaultListItemRenderer>();
                r->setHeight(50);
                return r;
            });
        }
        list->setDataProvider(names(items));
        stage->addChild(list);
        list->validate();
        // Listening starts last, so setting up the list adds nothing to the counts that the tests
        // compare.
        events.listen(list, {Event::CHANGE});
    }
    // Needs a scene built with customRenderer true, since the cast to a reference throws
    // std::bad_cast for another renderer type. The index has to belong to an existing renderer.
    RowRenderer& row(int i) { return dynamic_cast<RowRenderer&>(*list->itemRendererControlAt(i)); }
};

TEST(List, RenderersReceiveIndexDataAndOwner) {
    ListScene s(true);
    // All ten rows have a renderer although only four fit into the view. The check is an ASSERT
    // because the loop goes on to reach for each of them.
    ASSERT_EQ(s.list->numItemRenderers(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(s.row(i).index(), i);
        EXPECT_EQ(s.row(i).owner(), s.list.get());
        EXPECT_EQ(s.row(i).committed, "item " + std::to_string(i));
        EXPECT_EQ(s.row(i).y(), i * 50) << "stacked by the default vertical layout";
    }
    // Ten rows of 50 less the view of 200; the eleventh row below adds another 50.
    EXPECT_EQ(s.list->maxVerticalScrollPosition(), 300);

    // An append makes one renderer and leaves the others' data alone.
    s.list->dataProvider()->addItem(std::string("late"));
    s.list->validate();
    ASSERT_EQ(s.list->numItemRenderers(), 11);
    EXPECT_EQ(s.row(10).committed, "late");
    // Still the one commit from the scene's own validate(), so appending did not hand row 0 its
    // data again.
    EXPECT_EQ(s.row(0).commits, 1);
    EXPECT_EQ(s.list->maxVerticalScrollPosition(), 350);

    // A reset hands every renderer its item again; fewer items drop renderers, detached from the list.
    auto kept = s.list->itemRendererControlAt(0)->shared_from_this();
    // Holding shared pointers keeps row 5 alive after the list lets go of it, so its owner can
    // still be read. Holding row 0 also means that no new renderer could turn up at its address,
    // so the pointer comparison below proves reuse.
    auto dropped =
        std::static_pointer_cast<RowRenderer>(s.list->itemRendererControlAt(5)->shared_from_this());
    s.list->dataProvider()->setItems({std::string("a"), std::string("b"), std::string("c")});
    s.list->validate();
    EXPECT_EQ(s.list->numItemRenderers(), 3);
    EXPECT_EQ(s.row(2).committed, "c");
    EXPECT_EQ(s.list->itemRendererControlAt(0), kept.get());
    EXPECT_EQ(dropped->owner(), nullptr);
}

// Follows one selection through a tap, a drag, calls from code and finally a list that is not
// selectable; each step starts from the state the one before left.
TEST(List, TapSelectsAndDispatchesChangeUnlessTheListScrolled) {
    ListScene s(false);
    // Row 1 covers y 50 to 100 while the list is unscrolled.
    s.touch.tap(100, 75);
    EXPECT_EQ(s.list->selectedIndex(), 1);
    ASSERT_NE(s.list->selectedItem(), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(*s.list->selectedItem()), "item 1");
    EXPECT_EQ(s.events.count(Event::CHANGE), 1);
    EXPECT_TRUE(s.list->itemRendererAt(1)->isSelected());

    // A drag that starts on a row is no tap.
    s.touch.drag(100, 150, 100, 60, 6);
    // Gives any motion after the release two virtual seconds to finish before the position is
    // read.
    s.vl.advance(2000);
    EXPECT_GT(s.list->verticalScrollPosition(), 0);
    EXPECT_EQ(s.list->selectedIndex(), 1);

    // Selecting from code moves the selected mark.
    s.list->setSelectedIndex(4);
    EXPECT_FALSE(s.list->itemRendererAt(1)->isSelected());
    EXPECT_TRUE(s.list->itemRendererAt(4)->isSelected());
    // One change from the tap and one from setSelectedIndex(4); the drag added none.
    EXPECT_EQ(s.events.count(Event::CHANGE), 2);
    s.list->setSelectedIndex(99);
    // An index past the ten items clears the selection and is not clamped to the last row.
    EXPECT_EQ(s.list->selectedIndex(), -1);

    // Not selectable: a tap selects nothing and the renderer drops its mark.
    s.list->setIsSelectable(false);
    // The drag left the list scrolled. Back at the top, y 25 falls on row 0, whose mark is checked
    // below.
    s.list->scrollToPosition(NAN, 0);
    s.touch.tap(100, 25);
    EXPECT_EQ(s.list->selectedIndex(), -1);
    EXPECT_FALSE(s.list->itemRendererAt(0)->isSelected());
}

TEST(List, AStoppedChangeReachesNoLaterListener) {
    ListScene s(true);
    int later = 0;
    // The order of registration is what is tested: the listener that stops the event has to be
    // added before the one that counts.
    s.list->addEventListener(Event::CHANGE, [](Event& e) { e.stopImmediatePropagation(); });
    s.list->addEventListener(Event::CHANGE, [&](Event&) { ++later; });
    // The selection starts at the renderer here, and the list has to take over its index.
    s.row(2).setIsSelected(true);
    EXPECT_EQ(s.list->selectedIndex(), 2);
    EXPECT_EQ(later, 0);
    // A reset clears the selection.
    s.list->dataProvider()->setItems({std::string("x")});
    // Read without a validate() in between: the selection goes as soon as the items are replaced,
    // not with the next layout pass.
    EXPECT_EQ(s.list->selectedIndex(), -1);
}

TEST(TiledRowsLayout, AlignmentsPlaceTheGridInTheViewAndEachItemInItsTile) {
    // A 200 x 200 view, padding and gap 10, tiles of 50 x 80 (the larger item's): a grid of 110 x 80
    // leaves 70 across and 100 down; the smaller item (30 x 40) sits in the second tile.
    struct Case {
        // The first pair of alignments moves the whole grid in the view, the second moves each
        // item inside its own tile.
        HorizontalAlign h;
        VerticalAlign v;
        HorizontalAlign tileH;
        VerticalAlign tileV;
        double firstX, firstY, secondX, secondY, secondW, secondH;
    };
    // Second case: the grid starts at 10 + 70 / 2 = 45 and 10 + 100 / 2 = 60. The second tile is
    // at 45 + 50 + 10 = 105, and the smaller item is centred in it by (50 - 30) / 2 = 10 and (80 -
    // 40) / 2 = 20, giving 115 and 80. In the third case the full 70 and 100 go in front, and the
    // item moves by 20 and 40 to 160 and 150.
    const Case cases[] = {
        {HorizontalAlign::LEFT, VerticalAlign::TOP, HorizontalAlign::LEFT, VerticalAlign::TOP, 10, 10, 70, 10,
         30, 40},
        {HorizontalAlign::CENTER, VerticalAlign::MIDDLE, HorizontalAlign::CENTER, VerticalAlign::MIDDLE, 45,
         60, 115, 80, 30, 40},
        {HorizontalAlign::RIGHT, VerticalAlign::BOTTOM, HorizontalAlign::RIGHT, VerticalAlign::BOTTOM, 80,
         110, 160, 150, 30, 40},
        {HorizontalAlign::LEFT, VerticalAlign::TOP, HorizontalAlign::JUSTIFY, VerticalAlign::JUSTIFY, 10, 10,
         70, 10, 50, 80},
    };
    for (const Case& c : cases) {
        auto layout = std::make_shared<TiledRowsLayout>();
        layout->setUseSquareTiles(false);
        layout->setGap(10);
        layout->setPadding(10);
        layout->setHorizontalAlign(c.h);
        layout->setVerticalAlign(c.v);
        layout->setTileHorizontalAlign(c.tileH);
        layout->setTileVerticalAlign(c.tileV);
        // Made anew for each case, because JUSTIFY changes the size of an item and a later case
        // would measure the stretched one.
        auto first = std::make_shared<Quad>(50, 80);
        auto second = std::make_shared<Quad>(30, 40);
        ViewPortBounds b;
        // An origin that is not zero shows that the layout adds it to every x. The table leaves it
        // out, so the checks add 5; the reported widths stay free of it.
        b.x = 5;
        b.explicitWidth = 200, b.explicitHeight = 200;
        LayoutBoundsResult r = layout->layout({first.get(), second.get()}, b);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case.
        const std::string label = "case " + std::to_string(&c - cases);
        EXPECT_EQ(first->x(), c.firstX + 5) << label;
        EXPECT_EQ(first->y(), c.firstY) << label;
        EXPECT_EQ(second->x(), c.secondX + 5) << label;
        EXPECT_EQ(second->y(), c.secondY) << label;
        EXPECT_EQ(second->width(), c.secondW) << label;
        EXPECT_EQ(second->height(), c.secondH) << label;
        EXPECT_EQ(r.viewPortWidth, 200) << label;
        EXPECT_EQ(r.contentWidth, 200) << label;
        // The padding and one row, 10 + 80 + 10, wherever the alignment put the grid; the content
        // width is that of the view.
        EXPECT_EQ(r.contentHeight, 100) << label;
    }

    // Measured: as many columns as the largest width allows, the rows below, the view hugging the grid.
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->setUseSquareTiles(false);
    layout->setGap(10);
    std::vector<std::shared_ptr<Quad>> tiles;
    std::vector<DisplayObject*> items;
    for (int i = 0; i < 3; ++i) {
        tiles.push_back(std::make_shared<Quad>(50, 20));
        items.push_back(tiles.back().get());
    }
    ViewPortBounds b;
    // Two columns take 50 + 10 + 50 = 110, a third would make 170 and exceed 120. The view shrinks
    // to the 110 and does not fill the allowed width.
    b.maxWidth = 120;
    LayoutBoundsResult r = layout->layout(items, b);
    EXPECT_EQ(r.viewPortWidth, 110);
    EXPECT_EQ(r.viewPortHeight, 50);
    EXPECT_EQ(tiles[1]->x(), 60);
    EXPECT_EQ(tiles[2]->x(), 0);
    EXPECT_EQ(tiles[2]->y(), 30);
    // Without any bound every tile stands in one row.
    r = layout->layout(items, ViewPortBounds{});
    // Three tiles and two gaps, 3 x 50 + 2 x 10. The same quads are laid out again, so the third
    // has to leave its place in the second row.
    EXPECT_EQ(r.viewPortWidth, 170);
    EXPECT_EQ(tiles[2]->x(), 120);
    EXPECT_EQ(tiles[2]->y(), 0);
}

TEST(TiledRowsLayout, HorizontalPagingPlacesTilesPageByPage) {
    // A 200 x 200 view, tiles of 50 x 80 (one narrower item is centred in its tile), gap and padding 10.
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->setUseSquareTiles(false);
    layout->setGap(10);
    layout->setPadding(10);
    layout->setHorizontalAlign(HorizontalAlign::LEFT);
    layout->setPaging(TiledPaging::HORIZONTAL);
    std::vector<std::shared_ptr<Quad>> tiles;
    std::vector<DisplayObject*> items;
    for (int i = 0; i < 7; ++i) {
        // Tile 3 opens the second row, and being 10 narrower it sits 5 further in: x = 10 + 5 =
        // 15.
        tiles.push_back(std::make_shared<Quad>(i == 3 ? 40 : 50, 80));
        items.push_back(tiles.back().get());
    }
    ViewPortBounds b;
    b.explicitWidth = 200, b.explicitHeight = 200;
    LayoutBoundsResult r = layout->layout(items, b);
    // Columns: (180 + 10) / (50 + 10) = 3; rows: (180 + 10) / (80 + 10) = 2; 6 tiles a page.
    struct Where {
        int i;
        double x, y;
    };
    for (auto w :
         {Where{0, 10, 10}, Where{2, 130, 10}, Where{3, 15, 100}, Where{5, 130, 100}, Where{6, 210, 10}}) {
        // Tile 6 is the first that does not fit on a page of six. It starts over at the top left
        // of the next one: x = 200 + 10 = 210, y = 10.
        EXPECT_EQ(tiles[size_t(w.i)]->x(), w.x) << w.i;
        EXPECT_EQ(tiles[size_t(w.i)]->y(), w.y) << w.i;
    }
    // Two whole pages of 200, although the second holds a single tile.
    EXPECT_EQ(r.contentWidth, 400);
    EXPECT_EQ(r.contentHeight, 200);

    // In a list snapping to pages the view pages by whole views.
    ListScene s(true, 0);
    // The same layout object goes on with its gap, padding and paging, now measuring the list's
    // rows as tiles.
    s.list->setLayout(layout);
    s.list->setHorizontalScrollPolicy(ScrollPolicy::ON);
    s.list->setVerticalScrollPolicy(ScrollPolicy::OFF);
    s.list->setSnapToPages(true);
    s.list->setDataProvider(names(13));
    s.list->validate();
    // Rows of 200 x 50: one column, three rows a page, five pages.
    EXPECT_EQ(s.list->horizontalPageCount(), 5);
    // Three rows fit, (180 + 10) / (50 + 10), so pages begin with items 0, 3, 6, 9 and 12. The
    // last item is alone on page index 4.
    EXPECT_EQ(s.list->itemRendererControlAt(12)->x(), 4 * 200 + 10);
    s.touch.drag(190, 100, 10, 100);
    s.vl.advance(1000);
    // The finger moved 180, but the list comes to rest on a page boundary at 200 once the clock
    // has run.
    EXPECT_EQ(s.list->horizontalScrollPosition(), 200);
    EXPECT_EQ(s.list->horizontalPageIndex(), 1);
}

}  // namespace
}  // namespace tarsel
