#include "base/theme/ThemeBase.h"

#include "base/item/ItemXml.h"
#include "base/theme/ButtonBackgroundLayerManager.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

namespace {

template <class T>
bool samePart(const std::shared_ptr<T>& mine, const std::shared_ptr<T>& theirs) {
    if (!mine || !theirs) return !mine && !theirs;
    return mine->testCaseCompare(*theirs);
}

}  // namespace

ThemeBase::ThemeBase() {
    setFontFamily("Verdana");
}

void ThemeBase::setFontFamily(const std::string& value) {
    _oldFontFamily = _fontFamily.empty() ? value : _fontFamily;
    _fontFamily = value;
}

void ThemeBase::setFontColor(uint32_t value) {
    _oldFontColor = _fontColor == 0x000000 ? value : _fontColor;
    _fontColor = value;
}

std::vector<ElementData*> ThemeBase::textureParts() const {
    std::vector<ElementData*> parts;
    if (_bottomBar) parts.push_back(_bottomBar.get());
    if (_headerBar) parts.push_back(_headerBar.get());
    if (_listItemRenderer) parts.push_back(_listItemRenderer.get());
    return parts;
}

const ThemeBase::Names& ThemeBase::textureNameList() {
    if (!_textureNameList) {
        Names list;
        for (auto* part : textureParts())
            for (const auto& n : part->textureNameList())
                if (!n.empty()) list.push_back(n);
        _textureNameList = std::move(list);
    }
    return *_textureNameList;
}

const ThemeBase::Names& ThemeBase::textureNameListAll() {
    if (!_textureNameListAll) {
        Names list;
        for (auto* part : textureParts())
            for (const auto& n : part->textureNameListAll())
                list.push_back(n);
        _textureNameListAll = std::move(list);
    }
    return *_textureNameListAll;
}

ThemeBase::Names ThemeBase::textureFileNameList() {
    Names list;
    for (auto* part : textureParts()) {
        const std::string& prefix = part->subPath.empty() ? subPath : part->subPath;
        for (const auto& n : part->textureNameList())
            if (!n.empty()) list.push_back(prefix + n);
    }
    for (auto& n : ButtonBackgroundLayerManager::getInstance().textureFileNameList())
        list.push_back(std::move(n));
    return list;
}

ThemeBase::Names ThemeBase::textureFileNameListAll() {
    Names list;
    for (auto* part : textureParts()) {
        const std::string& prefix = part->subPath.empty() ? subPath : part->subPath;
        for (const auto& n : part->textureNameListAll())
            list.push_back(prefix + n);
    }
    return list;
}

ElementData::FileItems ThemeBase::fileItemList() {
    ElementData::FileItems list;
    const auto append = [&list](const ElementData::FileItems& items) {
        list.insert(list.end(), items.begin(), items.end());
    };
    if (_bottomBar) append(_bottomBar->fileItemList());
    if (_headerBar) append(_headerBar->fileItemList());
    if (_listItemRenderer) append(_listItemRenderer->fileItemList());
    return list;
}

void ThemeBase::cleanUp() {
    if (_headerBar) _headerBar->cleanUp();
    _headerBar.reset();
    if (_bottomBar) _bottomBar->cleanUp();
    _bottomBar.reset();
    if (_listItemRenderer) _listItemRenderer->cleanUp();
    _listItemRenderer.reset();
    if (_menuType) _menuType->cleanUp();
    _menuType.reset();
}

pugi::xml_node ThemeBase::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("THEMEROOT");
    ItemXml::add(e, "name", name);
    ItemXml::add(e, "displayName", displayName);
    ItemXml::add(e, "thumbnailFileNamePortrait", thumbnailFileNamePortrait);
    ItemXml::add(e, "thumbnailFileNameLandscape", thumbnailFileNameLandscape);
    ItemXml::add(e, "layoutAtlasFileNameTabletXML", layoutAtlasFileNameTabletXML);
    ItemXml::add(e, "layoutAtlasFileNameTabletPNG", layoutAtlasFileNameTabletPNG);
    ItemXml::add(e, "iconsAtlasFileNameTabletXML", iconsAtlasFileNameTabletXML);
    ItemXml::add(e, "iconsAtlasFileNameTabletPNG", iconsAtlasFileNameTabletPNG);
    ItemXml::add(e, "buttonTopBackgroundLayerTextureName", buttonTopBackgroundLayerTextureName);
    ItemXml::add(e, "buttonBottomBackgroundLayerTextureName", buttonBottomBackgroundLayerTextureName);
    ItemXml::add(e, "bottomBarBackgroundColor", toHexLower(bottomBarBackgroundColor));
    ItemXml::add(e, "headerBackgroundColor", toHexLower(headerBackgroundColor));
    ItemXml::add(e, "backgroundColor", toHexLower(backgroundColor));
    ItemXml::add(e, "subPath", subPath);
    ItemXml::add(e, "color", toHexLower(color));
    ItemXml::add(e, "fontFamily", _fontFamily);
    ItemXml::add(e, "fontColor", toHexLower(_fontColor));
    ItemXml::add(e, "mainBackgroundImage", mainBackgroundImage);
    ItemXml::add(e, "iconColorTop", toHexLower(iconColorTop));
    ItemXml::add(e, "iconColorBottom", toHexLower(iconColorBottom));
    ItemXml::add(e, "menuTypeId", intToString(menuTypeId));
    ItemXml::add(e, "templateFolderName", templateFolderName);
    if (_headerBar) _headerBar->dataXML(e);
    if (_bottomBar) _bottomBar->dataXML(e);
    if (_listItemRenderer) _listItemRenderer->dataXML(e);
    if (_menuType) _menuType->dataXML(e);
    return e;
}

