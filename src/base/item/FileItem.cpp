#include "base/item/FileItem.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node FileItem::getDataXML(bool isRequestingTemplate, pugi::xml_node parent) const {
    auto e = parent.append_child("FILEITEM");
    ItemXml::add(e, "itemId", itemId);
    if (useType != 0) ItemXml::add(e, "useType", intToString(useType));
    ItemXml::add(e, "fileName", fileName);
    const bool keep =
        !isRequestingTemplate || pathType == FILE_PATH_TYPE_THEME || pathType == FILE_PATH_TYPE_BACKGROUND;
    ItemXml::add(e, "pathType", intToString(keep ? pathType : FILE_PATH_TYPE_TEMPLATE));
    return e;
}

void FileItem::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "itemId")) {
            itemId = a.value();
        } else if (ItemXml::is(a, "fileName")) {
            fileName = a.value();
        } else if (ItemXml::is(a, "pathType")) {
            pathType = toInt(a.value());
        } else if (ItemXml::is(a, "useType")) {
            useType = toInt(a.value());
        }
    }
    validateData();
}

std::shared_ptr<FileItem> FileItem::clone(const FileItem& item) {
    auto copy = std::make_shared<FileItem>(true);
    copy->init(item);
    return copy;
}

void FileItem::init(const FileItem& item) {
    useType = item.useType;
    pathType = item.pathType;
    fileName = item.fileName;
}

bool FileItem::testCaseCompare(const FileItem& item) const {
    return itemId == item.itemId && fileName == item.fileName && pathType == item.pathType &&
           useType == item.useType;
}

}  // namespace tarsel
