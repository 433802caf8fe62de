// A push button: a skin per state, an optional icon and a label, laid out within paddings (list rows add
// an accessory, see DefaultListItemRenderer). A touch that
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

// Where the icon (or a row's accessory) stands against the rest of the content.
enum class IconPosition { LEFT, RIGHT, TOP, BOTTOM };
// Which part is placed last, against the other two: the accessory (LABEL_ICON_ACCESSORY) or the icon.
enum class LayoutOrder { LABEL_ICON_ACCESSORY, LABEL_ACCESSORY_ICON };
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
    // Per state of the button ("down", "hover"; a list renderer adds "upAndSelected"...); a selected
    // state without its own format takes the selected one. Unset: the label renderer's own formats.
    void setLabelFormatForState(const std::string& state, std::optional<TextFormat> f);
    void setSelectedLabelFormat(std::optional<TextFormat> f) {
        assign(_selectedLabelFormat, f, Invalidation::STYLES);
    }
    const std::shared_ptr<TextRenderer>& labelRenderer() const { return _labelRenderer; }
    // The style name of the label renderer, so a theme styles this button's label apart; "" gives the
    // kind's own child name. A change makes a new label renderer at the next validation.
    const std::string& customLabelStyleName() const { return _customLabelStyleName; }
    void setCustomLabelStyleName(const std::string& name) {
        assign(_customLabelStyleName, name, Invalidation::STYLES);
    }

    // ---- Layout
    // Between the label and the icon. Infinity puts them as far apart as the content area allows, never
    // closer than the minimum gap (at which the size is measured).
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
    // A press that moves off the touch area stays down (it still triggers only when it ends on it).
    bool keepDownStateOnRollOut() const { return _keepDownStateOnRollOut; }
    void setKeepDownStateOnRollOut(bool v) { assign(_keepDownStateOnRollOut, v, Invalidation::STATE); }

    // "up", "down", "hover" or "disabled".
    const std::string& currentState() const { return _state; }
    // The state the skin, the icon and the label show; the button's state unless a subclass adds to it.
    virtual std::string displayState() const { return _state; }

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
    // The style name the label renderer carries when no custom one is set.
    virtual const char* labelStyleName() const { return DEFAULT_CHILD_STYLE_NAME_LABEL; }
    // The icon shown now; a subclass may pick another one for its own states.
    virtual const Ptr& iconForState() const { return _defaultIcon; }

    // ---- An accessory: a third part, laid out with the label and the icon. Subclasses that have one
    // make these public. The accessory gap and its minimum are NaN until set, taking the gap's values.
    const Ptr& accessory() const { return _accessory; }
    void setAccessory(Ptr accessory) { assign(_accessory, accessory, Invalidation::SKIN); }
    IconPosition accessoryPosition() const { return _accessoryPosition; }
    void setAccessoryPosition(IconPosition p) { assign(_accessoryPosition, p, Invalidation::LAYOUT); }
    double accessoryGap() const { return _accessoryGap; }
    void setAccessoryGap(double v) { assign(_accessoryGap, v, Invalidation::LAYOUT); }
    double minAccessoryGap() const { return _minAccessoryGap; }
    void setMinAccessoryGap(double v) { assign(_minAccessoryGap, v, Invalidation::LAYOUT); }
    LayoutOrder layoutOrder() const { return _layoutOrder; }
    void setLayoutOrder(LayoutOrder o) { assign(_layoutOrder, o, Invalidation::LAYOUT); }
    // Drops the press being followed without triggering; the scrollers around the button call it through
    // their scroll start.
    virtual void cancelTouch();

  private:
    void onTouch(TouchEvent& e);
    DisplayObject* skinForState() const;
    void refreshSkin();
    void refreshLabelRenderer();
    void refreshLabel();
    struct Content;
    Content contentParts() const;
    void measureContent(const Content& content);
    void layOutContent(const Content& content);
    void watchScrollers();
    void unwatchScrollers();
    bool insideMovingScroller() const;

    std::string _label;
    Ptr _defaultSkin, _upSkin, _downSkin, _hoverSkin, _disabledSkin;
    Ptr _currentSkin;
    std::map<const DisplayObject*, Point> _skinSizes;
    Ptr _defaultIcon;
    Ptr _currentIcon;
    Ptr _accessory;
    Ptr _currentAccessory;
    IconPosition _accessoryPosition = IconPosition::RIGHT;
    double _accessoryGap = UNSET;
    double _minAccessoryGap = UNSET;
    LayoutOrder _layoutOrder = LayoutOrder::LABEL_ICON_ACCESSORY;
    std::string _customLabelStyleName;
    std::string _labelRendererStyleName;
    std::optional<TextFormat> _labelFormat, _disabledLabelFormat, _selectedLabelFormat;
    std::map<std::string, TextFormat> _labelStateFormats;
    std::shared_ptr<TextRenderer> _labelRenderer;
    double _gap = 0;
    double _minGap = 0;
    IconPosition _iconPosition = IconPosition::LEFT;
    HorizontalAlign _hAlign = HorizontalAlign::CENTER;
    bool _useHandCursor = false;
    bool _keepDownStateOnRollOut = false;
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
