/*
 * Fetches the signed-in company's content list and fills the given model with its root element.
 * The company id is checked before a path is built from it, and a refused id ends in onFailed
 * without a request. Otherwise the callbacks wait for the asset manager's load.
 */
#include "front/pagelist/ContentListService.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/userrights/UserRightsManager.h"
#include "front/pagelist/ListPaths.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

void ContentListService::load(const std::shared_ptr<PageListModel>& model, Callback onCompleted,
                              Callback onFailed) {
    // Empty when the id cannot serve as a path segment.
    const auto company = ListPaths::idSegment(UserRightsManager::getInstance().userProperties().companyGuid);
    if (!company) {
        trace("onListLoadFailed.");
        invokeIf(onFailed);
        return;
    }
    ContentAssetsManager::getInstance().loadXMLFromURL(
        _serverUrl + "Files/" + *company + "/", "contentlist.xml", {}, {},
        weakLambda(model,
                   [onCompleted](PageListModel& list, const XmlDocPtr&) {
                       // Marked as the content root before the data is set, so the flag already
                       // holds when setDataXML runs.
                       list.isContentRoot = true;
                       if (auto doc = ContentAssetsManager::getInstance().getXML("contentlist"))
                           list.setDataXML(doc->document_element());
                       invokeIf(onCompleted);
                   }),
        [onFailed] {
            trace("onListLoadFailed.");
            invokeIf(onFailed);
        });
}

}  // namespace tarsel
