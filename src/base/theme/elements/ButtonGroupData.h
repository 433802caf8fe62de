// A group of bar buttons with its alignment and gap. Element "BUTTONGROUPDATA".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/theme/elements/ButtonData.h"

namespace tarsel {

class ButtonGroupData : public ElementData {
  public:
    using Buttons = std::vector<std::shared_ptr<ButtonData>>;

    bool useHorizontalAlign = false;
    bool useVerticalAlign = false;

    // No value until set; setting one also sets its use flag, so in a document the flag that stands
    // after the alignment decides.
    const std::optional<std::string>& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(const std::string& value);
    const std::optional<std::string>& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(const std::string& value);
    double gap() const { return _gap; }
    void setGap(double value) { _gap = value; }

    Buttons& getButtonsData() { return _buttons; }
    int32_t numButtons() const { return static_cast<int32_t>(_buttons.size()); }
    // None outside 0 .. numButtons() - 1.
    std::shared_ptr<ButtonData> getButton(int32_t idx) const;
    void addButton(std::shared_ptr<ButtonData> btn);

    // FIXME: an alignment without a value is written as the text "null", which reads back as an
    // alignment "null" with its flag set. That is the format; a writer used for real should leave the
    // attribute out instead.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    // Every "BUTTONDATA" appends a button: the list is not emptied first.
    void setDataXML(const pugi::xml_node& element) override;
    // Buttons compare position by position; groups with different counts differ.
    bool testCaseCompare(const ElementData& element) const override;

  protected:
    void addPartTextureNames(TextureNames& list, bool all) override;

  private:
    std::optional<std::string> _horizontalAlign;
    std::optional<std::string> _verticalAlign;
    double _gap = 0;
    Buttons _buttons;
};

}  // namespace tarsel
