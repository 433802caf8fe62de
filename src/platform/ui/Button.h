// A push button: a skin per state, an optional icon and a label, laid out within paddings. A touch that
// begins on the button and ends on it dispatches "triggered"; moving out of the touch area releases the
// press, so a drag out and back in still counts but one that ends outside does not. Inside a scroller a
// press is cancelled when the scroller starts scrolling (the touch became a drag), and a touch that lands
// on a moving scroller only stops it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

class TouchEvent;

enum class IconPosition { LEFT, RIGHT, TOP, BOTTOM };
enum class HorizontalAlign { LEFT, CENTER, RIGHT, JUSTIFY };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM, JUSTIFY };

class Button : public Control {
  public:
    static constexpr const char* STYLE_KIND = "Button";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_LABEL = "tarsel-button-label";
    std::string styleKind() const override { return STYLE_KIND; }

    Button();
    ~Button() override;

    const std::string& label() const { return _label; }
    void setLabel(const std::string& label);

    // ---- Skins: a state without its own skin shows the default skin. An ImageSkin follows the state.
    using Ptr = std::shared_ptr<DisplayObject>;
    const Ptr& defaultSkin() const { return _defaultSkin; }
    void setDefaultSkin(Ptr skin) { assign(_defaultSkin, skin, Invalidation::SKIN); }
    void setUpSkin(Ptr skin) { assign(_upSkin, skin, Invalidation::SKIN); }
    void setDownSkin(Ptr skin) { assign(_downSkin, skin, Invalidation::SKIN); }
    void setHoverSkin(Ptr skin) { assign(_hoverSkin, skin, Invalidation::SKIN); }
    void setDisabledSkin(Ptr skin) { assign(_disabledSkin, skin, Invalidation::SKIN); }
    const Ptr& defaultIcon() const { return _defaultIcon; }
    void setDefaultIcon(Ptr icon) { assign(_defaultIcon, icon, Invalidation::SKIN); }
    // The skin shown now (after validation).
    DisplayObject* currentSkin() const { return _currentSkin.get(); }

    // ---- Label look; unset: the label renderer's own style.
    void setLabelFormat(std::optional<TextFormat> f) { assign(_labelFormat, f, Invalidation::STYLES); }
    void setDisabledLabelFormat(std::optional<TextFormat> f) {
        assign(_disabledLabelFormat, f, Invalidation::STYLES);
    }
    const std::shared_ptr<TextRenderer>& labelRenderer() const { return _labelRenderer; }

    // ---- Layout
    double gap() const { return _gap; }
    void setGap(double v) { assign(_gap, v, Invalidation::LAYOUT); }
    double minGap() const { return _minGap; }
    void setMinGap(double v) { assign(_minGap, v, Invalidation::LAYOUT); }
    IconPosition iconPosition() const { return _iconPosition; }
    void setIconPosition(IconPosition p) { assign(_iconPosition, p, Invalidation::LAYOUT); }
    HorizontalAlign horizontalAlign() const { return _hAlign; }
    void setHorizontalAlign(HorizontalAlign a) { assign(_hAlign, a, Invalidation::LAYOUT); }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool v) { assign(_useHandCursor, v, Invalidation::STATE); }

    // "up", "down", "hover" or "disabled".
    const std::string& currentState() const { return _state; }

    // Called with the button on every "triggered", besides the event.
    std::function<void(Button&)> onTriggered;

    void setIsEnabled(bool value) override;
    DisplayObject* hitTest(const Point& local) override;
    void dispose() override;

  protected:
    void initialize() override;
    void draw() override;
    virtual void trigger();
    void changeState(const std::string& state);
    // Drops the press being followed without triggering; the scrollers around the button call it through
    // their scroll start.
    virtual void cancelTouch();

  private:
    void onTouch(TouchEvent& e);
    DisplayObject* skinForState() const;
    void refreshSkin();
    void watchScrollers();
    void unwatchScrollers();
    bool insideMovingScroller() const;

    std::string _label;
    Ptr _defaultSkin, _upSkin, _downSkin, _hoverSkin, _disabledSkin;
    Ptr _currentSkin;
    std::map<const DisplayObject*, Point> _skinSizes;
    Ptr _defaultIcon;
    Ptr _currentIcon;
    std::optional<TextFormat> _labelFormat, _disabledLabelFormat;
    std::shared_ptr<TextRenderer> _labelRenderer;
    double _gap = 0;
    double _minGap = 0;
    IconPosition _iconPosition = IconPosition::LEFT;
    HorizontalAlign _hAlign = HorizontalAlign::CENTER;
    bool _useHandCursor = false;
    std::string _state = ControlState::UP;
    int _touchId = -1;
    struct ScrollerWatch {
        std::weak_ptr<DisplayObject> scroller;
        Subscription sub;
    };
    // The scrollers around the button while a press is followed.
    std::vector<ScrollerWatch> _scrollerWatches;
};

}  // namespace tarsel
