// The "VIDEO" record of a template placeholder: the thumbnail file (name as written) and the video's
// reference id, title and address.
#pragma once

#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "layout/model/PHDataBase.h"

namespace tarsel {

class PHDataVideo : public PHDataBase {
  public:
    PHDataVideo() : fileItem(std::make_shared<FileItem>()) {}

    // "thumbFileName", "videoRefId", "title" and "url", always read.
    void setDataXML(const pugi::xml_node& element) override;

    // The thumbnail; never null, the default path type.
    std::shared_ptr<FileItem> fileItem;
    std::string videoRefId;
    std::string title;
    std::string url;
};

}  // namespace tarsel
