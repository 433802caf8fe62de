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

// The weight and slant of a matched face as drawn from its file: fontconfig's own rules may mark a
// regular face bold or italic, meaning that it is to be emboldened or slanted.
void faceStyle(FcPattern* face, int& weight, int& slant) {
    FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(face, FC_SLANT, 0, &slant);
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(face, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden)
        weight = FC_WEIGHT_REGULAR;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(face, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0)
        slant = FC_SLANT_ROMAN;
}

// The face fontconfig picks for a family at a weight and slant (and a width, or holding a character,
// where given); the caller destroys it. Null when nothing matches.
FcPattern* matchFace(const char* family, int weight, int slant, int width = -1, FcCharSet* chars = nullptr) {
    if (!FcConfigGetCurrent()) FcInit();
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, weight);
    FcPatternAddInteger(pat, FC_SLANT, slant);
    if (width >= 0) FcPatternAddInteger(pat, FC_WIDTH, width);
    if (chars) FcPatternAddCharSet(pat, FC_CHARSET, chars);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* found = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    return found;
}

// The file of a matched face drawn in `style`: emboldened or slanted where the face is not so itself.
FontFile fileOf(FcPattern* face, FontStyle style) {
    FontFile f;
    FcChar8* file = nullptr;
    if (FcPatternGetString(face, FC_FILE, 0, &file) == FcResultMatch)
        f.path = reinterpret_cast<const char*>(file);
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    faceStyle(face, weight, slant);
    f.syntheticBold = isBold(style) && weight < FC_WEIGHT_DEMIBOLD;
    f.syntheticItalic = isItalic(style) && slant == FC_SLANT_ROMAN;
    return f;
}

int weightOf(FontStyle style) {
    return isBold(style) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
}
int slantOf(FontStyle style) {
    return isItalic(style) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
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
    _fallbacks.clear();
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
        result = cutOf(any->second, style);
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

FontFile FontRegistry::fallbackFor(uint32_t codePoint, FontStyle style) {
    auto key = std::make_pair(codePoint, style);
    auto cached = _fallbacks.find(key);
    if (cached != _fallbacks.end()) return cached->second;
    FontFile out;
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, codePoint);
    if (FcPattern* found = matchFace("sans-serif", weightOf(style), slantOf(style), -1, chars)) {
        // The charset weighs more than the family in matching, but the best face may still lack it.
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(found, FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetHasChar(has, codePoint))
            out = fileOf(found, style);
        FcPatternDestroy(found);
    }
    FcCharSetDestroy(chars);
    _fallbacks[key] = out;
    return out;
}

FontFile FontRegistry::cutOf(const std::string& path, FontStyle style) {
    FontFile out{path, isBold(style), isItalic(style)};
    int count = 0;
    FcPattern* file = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    if (!file) return out;
    FcChar8* family = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    FcPatternGetString(file, FC_FAMILY, 0, &family);
    FcPatternGetInteger(file, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(file, FC_SLANT, 0, &slant);
    FcPatternGetInteger(file, FC_WIDTH, 0, &width);
    // The file may already be the cut asked for ("Lato Black" drawn bold stays black).
    bool needBold = isBold(style) && weight < FC_WEIGHT_DEMIBOLD;
    bool needItalic = isItalic(style) && slant == FC_SLANT_ROMAN;
    out.syntheticBold = needBold;
    out.syntheticItalic = needItalic;
    if ((needBold || needItalic) && family) {
        std::string wanted = reinterpret_cast<const char*>(family);
        FcPattern* found = matchFace(wanted.c_str(), needBold ? FC_WEIGHT_BOLD : weight,
                                     needItalic ? FC_SLANT_ITALIC : slant, width);
        if (found) {
            // Only a cut of the same family counts; fontconfig answers with some other face otherwise.
            bool sameFamily = false;
            FcChar8* name = nullptr;
            for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i)
                sameFamily = sameFamily || squash(reinterpret_cast<const char*>(name)) == squash(wanted);
            FcChar8* foundFile = nullptr;
            int w = weight, sl = slant;
            faceStyle(found, w, sl);
            bool gainsBold = needBold && w >= FC_WEIGHT_DEMIBOLD;
            bool gainsItalic = needItalic && sl != FC_SLANT_ROMAN;
            // A cut that is bolder when only the slant was asked for is no match.
            bool keepsWeight = needBold || (w >= FC_WEIGHT_DEMIBOLD) == (weight >= FC_WEIGHT_DEMIBOLD);
            if (sameFamily && keepsWeight && (gainsBold || gainsItalic) &&
                FcPatternGetString(found, FC_FILE, 0, &foundFile) == FcResultMatch) {
                out.path = reinterpret_cast<const char*>(foundFile);
                out.syntheticBold = needBold && !gainsBold;
                out.syntheticItalic = needItalic && !gainsItalic;
            }
            FcPatternDestroy(found);
        }
    }
    FcPatternDestroy(file);
    return out;
}

FontFile FontRegistry::lookUpSystem(const std::string& family, FontStyle style, bool& exact) {
    FontFile out;
    exact = false;
    auto match = [&](const std::string& fam, std::string& matchedFamily) -> FontFile {
        FontFile f;
        if (FcPattern* found = matchFace(fam.c_str(), weightOf(style), slantOf(style))) {
            f = fileOf(found, style);
            FcChar8* famOut = nullptr;
            if (FcPatternGetString(found, FC_FAMILY, 0, &famOut) == FcResultMatch)
                matchedFamily = reinterpret_cast<const char*>(famOut);
            FcPatternDestroy(found);
        }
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
