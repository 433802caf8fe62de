/*
 * Builds the tree of a template group from its XML element. One recursive pass reads the group's
 * own attributes, then creates a placeholder, nested group or subset for each child it recognises,
 * carrying the depth along to limit nesting. The subsets are sorted last, once all are in the
 * list.
 */
#include "layout/model/LayoutGroupModel.h"

#include <algorithm>

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutSubsetComparator.h"
#include "layout/model/LayoutXml.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {

// Shared bounds check of the three getters; an index outside the list gives null instead of
// undefined behaviour.
template <class T>
std::shared_ptr<T> at(const std::vector<std::shared_ptr<T>>& list, int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(idx)];
}

}  // namespace

// Keeps the percentage beside the pixel width worked out from it. Writing the public width
// directly does not update the percentage.
void LayoutGroupModel::setPercentWidth(double n) {
    _percentWidth = n;
    width = LayoutHelper::percentWidthToPixels(n);
}

void LayoutGroupModel::setPercentHeight(double n) {
    _percentHeight = n;
    height = LayoutHelper::percentHeightToPixels(n);
}

std::shared_ptr<LayoutPlaceholder> LayoutGroupModel::getLayout(int32_t idx) const {
    return at(_layouts, idx);
}

std::shared_ptr<LayoutSubset> LayoutGroupModel::getLayoutSubset(int32_t idx) const {
    return at(_subsets, idx);
}

std::shared_ptr<LayoutGroupModel> LayoutGroupModel::getGroup(int32_t idx) const {
    return at(_groups, idx);
}

void LayoutGroupModel::setDataXML(const pugi::xml_node& element) {
    read(element, 0);
}

// Attributes that are absent or empty keep their values, but the type is overwritten on each read.
// Children are appended, so reading into the same object again adds to the lists.
void LayoutGroupModel::read(const pugi::xml_node& element, int32_t depth) {
    if (!element) return;
    using X = LayoutXml;
    // Must come before the gap, whose conversion depends on the type; a static group takes the
    // height conversion, like a vertical one.
    _layoutType = toInt(X::always(element, "type"));
    if (const char* v = X::nonEmpty(element, "paddingTop"))
        paddingTop = LayoutHelper::convertPercentHeightToPixels(v);
    if (const char* v = X::nonEmpty(element, "paddingBottom"))
        paddingBottom = LayoutHelper::convertPercentHeightToPixels(v);
    if (const char* v = X::nonEmpty(element, "paddingLeft"))
        paddingLeft = LayoutHelper::convertPercentWidthToPixels(v);
    if (const char* v = X::nonEmpty(element, "paddingRight"))
        paddingRight = LayoutHelper::convertPercentWidthToPixels(v);
    if (const char* v = X::nonEmpty(element, "horizontalAlign")) horizontalAlign = v;
    if (const char* v = X::nonEmpty(element, "verticalAlign")) verticalAlign = v;
    if (const char* v = X::nonEmpty(element, "gap")) {
        // The gap runs along the group's direction.
        gap = _layoutType == LayoutConstants::LAYOUT_TYPE_HORIZONTAL
                  ? LayoutHelper::convertPercentWidthToPixels(v)
                  : LayoutHelper::convertPercentHeightToPixels(v);
    }
    if (const char* v = X::nonEmpty(element, "width")) {
        // "50%" goes through the setter, which also records 50; a plain "300" sets only the pixels
        // and leaves the percentage as it was.
        if (const auto n = LayoutHelper::readPercent(v)) {
            setPercentWidth(*n);
        } else {
            width = toInt(v);
        }
    }
    if (const char* v = X::nonEmpty(element, "height")) {
        if (const auto n = LayoutHelper::readPercent(v)) {
            setPercentHeight(*n);
        } else {
            height = toInt(v);
        }
    }

    ItemXml::forEachChild(element, [this, depth](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element) return;
        if (name == "PH") {
            auto ph = std::make_shared<LayoutPlaceholder>();
            ph->setDataXML(child);
            _layouts.push_back(std::move(ph));
        } else if (name == "GR") {
            // The element given to setDataXML has depth 0, so groups down to depth 64 are read and
            // one at 65 is dropped with all it contains. Its siblings are still read, as the
            // return leaves only this child's callback.
            if (depth + 1 > MAX_NESTING) {
                trace("LayoutGroupModel - group nested too deep, skipped.");
                return;
            }
            auto group = std::make_shared<LayoutGroupModel>();
            // Calls read rather than setDataXML, which would restart the depth at 0 and defeat the
            // limit.
            group->read(child, depth + 1);
            _groups.push_back(std::move(group));
        } else if (name == "LS") {
            auto subset = std::make_shared<LayoutSubset>();
            subset->setDataXML(child);
            _subsets.push_back(std::move(subset));
        }
    });
    // Stable, so subsets at the same x keep document order.
    const LayoutSubsetComparator order;
    // Indexes passed to getLayoutSubset therefore follow x: subsets written at x 400, 0 and 400
    // come out as the second, the first, then the third. The pointers can be dereferenced because
    // the loop above adds only newly made subsets.
    std::stable_sort(_subsets.begin(), _subsets.end(),
                     [&order](const auto& a, const auto& b) { return order.compare(*a, *b) < 0; });
}

}  // namespace tarsel
