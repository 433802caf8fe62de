// A bar button: a command code (101 marks the back button) and its icon. Element "BUTTONDATA".
#pragma once

#include <memory>

#include "base/theme/elements/IconData.h"

namespace tarsel {

class ButtonData : public ElementData {
  public:
    ButtonData();

    // The icon's file items.
    FileItems fileItemList() const { return _iconData->fileItemList(); }
    // Always present; a null icon is not taken.
    IconData& iconData() { return *_iconData; }
    const IconData& iconData() const { return *_iconData; }
    void setIconData(std::shared_ptr<IconData> data);
    int32_t command() const { return _command; }
    void setCommand(int32_t value) { _command = value; }

    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    void setDataXML(const pugi::xml_node& element) override;
    bool testCaseCompare(const ElementData& element) const override;

  protected:
    pugi::xml_node getInternalData(pugi::xml_node data) const;
    void addPartTextureNames(TextureNames& list, bool all) override;

  private:
    int32_t _command = -1;
    std::shared_ptr<IconData> _iconData;
};

}  // namespace tarsel
