#include "layout/model/LayoutSubset.h"

#include <algorithm>

#include "base/item/ItemXml.h"
#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutPlaceholderComparator.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void LayoutSubset::setPercentPosX(double n) {
    posX = LayoutHelper::percentWidthToPixels(n);
}

void LayoutSubset::setPercentPosY(double n) {
    posY = LayoutHelper::percentHeightToPixels(n);
}

void LayoutSubset::setPercentWidth(double n) {
    width = LayoutHelper::percentWidthToPixels(n);
}

void LayoutSubset::setPercentHeight(double n) {
    height = LayoutHelper::percentHeightToPixels(n);
}

std::shared_ptr<LayoutPlaceholder> LayoutSubset::getLayout(int32_t idx) const {
    if (idx < 0 || idx >= numLayouts()) return nullptr;
    return _layouts[static_cast<size_t>(idx)];
}

void LayoutSubset::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    using X = LayoutXml;
    if (const char* v = X::nonEmpty(element, "x")) posX = LayoutHelper::convertPercentWidthToPixels(v);
    if (const char* v = X::nonEmpty(element, "y")) posY = LayoutHelper::convertPercentHeightToPixels(v);
    if (const char* v = X::nonEmpty(element, "width")) width = LayoutHelper::convertPercentWidthToPixels(v);
    if (const char* v = X::nonEmpty(element, "height"))
        height = LayoutHelper::convertPercentHeightToPixels(v);
    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element || name != "PH") return;
        auto ph = std::make_shared<LayoutPlaceholder>();
        ph->setDataXML(child);
        _layouts.push_back(std::move(ph));
    });
    // Stable, so placeholders equal in both keys keep document order.
    const LayoutPlaceholderComparator order;
    std::stable_sort(_layouts.begin(), _layouts.end(),
                     [&order](const auto& a, const auto& b) { return order.compare(*a, *b) < 0; });
}

}  // namespace tarsel
