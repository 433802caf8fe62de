// The theme base: the style registry that styles every control of the kit when it initialises, and the
// process-wide defaults that controls read when they make their parts. The theme made last is the current
// one until it is destroyed; without a theme controls stay unstyled.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/StyleRegistry.h"

namespace tarsel {

class DisplayObject;
class TextRenderer;
class TextEditor;

class Theme {
  public:
    Theme();
    virtual ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    StyleRegistry& styles() { return _styles; }
    const StyleRegistry& styles() const { return _styles; }

    // nullptr when no theme exists.
    static Theme* current();

    // Clears the registry and stops being the current theme.
    virtual void dispose();

  private:
    StyleRegistry _styles;
    bool _disposed = false;
};

// Process-wide defaults of the kit; a theme sets them once. Each factory makes a new object at every call.
class ControlGlobals {
  public:
    ControlGlobals() = delete;

    using TextRendererFactory = std::function<std::shared_ptr<TextRenderer>()>;
    using TextEditorFactory = std::function<std::shared_ptr<TextEditor>()>;
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // Empty: controls make the kit's own text renderer.
    static TextRendererFactory defaultTextRenderer;
    // Empty: text inputs make the kit's own editor.
    static TextEditorFactory defaultTextEditor;
    // What the pop-up manager stretches behind a modal pop-up; empty: a translucent black quad.
    static OverlayFactory popUpOverlayFactory;
    // Distance callouts keep from the stage edges.
    static double calloutStagePadding;

    // Back to the kit's own defaults (tests).
    static void reset();
};

}  // namespace tarsel
