#include "front/pagelist/PageListService.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "front/pagelist/ListPaths.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

void PageListService::load(const std::shared_ptr<PageListModel>& model, Callback onCompleted,
                           Callback onFailed) {
    const std::string base = ListPaths::indexBaseName(model->fileItem->fileName);
    std::weak_ptr<PageListModel> weakModel = model;
    ContentAssetsManager::getInstance().loadXMLFromUserFiles(
        base + ".json", {}, {},
        [weakModel, base, onCompleted](const XmlDocPtr&) {
            auto model = weakModel.lock();
            if (!model) return;
            if (auto doc = ContentAssetsManager::getInstance().getXML(base))
                model->setDataXML(doc->document_element());
            invokeIf(onCompleted);
        },
        [onFailed] {
            trace("onListLoadFailed.");
            invokeIf(onFailed);
        });
}

}  // namespace tarsel
