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
    const std::optional<StyleSheet>& styleSheet() const { return _styleSheet; }
    void setStyleSheet(std::optional<StyleSheet> sheet) { assign(_styleSheet, sheet, Invalidation::STYLES); }
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool v) { assign(_embedFonts, v, Invalidation::STYLES); }
    const std::string& antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(const std::string& v) { assign(_antiAliasType, v, Invalidation::STYLES); }
    bool background() const { return _background; }
    void setBackground(bool v) { assign(_background, v, Invalidation::STYLES); }
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint32_t v) { assign(_backgroundColor, v, Invalidation::STYLES); }
    bool border() const { return _border; }
    void setBorder(bool v) { assign(_border, v, Invalidation::STYLES); }
    uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(uint32_t v) { assign(_borderColor, v, Invalidation::STYLES); }
    bool condenseWhite() const { return _condenseWhite; }
    void setCondenseWhite(bool v) { assign(_condenseWhite, v, Invalidation::STYLES); }
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool v) { assign(_displayAsPassword, v, Invalidation::STYLES); }
    const std::string& gridFitType() const { return _gridFitType; }
    void setGridFitType(const std::string& v) { assign(_gridFitType, v, Invalidation::STYLES); }
    double sharpness() const { return _sharpness; }
    void setSharpness(double v) { assign(_sharpness, v, Invalidation::STYLES); }
    double thickness() const { return _thickness; }
    void setThickness(double v) { assign(_thickness, v, Invalidation::STYLES); }
    // Kept, never handed on: the native field is always cached as bitmaps.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v) { assign(_cacheAsBitmap, v, Invalidation::STYLES); }

  protected:
    void beforeViewPortValidation() override;

  private:
    std::shared_ptr<TextFieldViewPortExt> _viewPortExt;
    Subscription _triggeredSub;
    std::optional<StyleSheet> _styleSheet;
    bool _embedFonts = false;
    std::string _antiAliasType = "advanced";
    bool _background = false;
    uint32_t _backgroundColor = 0xFFFFFF;
    bool _border = false;
    uint32_t _borderColor = 0;
    bool _condenseWhite = false;
    bool _displayAsPassword = false;
    std::string _gridFitType = "pixel";
    double _sharpness = 0, _thickness = 0;
    bool _cacheAsBitmap = true;
};

}  // namespace tarsel
