// A control whose children a layout places (none: they stay where they are put), over an optional
// background skin stretched to the group. Children are added with addChild as to any container; a
// change of the layout's properties lays the group out again.
#pragma once

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace tarsel {

class LayoutGroup : public Control {
  public:
    static constexpr const char* STYLE_KIND = "LayoutGroup";
    std::string styleKind() const override { return STYLE_KIND; }

    LayoutGroup();
    ~LayoutGroup() override;

    const std::shared_ptr<Layout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<Layout> layout);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _background; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    // Children that the layout places (the background excluded).
    std::vector<std::shared_ptr<DisplayObject>> items() const;

  protected:
    void draw() override;

  private:
    std::shared_ptr<Layout> _layout;
    Subscription _layoutSub;
    std::shared_ptr<DisplayObject> _background;
};

}  // namespace tarsel
