/*
 * Checks the list rows and the icon tile: where their parts are placed, what they show and when a
 * tap opens an entry. Whatever a test needs of theme, scales and textures is set first; then show
 * builds a renderer, hands it the entry and lays it out so that positions can be read at once. A
 * selection is what opens an entry: it goes to the parent callback if one is set, and otherwise
 * out as a change event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontScene.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "front/pagelist/renderer/IconListItemRenderer.h"
#include "front/pagelist/renderer/ListItemRenderer.h"
#include "front/pagelist/renderer/ProgramListItemRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {
namespace {

std::shared_ptr<PageThumbnailModel> entry(const std::string& title,
                                          std::vector<std::pair<std::string, std::string>> properties = {}) {
    auto e = std::make_shared<PageThumbnailModel>();
    e->title = title;
    for (auto& [k, v] : properties)
        e->addProperty(std::make_shared<PropertyItem>(k, v, 0));
    return e;
}

class ListItemRendererTest : public test::FrontScene {
  protected:
    // Data and position are set before the row goes on the stage, and validate forces the layout
    // so the caller need not wait for it. The stage then owns the row as well, so a test that
    // shows several removes and disposes of each one.
    template <class R>
    std::shared_ptr<R> show(const std::shared_ptr<PageThumbnailModel>& e, double y = 0) {
        auto r = std::make_shared<R>();
        r->setData(std::any(e));
        r->setY(y);
        stage().addChild(r);
        r->validate();
        return r;
    }
};

TEST_F(ListItemRendererTest, RowMetricsComeFromTheThemeWhenFirstDrawn) {
    struct Case {
        const char* masterPage;  // nullptr: no magazine opened yet
        int height;
        double titleX;
    };
    const Case cases[] = {
        {nullptr, 72, 20},
        {R"(<P><HEADERBARDATA/></P>)", 72, 20},  // a theme without a row record
        {R"(<P><LISTITEMRENDERERDATA><ELEMENTDATA height="100"><FONTDATA positionX="30"/></ELEMENTDATA>
            </LISTITEMRENDERERDATA></P>)",
         100, 30},
        {R"(<P><LISTITEMRENDERERDATA><ELEMENTDATA height="90"><FONTDATA positionX="0"/></ELEMENTDATA>
            </LISTITEMRENDERERDATA></P>)",
         90, 20},
    };
    for (const auto& c : cases) {
        ThemeManager::getInstance().reset();
        if (c.masterPage) applyMasterPage(c.masterPage);
        auto row = show<ListItemRenderer>(entry("Title", {{"subtitle", "Sub"}}));
        EXPECT_EQ(row->ITEMRENDERER_WIDTH, 768);
        EXPECT_EQ(row->ITEMRENDERER_HEIGHT, c.height) << (c.masterPage ? c.masterPage : "none");
        EXPECT_EQ(row->itemLabel()->x(), c.titleX);
        EXPECT_EQ(row->itemLabel()->y(), 10);
        EXPECT_EQ(row->itemLabelSubTitle()->y(), 10 + 0.4 * c.height);
        EXPECT_EQ(row->imgBack()->width(), 768);
        EXPECT_EQ(row->imgBack()->height(), c.height);
        EXPECT_EQ(row->imgSeperator()->y(), c.height - 4);
        EXPECT_EQ(row->imgSeperator()->color(), 0x888888u);
        EXPECT_EQ(row->imgIconRight()->width(), 12);
        EXPECT_EQ(row->imgIconRight()->height(), 20);
        EXPECT_EQ(row->imgIconRight()->x(), 768 - 12 - 25);
        EXPECT_EQ(row->imgIconRight()->y(), (c.height - 20) / 2.0);
        EXPECT_EQ(row->itemLabel()->text(), "Title");
        EXPECT_EQ(row->itemLabel()->textFormat().font, "Arial");
        EXPECT_EQ(row->itemLabel()->textFormat().size, 18);
        row->removeFromParent();
        row->dispose();
    }
}

TEST_F(ListItemRendererTest, TheArrowIsTheAtlasPictureOrTheManagersPlaceholder) {
    for (bool inAtlas : {false, true}) {
        SCOPED_TRACE(inAtlas ? "in the atlas" : "missing");
        TextureManager::purge();
        if (inAtlas) registerTexture("arrow_right");
        // Has to start before the row is built, because a missing name is reported while the row
        // looks its arrow up.
        test::TraceCapture traces;
        auto row = show<ListItemRenderer>(entry("Title"));
        auto& arrow = *row->imgIconRight();
        EXPECT_EQ(arrow.texture(), inAtlas ? TextureManager::getTexture("arrow_right")
                                           : ContentAssetsManager::fallbackTexture());
        // Stretched to the arrow's size and tinted black either way.
        EXPECT_EQ(arrow.width(), 12);
        EXPECT_EQ(arrow.height(), 20);
        EXPECT_EQ(arrow.color(), 0x000000u);
        EXPECT_EQ(traces.contains("ContentAssetsManager - textureName4: arrow_right"), !inAtlas);
        row->removeFromParent();
        row->dispose();
    }
    // Takes out the arrow registered in the second pass, so that later tests do not find it.
    TextureManager::purge();
}

// With both scales at 2 the row is 72 * 2 = 144 high and the text 18 * 2 = 36. The title starts
// from its usual place, 20 * 2 = 40 across and 10 * 2 = 20 down, and moves a further 20 and 30
// because the subtitle line is hidden.
TEST_F(ListItemRendererTest, WithoutSubtitleTheTitleMovesDownAndRight) {
    StageReference::appScale = 2;
    StageReference::setAppScaleV(2);
    auto row = show<ListItemRenderer>(entry("Alone"));
    EXPECT_EQ(row->ITEMRENDERER_HEIGHT, 144);
    EXPECT_FALSE(row->itemLabelSubTitle()->visible());
    EXPECT_EQ(row->itemLabel()->x(), 40 + 20);
    EXPECT_EQ(row->itemLabel()->y(), 20 + 30);
    EXPECT_EQ(row->itemLabel()->textFormat().size, 36);
}

// The subtitle property decides whether the line is visible, begindate what it says: a readable
// date replaces the text x. The range needs both ends, so an empty enddate keeps the date but
// leaves the time blank, while an unreadable begindate leaves x standing and gives no range.
TEST_F(ListItemRendererTest, ProgramRowShowsDateAndTimeRange) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> properties;
        const char* subtitle;
        bool subtitleVisible;
        const char* time;
    };
    const Case cases[] = {
        {{{"subtitle", "x"}, {"begindate", "2024-05-01T09:05:00"}, {"enddate", "2024-05-01T17:30:00"}},
         "Wed May 1 2024",
         true,
         "09:05 - 17:30"},
        // No subtitle property: the date stays hidden, the range shows.
        {{{"begindate", "2024-05-01T09:05:00"}, {"enddate", "2024-05-01T17:30:00"}},
         nullptr,
         false,
         "09:05 - 17:30"},
        {{{"subtitle", "x"}, {"begindate", "2024-05-01T09:05:00"}, {"enddate", ""}},
         "Wed May 1 2024",
         true,
         ""},
        {{{"subtitle", "x"}, {"begindate", "soon"}, {"enddate", "2024-05-01T17:30:00"}}, "x", true, ""},
        {{{"subtitle", "x"}}, "x", true, ""},
    };
    for (const auto& c : cases) {
        auto row = show<ProgramListItemRenderer>(entry("Talk", c.properties));
        EXPECT_EQ(row->itemLabelTime()->text(), c.time);
        EXPECT_EQ(row->itemLabelSubTitle()->visible(), c.subtitleVisible);
        // Null stands for a hidden line, whose text is left unchecked.
        if (c.subtitle) {
            EXPECT_EQ(row->itemLabelSubTitle()->text(), c.subtitle);
        }
        // The time column starts at 20 + 0.835 * 768 = 661.28, level with the subtitle.
        EXPECT_EQ(row->itemLabelTime()->x(), 20 + 0.835 * 768);
        EXPECT_EQ(row->itemLabelTime()->y(), row->itemLabelSubTitle()->y());
        row->removeFromParent();
        row->dispose();
    }
}

// The row is 72 high and placed at 100, so it covers y from 100 to 172: a press at 130 hits it and
// a release at 400 is outside. Opening hangs on being set to selected and not on a change of
// state, which is why the count grows with a tap on a selected row.
TEST_F(ListItemRendererTest, TapRules) {
    auto e = entry("Tap me", {{"subtitle", "s"}});
    auto row = show<ListItemRenderer>(e, 100);
    std::vector<std::shared_ptr<PageThumbnailModel>> opened;
    row->setParentCallback([&](const std::shared_ptr<PageThumbnailModel>& m) { opened.push_back(m); });

    touch.tap(100, 130);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], e);
    EXPECT_TRUE(row->isSelected());

    // Selected already: a second tap opens again.
    touch.tap(100, 130);
    EXPECT_EQ(opened.size(), 2u);

    // Released outside: no selection.
    touch.down(100, 130);
    touch.move(100, 400);
    touch.up(100, 400);
    EXPECT_EQ(opened.size(), 2u);

    // A deselection does not open.
    row->setIsSelected(false);
    EXPECT_FALSE(row->isSelected());
    EXPECT_EQ(opened.size(), 2u);
    // Selecting from code opens as well, so a caller that only wants to restore a selection would
    // also trigger the callback.
    row->setIsSelected(true);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(ListItemRendererTest, WithoutCallbackASelectionDispatchesChange) {
    // show leaves the parent callback unset, which is what sends the selection out as an event.
    // The listener is added after the layout, so changes during set-up are not counted.
    auto row = show<ListItemRenderer>(entry("x"));
    int changes = 0;
    row->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    touch.tap(50, 30);
    EXPECT_EQ(changes, 1);
    // Unlike the kit's renderers: every tap selects again, and a deselection tells the list nothing.
    touch.tap(50, 30);
    EXPECT_EQ(changes, 2);
    row->setIsSelected(false);
    EXPECT_FALSE(row->isSelected());
    EXPECT_EQ(changes, 2);
}

// With scales 2 and 1.5 the tile is 288 wide and the icon's box 144, so the icon starts at (288 -
// 144) / 2 = 72 across and 40 * 1.5 = 60 down. The title follows below the box: 8 * 1.5 + 5 = 17,
// times 1.5 is 25.5, and 60 + 144 + 25.5 = 229.5.
TEST_F(ListItemRendererTest, IconTileFitsItsIconAboveTheTitle) {
    StageReference::appScale = 2;
    StageReference::setAppScaleV(1.5);
    auto tile = show<IconListItemRenderer>(entry("Icons", {{"icon", "no_such_icon"}}));
    EXPECT_EQ(tile->ITEMRENDERER_WIDTH, 288);
    EXPECT_EQ(tile->icon()->color(), 0x0000FFu);
    // No picture is registered under this icon's name here, so its exact size is left open and
    // only the box of 144 is a limit.
    EXPECT_LE(tile->icon()->width(), 144);
    EXPECT_LE(tile->icon()->height(), 144);
    EXPECT_EQ(tile->icon()->x(), (288 - 144) / 2.0);
    EXPECT_EQ(tile->icon()->y(), 40 * 1.5);
    EXPECT_EQ(tile->label()->text(), "Icons");
    EXPECT_EQ(tile->label()->textFormat().color, 0xFF0000u);
    EXPECT_EQ(tile->label()->y(), 60 + 144 + std::trunc(8 * 1.5 + 5) * 1.5);
}

}  // namespace
}  // namespace tarsel
