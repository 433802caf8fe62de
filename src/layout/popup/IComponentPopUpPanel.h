// What a sprite shown in the article pop-up may offer to hear how the pop-up goes. A sprite without it
// can be shown all the same: it is told nothing and gets no close function.
#pragma once

#include <cstdint>
#include <functional>

namespace tarsel {

class IComponentPopUpPanel {
  public:
    virtual ~IComponentPopUpPanel() = default;

    virtual void onOpenCompleted() = 0;
    // The panel leaves the frame right after (it is not disposed).
    virtual void onCloseCompleted() = 0;
    // Closing has begun.
    virtual void onClose() = 0;
    // The colour of the frame around the panel.
    virtual uint32_t borderColor() const = 0;
    // A function that closes the pop-up; the panel may call it or ignore it.
    virtual void setCloseCallback(std::function<void()> callback) = 0;
};

}  // namespace tarsel
