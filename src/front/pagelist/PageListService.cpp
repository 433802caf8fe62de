/*
 * Asks the assets manager for the list's JSON under the base name taken from the model's file
 * name, then passes the root element to the model before onCompleted runs. A failed load traces
 * and calls onFailed.
 */
#include "front/pagelist/PageListService.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "front/pagelist/ListPaths.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

void PageListService::load(const std::shared_ptr<PageListModel>& model, Callback onCompleted,
                           Callback onFailed) {
    const std::string base = ListPaths::indexBaseName(model->fileItem->fileName);
    ContentAssetsManager::getInstance().loadXMLFromUserFiles(
        base + ".json", {}, {},
        weakLambda(model,
                   [base, onCompleted](PageListModel& list, const XmlDocPtr&) {
                       // onCompleted runs even when no document is found; the model then keeps its
                       // data.
                       if (auto doc = ContentAssetsManager::getInstance().getXML(base))
                           list.setDataXML(doc->document_element());
                       invokeIf(onCompleted);
                   }),
        [onFailed] {
            trace("onListLoadFailed.");
            invokeIf(onFailed);
        });
}

}  // namespace tarsel
