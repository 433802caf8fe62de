// The article pop-up as the viewer drives it: one panel at a time above the viewer's overlays.
#pragma once

#include <functional>
#include <memory>

#include "layout/popup/PopUpCommandArgs.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace tarsel {

class IComponentPopUpController {
  public:
    virtual ~IComponentPopUpController() = default;

    // Makes the frame and parks it in `parent`; `onClosePopUp` runs at the end of every close.
    virtual void init(const std::shared_ptr<DisplayObjectContainer>& parent,
                      std::function<void()> onClosePopUp = {}) = 0;
    virtual void show(const std::shared_ptr<Sprite>& panel, const PopUpCommandArgs& args) = 0;
    // Nothing when not open.
    virtual void close() = 0;
    // From show until close.
    virtual bool isOpen() const = 0;
    // Brings the native text masks in line with the frame.
    virtual void updateMasks() = 0;
};

}  // namespace tarsel
