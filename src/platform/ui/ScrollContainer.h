// A scroller whose content is a set of display objects placed by an optional layout (vertical,
// horizontal, tiled rows, anchor). The content is added with addItem, not addChild: the scroller's own
// children are its skin, view port and scroll bars.
#pragma once

#include <memory>

#include "platform/ui/LayoutViewPort.h"
#include "platform/ui/Scroller.h"

namespace tarsel {

class ScrollContainer : public Scroller {
  public:
    static constexpr const char* STYLE_KIND = "ScrollContainer";
    std::string styleKind() const override { return STYLE_KIND; }

    ScrollContainer();

    const std::shared_ptr<Layout>& layout() const { return _content->layout(); }
    void setLayout(std::shared_ptr<Layout> layout) { _content->setLayout(std::move(layout)); }

    DisplayObjectContainer::Ptr addItem(DisplayObjectContainer::Ptr item);
    DisplayObjectContainer::Ptr addItemAt(DisplayObjectContainer::Ptr item, int index);
    DisplayObjectContainer::Ptr removeItem(DisplayObject* item, bool dispose = false);
    int numItems() const { return _content->numChildren(); }
    DisplayObjectContainer::Ptr itemAt(int index) const { return _content->getChildAt(index); }
    const std::shared_ptr<LayoutViewPort>& content() const { return _content; }

  protected:
    void initialize() override;

  private:
    std::shared_ptr<LayoutViewPort> _content;
};

}  // namespace tarsel
