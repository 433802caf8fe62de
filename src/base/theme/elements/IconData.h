// An icon: alignment, colours, paddings, an optional plate behind it and an optional theme file.
// Element "ICONDATA"; the right-hand icon and the image of a list row write the same content under
// their own names.
#pragma once

#include <memory>
#include <string>

#include "base/theme/elements/IconBackgroundData.h"

namespace tarsel {

class IconData : public ElementData {
  public:
    IconData();

    std::string horizontalAlign;
    std::string verticalAlign;
    uint32_t color = 0xFFFFFF;
    uint32_t selectedColor = 0xFFFFFF;
    int32_t paddingLeftX = 20;
    int32_t paddingRightX = 20;
    int32_t paddingY = 0;

    bool useBackground() const { return _useBackground; }
    void setUseBackground(bool value) { _useBackground = value; }
    // Always present; a null plate is not taken.
    IconBackgroundData& backgroundData() { return *_backgroundData; }
    const IconBackgroundData& backgroundData() const { return *_backgroundData; }
    void setBackgroundData(std::shared_ptr<IconBackgroundData> data);

    // A theme file: path type 22, the layer texture named after the file, folder "Themes/".
    void setIcon(const std::string& fileName);
    const std::shared_ptr<FileItem>& fileItem() const { return _fileItem; }
    // A new list: the file item when it names a file.
    FileItems fileItemList() const;

    // Reads "paddingX" too, which sets both horizontal paddings where it stands. The plate is read
    // whatever useBackground says.
    void setDataXML(const pugi::xml_node& element) override;
    // The plate is written only with useBackground.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    bool testCaseCompare(const ElementData& element) const override;

  protected:
    pugi::xml_node getInternalData(pugi::xml_node data) const;
    // The plate's name (with useBackground), then the icon's own name a second time.
    void addPartTextureNames(TextureNames& list, bool all) override;

  private:
    std::shared_ptr<FileItem> _fileItem;
    bool _useBackground = false;
    std::shared_ptr<IconBackgroundData> _backgroundData;
};

}  // namespace tarsel
