/*
 * Starts with a default file item, and turns each direct PROPERTY child into a property item; an
 * attribute that is absent reads as empty text.
 */
#include "viewer/model/PageThumbnailModel.h"

#include "base/utils/ValueConvert.h"

namespace tarsel {

PageThumbnailModel::PageThumbnailModel() : fileItem(std::make_shared<FileItem>()) {}

void PageThumbnailModel::setDataXML(const pugi::xml_node& element) {
    for (const auto& p : element.children("PROPERTY")) {
        addProperty(std::make_shared<PropertyItem>(p.attribute("name").value(), p.attribute("value").value(),
                                                   toInt(p.attribute("type").value()), true));
    }
}

}  // namespace tarsel
