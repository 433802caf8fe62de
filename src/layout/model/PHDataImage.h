// The "IMAGE" record of a template placeholder. Its file is kept under the level-of-detail name of the
// device that read it: "_lod1" on a tablet, "_lod2" elsewhere.
#pragma once

#include <memory>

#include "base/item/FileItem.h"
#include "layout/model/ImageAttributes.h"
#include "layout/model/PHDataBase.h"

namespace tarsel {

class PHDataImage : public PHDataBase, public ImageAttributes {
  public:
    PHDataImage() : fileItem(std::make_shared<FileItem>()) {}

    // The file name, then the image's attributes; the device is asked at this moment.
    void setDataXML(const pugi::xml_node& element) override;

    // Never null; the default path type.
    std::shared_ptr<FileItem> fileItem;
};

}  // namespace tarsel
