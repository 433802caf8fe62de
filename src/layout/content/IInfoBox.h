// The content of an info box as its pop-up panel reads it.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

class IInfoBox {
  public:
    virtual ~IInfoBox() = default;

    // HTML.
    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& value) = 0;
    // The panel's size in screen pixels, used unscaled.
    virtual int32_t width() const = 0;
    virtual void setWidth(int32_t value) = 0;
    virtual int32_t height() const = 0;
    virtual void setHeight(int32_t value) = 0;
};

}  // namespace tarsel
