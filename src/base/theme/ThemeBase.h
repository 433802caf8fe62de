// The magazine theme: the look of the previewer's chrome for one magazine (colours, fonts, file names)
// and its four parts, the header bar, bottom bar, list row and menu records. Read from and written to
// "THEMEROOT". Every part may be absent; readers of the current theme fall back to their own values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/theme/elements/BottomBarData.h"
#include "base/theme/elements/HeaderBarData.h"
#include "base/theme/elements/ListItemRendererData.h"
#include "base/theme/elements/MenuData.h"

namespace tarsel {

class ThemeBase {
  public:
    using Names = std::vector<std::string>;

    // Sets fontFamily "Verdana" through its setter, so oldFontFamily is "Verdana" too.
    ThemeBase();
    ThemeBase(const ThemeBase&) = delete;
    ThemeBase& operator=(const ThemeBase&) = delete;

    int32_t menuTypeId = -1;
    uint32_t iconColorTop = 0x000000;
    uint32_t iconColorBottom = 0x000000;
    std::string name;
    std::string displayName;
    std::string thumbnailFileNamePortrait;
    std::string thumbnailFileNameLandscape;
    std::string layoutAtlasFileNameTabletXML;
    std::string layoutAtlasFileNameTabletPNG;
    std::string iconsAtlasFileNameTabletXML;
    std::string iconsAtlasFileNameTabletPNG;
    uint32_t textInputFontColor = 0x222222;
    std::string buttonTopBackgroundLayerTextureName;
    std::string buttonBottomBackgroundLayerTextureName;
    uint32_t bottomBarBackgroundColor = 0xFFFFFF;
    uint32_t headerBackgroundColor = 0xFFFFFF;
    uint32_t backgroundColor = 0xFFFFFF;
    std::string templateFolderName;
    // Folder prefix of the part textures whose own subPath is empty.
    std::string subPath;
    uint32_t color = 0x000000;
    std::string mainBackgroundImage;

    // The previous value goes to oldFontFamily / oldFontColor, unless it was "" / 0x000000, which
    // count as none: then the old value is the new one.
    const std::string& fontFamily() const { return _fontFamily; }
    void setFontFamily(const std::string& value);
    const std::string& oldFontFamily() const { return _oldFontFamily; }
    uint32_t fontColor() const { return _fontColor; }
    void setFontColor(uint32_t value);
    uint32_t oldFontColor() const { return _oldFontColor; }

    // Replacing a part drops the old record without cleaning it up.
    const std::shared_ptr<BottomBarData>& bottomBar() const { return _bottomBar; }
    void setBottomBar(std::shared_ptr<BottomBarData> bar) { _bottomBar = std::move(bar); }
    const std::shared_ptr<HeaderBarData>& headerBar() const { return _headerBar; }
    void setHeaderBar(std::shared_ptr<HeaderBarData> bar) { _headerBar = std::move(bar); }
    const std::shared_ptr<ListItemRendererData>& listItemRenderer() const { return _listItemRenderer; }
    void setListItemRenderer(std::shared_ptr<ListItemRendererData> row) {
        _listItemRenderer = std::move(row);
    }
    const std::shared_ptr<MenuData>& menuType() const { return _menuType; }
    void setMenuType(std::shared_ptr<MenuData> menu) { _menuType = std::move(menu); }

    // Parts in the order bottom bar, header bar, list row. The two name lists are built once and kept
    // for good, even when parts change; the file-name lists and the file items are gathered anew.
    const Names& textureNameList();
    const Names& textureNameListAll();
    // Each name prefixed with its part's subPath, or the theme's when the part's is empty; then the
    // button background layers.
    Names textureFileNameList();
    // The same from the parts' All lists, without the button layers.
    Names textureFileNameListAll();
    ElementData::FileItems fileItemList();

    void setup() {}
    // Cleans and drops the header bar, bottom bar, list row, then the menu. The kept name lists stay.
    void cleanUp();

    // Appends "THEMEROOT": 22 attributes (colours without leading zeros), then the present parts.
    pugi::xml_node dataXML(pugi::xml_node parent) const;
    // Children first, then the attributes, so the older list-row attributes win over the list-row child.
    // Afterwards the list row and the menu are always present.
    void setDataXML(const pugi::xml_node& element);

    // The compared fields in order, then the four parts: absent on both sides is equal, on one side not.
    bool testCaseCompare(const ThemeBase& theme) const;

  private:
    // The present parts among bottom bar, header bar and list row, in that order.
    std::vector<ElementData*> textureParts() const;

    std::string _fontFamily;
    std::string _oldFontFamily;
    uint32_t _fontColor = 0x222222;
    uint32_t _oldFontColor = 0x000000;
    std::shared_ptr<BottomBarData> _bottomBar;
    std::shared_ptr<HeaderBarData> _headerBar;
    std::shared_ptr<ListItemRendererData> _listItemRenderer;
    std::shared_ptr<MenuData> _menuType;
    std::optional<Names> _textureNameList;
    std::optional<Names> _textureNameListAll;
};

}  // namespace tarsel
