// The base of the kit's controls. A control initialises once (on its first addition to the stage or its
// first validation): `initialize()` runs, then the theme's styling function for its kind and style names
// (or its own style provider). Property changes mark invalidation flags; the control redraws in `draw()`
// at the next frame, or at once through `validate()`. Sizes are explicit (set by the user) or measured
// in `draw()` and saved with `saveMeasurements`.
//
// A property that the control's user sets outside styling wins: a styling function that runs later does
// not overwrite it (setters go through `assign`).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/ui/LayoutData.h"
#include "platform/ui/StyleRecord.h"
#include "platform/ui/StyleRegistry.h"

namespace tarsel {

namespace Invalidation {
constexpr uint32_t DATA = 1u << 0;
constexpr uint32_t SIZE = 1u << 1;
constexpr uint32_t LAYOUT = 1u << 2;
constexpr uint32_t STATE = 1u << 3;
constexpr uint32_t STYLES = 1u << 4;
constexpr uint32_t SCROLL = 1u << 5;
constexpr uint32_t SKIN = 1u << 6;
constexpr uint32_t ALL = 0xFFFFu;
}  // namespace Invalidation

class Control : public Sprite {
  public:
    static constexpr const char* STYLE_KIND = "Control";
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();
    // Dispatched when the saved size changes (data: the new size as a Point).
    static constexpr const char* RESIZE = "resize";

    Control();
    ~Control() override;

    // ---- Styling
    // The kind whose styling functions apply; subclasses answer with their own or inherit their base's.
    virtual std::string styleKind() const { return STYLE_KIND; }
    const std::vector<std::string>& styleNameList() const { return _styleNames; }
    void addStyleName(const std::string& name);
    void removeStyleName(const std::string& name);
    bool hasStyleName(const std::string& name) const;
    // Replaces the theme for this control: it alone styles it.
    const StyleFunction& styleProvider() const { return _styleProvider; }
    void setStyleProvider(StyleFunction provider) { _styleProvider = std::move(provider); }
    // True while a styling function runs on this control.
    bool isApplyingStyles() const { return _applyingStyles; }
    // Look values the control has no property of its own for (see StyleRecord); the user's win.
    const StyleRecord& styleRecord() const { return _styleRecord; }
    void setStyleValue(const std::string& key, StyleRecord::Value value) {
        storeStyleValue(key, std::move(value));
    }
    // Spelled out so that numbers, flags and texts land in their own alternative.
    void setStyleValue(const std::string& key, bool flag) { storeStyleValue(key, flag); }
    void setStyleValue(const std::string& key, double number) { storeStyleValue(key, number); }
    void setStyleValue(const std::string& key, int number) { storeStyleValue(key, double(number)); }
    void setStyleValue(const std::string& key, const char* text) { storeStyleValue(key, std::string(text)); }
    void setStyleValue(const std::string& key, std::string text) { storeStyleValue(key, std::move(text)); }

    // ---- Life cycle
    bool isInitialized() const { return _initialized; }
    // Initialises and styles the control unless done already.
    void initializeNow();
    void invalidate(uint32_t flags = Invalidation::ALL);
    bool isInvalid(uint32_t flags = Invalidation::ALL) const { return (_invalid & flags) != 0; }
    // Initialises when needed and redraws when something is invalid.
    void validate();

    bool isEnabled() const { return _isEnabled; }
    virtual void setIsEnabled(bool value);

