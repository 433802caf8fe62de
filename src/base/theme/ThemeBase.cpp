#include "base/theme/ThemeBase.h"

#include <algorithm>
#include <iterator>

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

// One table of the theme's plain attributes, read and written in this order.
struct ThemeAttribute {
    const char* name;
    std::string (*write)(const ThemeBase&);
    void (*read)(ThemeBase&, const char*);
};

template <std::string ThemeBase::*F>
constexpr ThemeAttribute text(const char* name) {
    return {name, [](const ThemeBase& t) { return t.*F; }, [](ThemeBase& t, const char* v) { t.*F = v; }};
}

template <uint32_t ThemeBase::*F>
constexpr ThemeAttribute colour(const char* name) {
    return {name, [](const ThemeBase& t) { return toHexLower(t.*F); },
            [](ThemeBase& t, const char* v) { t.*F = toColor(v); }};
}

const ThemeAttribute THEME_ATTRIBUTES[] = {
    text<&ThemeBase::name>("name"),
    text<&ThemeBase::displayName>("displayName"),
    text<&ThemeBase::thumbnailFileNamePortrait>("thumbnailFileNamePortrait"),
    text<&ThemeBase::thumbnailFileNameLandscape>("thumbnailFileNameLandscape"),
    text<&ThemeBase::layoutAtlasFileNameTabletXML>("layoutAtlasFileNameTabletXML"),
    text<&ThemeBase::layoutAtlasFileNameTabletPNG>("layoutAtlasFileNameTabletPNG"),
    text<&ThemeBase::iconsAtlasFileNameTabletXML>("iconsAtlasFileNameTabletXML"),
    text<&ThemeBase::iconsAtlasFileNameTabletPNG>("iconsAtlasFileNameTabletPNG"),
    text<&ThemeBase::buttonTopBackgroundLayerTextureName>("buttonTopBackgroundLayerTextureName"),
    text<&ThemeBase::buttonBottomBackgroundLayerTextureName>("buttonBottomBackgroundLayerTextureName"),
    colour<&ThemeBase::bottomBarBackgroundColor>("bottomBarBackgroundColor"),
    colour<&ThemeBase::headerBackgroundColor>("headerBackgroundColor"),
    colour<&ThemeBase::backgroundColor>("backgroundColor"),
    text<&ThemeBase::subPath>("subPath"),
    colour<&ThemeBase::color>("color"),
    {"fontFamily", [](const ThemeBase& t) { return t.fontFamily(); },
     [](ThemeBase& t, const char* v) { t.setFontFamily(v); }},
    {"fontColor", [](const ThemeBase& t) { return toHexLower(t.fontColor()); },
     [](ThemeBase& t, const char* v) { t.setFontColor(toColor(v)); }},
    text<&ThemeBase::mainBackgroundImage>("mainBackgroundImage"),
    colour<&ThemeBase::iconColorTop>("iconColorTop"),
    colour<&ThemeBase::iconColorBottom>("iconColorBottom"),
    {"menuTypeId", [](const ThemeBase& t) { return intToString(t.menuTypeId); },
     [](ThemeBase& t, const char* v) { t.menuTypeId = toInt(v); }},
    text<&ThemeBase::templateFolderName>("templateFolderName"),
};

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
    for (const auto& attribute : THEME_ATTRIBUTES)
        ItemXml::add(e, attribute.name, attribute.write(*this));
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
        const auto* attribute =
            std::find_if(std::begin(THEME_ATTRIBUTES), std::end(THEME_ATTRIBUTES),
                         [&a](const ThemeAttribute& t) { return ItemXml::is(a, t.name); });
        if (attribute != std::end(THEME_ATTRIBUTES)) {
            attribute->read(*this, v);
        } else if (ItemXml::is(a, "thumbnailFileName")) {
            thumbnailFileNamePortrait = v;
            thumbnailFileNameLandscape = v;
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
