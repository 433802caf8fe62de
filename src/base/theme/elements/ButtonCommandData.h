// A command button kept as an item: its element values carry the command in properties, and an optional
// file item holds its image. Element "BUTTONCOMMANDDATA" (its own attributes are ignored).
#pragma once

#include <memory>

#include "base/theme/elements/ElementData.h"

namespace tarsel {

class ButtonCommandData : public ElementData {
  public:
    static constexpr const char* PROPERTY_KEY_COMMANDTYPE = "commandType";
    static constexpr const char* PROPERTY_KEY_COMMANDVALUE = "commandValue";
    static constexpr const char* PROPERTY_KEY_VISIBLE = "visible";

    // A new GUID either way; `isNew` adds the default properties (open a web page, no address, visible).
    explicit ButtonCommandData(bool isNew);

    // A theme file: path type 22, the layer texture named after the file, folder "Themes/".
    void setImage(const std::string& fileName);
    const std::shared_ptr<FileItem>& fileItem() const { return _fileItem; }
    // A new list holding the file item when there is one, whatever its name.
    FileItems fileItemList() const;

    pugi::xml_node dataXML(pugi::xml_node parent) const override { return getDataXML(false, parent); }
    pugi::xml_node getDataXML(bool isRequestingTemplate, pugi::xml_node parent) const;
    void setDataXML(const pugi::xml_node& element) override;

  protected:
    pugi::xml_node getInternalData(pugi::xml_node data, bool isRequestingTemplate = false) const;

  private:
    std::shared_ptr<FileItem> _fileItem;
};

}  // namespace tarsel
