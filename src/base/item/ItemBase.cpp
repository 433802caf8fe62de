#include "base/item/ItemBase.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

namespace {

// One attribute of "ITEM": its name, and how it is read and written. Listed in writing order.
struct Field {
    const char* name;
    enum Kind { TEXT, INT, NUMBER, BOOLEAN, COLOR } kind;
    std::string ItemBase::*text = nullptr;
    int32_t ItemBase::*integer = nullptr;
    double ItemBase::*number = nullptr;
    bool ItemBase::*boolean = nullptr;
    uint32_t ItemBase::*color = nullptr;
};

Field text(const char* n, std::string ItemBase::*m) {
    return {n, Field::TEXT, m};
}
Field integer(const char* n, int32_t ItemBase::*m) {
    return {n, Field::INT, nullptr, m};
}
Field number(const char* n, double ItemBase::*m) {
    return {n, Field::NUMBER, nullptr, nullptr, m};
}
Field boolean(const char* n, bool ItemBase::*m) {
    return {n, Field::BOOLEAN, nullptr, nullptr, nullptr, m};
}
Field color(const char* n, uint32_t ItemBase::*m) {
    return {n, Field::COLOR, nullptr, nullptr, nullptr, nullptr, m};
}

const std::vector<Field>& fields() {
    static const std::vector<Field> all = {
        text("itemId", &ItemBase::itemId),
        text("name", &ItemBase::name),
        text("nameLocalized", &ItemBase::nameLocalized),
        integer("type", &ItemBase::type),
        integer("width", &ItemBase::width),
        integer("height", &ItemBase::height),
        number("positionX", &ItemBase::positionX),
        number("positionY", &ItemBase::positionY),
        number("positionZ", &ItemBase::positionZ),
        number("rotation", &ItemBase::rotation),
        number("scaleX", &ItemBase::scaleX),
        number("scaleY", &ItemBase::scaleY),
        integer("alignHorizontal", &ItemBase::alignHorizontal),
        integer("alignVertical", &ItemBase::alignVertical),
        boolean("isAllowedOnScreen", &ItemBase::isAllowedOnScreen),
        text("viewType", &ItemBase::viewType),
        text("viewClassName", &ItemBase::viewClassName),
        boolean("allowDrag", &ItemBase::allowDrag),
        boolean("allowRotate", &ItemBase::allowRotate),
        boolean("allowScale", &ItemBase::allowScale),
        boolean("allowIncrements", &ItemBase::allowIncrements),
        number("keysIncrement", &ItemBase::keysIncrement),
        boolean("forceScaleProportion", &ItemBase::forceScaleProportion),
        boolean("hideBorder", &ItemBase::hideBorder),
        boolean("hideSideHandles", &ItemBase::hideSideHandles),
        boolean("hideCornerHandles", &ItemBase::hideCornerHandles),
        boolean("hideSideHandleLeft", &ItemBase::hideSideHandleLeft),
        boolean("hideBottomHandles", &ItemBase::hideBottomHandles),
        boolean("hideTopCenterHandle", &ItemBase::hideTopCenterHandle),
        color("borderColor", &ItemBase::borderColor),
        integer("borderSize", &ItemBase::borderSize),
        boolean("useTransformer", &ItemBase::useTransformer),
        integer("dropTargetType", &ItemBase::dropTargetType),
    };
    return all;
}

// The fields in an open-addressed table keyed on a name's length and three of its characters: a name is
// measured once and compared in full with the one field its key leads to (the key below separates every
// field name today, so a known name is found at its first slot).
struct Slot {
    const Field* field = nullptr;
    size_t length = 0;
};
constexpr size_t SLOTS = 64;

size_t slotOf(const char* name, size_t length) {
    const auto at = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(name[i])); };
    return (length * 11 + at(0) * 21 + at(length - 1) * 2 + at(length / 2) * 6) % SLOTS;
}

const std::array<Slot, SLOTS>& slots() {
    static const auto table = [] {
        std::array<Slot, SLOTS> t{};
        for (const auto& f : fields()) {
            const size_t length = std::strlen(f.name);
            size_t i = slotOf(f.name, length);
            while (t[i].field)
                i = (i + 1) % SLOTS;
            t[i] = {&f, length};
        }
        return t;
    }();
    return table;
}

const Field* findField(const std::array<Slot, SLOTS>& table, const char* name) {
    const size_t length = std::strlen(name);
    if (length == 0) return nullptr;
    for (size_t i = slotOf(name, length);; i = (i + 1) % SLOTS) {
        const Slot& s = table[i];
        if (!s.field) return nullptr;
        if (s.length == length && ItemXml::sameBytes(s.field->name, name, length)) return s.field;
    }
}

}  // namespace

pugi::xml_node ItemBase::getDataXML(bool, pugi::xml_node parent) const {
    return dataXML(parent);
}

pugi::xml_node ItemBase::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("ITEM");
    for (const auto& f : fields()) {
        switch (f.kind) {
            case Field::TEXT:
                ItemXml::add(e, f.name, this->*f.text);
                break;
            case Field::INT:
                ItemXml::add(e, f.name, intToString(this->*f.integer));
                break;
            case Field::NUMBER:
                ItemXml::add(e, f.name, numberToString(this->*f.number));
                break;
            case Field::BOOLEAN:
                ItemXml::add(e, f.name, booleanToString(this->*f.boolean));
                break;
            case Field::COLOR:
                ItemXml::add(e, f.name, toHexLower(this->*f.color));
                break;
        }
    }
    ItemRoot::dataXML(e);
    return e;
}

void ItemBase::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    const auto& table = slots();
    ItemXml::forEachAttribute(element, [this, &table](const pugi::xml_attribute& a, const char* attrName) {
        const Field* f = findField(table, attrName);
        if (!f) return;
        // Only a text is measured: the conversions read up to the terminator.
        const char* v = a.value();
        switch (f->kind) {
            case Field::TEXT:
                ItemXml::assign(this->*f->text, std::string_view(v));
                break;
            case Field::INT:
                this->*f->integer = toInt(v);
                break;
            case Field::NUMBER:
                this->*f->number = toNumber(v);
                break;
            case Field::BOOLEAN:
                this->*f->boolean = toBoolean(v);
                break;
            case Field::COLOR:
                this->*f->color = toColor(v);
                break;
        }
    });
    ItemRoot::setDataXML(element);
}

bool ItemBase::testCaseCompare(const ItemBase& item) const {
    for (const auto& f : fields()) {
        bool same = false;
        switch (f.kind) {
            case Field::TEXT:
                same = this->*f.text == item.*f.text;
                break;
            case Field::INT:
                same = this->*f.integer == item.*f.integer;
                break;
            case Field::NUMBER:
                same = this->*f.number == item.*f.number;  // NaN never equals
                break;
            case Field::BOOLEAN:
                same = this->*f.boolean == item.*f.boolean;
                break;
            case Field::COLOR:
                same = this->*f.color == item.*f.color;
                break;
        }
        if (!same) return false;
    }
    return true;
}

}  // namespace tarsel
