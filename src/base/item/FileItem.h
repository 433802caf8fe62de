// One asset file and the path type that selects its server folder. Element "FILEITEM". The file name
// is data from documents: whoever maps it to a storage path or an address checks it there.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/ItemObject.h"

namespace tarsel {

class FileItem : public ItemObject {
  public:
    static constexpr int32_t FILE_PATH_TYPE_COMPANY = 10;
    static constexpr int32_t FILE_PATH_TYPE_DEPARTMENT = 11;
    static constexpr int32_t FILE_PATH_TYPE_APP = 12;
    static constexpr int32_t FILE_PATH_TYPE_BACKGROUND = 13;
    static constexpr int32_t FILE_PATH_TYPE_CONTENT = 20;
    static constexpr int32_t FILE_PATH_TYPE_TEMPLATE = 21;
    static constexpr int32_t FILE_PATH_TYPE_THEME = 22;
    static constexpr int32_t FILE_PATH_TYPE_MARKETPLACE = 50;

    explicit FileItem(bool isNew = true) : ItemObject(isNew) {}

    // "FILEITEM" with itemId, useType (when not 0), fileName and pathType; a template moves every file
    // but theme and background files to the template folder (21). The plain dataXML getter gives none.
    pugi::xml_node getDataXML(bool isRequestingTemplate, pugi::xml_node parent) const;
    // Attributes in document order, then an empty id becomes a fresh GUID (an absent one keeps the id).
    void setDataXML(const pugi::xml_node& element) override;

    // A new item with a fresh id and the values of `item`.
    static std::shared_ptr<FileItem> clone(const FileItem& item);
    // The values of `item`; the id stays.
    void init(const FileItem& item);
    bool testCaseCompare(const FileItem& item) const;

    std::string fileName;
    int32_t pathType = FILE_PATH_TYPE_APP;
};

}  // namespace tarsel
