#include "platform/ui/FontRegistry.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Trace.h"

namespace tarsel {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Spaces and case do not tell families apart ("SourceSansPro" is "Source Sans Pro").
std::string squash(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (!std::isspace(c) && c != '-') out += char(std::tolower(c));
    return out;
}

bool isBold(FontStyle s) {
    return s == FontStyle::BOLD || s == FontStyle::BOLD_ITALIC;
}
bool isItalic(FontStyle s) {
    return s == FontStyle::ITALIC || s == FontStyle::BOLD_ITALIC;
}

std::string deviceFamily(const std::string& family) {
    std::string l = lower(family);
    if (l == "_sans" || l.empty()) return "sans-serif";
    if (l == "_serif") return "serif";
    if (l == "_typewriter") return "monospace";
    return family;
}

}  // namespace

FontRegistry& FontRegistry::getInstance() {
    static FontRegistry instance;
    return instance;
}

void FontRegistry::registerFont(const std::string& family, FontStyle style, const std::string& path) {
    _registered[{lower(family), style}] = path;
    _cache.clear();
    _missing.erase(lower(family));
}

void FontRegistry::unregisterFamily(const std::string& family) {
    auto l = lower(family);
    for (auto it = _registered.begin(); it != _registered.end();)
        it = it->first.family == l ? _registered.erase(it) : std::next(it);
    _cache.clear();
}

bool FontRegistry::isRegistered(const std::string& family) const {
    auto l = lower(family);
    for (auto& [k, v] : _registered)
        if (k.family == l) return true;
    return false;
}

void FontRegistry::clearCache() {
    _cache.clear();
    _missing.clear();
}

FontFile FontRegistry::resolve(const std::string& family, FontStyle style) {
    Key key{lower(family), style};
    auto cached = _cache.find(key);
    if (cached != _cache.end()) return cached->second;

    FontFile result;
    // 1. Registered files: the style itself, else the regular cut emboldened or slanted.
    auto reg = _registered.find(key);
    if (reg != _registered.end()) {
        result.path = reg->second;
    } else if (isRegistered(family)) {
        auto regular = _registered.find({key.family, FontStyle::REGULAR});
        auto any = regular != _registered.end()
                       ? regular
                       : std::find_if(_registered.begin(), _registered.end(),
                                      [&](auto& e) { return e.first.family == key.family; });
        result.path = any->second;
        result.syntheticBold = isBold(style) && !isBold(any->first.style);
        result.syntheticItalic = isItalic(style) && !isItalic(any->first.style);
    } else {
        // 2. The system's fonts; 3. the device's sans face.
        bool exact = false;
        result = lookUpSystem(deviceFamily(family), style, exact);
        if (!exact && _missing.insert(key.family).second) {
            trace("FontRegistry - font family " + family + " not found, using " + result.path);
        }
    }
    _cache[key] = result;
    return result;
}

FontFile FontRegistry::lookUpSystem(const std::string& family, FontStyle style, bool& exact) {
    FontFile out;
    exact = false;
    FcConfig* config = FcConfigGetCurrent();
    if (!config) FcInit();

    auto match = [&](const std::string& fam, std::string& matchedFamily) -> FontFile {
        FontFile f;
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, isBold(style) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, isItalic(style) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* found = FcFontMatch(nullptr, pat, &res);
        if (found) {
            FcChar8* file = nullptr;
            FcChar8* famOut = nullptr;
            int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
            if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) f.path = (const char*)file;
            if (FcPatternGetString(found, FC_FAMILY, 0, &famOut) == FcResultMatch)
                matchedFamily = (const char*)famOut;
            FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(found, FC_SLANT, 0, &slant);
            f.syntheticBold = isBold(style) && weight < FC_WEIGHT_DEMIBOLD;
            f.syntheticItalic = isItalic(style) && slant == FC_SLANT_ROMAN;
            FcPatternDestroy(found);
        }
        FcPatternDestroy(pat);
        return f;
    };

    std::string matched, sansFamily;
    out = match(family, matched);
    if (family == "sans-serif" || family == "serif" || family == "monospace") {
        exact = !out.path.empty();
        return out;
    }
    // fontconfig always answers; what it answers for the generic sans family means "not found", unless
    // that is the family asked for. Aliases (a metric-compatible face) count as found.
    FontFile sans = match("sans-serif", sansFamily);
    exact = !out.path.empty() && (squash(matched) == squash(family) || squash(matched) != squash(sansFamily));
    if (out.path.empty()) out = sans;
    return out;
}

}  // namespace tarsel
