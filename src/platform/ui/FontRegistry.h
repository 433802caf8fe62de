// Finds the font file of a family and style. Families registered by the program (embedded fonts) come
// first, then fontconfig; the bold and italic cuts of a registered family that registers only its
// regular file are those of that file's family in fontconfig. A family that neither knows falls back to the
// device's sans face, with one trace line per missing family. "_sans", "_serif" and "_typewriter" are the
// device faces.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace tarsel {

enum class FontStyle { REGULAR, BOLD, ITALIC, BOLD_ITALIC };

struct FontFile {
    std::string path;
    // The file lacks the weight asked for, so the renderer emboldens it.
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

class FontRegistry {
  public:
    static FontRegistry& getInstance();

    // Registers a file for a family and style (embedded fonts). The family is matched case-insensitively.
    void registerFont(const std::string& family, FontStyle style, const std::string& path);
    void unregisterFamily(const std::string& family);
    bool isRegistered(const std::string& family) const;
    // The file to draw `family` in `style`; empty only when the machine has no font at all.
    FontFile resolve(const std::string& family, FontStyle style);
    // An installed face that has a glyph for `codePoint` (fontconfig's charset matching), in `style`
    // where it has that cut; an empty path when no face has it.
    FontFile fallbackFor(uint32_t codePoint, FontStyle style);
    // Families that were asked for and not found.
    const std::set<std::string>& missingFamilies() const { return _missing; }
    // Forgets the cache and the missing families (tests).
    void clearCache();

  private:
    FontRegistry() = default;
    FontFile lookUpSystem(const std::string& family, FontStyle style, bool& exact);
    // `style` of the family of a registered file: its own bold or italic cut where fontconfig knows one,
    // else the file itself, emboldened or slanted.
    FontFile cutOf(const std::string& path, FontStyle style);

    struct Key {
        std::string family;
        FontStyle style;
        bool operator<(const Key& o) const {
            return family < o.family || (family == o.family && style < o.style);
        }
    };
    std::map<Key, std::string> _registered;
    std::map<Key, FontFile> _cache;
    std::map<std::pair<uint32_t, FontStyle>, FontFile> _fallbacks;
    std::set<std::string> _missing;
};

}  // namespace tarsel
