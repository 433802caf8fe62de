/*
 * Fills an image from its XML element: the item id and file name are set here, the remaining
 * picture fields by the shared attribute reader.
 */
#include "layout/content/ImageModel.h"

#include <algorithm>

#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

ImageModel::ImageModel(bool isNew) : ItemRoot(isNew), _fileItem(std::make_shared<FileItem>()) {}

std::string ImageModel::levelOfDetailName(const std::string& fileName) {
    std::string lower = fileName;
    // Only the search copy is lowered, and only A to Z, whatever the locale: "Photo_LOD2.jpg" is
    // found to hold "_lod" and goes back with its capitals.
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
    _image.readAttributes(element);
}

pugi::xml_node ImageModel::dataXML(pugi::xml_node) const {
    return {};
}

}  // namespace tarsel
