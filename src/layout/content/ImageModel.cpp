#include "layout/content/ImageModel.h"

#include <algorithm>

#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

ImageModel::ImageModel(bool isNew) : ItemRoot(isNew), _fileItem(std::make_shared<FileItem>()) {}

std::string ImageModel::levelOfDetailName(const std::string& fileName) {
    std::string lower = fileName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (lower.find("_lod") != std::string::npos) return fileName;
    return LayoutHelper::levelOfDetailName(fileName, 1);
}

void ImageModel::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    ItemRoot::setDataXML(element);
    using X = LayoutXml;
    itemId = X::always(element, "itemId");
    _fileItem->fileName = levelOfDetailName(X::always(element, "fileName"));
    _width = toInt(X::always(element, "width"));
    _height = toInt(X::always(element, "height"));
    _orientation = toInt(X::always(element, "orientation"));
    _credits = X::always(element, "credits");
    _caption = X::always(element, "caption");
    _linkUrl = X::always(element, "linkUrl");
    if (const char* v = X::present(element, "fillRect")) _fillRect = toBoolean(v);
}

pugi::xml_node ImageModel::dataXML(pugi::xml_node) const {
    return {};
}

}  // namespace tarsel
