/*
 * Runs a load as a chain of asynchronous steps, where the callback of one step starts the next:
 * index, articles, images. The model and the two callbacks are kept as members between steps, so a
 * second load started meanwhile would replace them under the first. The model is filled on the
 * way, first with the index, then with one page per article found.
 */
#include "viewer/service/MagazinePageService.h"

#include <any>
#include <string>
#include <vector>

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/utils/FileUtil.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "viewer/model/PageModel.h"

namespace tarsel {

// onArticlesLoaded looks the document up under this same base name, so the two must change
// together.
std::string MagazinePageService::articleFileName(const std::string& articleXmlName) {
    return FileUtil::getNameFromFileName(articleXmlName) + ".json";
}

void MagazinePageService::load(const std::shared_ptr<PageContainerModel>& model, Callback onCompleted,
                               Callback onFailed) {
    _model = model;
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);
    // Without a model the failure callback runs before load returns; the other paths need the
    // service to be owned by a shared_ptr, for shared_from_this.
    if (!_model) {
        invokeIf(_onFailed);
        return;
    }
    if (_model->isLoaded) {
        loadArticles();
        return;
    }
    const std::string base = PageContainerModel::indexBaseName(_model->fileItem->fileName);
    auto self = shared_from_this();
    ContentAssetsManager::getInstance().loadXMLFromUserFiles(
        base + ".json", {}, {},
        weakLambda(self, [](MagazinePageService& s, const XmlDocPtr&) { s.onIndexLoaded(); }),
        weakCallback(self, &MagazinePageService::onIndexFailed));
}

void MagazinePageService::onIndexLoaded() {
    // Under the name it was asked for, not the document's own id.
    const std::string base = PageContainerModel::indexBaseName(_model->fileItem->fileName);
    if (auto doc = ContentAssetsManager::getInstance().getXML(base))
        _model->setDataXML(doc->document_element());
    loadArticles();
}

void MagazinePageService::onIndexFailed() {
    trace("MagazinePageService - onModelLoadFailed, itemId: " + _model->itemId);
    invokeIf(_onFailed);
}

void MagazinePageService::loadArticles() {
    auto names = std::make_shared<std::vector<std::string>>();
    for (const auto& name : _model->getArticleXMLList())
        names->push_back(articleFileName(name));
    // The manager takes them from the end of the list: the last article is requested first.
    ContentAssetsManager::getInstance().loadXMLListFromUserFiles(
        names, {}, {},
        weakLambda(shared_from_this(), [](MagazinePageService& s, const std::any&) { s.onArticlesLoaded(); }),
        {});
}

// Reads the names from the model again, so the order of the downloads has no effect on the page
// numbers.
void MagazinePageService::onArticlesLoaded() {
    auto& assets = ContentAssetsManager::getInstance();
    IPageModel::FileItems images;
    const auto names = _model->getArticleXMLList();
    for (size_t i = 0; i < names.size(); ++i) {
        auto doc = assets.getXML(FileUtil::getNameFromFileName(names[i]));
        if (!doc) continue;
        auto page = std::make_shared<PageModel>(true);
        page->setDataXML(doc->document_element());
        // Numbered by index position, from 1: if the second of three articles is missing, the
        // pages are 1 and 3.
        page->pageId = static_cast<int32_t>(i + 1);
        _model->addPage(std::to_string(i + 1), page);
        // Needs the data set above; the items of all found articles gather in one list for a
        // single request.
        page->getFileItems(images);
    }
    assets.loadFileItemList(
        images, {}, {},
        weakLambda(shared_from_this(), [](MagazinePageService& s, const std::any&) { s.onImagesLoaded(); }),
        [] { trace("MagazinePageService onFailedInternal."); }, ContentAssetsManager::PRIORITY_LOW);
}

// The only place that reports success, so the caller hears of it after the pages are in the model.
void MagazinePageService::onImagesLoaded() {
    invokeIf(_onCompleted);
}

}  // namespace tarsel
