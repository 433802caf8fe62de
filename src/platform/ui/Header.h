// A bar with a centred title, items on the left and on the right, and a background skin stretched to it.
// The title is a text renderer that carries the child style name below. A header with neither title nor
// items measures 0 high, paddings aside, so a bare header takes no room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

class Header : public Control {
  public:
    static constexpr const char* STYLE_KIND = "Header";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_TITLE = "tarsel-header-title";
    std::string styleKind() const override { return STYLE_KIND; }

    using Items = std::vector<std::shared_ptr<DisplayObject>>;

    const std::string& title() const { return _title; }
    void setTitle(const std::string& title);
    const Items& leftItems() const { return _left; }
    void setLeftItems(Items items);
    const Items& rightItems() const { return _right; }
    void setRightItems(Items items);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _background; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    double gap() const { return _gap; }
    void setGap(double v) { assign(_gap, v, Invalidation::LAYOUT); }
    double titleGap() const { return _titleGap; }
    void setTitleGap(double v) { assign(_titleGap, v, Invalidation::LAYOUT); }
    // Adds the operating system's status-bar height to the top padding (0 in the simulator).
    bool useExtraPaddingForOSStatusBar() const { return _statusBarPadding; }
    void setUseExtraPaddingForOSStatusBar(bool v) { assign(_statusBarPadding, v, Invalidation::LAYOUT); }
    static double osStatusBarHeight;

    void setTitleFormat(std::optional<TextFormat> f) { assign(_titleFormat, f, Invalidation::STYLES); }
    const std::shared_ptr<TextRenderer>& titleRenderer() const { return _titleRenderer; }

  protected:
    void initialize() override;
    void draw() override;

  private:
    void replaceItems(Items& slot, Items items);

    std::string _title;
    Items _left, _right;
    std::shared_ptr<DisplayObject> _background;
    double _gap = 0;
    double _titleGap = 0;
    bool _statusBarPadding = false;
    std::optional<TextFormat> _titleFormat;
    std::shared_ptr<TextRenderer> _titleRenderer;
};

}  // namespace tarsel
