// The view port of the page's scrolling text: a native HTML text field in a native container that lies
// on the native stage while the control is on the display list's stage. Every frame the container takes
// the control's place on the screen (position, scale, rotation, alpha) and hides while the control or an
// ancestor is hidden; its scroll rectangle is the visible area, moved by the scroll position, and its
// mask is the native mask the control was made with. Text is laid out only in validation.
//
// Refusals: a maximum visible size of NaN is traced and the stored maximum kept (nothing throws across
// the loop).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/utils/platform/INativeMask.h"
#include "layout/text/NativeFieldStyle.h"
#include "platform/native/HtmlTextField.h"
#include "platform/native/NativeSprite.h"
#include "platform/native/NativeTextFormat.h"
#include "platform/native/StyleSheet.h"
#include "platform/ui/TextViewPort.h"

namespace tarsel {

class TextFieldViewPortExt : public TextViewPort {
  public:
    // Data of TRIGGERED: the link's text as std::string.
    static constexpr const char* TRIGGERED = "triggered";

    // The mask may be nullptr; only a mask that is a native sprite clips the text.
    explicit TextFieldViewPortExt(std::shared_ptr<INativeMask> maskNat = nullptr);
    ~TextFieldViewPortExt() override;

    // Replaces the stored mask; the mask is applied at initialization only, so a later one does nothing.
    void setMaskNative(std::shared_ptr<INativeMask> mask) { _mask = std::move(mask); }

    // ---- Content (the text view port's contract, whose getters stay true; a kit format also becomes the
    // native one)
    void setTextFormat(const std::optional<TextFormat>& format) override;
    void setDisabledTextFormat(const std::optional<TextFormat>& format) override;
    void setTextPaddings(double top, double right, double bottom, double left) override;

    // ---- Styles
    const std::optional<NativeTextFormat>& nativeTextFormat() const { return _textFormat; }
    void setNativeTextFormat(const std::optional<NativeTextFormat>& format);
    const std::optional<NativeTextFormat>& nativeDisabledTextFormat() const { return _disabledTextFormat; }
    void setNativeDisabledTextFormat(const std::optional<NativeTextFormat>& format);
    // The field's looks at once (what the control hands down); the single setters below change one each.
    const NativeFieldStyle& fieldStyle() const { return _fieldStyle; }
    void setFieldStyle(const NativeFieldStyle& style) { set(_fieldStyle, style, Invalidation::STYLES); }
    const std::optional<StyleSheet>& styleSheet() const { return _fieldStyle.styleSheet; }
    void setStyleSheet(const std::optional<StyleSheet>& sheet) {
        set(_fieldStyle.styleSheet, sheet, Invalidation::STYLES);
    }
    bool embedFonts() const { return _fieldStyle.embedFonts; }
    void setEmbedFonts(bool v) { set(_fieldStyle.embedFonts, v, Invalidation::STYLES); }
    const std::string& antiAliasType() const { return _fieldStyle.antiAliasType; }
    void setAntiAliasType(const std::string& v) { set(_fieldStyle.antiAliasType, v, Invalidation::STYLES); }
    bool background() const { return _fieldStyle.background; }
    void setBackground(bool v) { set(_fieldStyle.background, v, Invalidation::STYLES); }
    uint32_t backgroundColor() const { return _fieldStyle.backgroundColor; }
    void setBackgroundColor(uint32_t v) {
        set(_fieldStyle.backgroundColor, v & 0xFFFFFF, Invalidation::STYLES);
    }
    bool border() const { return _fieldStyle.border; }
    void setBorder(bool v) { set(_fieldStyle.border, v, Invalidation::STYLES); }
    uint32_t borderColor() const { return _fieldStyle.borderColor; }
    void setBorderColor(uint32_t v) { set(_fieldStyle.borderColor, v & 0xFFFFFF, Invalidation::STYLES); }
    bool condenseWhite() const { return _fieldStyle.condenseWhite; }
    void setCondenseWhite(bool v) { set(_fieldStyle.condenseWhite, v, Invalidation::STYLES); }
    bool displayAsPassword() const { return _fieldStyle.displayAsPassword; }
    void setDisplayAsPassword(bool v) { set(_fieldStyle.displayAsPassword, v, Invalidation::STYLES); }
    const std::string& gridFitType() const { return _fieldStyle.gridFitType; }
    void setGridFitType(const std::string& v) { set(_fieldStyle.gridFitType, v, Invalidation::STYLES); }
    double sharpness() const { return _fieldStyle.sharpness; }
    void setSharpness(double v) { set(_fieldStyle.sharpness, v, Invalidation::STYLES); }
    double thickness() const { return _fieldStyle.thickness; }
    void setThickness(double v) { set(_fieldStyle.thickness, v, Invalidation::STYLES); }
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v) { set(_cacheAsBitmap, v, Invalidation::STYLES); }
    double paddingTopText() const { return _paddingTop; }
    double paddingRightText() const { return _paddingRight; }
    double paddingBottomText() const { return _paddingBottom; }
    double paddingLeftText() const { return _paddingLeft; }

