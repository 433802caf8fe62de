// The view port of a scroll container: its items are its children, placed by an optional layout.
// Without a layout the items stay where they are and the content is their extent.
#pragma once

#include <memory>

#include "platform/ui/Layout.h"
#include "platform/ui/ViewPort.h"

namespace tarsel {

class LayoutViewPort : public ViewPort {
  public:
    ~LayoutViewPort() override;

    const std::shared_ptr<Layout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<Layout> layout);
    // Lays out again at the next validation (an item changed its size).
    void invalidateLayout() { invalidate(Invalidation::LAYOUT); }

  protected:
    void draw() override;

  private:
    std::shared_ptr<Layout> _layout;
    Subscription _layoutSub;
};

}  // namespace tarsel
