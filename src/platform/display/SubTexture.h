// A region of another texture, sharing its pixels. Disposing it leaves the parent alone.
#pragma once

#include <memory>

#include "platform/display/RenderList.h"
#include "platform/display/Texture.h"

namespace tarsel {

class SubTexture : public Texture {
  public:
    // `region` is in the parent's points; it is cut to the parent's area.
    SubTexture(std::shared_ptr<Texture> parent, const Rectangle& region);

    double width() const override { return _region.width; }
    double height() const override { return _region.height; }
    double nativeWidth() const override { return _region.width * scale(); }
    double nativeHeight() const override { return _region.height * scale(); }
    Rectangle uvRegion() const override { return _uv; }

    const std::shared_ptr<Texture>& parent() const { return _parent; }
    const Rectangle& region() const { return _region; }

    void dispose() override {
        _disposed = true;
        DisplayChanges::note();
    }
    bool isDisposed() const override { return _disposed || _parent->isDisposed(); }

  private:
    std::shared_ptr<Texture> _parent;
    Rectangle _region;
    Rectangle _uv;
    bool _disposed = false;
};

}  // namespace tarsel
