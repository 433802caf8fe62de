// A control whose children a layout places (none: they stay where they are put), over an optional
// background skin stretched to the group. Children are added with addChild as to any container.
#pragma once

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace tarsel {

class LayoutGroup : public Control {
  public:
    static constexpr const char* STYLE_KIND = "LayoutGroup";
    std::string styleKind() const override { return STYLE_KIND; }

    const std::shared_ptr<Layout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<Layout> layout) { assign(_layout, layout, Invalidation::LAYOUT); }
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _background; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    // Children that the layout places (the background excluded).
    std::vector<std::shared_ptr<DisplayObject>> items() const;

  protected:
    void initialize() override;
    void draw() override;

  private:
    std::shared_ptr<Layout> _layout;
    std::shared_ptr<DisplayObject> _background;
};

}  // namespace tarsel
