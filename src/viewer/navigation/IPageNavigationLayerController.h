// What the overlay layer itself asks of the viewer container: the previous and next article for the edge
// strips, and closing the pop-up when the lightbox is tapped. Its children ask through their own interfaces.
#pragma once

namespace tarsel {

class IPageNavigationLayerController {
  public:
    virtual ~IPageNavigationLayerController() = default;

    virtual void gotoPrevScreen() = 0;
    virtual void gotoNextScreen() = 0;
    virtual void closePopUp() = 0;
};

}  // namespace tarsel
