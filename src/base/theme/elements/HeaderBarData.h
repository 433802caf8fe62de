// The header bar of a magazine theme: its element values, loose buttons, button groups, a standard
// button and a style file. Element "HEADERBARDATA". The control theme tints the main-menu header with
// its backgroundColor at its alpha.
#pragma once

#include <memory>
#include <vector>

#include "base/theme/elements/ButtonGroupData.h"
#include "base/theme/elements/ButtonStandardData.h"

namespace tarsel {

class HeaderBarData : public ElementData {
  public:
    using Buttons = std::vector<std::shared_ptr<ButtonData>>;
    using ButtonGroups = std::vector<std::shared_ptr<ButtonGroupData>>;

    // `name` is the id as decimal text; the colour goes through the setter, so the bar has the shared
    // layer texture from the start.
    HeaderBarData(int32_t id, uint32_t color);

    const std::shared_ptr<ButtonStandardData>& buttonStandard() const { return _buttonStandard; }
    void setButtonStandard(std::shared_ptr<ButtonStandardData> button) {
        _buttonStandard = std::move(button);
    }

    // A theme file as the bar's style: path type 22, layer texture named after it, folder "Themes/".
    void setStyle(const std::string& fileName);
    const std::shared_ptr<FileItem>& fileItem() const { return _fileItem; }
    // A new list: the loose buttons' file items, then those of every group's buttons. The standard
    // button and the style file are not included.
    FileItems fileItemList() const;

    Buttons& getButtonsData() { return _buttons; }
    int32_t numButtons() const { return static_cast<int32_t>(_buttons.size()); }
    std::shared_ptr<ButtonData> getButton(int32_t idx) const;
    void addButton(std::shared_ptr<ButtonData> btn);

    ButtonGroups& getButtonGroupsData() { return _buttonGroups; }
    int32_t numButtonGroups() const { return static_cast<int32_t>(_buttonGroups.size()); }
    std::shared_ptr<ButtonGroupData> getButtonGroup(int32_t idx) const;
    void addButtonGroup(std::shared_ptr<ButtonGroupData> btnGroup);

    // The first button of command 101 in the groups, in order. Loose buttons do not count.
    std::shared_ptr<ButtonData> getBackButton() const;

    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    // Starts with empty button and group lists; the standard button, the style file and the element
    // values are overlaid.
    void setDataXML(const pugi::xml_node& element) override;
    // Bars with different button or group counts differ; the standard button is not compared.
    bool testCaseCompare(const ElementData& element) const override;

  protected:
    void addPartTextureNames(TextureNames& list, bool all) override;

  private:
    std::shared_ptr<FileItem> _fileItem;
    std::shared_ptr<ButtonStandardData> _buttonStandard;
    Buttons _buttons;
    ButtonGroups _buttonGroups;
};

}  // namespace tarsel
