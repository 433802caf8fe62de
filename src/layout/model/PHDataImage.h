// The "IMAGE" record of a template placeholder. Its file is kept under the level-of-detail name of the
// device that read it: "_lod1" on a tablet, "_lod2" elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "layout/model/PHDataBase.h"

namespace tarsel {

class PHDataImage : public PHDataBase {
  public:
    PHDataImage() : fileItem(std::make_shared<FileItem>()) {}

    // Every attribute always read, but "fillRect" only when present; the device is asked at this moment.
    void setDataXML(const pugi::xml_node& element) override;

    // Exactly one of the three holds; 0 x 0 is square.
    bool isPortratFormat() const { return height > width; }
    bool isLandscapeFormat() const { return width > height; }
    bool isSquareFormat() const { return width == height; }

    // Never null; the default path type.
    std::shared_ptr<FileItem> fileItem;
    int32_t width = 0;
    int32_t height = 0;
    int32_t orientation = 0;
    std::string credits;
    std::string caption;
    std::string linkUrl;
    bool fillRect = true;
};

}  // namespace tarsel
