// The theme file setters of the records (setImage, setIcon, setStyle) share one rule: the record's file
// item points into the theme folder and the layer texture is named after the file.
#pragma once

#include <memory>
#include <string>

#include "base/item/FileItem.h"

namespace tarsel {

class ElementData;

class ThemeFile {
  public:
    ThemeFile() = delete;

    static constexpr const char* SUB_PATH = "Themes/";

    // Makes `item` when there is none; path type 22 and the name; `layerTextureName` the base name of
    // the file (through the record's setter); `subPath` "Themes/".
    static void apply(ElementData& record, std::shared_ptr<FileItem>& item, const std::string& fileName);
};

}  // namespace tarsel
