#include "front/pagelist/ContentListService.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/userrights/UserRightsManager.h"
#include "front/pagelist/ListPaths.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

void ContentListService::load(const std::shared_ptr<PageListModel>& model, Callback onCompleted,
                              Callback onFailed) {
    const auto company = ListPaths::idSegment(UserRightsManager::getInstance().userProperties().companyGuid);
    if (!company) {
        trace("onListLoadFailed.");
        invokeIf(onFailed);
        return;
    }
    std::weak_ptr<PageListModel> weakModel = model;
    ContentAssetsManager::getInstance().loadXMLFromURL(
        _serverUrl + "Files/" + *company + "/", "contentlist.xml", {}, {},
        [weakModel, onCompleted](const XmlDocPtr&) {
            auto model = weakModel.lock();
            if (!model) return;
            model->isContentRoot = true;
            if (auto doc = ContentAssetsManager::getInstance().getXML("contentlist"))
                model->setDataXML(doc->document_element());
            invokeIf(onCompleted);
        },
        [onFailed] {
            trace("onListLoadFailed.");
            invokeIf(onFailed);
        });
}

}  // namespace tarsel
