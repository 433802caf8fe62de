/*
 * Points the asset manager at one magazine's folder, loads its master page and hands that to the
 * theme. The folder must be set before the load, which reads from the user files. On mobile the
 * master page already held is applied at once, with no folder change or request. The folder,
 * content id and theme are shared state, so callers use isPreparing to keep loads from
 * overlapping; load itself does not check it.
 */
#include "front/pagelist/ContentService.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/theme/MasterPageDataManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagelist/ListPaths.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

// Shared by all instances and raised only for the asynchronous load, so the mobile branch and a
// refused folder leave it alone.
int ContentService::_preparing = 0;

// With content root "R/", company "c1" and content "m7" the result is "R/c1/m7/". A missing root
// or a refused id gives no folder at all rather than a partial path.
std::optional<std::string> ContentService::folderRootOf(const std::string& contentId) {
    auto& assets = ContentAssetsManager::getInstance();
    const auto contentRoot = assets.getServerUrlContentFiles();
    const auto company = ListPaths::idSegment(UserRightsManager::getInstance().userProperties().companyGuid);
    const auto content = ListPaths::idSegment(contentId);
    if (!contentRoot || !company || !content) return std::nullopt;
    return *contentRoot + *company + "/" + *content + "/";
}

// Leaves the theme as it is when no master page is held or the document contains none. The data is
// set before initTheme, which builds on it.
void ContentService::applyMasterPage() {
    auto doc = ContentAssetsManager::getInstance().getXML("masterpage");
    if (!doc) return;
    const auto page = MasterPageDataManager::masterPageOf(doc->document_element());
    if (!page) return;
    auto& masterPage = MasterPageDataManager::getInstance();
    masterPage.setDataXML(page);
    masterPage.initTheme();
}

void ContentService::load(const std::shared_ptr<PageThumbnailModel>& item, Callback onCompleted,
                          Callback onFailed) {
    auto& assets = ContentAssetsManager::getInstance();
    // Set before any check, so it names this item even when the load then fails.
    UserRightsManager::getInstance().userProperties().contentGuid = item->itemId;
    if (assets.isMobile()) {
        applyMasterPage();
        invokeIf(onCompleted);
        return;
    }
    const auto root = folderRootOf(item->itemId);
    if (!root) {
        trace("ContentService - no folder for content: " + item->itemId);
        invokeIf(onFailed);
        return;
    }
    // The published branch is never taken here: this app always previews.
    const std::string folder = StageReference::isPreviewMode()
                                   ? *root + assets.assetsSubPath()
                                   : *root + "/publish/" + (Platform::isTablet() ? "1/assets/" : "2/assets/");
    assets.setServerUrlUserFiles(folder);
    assets.setServerUrlUserFilesRoot(*root);
    // Raised before the request, so the count is right even if a callback runs during the call.
    ++_preparing;
    assets.loadXMLFromUserFiles(
        "masterpage.xml", {}, {},
        [onCompleted](const XmlDocPtr&) {
            // Lowered before the caller's callback, which therefore sees isPreparing() without
            // this load and can start the next one. The failure branch does the same.
            --_preparing;
            applyMasterPage();
            invokeIf(onCompleted);
        },
        [onFailed] {
            --_preparing;
            invokeIf(onFailed);
        });
}

}  // namespace tarsel
