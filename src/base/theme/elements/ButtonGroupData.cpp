/*
 * Keeps an ordered list of shared buttons together with two optional alignments and a gap, and
 * carries them to and from XML. The group's own values are attributes of its node, while the
 * inherited style values go into a nested child handled by the ElementData helpers. Texture names
 * are collected by the base class, which calls back into the group for the names of its buttons.
 * Comparison goes from the inherited values to the group's own and then to the buttons.
 */
#include "base/theme/elements/ButtonGroupData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

void ButtonGroupData::setHorizontalAlign(const std::string& value) {
    _horizontalAlign = value;
    useHorizontalAlign = true;
}

void ButtonGroupData::setVerticalAlign(const std::string& value) {
    _verticalAlign = value;
    useVerticalAlign = true;
}

std::shared_ptr<ButtonData> ButtonGroupData::getButton(int32_t idx) const {
    // The range is tested while idx is still signed: -1 cast to size_t would turn into a huge
    // position.
    if (idx < 0 || idx >= numButtons()) return nullptr;
    return _buttons[static_cast<size_t>(idx)];
}

void ButtonGroupData::addButton(std::shared_ptr<ButtonData> btn) {
    // A null button is dropped here because the loops in this class call through the entries
    // without testing them.
    if (btn) _buttons.push_back(std::move(btn));
}

void ButtonGroupData::addPartTextureNames(TextureNames& list, bool all) {
    for (const auto& b : _buttons)
        addNames(list, all ? b->textureNameListAll() : b->textureNameList());
}

pugi::xml_node ButtonGroupData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("BUTTONGROUPDATA");
    ItemXml::add(e, "useHorizontalAlign", booleanToString(useHorizontalAlign));
    ItemXml::add(e, "useVerticalAlign", booleanToString(useVerticalAlign));
    ItemXml::add(e, "horizontalAlign", _horizontalAlign.value_or("null"));
    ItemXml::add(e, "verticalAlign", _verticalAlign.value_or("null"));
    ItemXml::add(e, "gap", numberToString(_gap));
    elementDataXML(e);
    for (const auto& b : _buttons)
        b->dataXML(e);
    return e;
}

void ButtonGroupData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "useHorizontalAlign")) {
            useHorizontalAlign = toBoolean(a.value());
        } else if (ItemXml::is(a, "useVerticalAlign")) {
            useVerticalAlign = toBoolean(a.value());
        } else if (ItemXml::is(a, "horizontalAlign")) {
            setHorizontalAlign(a.value());
        } else if (ItemXml::is(a, "verticalAlign")) {
            setVerticalAlign(a.value());
        } else if (ItemXml::is(a, "gap")) {
            _gap = toNumber(a.value());
        }
    }
    // Buttons are appended in document order, which is the order dataXML writes them in, so
    // positions survive a round trip.
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ELEMENTDATA")) {
            setElementDataXML(c);
        } else if (ItemXml::is(c, "BUTTONDATA")) {
            auto button = std::make_shared<ButtonData>();
            button->setDataXML(c);
            _buttons.push_back(std::move(button));
        }
    }
}

bool ButtonGroupData::testCaseCompare(const ElementData& element) const {
    if (!ElementData::testCaseCompare(element)) return false;
    const auto* other = dynamic_cast<const ButtonGroupData*>(&element);
    // An alignment that was never set equals only another unset one, not an empty text. The counts
    // must match before the loop below, which uses one index for both lists.
    if (!other || useHorizontalAlign != other->useHorizontalAlign ||
        useVerticalAlign != other->useVerticalAlign || _horizontalAlign != other->_horizontalAlign ||
        _verticalAlign != other->_verticalAlign || _gap != other->_gap ||
        _buttons.size() != other->_buttons.size())
        return false;
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (!_buttons[i]->testCaseCompare(*other->_buttons[i])) return false;
    return true;
}

}  // namespace tarsel
