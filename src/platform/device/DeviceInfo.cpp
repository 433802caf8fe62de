/*
 * Answers from one process-wide state that the setters overwrite, or from the system: os() asks
 * uname when no text is set, language() reads the environment on each call, and version() asks
 * SDL. The state starts with usable defaults, so no setter has to run first.
 */
#include "platform/device/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace tarsel {

namespace {

struct State {
    int width = DeviceInfo::DEFAULT_WIDTH;
    int height = DeviceInfo::DEFAULT_HEIGHT;
    double dpi = DeviceInfo::DEFAULT_DPI;
    std::string manufacturer;
    std::string os;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string DeviceInfo::manufacturer() {
    return state().manufacturer.empty() ? SIMULATOR_MANUFACTURER : state().manufacturer;
}

std::string DeviceInfo::os() {
    if (!state().os.empty()) return state().os;
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

int DeviceInfo::screenResolutionX() {
    return state().width;
}

int DeviceInfo::screenResolutionY() {
    return state().height;
}

double DeviceInfo::screenDPI() {
    return state().dpi;
}

// The first variable that names a language wins: "de_DE.UTF-8" gives "de". A value of "C" does not
// end the search, so LC_ALL=C with only LANG=fr_FR besides gives "fr".
std::string DeviceInfo::language() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty value already fails on v[0], so v[1] is never read past the terminator.
        if (!v || !std::isalpha(static_cast<unsigned char>(v[0])) ||
            !std::isalpha(static_cast<unsigned char>(v[1]))) {
            continue;
        }
        // "POSIX" passes the letter test and would come out as "po" without the check below.
        std::string code{char(std::tolower(v[0])), char(std::tolower(v[1]))};
        // The C and POSIX locales name no language.
        if (std::string(v) == "C" || std::string(v).rfind("POSIX", 0) == 0 ||
            std::string(v).rfind("C.", 0) == 0) {
            continue;
        }
        return code;
    }
    return "en";
}

std::string DeviceInfo::version() {
    SDL_version v;
    SDL_GetVersion(&v);
    return "Tarsel 1.0 (SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.patch) + ")";
}

// Each value falls back on its own: (800, 0, 0) gives 800 x 1024 at 132 dpi.
void DeviceInfo::setScreen(int width, int height, double dpi) {
    auto& s = state();
    s.width = width > 0 ? width : DEFAULT_WIDTH;
    s.height = height > 0 ? height : DEFAULT_HEIGHT;
    s.dpi = dpi > 0 ? dpi : DEFAULT_DPI;
}

void DeviceInfo::setManufacturer(const std::string& text) {
    state().manufacturer = text;
}

void DeviceInfo::setOs(const std::string& text) {
    state().os = text;
}

}  // namespace tarsel
