// The content of an info box, made by InfoBoxAdapter from a template's "INFOBOX" record and shown by the
// info-box panel. Nothing writes it back to a document.
#pragma once

#include <cstdint>
#include <string>

#include "base/item/ItemRoot.h"
#include "layout/content/IInfoBox.h"
#include "layout/model/LayoutConstants.h"

namespace tarsel {

class InfoBoxModel : public ItemRoot, public IInfoBox {
  public:
    // A new info box gets a fresh GUID.
    explicit InfoBoxModel(bool isNew = true) : ItemRoot(isNew) {}

    // The item base first, then "itemId", "width", "height", "text" and "title", all always; the other
    // fields keep their values. A null node does nothing.
    void setDataXML(const pugi::xml_node& element) override;
    // Gives none: info boxes are never written.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;

    const std::string& text() const override { return _text; }
    void setText(const std::string& value) override { _text = value; }
    int32_t width() const override { return _width; }
    void setWidth(int32_t value) override { _width = value; }
    int32_t height() const override { return _height; }
    void setHeight(int32_t value) override { _height = value; }

    const std::string& title() const { return _title; }
    void setTitle(const std::string& value) { _title = value; }
    bool isFixedSize() const { return _isFixedSize; }
    void setIsFixedSize(bool value) { _isFixedSize = value; }
    int32_t popUpType() const { return _popUpType; }
    void setPopUpType(int32_t value) { _popUpType = value; }
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint32_t value) { _backgroundColor = value; }
    uint32_t fontColor() const { return _fontColor; }
    void setFontColor(uint32_t value) { _fontColor = value; }
    // An alignment word of LayoutConstants.
    const std::string& align() const { return _align; }
    void setAlign(const std::string& value) { _align = value; }

  private:
    std::string _title;
    std::string _text;
    int32_t _width = 0;
    int32_t _height = 0;
    bool _isFixedSize = false;
    int32_t _popUpType = LayoutConstants::POPUP_TYPE_NORMAL;
    uint32_t _backgroundColor = 0xFFFFFF;
    uint32_t _fontColor = 0x444444;
    std::string _align = LayoutConstants::HORIZONTAL_ALIGN_CENTER;
};

}  // namespace tarsel