void ThemeBase::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    if (!_listItemRenderer) _listItemRenderer = std::make_shared<ListItemRendererData>(0);
    if (!_menuType) _menuType = std::make_shared<MenuData>();
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "HEADERBARDATA")) {
            if (!_headerBar) _headerBar = std::make_shared<HeaderBarData>(0, 0x000000);
            _headerBar->setDataXML(c);
        } else if (ItemXml::is(c, "BOTTOMBARDATA")) {
            auto bar = std::make_shared<BottomBarData>(0, 0x000000);
            bar->setDataXML(c);
            _bottomBar = std::move(bar);
        } else if (ItemXml::is(c, "LISTITEMRENDERERDATA")) {
            _listItemRenderer->setDataXML(c);
        } else if (ItemXml::is(c, "MENUDATA")) {
            _menuType->setDataXML(c);
        }
    }
    for (const auto& a : element.attributes()) {
        const char* v = a.value();
        if (ItemXml::is(a, "name")) {
            name = v;
        } else if (ItemXml::is(a, "displayName")) {
            displayName = v;
        } else if (ItemXml::is(a, "thumbnailFileNamePortrait")) {
            thumbnailFileNamePortrait = v;
        } else if (ItemXml::is(a, "thumbnailFileNameLandscape")) {
            thumbnailFileNameLandscape = v;
        } else if (ItemXml::is(a, "thumbnailFileName")) {
            thumbnailFileNamePortrait = v;
            thumbnailFileNameLandscape = v;
        } else if (ItemXml::is(a, "layoutAtlasFileNameTabletXML")) {
            layoutAtlasFileNameTabletXML = v;
        } else if (ItemXml::is(a, "layoutAtlasFileNameTabletPNG")) {
            layoutAtlasFileNameTabletPNG = v;
        } else if (ItemXml::is(a, "iconsAtlasFileNameTabletXML")) {
            iconsAtlasFileNameTabletXML = v;
        } else if (ItemXml::is(a, "iconsAtlasFileNameTabletPNG")) {
            iconsAtlasFileNameTabletPNG = v;
        } else if (ItemXml::is(a, "buttonTopBackgroundLayerTextureName")) {
            buttonTopBackgroundLayerTextureName = v;
        } else if (ItemXml::is(a, "buttonBottomBackgroundLayerTextureName")) {
            buttonBottomBackgroundLayerTextureName = v;
        } else if (ItemXml::is(a, "bottomBarBackgroundColor")) {
            bottomBarBackgroundColor = toColor(v);
        } else if (ItemXml::is(a, "headerBackgroundColor")) {
            headerBackgroundColor = toColor(v);
        } else if (ItemXml::is(a, "backgroundColor")) {
            backgroundColor = toColor(v);
        } else if (ItemXml::is(a, "subPath")) {
            subPath = v;
        } else if (ItemXml::is(a, "color")) {
            color = toColor(v);
        } else if (ItemXml::is(a, "fontFamily")) {
            setFontFamily(v);
        } else if (ItemXml::is(a, "fontColor")) {
            setFontColor(toColor(v));
        } else if (ItemXml::is(a, "mainBackgroundImage")) {
            mainBackgroundImage = v;
        } else if (ItemXml::is(a, "iconColorTop")) {
            iconColorTop = toColor(v);
        } else if (ItemXml::is(a, "iconColorBottom")) {
            iconColorBottom = toColor(v);
        } else if (ItemXml::is(a, "menuTypeId")) {
            menuTypeId = toInt(v);
        } else if (ItemXml::is(a, "templateFolderName")) {
            templateFolderName = v;
        } else if (ItemXml::is(a, "listItemRendererTextureName")) {
            _listItemRenderer->setLayerTextureName(v);
        } else if (ItemXml::is(a, "listItemRendererFontColor")) {
            _listItemRenderer->fontData.fontColor = toColor(v);
        } else if (ItemXml::is(a, "listItemRendererbackgroundColor")) {
            _listItemRenderer->setBackgroundColor(toColor(v));
        }
    }
}

bool ThemeBase::testCaseCompare(const ThemeBase& theme) const {
    const bool fields =
        name == theme.name && displayName == theme.displayName &&
        thumbnailFileNamePortrait == theme.thumbnailFileNamePortrait &&
        thumbnailFileNameLandscape == theme.thumbnailFileNameLandscape &&
        layoutAtlasFileNameTabletXML == theme.layoutAtlasFileNameTabletXML &&
        layoutAtlasFileNameTabletPNG == theme.layoutAtlasFileNameTabletPNG &&
        iconsAtlasFileNameTabletXML == theme.iconsAtlasFileNameTabletXML &&
        iconsAtlasFileNameTabletPNG == theme.iconsAtlasFileNameTabletPNG &&
        buttonTopBackgroundLayerTextureName == theme.buttonTopBackgroundLayerTextureName &&
        buttonBottomBackgroundLayerTextureName == theme.buttonBottomBackgroundLayerTextureName &&
        bottomBarBackgroundColor == theme.bottomBarBackgroundColor &&
        headerBackgroundColor == theme.headerBackgroundColor && backgroundColor == theme.backgroundColor &&
        subPath == theme.subPath && color == theme.color && _fontFamily == theme._fontFamily &&
        _fontColor == theme._fontColor && mainBackgroundImage == theme.mainBackgroundImage;
    return fields && samePart(_headerBar, theme._headerBar) && samePart(_bottomBar, theme._bottomBar) &&
           samePart(_listItemRenderer, theme._listItemRenderer) && samePart(_menuType, theme._menuType);
}

}  // namespace tarsel
