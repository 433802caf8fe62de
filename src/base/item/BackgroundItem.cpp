#include "base/item/BackgroundItem.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

void BackgroundItem::setUseCustomBackgroundColor(bool use) {
    _useCustomBackgroundColor = use;
    if (!use) backgroundColor = DEFAULT_BACKGROUNDCOLOR;
}

pugi::xml_node BackgroundItem::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("BACKGROUNDITEM");
    ItemXml::add(e, "backgroundColor", backgroundColor);
    ItemXml::add(e, "useCustomBackgroundColor", booleanToString(_useCustomBackgroundColor));
    if (fileItem) fileItem->getDataXML(false, e);
    return e;
}

void BackgroundItem::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    if (!fileItem) fileItem = std::make_shared<FileItem>();
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "useCustomBackgroundColor")) {
            setUseCustomBackgroundColor(toBoolean(a.value()));
        } else if (ItemXml::is(a, "backgroundColor")) {
            backgroundColor = a.value();
        } else if (ItemXml::is(a, "backgroundImage")) {
            fileItem->fileName = a.value();
        }
    }
    for (const auto& f : element.children("FILEITEM"))
        fileItem->setDataXML(f);
}

bool BackgroundItem::testCaseCompare(const BackgroundItem& item) const {
    return _useCustomBackgroundColor == item._useCustomBackgroundColor &&
           backgroundColor == item.backgroundColor && fileItem == item.fileItem;
}

}  // namespace tarsel
