/*
 * Builds a header bar out of loose buttons, button groups, an optional standard button and an
 * optional style file, on top of the common element values. Each part reads and writes its own
 * node, and the bar picks the part by the name of the child node. Reading replaces the two lists
 * but updates the single parts in place. Texture names, file items and comparison take the loose
 * buttons first and the groups second, while the standard button takes part in the XML only.
 */
#include "base/theme/elements/HeaderBarData.h"

#include "base/command/CommandType.h"
#include "base/item/ItemXml.h"
#include "base/theme/elements/ThemeFile.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

HeaderBarData::HeaderBarData(int32_t id, uint32_t color) {
    name = intToString(id);
    // A virtual call inside a constructor does not reach overrides in a subclass, so a derived bar
    // cannot change what happens to the colour here.
    setBackgroundColor(color);
}

void HeaderBarData::setStyle(const std::string& fileName) {
    ThemeFile::apply(*this, _fileItem, fileName);
}

ElementData::FileItems HeaderBarData::fileItemList() const {
    FileItems list;
    for (const auto& b : _buttons)
        for (auto& f : b->fileItemList())
            list.push_back(std::move(f));
    for (const auto& g : _buttonGroups)
        for (const auto& b : g->getButtonsData())
            for (auto& f : b->fileItemList())
                list.push_back(std::move(f));
    return list;
}

std::shared_ptr<ButtonData> HeaderBarData::getButton(int32_t idx) const {
    // With two loose buttons, 0 and 1 give a button, while -1 and 2 give null.
    if (idx < 0 || idx >= numButtons()) return nullptr;
    return _buttons[static_cast<size_t>(idx)];
}

void HeaderBarData::addButton(std::shared_ptr<ButtonData> btn) {
    if (btn) _buttons.push_back(std::move(btn));
}

std::shared_ptr<ButtonGroupData> HeaderBarData::getButtonGroup(int32_t idx) const {
    if (idx < 0 || idx >= numButtonGroups()) return nullptr;
    return _buttonGroups[static_cast<size_t>(idx)];
}

void HeaderBarData::addButtonGroup(std::shared_ptr<ButtonGroupData> btnGroup) {
    // Null groups are kept out because the loops over the groups dereference each entry.
    if (btnGroup) _buttonGroups.push_back(std::move(btnGroup));
}

// Gives null when no group holds such a button, so callers have to test the result.
std::shared_ptr<ButtonData> HeaderBarData::getBackButton() const {
    for (const auto& g : _buttonGroups)
        for (const auto& b : g->getButtonsData())
            if (b->command() == CommandType::COMMAND_TYPE_APP_BACK) return b;
    return nullptr;
}

void HeaderBarData::addPartTextureNames(TextureNames& list, bool all) {
    for (const auto& b : _buttons)
        addNames(list, all ? b->textureNameListAll() : b->textureNameList());
    // A group's list already holds its own layer texture name and those of its buttons, so there
    // is no inner loop over buttons as in fileItemList().
    for (const auto& g : _buttonGroups)
        addNames(list, all ? g->textureNameListAll() : g->textureNameList());
}

pugi::xml_node HeaderBarData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("HEADERBARDATA");
    elementDataXML(e);
    for (const auto& b : _buttons)
        b->dataXML(e);
    for (const auto& g : _buttonGroups)
        g->dataXML(e);
    // A part that is not set leaves no element behind. Reading that output into a bar which
    // already has the part therefore keeps the old one.
    if (_buttonStandard) _buttonStandard->dataXML(e);
    if (_fileItem) _fileItem->getDataXML(false, e);
    return e;
}

void HeaderBarData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // Must stay behind the null test, or a missing node would empty the bar. Only this bar's
    // references are released; buttons held elsewhere live on.
    _buttons = Buttons();
    _buttonGroups = ButtonGroups();
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ELEMENTDATA")) {
            setElementDataXML(c);
        } else if (ItemXml::is(c, "BUTTONDATA")) {
            auto button = std::make_shared<ButtonData>();
            button->setDataXML(c);
            _buttons.push_back(std::move(button));
        } else if (ItemXml::is(c, "BUTTONGROUPDATA")) {
            auto group = std::make_shared<ButtonGroupData>();
            group->setDataXML(c);
            _buttonGroups.push_back(std::move(group));
        } else if (ItemXml::is(c, "BUTTONSTANDARDDATA")) {
            // Created on first need and then reused, so a second such child is overlaid on the
            // first instead of replacing it.
            if (!_buttonStandard) _buttonStandard = std::make_shared<ButtonStandardData>();
            _buttonStandard->setDataXML(c);
        } else if (ItemXml::is(c, "FILEITEM")) {
            readFileItem(_fileItem, c);
        }
    }
}

bool HeaderBarData::testCaseCompare(const ElementData& element) const {
    if (!ElementData::testCaseCompare(element)) return false;
    const auto* other = dynamic_cast<const HeaderBarData*>(&element);
    // Equal counts are a precondition of the two loops below, which index both bars with the same
    // i.
    if (!other || _buttons.size() != other->_buttons.size() ||
        _buttonGroups.size() != other->_buttonGroups.size())
        return false;
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (!_buttons[i]->testCaseCompare(*other->_buttons[i])) return false;
    for (size_t i = 0; i < _buttonGroups.size(); ++i)
        if (!_buttonGroups[i]->testCaseCompare(*other->_buttonGroups[i])) return false;
    return fileItemsEqual(_fileItem, other->_fileItem);
}

}  // namespace tarsel
