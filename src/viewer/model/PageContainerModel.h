// The content index: one reader for the content list, every sub-list and a magazine's index. Entries are
// held in the list collection that kit lists bind to, the ids beside them in the same order; the
// root's properties are the list-level properties. A magazine also keeps its article models here, by
// page-number text in the order the loader added them.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/item/FileItem.h"
#include "base/item/ItemRoot.h"
#include "platform/ui/ListCollection.h"
#include "viewer/model/PageThumbnailModel.h"

namespace tarsel {

class PageModel;

class PageContainerModel : public ItemRoot {
  public:
    static constexpr const char* PROPERTY_MARKERING_WEBSITE = "marketingwebsite";
    static constexpr const char* PROPERTY_MARKERING_FACEBOOK = "marketingfacebook";
    static constexpr const char* PROPERTY_MARKERING_NEWSLETTER = "marketingnewsletter";

    using Pages = std::vector<std::pair<std::string, std::shared_ptr<PageModel>>>;

    // A cursor over the article models in the order they were added.
    class PageIterator {
      public:
        explicit PageIterator(const Pages& pages) : _pages(&pages) {}
        bool hasNext() const { return _next < _pages->size(); }
        // nullptr past the end.
        std::shared_ptr<PageModel> next();

      private:
        const Pages* _pages;
        size_t _next = 0;
    };

    PageContainerModel();

    // Reads a content index document; a null node changes nothing. The model is emptied first (entries,
    // ids, properties and child items), so reading again never doubles the list; bound lists see one reset.
    void setDataXML(const pugi::xml_node& element) override;

    bool isLoaded = false;
    // The index file; never null. Its creator names it after the item id + ".xml".
    std::shared_ptr<FileItem> fileItem;

    int NumItems() const { return _entries->length(); }
    // The entries themselves (items are std::shared_ptr<PageThumbnailModel>), for lists to bind to.
    const std::shared_ptr<ListCollection>& getThumbnailCollection() const { return _entries; }
    // nullptr out of range.
    std::shared_ptr<PageThumbnailModel> entryAt(int index) const;
    // The id list itself, in document order.
    const std::vector<std::string>& getItemIDs() const { return _ids; }
    // A new list: every id + ".XML".
    std::vector<std::string> getArticleXMLList() const;
    // The lower-cased base name of an index file name, under which its document is registered
    // ("Dir/Mixed.Case.xml" gives "mixed"); the file itself is that name + ".json".
    static std::string indexBaseName(const std::string& fileName);

    // A key that is there already keeps its place and takes the new model.
    void addPage(const std::string& key, std::shared_ptr<PageModel> page);
    void removePage(const std::string& key);
    bool existPage(const std::string& key) const;
    // nullptr when absent.
    std::shared_ptr<PageModel> getPage(const std::string& key) const;
    PageIterator getPageIterator() const { return PageIterator(_pages); }
    int numPages() const { return int(_pages.size()); }

    // Drops entries, ids and pages besides what the item root drops.
    void cleanUp() override;

  private:
    std::shared_ptr<ListCollection> _entries;
    std::vector<std::string> _ids;
    Pages _pages;
};

}  // namespace tarsel
