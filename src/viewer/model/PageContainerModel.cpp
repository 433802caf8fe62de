/*
 * Turns a content index document into two parallel lists, ids and thumbnail entries, and keeps
 * article models in a third list by key. setDataXML fills the first two together, so a position
 * means the same item in both, with the root itself first when it is a PAGE. Article models come
 * in separately through addPage, and reading an index again leaves them in place; removePage and
 * cleanUp take them out.
 */
#include "viewer/model/PageContainerModel.h"

#include <algorithm>
#include <any>

#include "base/item/ItemXml.h"
#include "base/utils/FileUtil.h"
#include "base/utils/ValueConvert.h"
#include "shell/storage/AppMobileStorageManager.h"
#include "viewer/model/PageConstants.h"

namespace tarsel {

std::shared_ptr<PageModel> PageContainerModel::PageIterator::next() {
    // The cursor points at the model's own list and holds a position in it. The model must
    // therefore outlive the cursor, and removing an already visited page during a walk makes it
    // pass over one.
    if (!hasNext()) return nullptr;
    return (*_pages)[_next++].second;
}

PageContainerModel::PageContainerModel()
    : fileItem(std::make_shared<FileItem>()), _entries(std::make_shared<ListCollection>()) {}

void PageContainerModel::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    clearChildren();
    clearProperties();
    _ids.clear();
    isLoaded = true;
    ItemRoot::setDataXML(element);
    itemId = element.attribute("itemID").value();

    std::vector<std::any> entries;
    if (ItemXml::is(element, "PAGE")) {
        // The root page is its own first entry, but the entry keeps a fresh id of its own.
        _ids.emplace_back(element.attribute("itemID").value());
        auto entry = std::make_shared<PageThumbnailModel>();
        entry->title = element.attribute("title").value();
        entry->fileItem->fileName = element.attribute("thumbnail").value();
        entries.emplace_back(std::move(entry));
    }
    for (const auto& child : element.children()) {
        const bool isArticle = ItemXml::is(child, "ARTICLE");
        const bool isPage = ItemXml::is(child, "PAGE");
        const bool isContent = ItemXml::is(child, "CONTENT");
        // Other children add neither an id nor an entry, which keeps both lists equal in length
        // and order.
        if (!isArticle && !isPage && !isContent) continue;
        const std::string id = child.attribute("itemID").value();
        _ids.push_back(id);
        auto entry = std::make_shared<PageThumbnailModel>();
        entry->setDataXML(child);
        entry->itemId = id;
        entry->title = child.attribute("title").value();
        entry->fileItem->fileName = child.attribute("thumbnail").value();
        if (!isArticle) {
            entry->pageType = toInt(child.attribute("pageType").value());
            // An article page without a thumbnail gets a name made from its id: id "12" gives
            // "12_page.jpg". ARTICLE children do not reach this step, so their file name can stay
            // empty.
            if (entry->pageType == PageConstants::PAGETYPE_ARTICLE && entry->fileItem->fileName.empty())
                entry->fileItem->fileName = id + "_page.jpg";
        }
        entry->isContentRoot = isContent;
        entries.emplace_back(std::move(entry));
    }
    _entries->setItems(std::move(entries));
}

std::shared_ptr<PageThumbnailModel> PageContainerModel::entryAt(int index) const {
    // The items are held as std::any, so the type asked for must be exactly the shared pointer
    // type that setDataXML stored.
    const auto* entry = _entries->itemAs<std::shared_ptr<PageThumbnailModel>>(index);
    return entry ? *entry : nullptr;
}

std::vector<std::string> PageContainerModel::getArticleXMLList() const {
    std::vector<std::string> list;
    list.reserve(_ids.size());
    // Ids of PAGE and CONTENT entries are in the list too, not just those of articles.
    for (const auto& id : _ids)
        list.push_back(id + ".XML");
    return list;
}

std::string PageContainerModel::indexBaseName(const std::string& fileName) {
    // Storage keeps user files under lower-cased names; the document is registered under the same.
    return AppMobileStorageManager::lowerCaseName(FileUtil::getNameFromFileName(fileName));
}

void PageContainerModel::addPage(const std::string& key, std::shared_ptr<PageModel> page) {
    // A null model is stored like any other: existPage then says true while getPage gives nullptr.
    auto it = std::find_if(_pages.begin(), _pages.end(), [&](const auto& p) { return p.first == key; });
    if (it != _pages.end())
        it->second = std::move(page);
    else
        _pages.emplace_back(key, std::move(page));
}

void PageContainerModel::removePage(const std::string& key) {
    _pages.erase(std::remove_if(_pages.begin(), _pages.end(), [&](const auto& p) { return p.first == key; }),
                 _pages.end());
}

bool PageContainerModel::existPage(const std::string& key) const {
    return std::any_of(_pages.begin(), _pages.end(), [&](const auto& p) { return p.first == key; });
}

std::shared_ptr<PageModel> PageContainerModel::getPage(const std::string& key) const {
    for (const auto& p : _pages)
        if (p.first == key) return p.second;
    return nullptr;
}

void PageContainerModel::cleanUp() {
    // The collection is emptied, not replaced, so lists bound to it keep a valid object.
    _entries->removeAll();
    _ids.clear();
    _pages.clear();
    ItemRoot::cleanUp();
}

}  // namespace tarsel
