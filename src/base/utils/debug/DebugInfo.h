// The in-program log and the overlay that shows it: a half-transparent dark square with a text that first
// shows seven lines of screen metrics and, from the next logged line on, the log. The log keeps the most
// recent MAX_LINES lines; while shown, every logged line replaces the text by the whole log.
// Never log secrets here (passwords, request bodies, tokens): the overlay puts the log on screen.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "base/render/SpriteBase.h"

namespace tarsel {

class Image;
class ScrollText;

class DebugInfo : public SpriteBase {
  public:
    static constexpr size_t MAX_LINES = 2000;

    DebugInfo() = default;

    void addText(const std::string& txt);
    // The kept lines, each followed by "\n".
    std::string log() const;
    size_t numLines() const { return _lines.size(); }
    // The text given to the overlay's scrolling text; empty until it is built.
    const std::string& viewText() const;
    const std::shared_ptr<Image>& background() const { return _background; }
    // nullptr until the overlay is built.
    const std::shared_ptr<ScrollText>& textView() const { return _textView; }

    void cleanUp() override;

  protected:
    void onSetup() override;
    // The overlay does not follow stage resizes.
    void onLayout() override {}

  private:
    static std::string metricsText();

    std::deque<std::string> _lines;
    std::shared_ptr<Image> _background;
    std::shared_ptr<ScrollText> _textView;
};

}  // namespace tarsel
