// Pixel data shown at a displayed size, with flags for snapping to whole pixels and smoothing when scaled.
// Resizing it changes only the displayed size, never the pixels.
#pragma once

#include <memory>
#include <string>

#include "base/render/BitmapData.h"

namespace tarsel {

class Bitmap {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data, bool snap = false, bool smooth = false)
        : pixelSnapping(snap), smoothing(smooth), _data(std::move(data)) {
        if (_data) _width = _data->width(), _height = _data->height();
    }

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    double width() const { return _width; }
    void setWidth(double value) { _width = value; }
    double height() const { return _height; }
    void setHeight(double value) { _height = value; }
    double scaleX() const { return _data && _data->width() > 0 ? _width / _data->width() : 1; }
    double scaleY() const { return _data && _data->height() > 0 ? _height / _data->height() : 1; }

    bool pixelSnapping;
    bool smoothing;
    std::string name;

  private:
    std::shared_ptr<BitmapData> _data;
    double _width = 0;
    double _height = 0;
};

}  // namespace tarsel
