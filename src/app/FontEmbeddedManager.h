// The app's embedded fonts: fourteen families registered with the font registry so that text fields and
// text formats can ask for them by name. The faces are free look-alikes from Debian's font packages.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/FontRegistry.h"

namespace tarsel {

class FontEmbeddedManager {
    struct Token {};

  public:
    struct EmbeddedFont {
        std::string family;
        FontStyle style;
        std::string path;
    };

    static FontEmbeddedManager& getInstance();
    explicit FontEmbeddedManager(Token) {}
    FontEmbeddedManager(const FontEmbeddedManager&) = delete;
    FontEmbeddedManager& operator=(const FontEmbeddedManager&) = delete;

    // The fourteen fonts, in registration order.
    static const std::vector<EmbeddedFont>& fonts();
    // Registers every font whose file is present; a missing file is traced and its family falls back to
    // the registry's own lookup. Returns how many were registered.
    int registerFonts();
};

}  // namespace tarsel
