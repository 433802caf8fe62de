/*
 * Builds a page template from its element: id and type first, then the children as they are
 * visited. Each group parses its own element and is appended, so groups added earlier stay in
 * front, whereas an info box replaces the one before it.
 */
#include "layout/model/PageTemplate.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutXml.h"
#include "layout/model/PHDataInfoBox.h"

namespace tarsel {

void PageTemplate::addGroup(std::shared_ptr<LayoutGroupModel> group) {
    // Null groups are dropped, so a null from getGroup can only mean an index out of range.
    if (group) _groups.push_back(std::move(group));
}

std::shared_ptr<LayoutGroupModel> PageTemplate::getGroup(int32_t idx) const {
    if (idx < 0 || idx >= numGroups()) return nullptr;
    return _groups[static_cast<size_t>(idx)];
}

void PageTemplate::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    itemId = LayoutXml::always(element, "itemID");
    _pageType = toInt(LayoutXml::always(element, "type"));
    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element) return;
        if (name == "GR") {
            auto group = std::make_shared<LayoutGroupModel>();
            group->setDataXML(child);
            _groups.push_back(std::move(group));
        } else if (name == "INFOBOX") {
            auto record = std::make_shared<PHDataInfoBox>();
            record->setDataXML(child);
            // The placeholder is just a carrier here: its own setDataXML is not called, so box,
            // type and styling keep their defaults.
            infoBox = std::make_shared<LayoutPlaceholder>();
            infoBox->data = std::move(record);
        }
    });
}

}  // namespace tarsel
