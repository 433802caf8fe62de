/*
 * Maps the font names the app asks for to files installed on the system and enters those that
 * exist in the font registry. The table in fonts() is fixed; registerFonts walks it in order and
 * checks the disk on each call. The object itself holds no state.
 */
#include "app/FontEmbeddedManager.h"

#include <filesystem>

#include "platform/core/Trace.h"

namespace tarsel {

namespace {

constexpr const char* TT = "/usr/share/fonts/truetype/";
constexpr const char* OT = "/usr/share/fonts/opentype/";

std::string tt(const char* file) {
    return std::string(TT) + file;
}
std::string ot(const char* file) {
    return std::string(OT) + file;
}

}  // namespace

// Built on the first call. Token is private to the class, so outside code cannot name it to make a
// second instance.
FontEmbeddedManager& FontEmbeddedManager::getInstance() {
    static FontEmbeddedManager instance{Token{}};
    return instance;
}

// Built once and shared, so the reference stays valid until the program ends. Family and style
// together tell entries apart: "Helvetica Neue" appears twice, as regular and bold, while "Lato
// Black" is a family of its own with the regular style.
const std::vector<FontEmbeddedManager::EmbeddedFont>& FontEmbeddedManager::fonts() {
    static const std::vector<EmbeddedFont> list = {
        {"Arial", FontStyle::REGULAR, tt("liberation2/LiberationSans-Regular.ttf")},
        {"Impact", FontStyle::REGULAR, tt("dejavu/DejaVuSansCondensed-Bold.ttf")},
        {"Times", FontStyle::REGULAR, tt("liberation2/LiberationSerif-Regular.ttf")},
        {"Verdana", FontStyle::REGULAR, tt("dejavu/DejaVuSans.ttf")},
        {"Comic Sans MS", FontStyle::REGULAR, ot("comic-neue/ComicNeue-Regular.otf")},
        {"Georgia", FontStyle::REGULAR, tt("dejavu/DejaVuSerif.ttf")},
        {"Trebuchet MS", FontStyle::REGULAR, tt("dejavu/DejaVuSansCondensed.ttf")},
        {"Webdings", FontStyle::REGULAR, tt("ancient-scripts/Symbola_hint.ttf")},
        {"Open Sans", FontStyle::REGULAR, tt("open-sans/OpenSans-Regular.ttf")},
        {"Lato Black", FontStyle::REGULAR, tt("lato/Lato-Black.ttf")},
        {"Lato", FontStyle::REGULAR, tt("lato/Lato-Regular.ttf")},
        {"Helvetica Neue", FontStyle::REGULAR, ot("urw-base35/NimbusSans-Regular.otf")},
        {"Helvetica Neue", FontStyle::BOLD, ot("urw-base35/NimbusSans-Bold.otf")},
        {"Dancing Script", FontStyle::REGULAR, ot("dancingscript/DancingScript-Regular.otf")},
    };
    return list;
}

int FontEmbeddedManager::registerFonts() {
    int count = 0;
    auto& registry = FontRegistry::getInstance();
    for (const auto& font : fonts()) {
        std::error_code ec;
        // With the error_code form an unreadable path counts as missing instead of throwing, so
        // one bad entry does not stop the rest. If one of the fourteen files is absent, the result
        // is 13.
        if (!std::filesystem::is_regular_file(font.path, ec)) {
            trace("FontEmbeddedManager - missing font file for " + font.family + ": " + font.path);
            continue;
        }
        registry.registerFont(font.family, font.style, font.path);
        ++count;
    }
    return count;
}

}  // namespace tarsel
