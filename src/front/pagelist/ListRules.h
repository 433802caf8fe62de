// The decisions of the list screens that depend only on a list's data: which layout and renderer a list
// gets, what opening an entry does, which marketing properties travel into an opened magazine, and the
// text of the "no magazines" dialog.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/model/PageContainerModel.h"

namespace tarsel {

class ListRules {
  public:
    ListRules() = delete;

    enum class ListKind { Rows, Tiles, PagedTiles, KitDefault };
    enum class OpenKind { SubList, Viewer, Nothing };

    // "menutype": absent or "" gives 1, text that is no number 0, and 9 is read as 12.
    static int32_t menuType(const PageContainerModel& list);
    static ListKind listKind(int32_t menuType);
    static OpenKind openKind(int32_t pageType);

    // Copies "marketingwebsite" and "marketingfacebook" when not "" (type 0) and "marketingnewsletter" only
    // when exactly "true" (type 1). True when the newsletter was copied.
    static bool copyMarketingProperties(const PageContainerModel& from, PageContainerModel& to);

    // The message of the dialog shown when the list could not be loaded.
    static std::string noMagazinesMessage(const std::string& siteAddress);
    // The public site as the message names it: the address without its scheme or trailing "/".
    static std::string siteAddressOf(const std::string& siteUrl);
};

}  // namespace tarsel
