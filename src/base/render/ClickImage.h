// An image that dispatches a bubbling "triggered" event (no data) when a touch begins and ends on it. A
// move outside its stage bounds cancels the press for good; a point on an edge counts as inside.
#pragma once

#include <memory>

#include "platform/display/Image.h"

namespace tarsel {

class ClickImage : public Image {
  public:
    explicit ClickImage(std::shared_ptr<Texture> texture);

    bool isDown() const { return _isDown; }
    void dispose() override;

  private:
    void onTouch(Event& event);

    Subscription _touchSub;
    bool _isDown = false;
};

}  // namespace tarsel
