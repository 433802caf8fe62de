// A screen background: a colour text, whether it applies, and an image file. Element "BACKGROUNDITEM".
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "base/item/FileItem.h"

namespace tarsel {

class BackgroundItem {
  public:
    static constexpr const char* DEFAULT_BACKGROUNDCOLOR = "0xFFFFFF";

    bool useCustomBackgroundColor() const { return _useCustomBackgroundColor; }
    // Turning it off also resets the colour to the default.
    void setUseCustomBackgroundColor(bool use);

    // backgroundColor, useCustomBackgroundColor and the file item (not as a template).
    pugi::xml_node dataXML(pugi::xml_node parent) const;
    // Attributes in document order (the flag through its setter), then the "FILEITEM" children, which so
    // win over a "backgroundImage" attribute.
    void setDataXML(const pugi::xml_node& element);
    // Equal flags and colour texts and the very same file item object.
    bool testCaseCompare(const BackgroundItem& item) const;

    std::string backgroundColor = DEFAULT_BACKGROUNDCOLOR;
    std::shared_ptr<FileItem> fileItem = std::make_shared<FileItem>();

  private:
    bool _useCustomBackgroundColor = false;
};

}  // namespace tarsel
