/*
 * Maps a list's properties and an entry's page type to the choices that screens and controllers
 * act on, and words the failure dialog. The functions keep no state. A screen feeds the result of
 * menuType into listKind, while a controller switches on openKind and, for a viewer, copies the
 * marketing properties before the magazine is opened.
 */
#include "front/pagelist/ListRules.h"

#include <memory>

#include "base/item/PropertyItem.h"
#include "base/utils/ValueConvert.h"
#include "viewer/model/PageConstants.h"

namespace tarsel {

int32_t ListRules::menuType(const PageContainerModel& list) {
    // An empty value stands for no choice, like an absent one.
    const std::string& value = list.getPropertyValue("menutype");
    if (!list.existProperty("menutype") || value.empty()) return 1;
    // Folding 9 into 12 gives both values one meaning for callers; listKind still accepts a bare 9
    // from a caller that skips this step.
    const int32_t type = toInt(value);
    return type == 9 ? 12 : type;
}

ListRules::ListKind ListRules::listKind(int32_t menuType) {
    switch (menuType) {
        case 1:
            return ListKind::Rows;
        case 9:
        case 12:
            return ListKind::Tiles;
        case 2:
            return ListKind::PagedTiles;
        default:
            // Also reached for 0, so a menutype that is no number ends in the kit's own layout,
            // while an absent one ends in rows.
            return ListKind::KitDefault;
    }
}

ListRules::OpenKind ListRules::openKind(int32_t pageType) {
    switch (pageType) {
        case PageConstants::PAGETYPE_LIST:
        case PageConstants::PAGETYPE_PROGRAM_LIST:
        case PageConstants::PAGETYPE_SPEAKER_LIST:
            return OpenKind::SubList;
        case PageConstants::PAGETYPE_NORMAL:
        case PageConstants::PAGETYPE_MAGAZINE:
        case PageConstants::PAGETYPE_ARTICLE:
        case PageConstants::PAGETYPE_PROGRAM:
        case PageConstants::PAGETYPE_SPEAKER:
            return OpenKind::Viewer;
        default:
            return OpenKind::Nothing;
    }
}

bool ListRules::copyMarketingProperties(const PageContainerModel& from, PageContainerModel& to) {
    for (const char* key :
         {PageContainerModel::PROPERTY_MARKERING_WEBSITE, PageContainerModel::PROPERTY_MARKERING_FACEBOOK}) {
        const std::string& value = from.getPropertyValue(key);
        if (!value.empty())
            to.addProperty(std::make_shared<PropertyItem>(key, value, PropertyItem::PROPERTY_TYPE_STRING));
    }
    if (from.getPropertyValue(PageContainerModel::PROPERTY_MARKERING_NEWSLETTER) != "true") return false;
    to.addProperty(std::make_shared<PropertyItem>(PageContainerModel::PROPERTY_MARKERING_NEWSLETTER, "true",
                                                  PropertyItem::PROPERTY_TYPE_BOOLEAN));
    return true;
}

std::string ListRules::noMagazinesMessage(const std::string& siteAddress) {
    return "You do not have any magazines available.        Create your magazine on " + siteAddress +
           " it is really easy.";
}

std::string ListRules::siteAddressOf(const std::string& siteUrl) {
    std::string address = siteUrl;
    const size_t scheme = address.find("://");
    if (scheme != std::string::npos) address.erase(0, scheme + 3);
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

}  // namespace tarsel
