/*
 * Turns UTF-8 into code points, gives each one an embedding level through FriBidi, and orders
 * items for display from such levels. The steps are independent static functions without shared
 * state: a caller decodes first, asks for levels, then passes levels to the reordering step.
 */
#include "platform/ui/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace tarsel {

// When given, `offsets` receives the byte position of each character plus a final entry for the
// end of the text, so character k spans offsets[k] to offsets[k + 1]. Bytes E2 82 AC become the
// single code point 20AC.
std::u32string Bidi::decodeUtf8(const std::string& text, std::vector<size_t>* offsets) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (offsets) offsets->push_back(i);
        auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        uint32_t cp = extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : extra == 3 ? c & 0x07 : c;
        size_t j = i + 1;
        for (int k = 0; k < extra && j < text.size(); ++k, ++j) {
            auto n = static_cast<unsigned char>(text[j]);
            if ((n & 0xC0) != 0x80) break;
            cp = (cp << 6) | (n & 0x3F);
        }
        // A byte that starts no character, or a cut sequence, stands for one replacement character.
        if (extra < 0 || j - i != size_t(extra) + 1) {
            cp = 0xFFFD;
            // Only one byte is skipped, so decoding resumes at the very next one: a cut E2 82
            // gives two replacement characters.
            j = i + 1;
        }
        out.push_back(cp);
        i = j;
    }
    if (offsets) offsets->push_back(text.size());
    return out;
}

bool Bidi::hasRightToLeft(const std::u32string& text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        if (c < 0x0590) return false;
        FriBidiCharType t = fribidi_get_bidi_type(FriBidiChar(c));
        // Arabic digits are not of a right-to-left type, yet they raise the level even in a
        // left-to-right paragraph, so they are tested apart.
        return FRIBIDI_IS_RTL(t) || t == FRIBIDI_TYPE_AN;
    });
}

uint8_t Bidi::paragraphLevel(const std::u32string& text) {
    for (char32_t c : text) {
        FriBidiCharType t = fribidi_get_bidi_type(FriBidiChar(c));
        if (FRIBIDI_IS_LETTER(t)) return FRIBIDI_IS_RTL(t) ? 1 : 0;
    }
    return 0;
}

std::vector<uint8_t> Bidi::levels(const std::u32string& text, int base) {
    if (base < 0) base = paragraphLevel(text);
    std::vector<uint8_t> out(text.size(), uint8_t(base));
    // A right-to-left base cannot take this shortcut, since Latin text inside it still needs a
    // higher level than the base.
    if (text.empty() || (base == 0 && !hasRightToLeft(text))) return out;
    auto n = FriBidiStrIndex(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> lv(text.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType dir = base ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Zero means FriBidi failed; the caller then gets the base level for every character.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, lv.data()) == 0)
        return out;
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = uint8_t(lv[i]);
    return out;
}

std::vector<size_t> Bidi::visualOrder(const std::vector<uint8_t>& levels) {
    std::vector<size_t> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (levels.empty()) return order;
    uint8_t highest = *std::max_element(levels.begin(), levels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t l : levels)
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    // From the highest level down to the lowest odd one, every run at that level or above turns round.
    for (int level = highest; level >= int(lowestOdd) && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && levels[order[j]] >= level)
                ++j;
            std::reverse(order.begin() + long(i), order.begin() + long(j));
            i = j;
        }
    }
    return order;
}

}  // namespace tarsel
