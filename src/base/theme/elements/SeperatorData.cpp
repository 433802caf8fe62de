#include "base/theme/elements/SeperatorData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ColorUtil.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node SeperatorData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("LISTITEMRENDERERSEPERATORDATA");
    ItemXml::add(e, "color", ColorUtil::convertColorToString(color));
    ItemXml::add(e, "height", intToString(height));
    ItemXml::add(e, "alpha", numberToString(alpha));
    return e;
}

void SeperatorData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "color")) {
            color = toColor(a.value());
        } else if (ItemXml::is(a, "height")) {
            height = toInt(a.value());
        } else if (ItemXml::is(a, "alpha")) {
            alpha = toNumber(a.value());
        }
    }
}

bool SeperatorData::testCaseCompare(const SeperatorData& element) const {
    return color == element.color && height == element.height && alpha == element.alpha;
}

void SeperatorData::init(const SeperatorData& element) {
    color = element.color;
    height = element.height;
    alpha = element.alpha;
}

}  // namespace tarsel
