// The image of a list row: an icon under "IMAGEDATA".
#pragma once

#include "base/theme/elements/IconData.h"

namespace tarsel {

class ImageData : public IconData {
  public:
    ImageData();
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
};

}  // namespace tarsel
