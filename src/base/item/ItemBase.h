// A placed item: name, size, position, rotation, scale, alignment, the view that shows it and the options
// of an on-screen editor. Element "ITEM"; its attributes are written in a fixed order that differs from
// the field order.
#pragma once

#include <cstdint>
#include <string>

#include "base/item/ItemRoot.h"

namespace tarsel {

class ItemBase : public ItemRoot {
  public:
    static constexpr int32_t ALIGN_DEFAULT = 0;
    static constexpr int32_t ALIGN_LEFT = 1;
    static constexpr int32_t ALIGN_RIGHT = 2;
    static constexpr int32_t ALIGN_CENTER = 3;

    explicit ItemBase(bool isNew = true) : ItemRoot(isNew) {}

    bool verifyEditorData() const { return true; }
    // The same element as dataXML; the flag changes nothing.
    pugi::xml_node getDataXML(bool isRequestingTemplate, pugi::xml_node parent) const;
    // "ITEM" with all its attributes, then the item root's elements inside it.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    // Attributes in document order (no new id), then the item root reader on the same element.
    void setDataXML(const pugi::xml_node& element) override;
    // Every field (NaN differs from NaN); children and properties are not compared.
    bool testCaseCompare(const ItemBase& item) const;

    std::string name;
    std::string nameLocalized;
    int32_t type = -1;
    int32_t width = 0;
    int32_t height = 0;
    double positionX = 0;
    double positionY = 0;
    double positionZ = -1;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    bool isAllowedOnScreen = true;
    int32_t alignHorizontal = ALIGN_DEFAULT;
    int32_t alignVertical = ALIGN_DEFAULT;
    std::string viewType;
    std::string viewClassName;
    bool allowDrag = true;
    bool allowRotate = false;
    bool allowScale = false;
    bool allowIncrements = false;
    double keysIncrement = 10;
    bool forceScaleProportion = true;
    bool hideBorder = false;
    bool hideSideHandles = false;
    bool hideSideHandleLeft = false;
    bool hideBottomHandles = false;
    bool hideCornerHandles = false;
    bool hideTopCenterHandle = false;
    uint32_t borderColor = 0xCCCCCC;
    int32_t borderSize = 2;
    int32_t dropTargetType = 2;
    bool useTransformer = true;
};

}  // namespace tarsel
