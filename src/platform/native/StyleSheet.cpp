/*
 * Turns CSS text or style objects into stored styles, and styles into text formats. parseCSS
 * strips comments, splits rules and declarations, and hands each selector to setStyle, which
 * merges the keys into the entry of that name. Names are trimmed and lowered both on storing and
 * on lookup, so they meet in any case. transform and display read one style object without
 * touching the sheet, and leave a result unset when a value is not understood.
 */
#include "platform/native/StyleSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tarsel {

namespace {

// The casts matter: std::isspace is undefined for negative values, which bytes above 0x7F can be
// as plain chars.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Drops one matching pair of quotes and trims on both sides of that step, so `" Times "` gives
// Times. Unmatched quotes stay.
std::string unquote(std::string s) {
    s = trim(s);
    if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return trim(s);
}

// The number at the start of a value ("18px", "-4", "13.125px"); nullopt without one.
std::optional<double> number(const std::string& value) {
    std::string v = trim(value);
    if (v.empty()) return std::nullopt;
    const char* begin = v.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    // Text without a leading number leaves `end` at the start. The finite test turns away "inf",
    // "nan" and overflow such as "1e999".
    if (end == begin || !std::isfinite(d)) return std::nullopt;
    return d;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rrggbb" or "0xrrggbb".
std::optional<uint32_t> colour(const std::string& value) {
    std::string v = trim(value);
    if (!v.empty() && v[0] == '#') {
        v = v.substr(1);
    } else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        v = v.substr(2);
    } else {
        return std::nullopt;
    }
    // The digit count is checked after the prefix is gone, so "0xf80" passes as a short form too.
    if (v.size() != 3 && v.size() != 6) return std::nullopt;
    uint32_t c = 0;
    for (char ch : v) {
        int d = hexDigit(ch);
        if (d < 0) return std::nullopt;
        c = (c << 4) | uint32_t(d);
        // Doubles each digit of the short form: "#f80" grows from 0xFF over 0xFF88 to 0xFF8800.
        if (v.size() == 3) c = (c << 4) | uint32_t(d);
    }
    return c;
}

}  // namespace

