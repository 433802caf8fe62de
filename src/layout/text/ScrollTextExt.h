// The kit's scrolling text on a native HTML text field (TextFieldViewPortExt) clipped by the native mask
// the control is made with: the base of every text view of a page. Besides the kit's text, HTML flag,
// formats and paddings (the paddings of the text inside the view port) it hands the view port the native
// field's style properties. A link of the text makes the control dispatch "triggered" (not bubbling) with
// the link's text.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/utils/platform/INativeMask.h"
#include "layout/text/NativeFieldStyle.h"
#include "layout/text/TextFieldViewPortExt.h"
#include "platform/native/StyleSheet.h"
#include "platform/ui/ScrollText.h"

namespace tarsel {

class ScrollTextExt : public ScrollText {
  public:
    static constexpr const char* TRIGGERED = "triggered";

    explicit ScrollTextExt(std::shared_ptr<INativeMask> mask = nullptr);
    ~ScrollTextExt() override;

    const std::shared_ptr<TextFieldViewPortExt>& textViewPortExt() const { return _viewPortExt; }

    // Validates now, also before the control is on the stage, and recomputes the scroll range: the
    // measured height and the maximum scroll position are then those of the current text. Before the
    // control first goes on the stage the theme has not styled it, so it is measured with what its view
    // set and the control's defaults.
    void refreshSize();

    // ---- Native field styles (the theme's unless the view sets them)
    const NativeFieldStyle& fieldStyle() const { return _fieldStyle; }
    const std::optional<StyleSheet>& styleSheet() const { return _fieldStyle.styleSheet; }
    void setStyleSheet(std::optional<StyleSheet> sheet) {
        assign(_fieldStyle.styleSheet, sheet, Invalidation::STYLES);
    }
    bool embedFonts() const { return _fieldStyle.embedFonts; }
    void setEmbedFonts(bool v) { assign(_fieldStyle.embedFonts, v, Invalidation::STYLES); }
    const std::string& antiAliasType() const { return _fieldStyle.antiAliasType; }
    void setAntiAliasType(const std::string& v) {
        assign(_fieldStyle.antiAliasType, v, Invalidation::STYLES);
    }
    bool background() const { return _fieldStyle.background; }
    void setBackground(bool v) { assign(_fieldStyle.background, v, Invalidation::STYLES); }
    uint32_t backgroundColor() const { return _fieldStyle.backgroundColor; }
    void setBackgroundColor(uint32_t v) {
        assign(_fieldStyle.backgroundColor, v & 0xFFFFFF, Invalidation::STYLES);
    }
    bool border() const { return _fieldStyle.border; }
    void setBorder(bool v) { assign(_fieldStyle.border, v, Invalidation::STYLES); }
    uint32_t borderColor() const { return _fieldStyle.borderColor; }
    void setBorderColor(uint32_t v) { assign(_fieldStyle.borderColor, v & 0xFFFFFF, Invalidation::STYLES); }
    bool condenseWhite() const { return _fieldStyle.condenseWhite; }
    void setCondenseWhite(bool v) { assign(_fieldStyle.condenseWhite, v, Invalidation::STYLES); }
    bool displayAsPassword() const { return _fieldStyle.displayAsPassword; }
    void setDisplayAsPassword(bool v) { assign(_fieldStyle.displayAsPassword, v, Invalidation::STYLES); }
    const std::string& gridFitType() const { return _fieldStyle.gridFitType; }
    void setGridFitType(const std::string& v) { assign(_fieldStyle.gridFitType, v, Invalidation::STYLES); }
    double sharpness() const { return _fieldStyle.sharpness; }
    void setSharpness(double v) { assign(_fieldStyle.sharpness, v, Invalidation::STYLES); }
    double thickness() const { return _fieldStyle.thickness; }
    void setThickness(double v) { assign(_fieldStyle.thickness, v, Invalidation::STYLES); }
    // Kept, never handed on: the native field is always cached as bitmaps.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v) { assign(_cacheAsBitmap, v, Invalidation::STYLES); }

  protected:
    void beforeViewPortValidation() override;

  private:
    std::shared_ptr<TextFieldViewPortExt> _viewPortExt;
    Subscription _triggeredSub;
    NativeFieldStyle _fieldStyle;
    bool _cacheAsBitmap = true;
};

}  // namespace tarsel
