// A text field of the native stage showing plain text or HTML (the tag subset of HtmlMarkup), styled by
// a default text format or, when one is set, a style sheet (the formats are then not used). It lays its
// text out only when the text, a format, the style sheet or its width changes, and draws it from cached
// bitmaps (bands of the field, made when they first show) otherwise.
//
// Geometry: the text sits GUTTER pixels inside the field on every side. With `autoSize` LEFT the field's
// height follows its text (textHeight + 2 gutters) and, without word wrap, so does its width, anchored at
// its left edge; with NONE the field keeps its size and clips its text.
//
// Pointer: the field is transparent to the pointer except over its links, so a drag on text reaches what
// lies below. A click on a link whose href starts with "event:" dispatches LINK (bubbling) with the rest
// of the href as its text; an http or https link opens in the external browser; other links do nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/HtmlMarkup.h"
#include "platform/native/HtmlTextLayout.h"
#include "platform/native/NativeDisplayObject.h"
#include "platform/native/NativeTextFormat.h"
#include "platform/native/StyleSheet.h"

namespace tarsel {

class Texture;

enum class TextFieldAutoSize { NONE, LEFT };

struct TextLineMetrics {
    double x = 0;
    double width = 0;
    double height = 0;  // ascent + descent + leading
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

class HtmlTextField : public NativeDisplayObject {
  public:
    // Data: the link's text (the href after "event:") as std::string.
    static constexpr const char* LINK = "link";
    static constexpr double GUTTER = 2;
    // Height of the bitmap bands the text is cached in.
    static constexpr int BAND_HEIGHT = 512;
    // Wider fields show their text up to this width (the largest texture side renderers take).
    static constexpr double MAX_BAND_WIDTH = 8192;
    // And down to this height.
    static constexpr double MAX_DRAWN_HEIGHT = 1000000;

    HtmlTextField();
    ~HtmlTextField() override;

    // ---- Content
    // The text without markup (paragraphs joined by "\n").
    std::string text();
    // Plain text in the default format (line breaks at "\n" and "\r").
    void setText(const std::string& text);
    // The HTML as it was set ("" after setText).
    const std::string& htmlText() const { return _html; }
    void setHtmlText(const std::string& html);
    const NativeTextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const NativeTextFormat& format);
    const std::optional<StyleSheet>& styleSheet() const { return _styleSheet; }
    // Kept as a copy; nullopt takes it away.
    void setStyleSheet(std::optional<StyleSheet> sheet);

    // ---- Behaviour
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize value);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    // False: the whole text is one line (its breaks become spaces) and never wraps.
    bool multiline() const { return _multiline; }
    void setMultiline(bool value);
    bool condenseWhite() const { return _condenseWhite; }
    void setCondenseWhite(bool value);
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool value);
    // Kept for the callers; this field never selects text and has no wheel scrolling.
    bool selectable() const { return _selectable; }
    void setSelectable(bool value) { _selectable = value; }
    bool mouseWheelEnabled() const { return _mouseWheelEnabled; }
    void setMouseWheelEnabled(bool value) { _mouseWheelEnabled = value; }
    // Kept for the callers: embedded and device fonts are found the same way (FontRegistry), glyphs are
    // always anti-aliased, and the text is always cached as bitmaps.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool value) { _embedFonts = value; }
    const std::string& antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(const std::string& value) { _antiAliasType = value; }
    const std::string& gridFitType() const { return _gridFitType; }
    void setGridFitType(const std::string& value) { _gridFitType = value; }
    double sharpness() const { return _sharpness; }
    void setSharpness(double value) { _sharpness = value; }
    double thickness() const { return _thickness; }
    void setThickness(double value) { _thickness = value; }
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool value) { _cacheAsBitmap = value; }

    // ---- Look
    bool background() const { return _background; }
    void setBackground(bool value) { _background = value; }
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint32_t value) { _backgroundColor = value & 0xFFFFFF; }
    bool border() const { return _border; }
    void setBorder(bool value) { _border = value; }
    uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(uint32_t value) { _borderColor = value & 0xFFFFFF; }

    // ---- Size and metrics (lay the text out when needed)
    double width();
    // Values that are not finite or below 0 are ignored.
    void setWidth(double value);
    double height();
    void setHeight(double value);
    double textWidth();
    double textHeight();
    int numLines();
    // Line 0 of an empty field has the metrics of its format; other lines out of range give zeros.
    TextLineMetrics getLineMetrics(int line);
    // Link areas in the field's coordinates.
    std::vector<LinkArea> linkAreas();
    // The href of the link under a point of the field's coordinates.
    std::optional<std::string> linkAt(const Point& local);

    // How often the text was laid out and bands were drawn (tests of the caching).
    int layoutCount() const { return _layoutCount; }
    int bandRenderCount() const { return _bandRenderCount; }

  protected:
    void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                    const ClipRegion& clip) override;
    bool hitSelf(const Point& local) override;

  private:
    void invalidateLayout();
    void ensureLayout();
    std::shared_ptr<Texture> band(int index);
    int drawnRows() const;
    void dropBands();
    void onClick(Event& event);

    std::string _source;  // plain text or HTML, by _isHtml
    std::string _html;
    bool _isHtml = false;
    NativeTextFormat _defaultFormat = NativeTextFormat::fieldDefaults();
    std::optional<StyleSheet> _styleSheet;

    TextFieldAutoSize _autoSize = TextFieldAutoSize::NONE;
    bool _wordWrap = false;
    bool _multiline = false;
    bool _condenseWhite = false;
    bool _displayAsPassword = false;
    bool _selectable = true;
    bool _mouseWheelEnabled = true;
    bool _embedFonts = false;
    std::string _antiAliasType = "normal";
    std::string _gridFitType = "pixel";
    double _sharpness = 0;
    double _thickness = 0;
    bool _cacheAsBitmap = false;
    bool _background = false;
    uint32_t _backgroundColor = 0xFFFFFF;
    bool _border = false;
    uint32_t _borderColor = 0;

    double _width = 100, _height = 100;
    bool _dirty = true;
    StyledText _styled;
    HtmlLayout _layout;
    int _layoutCount = 0;
    int _bandRenderCount = 0;
    std::map<int, std::shared_ptr<Texture>> _bands;
    int _bandWidth = 0;
};

}  // namespace tarsel
