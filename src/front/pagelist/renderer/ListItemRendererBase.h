// The base of the list screens' item renderers: the kit's renderer contract over a layout group, a size
// factor, one-finger tap detection and the selection rule. A tap (a touch that begins and ends inside the
// renderer) selects it; a selection calls the parent callback with the entry, or without one dispatches
// "change" so the list selects the item itself. The renderer stays selected, so every tap selects again.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/LayoutGroupListItemRenderer.h"
#include "viewer/model/PageThumbnailModel.h"

namespace tarsel {

class TouchEvent;

class ListItemRendererBase : public LayoutGroupListItemRenderer {
  public:
    using ParentCallback = std::function<void(const std::shared_ptr<PageThumbnailModel>&)>;

    ListItemRendererBase();

    // The entry, or nullptr when the data is not one.
    std::shared_ptr<PageThumbnailModel> entry() const;

    // Another entry marks the data changed; the same one again does nothing.
    void setData(const std::any& data) override;

    // True, also when already true, selects; false only clears the mark (a list clearing its selection
    // must not open the entry).
    void setIsSelected(bool selected) override;

    double scale() const { return _scale; }
    // Stores the factor and multiplies the stored width and height by it (whole pixels).
    void setScale(double value);
    void setParentCallback(ParentCallback callback) { _parentCallback = std::move(callback); }

    int32_t ITEMRENDERER_WIDTH = 0;
    int32_t ITEMRENDERER_HEIGHT = 0;

  protected:
    int touchPointID = -1;
    double _scale = 1;

  private:
    void onTouch(TouchEvent& e);
    bool releasedInside(const Point& global);

    ParentCallback _parentCallback;
};

}  // namespace tarsel