    // ---- Scrolling
    void setHorizontalScrollPosition(double v) { setScrollPosition(v, verticalScrollPosition()); }
    void setVerticalScrollPosition(double v) { setScrollPosition(horizontalScrollPosition(), v); }
    void setScrollPosition(double h, double v) override;
    double contentX() const { return 0; }
    double contentY() const { return 0; }
    // The height of the field's first line (times the content scale factor, 1 here).
    double horizontalScrollStep() const { return _scrollStep; }
    double verticalScrollStep() const { return _scrollStep; }
    bool requiresMeasurementOnScroll() const override { return false; }

    // ---- Sizes: an explicit value (NaN: none) and the actual one of the last validation
    double visibleWidth() const override;
    void setVisibleWidth(double v) override;
    double visibleHeight() const override;
    void setVisibleHeight(double v) override;
    double minVisibleWidth() const;
    void setMinVisibleWidth(double v);
    double minVisibleHeight() const;
    void setMinVisibleHeight(double v);
    double maxVisibleWidth() const { return _maxVisibleWidth; }
    void setMaxVisibleWidth(double v);
    double maxVisibleHeight() const { return _maxVisibleHeight; }
    void setMaxVisibleHeight(double v);

    // ---- Native parts (nullptr before initialization)
    const std::shared_ptr<NativeSprite>& container() const { return _container; }
    const std::shared_ptr<HtmlTextField>& textField() const { return _field; }

  protected:
    void initialize() override;
    void draw() override;
    void renderSelf(RenderList& list, const RenderState& state) override;

  private:
    template <class T>
    void set(T& field, const T& value, uint32_t flags) {
        if (field == value) return;
        field = value;
        invalidate(flags);
    }
    void onAddedToStage();
    void onRemovedFromStage();
    void onFrame();
    // Places the container where the control shows on the screen.
    void follow(double alpha);
    double gpuStageWidth();

    std::shared_ptr<INativeMask> _mask;
    std::shared_ptr<NativeSprite> _container;
    std::shared_ptr<HtmlTextField> _field;
    Subscription _frameSub;

    std::optional<NativeTextFormat> _textFormat, _disabledTextFormat;
    NativeFieldStyle _fieldStyle;
    bool _cacheAsBitmap = true;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    double _scrollStep = 0;

    double _explicitVisibleWidth = UNSET, _explicitVisibleHeight = UNSET;
    double _actualVisibleWidth = 0, _actualVisibleHeight = 0;
    double _explicitMinVisibleWidth = UNSET, _explicitMinVisibleHeight = UNSET;
    double _actualMinVisibleWidth = 0, _actualMinVisibleHeight = 0;
    double _maxVisibleWidth = std::numeric_limits<double>::infinity();
    double _maxVisibleHeight = std::numeric_limits<double>::infinity();
};

}  // namespace tarsel
