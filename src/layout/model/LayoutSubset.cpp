/*
 * Reads a subset's box and its placeholders, each of which parses its own element, then sorts the
 * whole list. Reading appends, so a second call keeps the placeholders already there and sorts old
 * and new together. An index taken before a read may therefore point to another placeholder
 * afterwards.
 */
#include "layout/model/LayoutSubset.h"

#include <algorithm>

#include "base/item/ItemXml.h"
#include "layout/model/LayoutPlaceholderComparator.h"

namespace tarsel {

std::shared_ptr<LayoutPlaceholder> LayoutSubset::getLayout(int32_t idx) const {
    if (idx < 0 || idx >= numLayouts()) return nullptr;
    return _layouts[static_cast<size_t>(idx)];
}

void LayoutSubset::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    readBox(element);
    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element || name != "PH") return;
        auto ph = std::make_shared<LayoutPlaceholder>();
        ph->setDataXML(child);
        _layouts.push_back(std::move(ph));
    });
    // Stable, so placeholders equal in both keys keep document order.
    const LayoutPlaceholderComparator order;
    // The "< 0" test is false for equal items, as the strict ordering required by the sort
    // demands.
    std::stable_sort(_layouts.begin(), _layouts.end(),
                     [&order](const auto& a, const auto& b) { return order.compare(*a, *b) < 0; });
}

}  // namespace tarsel