    // ---- Size. Explicit sizes are NaN until set; the actual size is the explicit or the measured one.
    double explicitWidth() const { return _explicitWidth; }
    double explicitHeight() const { return _explicitHeight; }
    double actualWidth() const { return _actualWidth; }
    double actualHeight() const { return _actualHeight; }
    double width() override { return _actualWidth * scaleX(); }
    double height() override { return _actualHeight * scaleY(); }
    // NaN clears the explicit size, so the control measures itself again.
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setSize(double width, double height);
    double minWidth() const { return _minWidth; }
    void setMinWidth(double value) { assign(_minWidth, value, Invalidation::SIZE); }
    double minHeight() const { return _minHeight; }
    void setMinHeight(double value) { assign(_minHeight, value, Invalidation::SIZE); }
    double maxWidth() const { return _maxWidth; }
    void setMaxWidth(double value) { assign(_maxWidth, value, Invalidation::SIZE); }
    double maxHeight() const { return _maxHeight; }
    void setMaxHeight(double value) { assign(_maxHeight, value, Invalidation::SIZE); }
    // The area that takes touches grows to this size around the control's centre.
    double minTouchWidth() const { return _minTouchWidth; }
    void setMinTouchWidth(double value) { assign(_minTouchWidth, value, Invalidation::SIZE); }
    double minTouchHeight() const { return _minTouchHeight; }
    void setMinTouchHeight(double value) { assign(_minTouchHeight, value, Invalidation::SIZE); }

    // ---- Paddings (controls that lay out content use them)
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double v) { assign(_paddingTop, v, Invalidation::LAYOUT); }
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double v) { assign(_paddingRight, v, Invalidation::LAYOUT); }
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double v) { assign(_paddingBottom, v, Invalidation::LAYOUT); }
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double v) { assign(_paddingLeft, v, Invalidation::LAYOUT); }
    void setPadding(double all);

    // ---- Layout data read by the container's layout
    const std::shared_ptr<LayoutData>& layoutData() const { return _layoutData; }
    void setLayoutData(std::shared_ptr<LayoutData> data);

    void dispose() override;

  protected:
    // Once, before the first validation: make the parts here.
    virtual void initialize() {}
    // Redraw what the invalid flags say; measure and call saveMeasurements when the size is not explicit.
    virtual void draw() {}

    // Stores the measured size where no explicit size is set, clamped to the min and max sizes; dispatches
    // RESIZE when the actual size changed. True when it did.
    bool saveMeasurements(double width, double height, double minWidth = 0, double minHeight = 0);
    // The area that takes touches, in local coordinates: the actual size grown to the min touch size.
    Rectangle touchArea() const;

    // Sets a property: outside styling it marks the property as the user's; during styling a property the
    // user set is left alone. Invalidates `flags` when the value changes. True when it changed.
    template <class T>
    bool assign(T& field, const T& value, uint32_t flags = Invalidation::STYLES) {
        if (!claim(&field)) return false;
        if (same(field, value)) return false;
        field = value;
        invalidate(flags);
        return true;
    }
    // For fields without ==: always assigns when the claim holds.
    template <class T>
    bool assignAlways(T& field, T value, uint32_t flags = Invalidation::STYLES) {
        if (!claim(&field)) return false;
        field = std::move(value);
        invalidate(flags);
        return true;
    }
    // False when styling runs and the user set this property already.
    bool claim(const void* field);

    // A background skin: `skin` takes `slot`'s place as the bottom child and takes no touches. The
    // container's own child calls, so a control that sends children elsewhere keeps its skin here.
    void setBackgroundChild(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin);
    // Stretches the background skin (if any) over the actual size; call after saveMeasurements.
    void fitBackgroundChild(const std::shared_ptr<DisplayObject>& skin);

  private:
    template <class T>
    static bool same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }
    void applyStyles();
    void storeStyleValue(const std::string& key, StyleRecord::Value value);
    void scheduleFrame();
    void unscheduleFrame();

    std::vector<std::string> _styleNames;
    StyleFunction _styleProvider;
    bool _applyingStyles = false;
    std::set<const void*> _userSet;
    StyleRecord _styleRecord;

    bool _initialized = false;
    bool _initializing = false;
    bool _validating = false;
    uint32_t _invalid = Invalidation::ALL;
    uint32_t _delayedInvalid = 0;
    Subscription _frameSub;
    bool _isEnabled = true;

    double _explicitWidth = UNSET, _explicitHeight = UNSET;
    double _actualWidth = 0, _actualHeight = 0;
    double _minWidth = 0, _minHeight = 0;
    double _maxWidth = std::numeric_limits<double>::infinity();
    double _maxHeight = std::numeric_limits<double>::infinity();
    double _minTouchWidth = 0, _minTouchHeight = 0;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    std::shared_ptr<LayoutData> _layoutData;
};

}  // namespace tarsel
