// One entry of a content index: what a list row, a list tile or an article-selector thumbnail shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "base/item/ItemRoot.h"

namespace tarsel {

class PageThumbnailModel : public ItemRoot {
  public:
    PageThumbnailModel();

    // Reads the element's direct "PROPERTY" children into the properties; the container sets the rest.
    void setDataXML(const pugi::xml_node& element) override;

    std::string title;
    int32_t pageType = 0;
    // The thumbnail; never null.
    std::shared_ptr<FileItem> fileItem;
    bool isContentRoot = false;
};

}  // namespace tarsel
