#include "base/theme/elements/ListItemRendererData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

ListItemRendererData::ListItemRendererData(int32_t id)
    : _iconData(std::make_shared<IconData>()),
      _iconRightData(std::make_shared<IconRightData>()),
      _imageData(std::make_shared<ImageData>()),
      _titleBackgroundData(std::make_shared<TitleBackgroundData>()) {
    name = intToString(id);
    width = 0;
    height = 0;
}

void ListItemRendererData::setLayerTextureName(const std::string& value) {
    ElementData::setLayerTextureName(value);
    if (!value.empty()) useBackgroundColorAsLayerColor = false;
}

void ListItemRendererData::setIconData(std::shared_ptr<IconData> data) {
    if (data) _iconData = std::move(data);
}

void ListItemRendererData::setIconRightData(std::shared_ptr<IconRightData> data) {
    if (data) _iconRightData = std::move(data);
}

void ListItemRendererData::setImageData(std::shared_ptr<ImageData> data) {
    if (data) _imageData = std::move(data);
}

void ListItemRendererData::setTitleBackgroundData(std::shared_ptr<TitleBackgroundData> data) {
    if (data) _titleBackgroundData = std::move(data);
}

const ElementData::FileItems& ListItemRendererData::fileItemList() {
    if (!_fileItemList) {
        FileItems list = _iconData->fileItemList();
        for (auto& f : _iconRightData->fileItemList())
            list.push_back(std::move(f));
        if (_fileItem) list.push_back(_fileItem);
        _fileItemList = std::move(list);
    }
    return *_fileItemList;
}

void ListItemRendererData::addPartTextureNames(TextureNames& list, bool all) {
    addNames(list, all ? _iconData->textureNameListAll() : _iconData->textureNameList());
    if (useTitleBackground) addNames(list, _titleBackgroundData->textureNameList());
}

pugi::xml_node ListItemRendererData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("LISTITEMRENDERERDATA");
    ItemXml::add(e, "useSeperator", booleanToString(useSeperator));
    ItemXml::add(e, "useIconRight", booleanToString(useIconRight));
    ItemXml::add(e, "useImage", booleanToString(useImage));
    ItemXml::add(e, "useTitleBackground", booleanToString(useTitleBackground));
    ItemXml::add(e, "isInActive", booleanToString(isInActive));
    elementDataXML(e);
    _iconData->dataXML(e);
    if (useSeperator) _seperatorData.dataXML(e);
    if (useIconRight) _iconRightData->dataXML(e);
    if (useImage) _imageData->dataXML(e);
    if (useTitleBackground) _titleBackgroundData->dataXML(e);
    _fontSubTitleData.dataXML(e);
    if (_fileItem) _fileItem->getDataXML(false, e);
    return e;
}

void ListItemRendererData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "useSeperator")) {
            useSeperator = toBoolean(a.value());
        } else if (ItemXml::is(a, "useIconRight")) {
            useIconRight = toBoolean(a.value());
        } else if (ItemXml::is(a, "useImage")) {
            useImage = toBoolean(a.value());
        } else if (ItemXml::is(a, "useTitleBackground")) {
            useTitleBackground = toBoolean(a.value());
        } else if (ItemXml::is(a, "isInActive")) {
            isInActive = toBoolean(a.value());
        }
    }
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ELEMENTDATA")) {
            setElementDataXML(c);
        } else if (ItemXml::is(c, "ICONDATA")) {
            _iconData->setDataXML(c);
        } else if (ItemXml::is(c, "LISTITEMRENDERERSEPERATORDATA")) {
            _seperatorData.setDataXML(c);
        } else if (ItemXml::is(c, "ICONRIGHTDATA")) {
            _iconRightData->setDataXML(c);
        } else if (ItemXml::is(c, "IMAGEDATA")) {
            _imageData->setDataXML(c);
        } else if (ItemXml::is(c, "TITLEBACKGROUNDDATA")) {
            _titleBackgroundData->setDataXML(c);
        } else if (ItemXml::is(c, "FONTSUBTITLEDATA")) {
            _fontSubTitleData.setDataXML(c);
        } else if (ItemXml::is(c, "FILEITEM")) {
            readFileItem(_fileItem, c);
        }
    }
}

bool ListItemRendererData::testCaseCompare(const ElementData& element) const {
    if (!ElementData::testCaseCompare(element)) return false;
    const auto* other = dynamic_cast<const ListItemRendererData*>(&element);
    if (!other || !_iconData->testCaseCompare(*other->_iconData)) return false;
    if (useSeperator != other->useSeperator ||
        (useSeperator && !_seperatorData.testCaseCompare(other->_seperatorData)))
        return false;
    if (useIconRight != other->useIconRight ||
        (useIconRight && !_iconRightData->testCaseCompare(*other->_iconRightData)))
        return false;
    if (useImage != other->useImage || (useImage && !_imageData->testCaseCompare(*other->_imageData)))
        return false;
    if (useTitleBackground != other->useTitleBackground ||
        (useTitleBackground &&
         !_titleBackgroundData->ElementData::testCaseCompare(*other->_titleBackgroundData)))
        return false;
    return fileItemsEqual(_fileItem, other->_fileItem) && isInActive == other->isInActive;
}

void ListItemRendererData::init(const ElementData& element) {
    ElementData::init(element);
    const auto* other = dynamic_cast<const ListItemRendererData*>(&element);
    if (!other) return;
    useSeperator = other->useSeperator;
    useIconRight = other->useIconRight;
    useImage = other->useImage;
    useTitleBackground = other->useTitleBackground;
    isInActive = other->isInActive;
    _iconData->init(*other->_iconData);
    _iconRightData->init(*other->_iconRightData);
    _imageData->init(*other->_imageData);
    _titleBackgroundData->init(*other->_titleBackgroundData);
    _seperatorData.init(other->_seperatorData);
    _fontSubTitleData.init(other->_fontSubTitleData);
    if (other->_fileItem) {
        if (!_fileItem) _fileItem = std::make_shared<FileItem>(true);
        _fileItem->init(*other->_fileItem);
    }
}

}  // namespace tarsel
