// The "INFOBOX" record of a page template: the text of the page's info button and how its pop-up looks.
// Its colours are bare hexadecimal digits ("FF0000"), unlike a placeholder's numeric colours.
#pragma once

#include <cstdint>
#include <string>

#include "layout/model/LayoutConstants.h"
#include "layout/model/PHDataBase.h"

namespace tarsel {

class PHDataInfoBox : public PHDataBase {
  public:
    // "text" always; every other attribute only when present.
    void setDataXML(const pugi::xml_node& element) override;

    std::string title;
    std::string text;
    int32_t width = 0;
    int32_t height = 0;
    bool isFixedSize = false;
    int32_t popUpType = LayoutConstants::POPUP_TYPE_NORMAL;
    uint32_t backgroundColor = 0xFFFFFF;
    uint32_t fontColor = 0x444444;
    std::string align = LayoutConstants::HORIZONTAL_ALIGN_CENTER;
};

}  // namespace tarsel