std::string StyleSheet::camelCase(const std::string& cssName) {
    std::string out;
    bool upper = false;
    for (char c : trim(cssName)) {
        if (c == '-') {
            // A leading hyphen raises nothing: "-a-b" becomes "aB". Names without hyphens keep
            // their letters, so setStyle can convert the keys of parseCSS a second time.
            upper = !out.empty();
            continue;
        }
        out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

void StyleSheet::parseCSS(const std::string& cssText) {
    // Comments first, so braces inside them do not count.
    std::string css;
    for (size_t i = 0; i < cssText.size();) {
        if (cssText.compare(i, 2, "/*") == 0) {
            size_t end = cssText.find("*/", i + 2);
            // An unclosed comment swallows the rest of the text.
            if (end == std::string::npos) break;
            i = end + 2;
            continue;
        }
        css += cssText[i++];
    }
    size_t pos = 0;
    while (pos < css.size()) {
        size_t open = css.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = css.find('}', open + 1);
        // A missing closing brace ends the rule at the end of the text; its declarations still
        // count.
        if (close == std::string::npos) close = css.size();
        std::string selectors = css.substr(pos, open - pos);
        std::string body = css.substr(open + 1, close - open - 1);
        pos = close + 1;

        StyleObject style;
        size_t d = 0;
        // `<=` with `d = semi + 1` ends the loop after the last piece, so a final declaration
        // without a semicolon is read as well.
        while (d <= body.size()) {
            size_t semi = body.find(';', d);
            if (semi == std::string::npos) semi = body.size();
            std::string decl = body.substr(d, semi - d);
            d = semi + 1;
            // Only the first colon separates, so a value may contain more of them. A repeated key
            // keeps its last value.
            size_t colon = decl.find(':');
            if (colon == std::string::npos) continue;
            std::string key = camelCase(decl.substr(0, colon));
            if (key.empty()) continue;
            style[key] = trim(decl.substr(colon + 1));
        }
        size_t s = 0;
        while (s <= selectors.size()) {
            size_t comma = selectors.find(',', s);
            if (comma == std::string::npos) comma = selectors.size();
            std::string name = trim(selectors.substr(s, comma - s));
            s = comma + 1;
            // Each selector of a list such as "p, .note" gets the whole style; the empty name
            // after a stray comma is skipped.
            if (!name.empty()) setStyle(name, style);
        }
    }
}

void StyleSheet::setStyle(const std::string& name, const StyleObject& style) {
    std::string key = lower(trim(name));
    if (key.empty()) return;
    // Creates the entry even for an empty style, so after "p {}" getStyle("p") returns an empty
    // object and not nullopt. Keys already there survive unless `style` names them: a later color
    // leaves an earlier fontSize alone.
    StyleObject& target = _styles[key];
    for (const auto& [k, v] : style) {
        std::string ck = camelCase(k);
        if (!ck.empty()) target[ck] = v;
    }
}

std::optional<StyleObject> StyleSheet::getStyle(const std::string& name) const {
    auto it = _styles.find(lower(trim(name)));
    if (it == _styles.end()) return std::nullopt;
    return it->second;
}

// Names come in their stored lower-case form, in the map's sorted order.
std::vector<std::string> StyleSheet::styleNames() const {
    std::vector<std::string> names;
    for (const auto& [k, v] : _styles)
        names.push_back(k);
    return names;
}

// Expects camel-case keys, as setStyle stores them; "font-size" is not found here. Fields that
// stay unset let mergedOver take the base format's value.
NativeTextFormat StyleSheet::transform(const StyleObject& style) {
    NativeTextFormat f;
    auto get = [&](const char* key) -> const std::string* {
        auto it = style.find(key);
        return it == style.end() ? nullptr : &it->second;
    };
    if (auto* v = get("fontFamily")) {
        std::string first = v->substr(0, v->find(','));
        std::string family = unquote(first);
        if (!family.empty()) f.font = family;
    }
    if (auto* v = get("fontSize")) {
        // Zero and negative sizes leave the field unset, so the size of the base format applies.
        if (auto n = number(*v); n && *n > 0) f.size = *n;
    }
    // A value colour() cannot read, such as a colour name, gives nullopt and leaves the field
    // unset.
    if (auto* v = get("color")) f.color = colour(*v);
    if (auto* v = get("fontWeight")) {
        std::string w = lower(trim(*v));
        if (w == "bold" || w == "bolder") {
            f.bold = true;
        } else if (w == "normal" || w == "lighter") {
            f.bold = false;
        } else if (auto n = number(w)) {
            // Reached only when no keyword matched: "600" is bold, "500" is explicitly not bold,
            // and a word such as "inherit" sets nothing.
            f.bold = *n >= 600;
        }
    }
    if (auto* v = get("fontStyle")) {
        std::string s = lower(trim(*v));
        if (s == "italic" || s == "oblique") f.italic = true;
        if (s == "normal") f.italic = false;
    }
    if (auto* v = get("textAlign")) {
        std::string a = lower(trim(*v));
        if (a == "left") f.align = NativeTextAlign::LEFT;
        if (a == "center") f.align = NativeTextAlign::CENTER;
        if (a == "right") f.align = NativeTextAlign::RIGHT;
        if (a == "justify") f.align = NativeTextAlign::JUSTIFY;
    }
    if (auto* v = get("textDecoration")) {
        std::string t = lower(trim(*v));
        if (t == "underline") f.underline = true;
        if (t == "none") f.underline = false;
    }
    if (auto* v = get("leading")) f.leading = number(*v);
    if (auto* v = get("textIndent")) f.indent = number(*v);
    if (auto* v = get("blockIndent")) f.blockIndent = number(*v);
    if (auto* v = get("marginLeft")) f.leftMargin = number(*v);
    if (auto* v = get("marginRight")) f.rightMargin = number(*v);
    return f;
}

// An unknown value gives the same nullopt as a missing key, so callers cannot tell the two apart.
std::optional<StyleDisplay> StyleSheet::display(const StyleObject& style) {
    auto it = style.find("display");
    if (it == style.end()) return std::nullopt;
    std::string d = lower(trim(it->second));
    if (d == "block") return StyleDisplay::BLOCK;
    if (d == "inline") return StyleDisplay::INLINE;
    if (d == "none") return StyleDisplay::NONE;
    return std::nullopt;
}

}  // namespace tarsel
