// An image as the page model hands it to views: its file, its size (which decides its shape) and the
// caption and credits that linked caption views show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/FileItem.h"

namespace tarsel {

class IImageModel {
  public:
    virtual ~IImageModel() = default;

    virtual const std::string& credits() const = 0;
    virtual void setCredits(const std::string& value) = 0;
    virtual const std::string& caption() const = 0;
    virtual void setCaption(const std::string& value) = 0;
    virtual int32_t width() const = 0;
    virtual void setWidth(int32_t value) = 0;
    virtual int32_t height() const = 0;
    virtual void setHeight(int32_t value) = 0;
    virtual int32_t orientation() const = 0;
    virtual void setOrientation(int32_t value) = 0;
    // Exactly one of the three holds; 0 x 0 is square.
    virtual bool isPortratFormat() const = 0;
    virtual bool isLandscapeFormat() const = 0;
    virtual bool isSquareFormat() const = 0;
    // Never null.
    virtual std::shared_ptr<FileItem> fileItem() const = 0;
};

}  // namespace tarsel
