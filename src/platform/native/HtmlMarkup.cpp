#include "platform/native/HtmlMarkup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace tarsel {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// ---- Tokens
// ------------------------------------------------------------------------------------------------

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attributes;  // names in lower case, values decoded
};

// Reads a tag starting at html[pos] == '<'. False when no tag starts there (the '<' is then text);
// otherwise `end` is the index after its '>'.
bool readTag(const std::string& html, size_t pos, Tag& tag, size_t& end) {
    size_t i = pos + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i >= html.size() || !std::isalpha(static_cast<unsigned char>(html[i]))) return false;
    size_t nameStart = i;
    while (i < html.size() && isNameChar(html[i]))
        ++i;
    tag.name = lower(html.substr(nameStart, i - nameStart));
    while (i < html.size()) {
        while (i < html.size() && isSpace(html[i]))
            ++i;
        if (i >= html.size()) return false;
        char c = html[i];
        if (c == '>') {
            end = i + 1;
            return true;
        }
        if (c == '/') {
            ++i;
            if (i < html.size() && html[i] == '>') {
                tag.selfClosing = true;
                end = i + 1;
                return true;
            }
            continue;
        }
        if (c == '<') return false;  // "<p <b>": the first one was never a tag
        size_t an = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/' &&
               html[i] != '<')
            ++i;
        std::string name = lower(html.substr(an, i - an));
        if (name.empty()) {
            ++i;  // a stray quote or '='
            continue;
        }
        while (i < html.size() && isSpace(html[i]))
            ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isSpace(html[i]))
                ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                char q = html[i++];
                size_t close = html.find(q, i);
                if (close == std::string::npos) return false;
                value = html.substr(i, close - i);
                i = close + 1;
            } else {
                size_t vs = i;
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>')
                    ++i;
                value = html.substr(vs, i - vs);
            }
        }
        tag.attributes[name] = HtmlMarkup::decodeEntities(value);
    }
    return false;
}

// ---- Building
// ----------------------------------------------------------------------------------------------

uint32_t parseHexColour(const std::string& v, uint32_t fallback) {
    std::string s = v;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = s.substr(2);
    if (s.empty() || s.size() > 6) return fallback;
    char* end = nullptr;
    unsigned long c = std::strtoul(s.c_str(), &end, 16);
    if (*end != '\0') return fallback;
    return uint32_t(c) & 0xFFFFFF;
}

bool parseNumber(const std::string& v, double& out) {
    const char* b = v.c_str();
    char* e = nullptr;
    double d = std::strtod(b, &e);
    if (e == b || !std::isfinite(d)) return false;
    out = d;
    return true;
}

class Builder {
  public:
    Builder(const NativeTextFormat& base, const StyleSheet* sheet, bool condense)
        : _sheet(sheet), _condense(condense) {
        _stack.push_back({"", base, "", false, false});
        _text.paragraphs.push_back({{}, base});
    }

    void open(const Tag& tag) {
        const Element& parent = _stack.back();
        Element e{tag.name, parent.format, parent.url, false, parent.hidden};
        const std::string& n = tag.name;
        bool isVoid = tag.selfClosing || n == "br" || n == "img";
        if (n == "br") {
            if (!e.hidden) lineBreak();
            return;
        }
        if (n == "img") return;
        if (n == "b" || n == "strong") e.format.bold = true;
        if (n == "i" || n == "em") e.format.italic = true;
        if (n == "u") e.format.underline = true;
        if (n == "p" || n == "li") e.block = true;
        if (n == "a") {
            auto href = tag.attributes.find("href");
            e.url = href != tag.attributes.end() ? href->second : "";
        }
        if (n == "font") fontAttributes(tag, e.format);
        if (n == "p") {
            auto a = tag.attributes.find("align");
            if (a != tag.attributes.end()) {
                std::string v = lower(a->second);
                if (v == "left") e.format.align = NativeTextAlign::LEFT;
                if (v == "center") e.format.align = NativeTextAlign::CENTER;
                if (v == "right") e.format.align = NativeTextAlign::RIGHT;
                if (v == "justify") e.format.align = NativeTextAlign::JUSTIFY;
            }
        }
        if (n == "textformat") textFormatAttributes(tag, e.format);
        if (_sheet) {
            applyStyle(n, e);
            auto cls = tag.attributes.find("class");
            if (cls != tag.attributes.end() && !cls->second.empty()) applyStyle("." + cls->second, e);
        }
        if (isVoid) return;  // "<p/>" and the like hold nothing
        _stack.push_back(e);
        if (e.block && !e.hidden) startBlock();
        if (n == "li" && !e.hidden) addText("\xE2\x80\xA2 ");
    }

    void close(const std::string& name) {
        // The nearest open element of that name; tags opened inside it close with it.
        for (size_t i = _stack.size(); i-- > 1;) {
            if (_stack[i].name != name) continue;
            while (_stack.size() > i)
                pop();
            return;
        }
    }

    void text(const std::string& raw) {
        if (_stack.back().hidden) return;
        std::string t = HtmlMarkup::decodeEntities(raw);
        std::string piece;
        for (size_t i = 0; i < t.size(); ++i) {
            char c = t[i];
            if (_condense && isSpace(c)) {
                if (!piece.empty() && piece.back() == ' ') continue;
                if (piece.empty() && atLineStartOrAfterSpace()) continue;
                piece += ' ';
                continue;
            }
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
                addText(piece);
                piece.clear();
                lineBreak();
                continue;
            }
            piece += (c == '\t' || c == '\f' || c == '\v') ? ' ' : c;
        }
        addText(piece);
    }

    StyledText finish() {
        while (_stack.size() > 1)
            pop();
        return std::move(_text);
    }

  private:
    struct Element {
        std::string name;
        NativeTextFormat format;
        std::string url;
        bool block;
        bool hidden;
    };

    void applyStyle(const std::string& selector, Element& e) {
        auto style = _sheet->getStyle(selector);
        if (!style) return;
        e.format = StyleSheet::transform(*style).mergedOver(e.format);
        if (auto d = StyleSheet::display(*style)) {
            if (*d == StyleDisplay::BLOCK) e.block = true;
            if (*d == StyleDisplay::INLINE) e.block = false;
            if (*d == StyleDisplay::NONE) e.hidden = true;
        }
    }

    static void fontAttributes(const Tag& tag, NativeTextFormat& f) {
        auto face = tag.attributes.find("face");
        if (face != tag.attributes.end() && !face->second.empty()) {
            f.font = face->second.substr(0, face->second.find(','));
        }
        auto size = tag.attributes.find("size");
        double n = 0;
        if (size != tag.attributes.end() && parseNumber(size->second, n)) {
            char sign = size->second.empty() ? 0 : size->second[0];
            double v = (sign == '+' || sign == '-') ? f.size.value_or(NativeTextFormat::DEFAULT_SIZE) + n : n;
            if (v > 0) f.size = v;
        }
        auto color = tag.attributes.find("color");
        if (color != tag.attributes.end()) f.color = parseHexColour(color->second, f.color.value_or(0));
    }

    static void textFormatAttributes(const Tag& tag, NativeTextFormat& f) {
        auto num = [&](const char* key, std::optional<double>& field) {
            auto it = tag.attributes.find(key);
            double n = 0;
            if (it != tag.attributes.end() && parseNumber(it->second, n)) field = n;
        };
        num("leading", f.leading);
        num("blockindent", f.blockIndent);
        num("indent", f.indent);
        num("leftmargin", f.leftMargin);
        num("rightmargin", f.rightMargin);
    }

    void pop() {
        Element e = _stack.back();
        _stack.pop_back();
        if (e.block && !e.hidden) _pendingBreak = true;
    }

    StyledParagraph& current() { return _text.paragraphs.back(); }

    void newParagraph() { _text.paragraphs.push_back({{}, _stack.back().format}); }

    void materialise() {
        if (!_pendingBreak) return;
        _pendingBreak = false;
        newParagraph();
    }

    bool paragraphEmpty() {
        for (const auto& r : current().runs)
            if (!r.text.empty()) return false;
        return true;
    }

    void startBlock() {
        if (_pendingBreak) {
            materialise();
        } else if (!paragraphEmpty()) {
            newParagraph();
        }
        // An empty paragraph takes the format of the block that now fills it.
        current().format = _stack.back().format;
    }

    void lineBreak() {
        materialise();
        newParagraph();
    }

    bool atLineStartOrAfterSpace() {
        if (_pendingBreak) return true;
        for (auto it = current().runs.rbegin(); it != current().runs.rend(); ++it) {
            if (it->text.empty()) continue;
            return it->text.back() == ' ';
        }
        return true;
    }

    void addText(const std::string& t) {
        if (t.empty()) return;
        materialise();
        const Element& e = _stack.back();
        StyledParagraph& p = current();
        if (paragraphEmpty()) p.format = e.format;
        if (!p.runs.empty() && p.runs.back().format == e.format && p.runs.back().url == e.url) {
            p.runs.back().text += t;
        } else {
            p.runs.push_back({t, e.format, e.url});
        }
    }

    const StyleSheet* _sheet;
    bool _condense;
    std::vector<Element> _stack;
    StyledText _text;
    bool _pendingBreak = false;
};

}  // namespace

std::string StyledText::plainText() const {
    std::string out;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i) out += '\n';
        for (const auto& r : paragraphs[i].runs)
            out += r.text;
    }
    return out;
}

std::string HtmlMarkup::decodeEntities(const std::string& text) {
    static const std::map<std::string, uint32_t> named = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                          {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        size_t semi = text.find(';', i + 1);
        if (semi == std::string::npos || semi - i > 12) {
            out += '&';
            continue;
        }
        std::string name = text.substr(i + 1, semi - i - 1);
        bool done = false;
        if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string digits = name.substr(hex ? 2 : 1);
            bool valid = !digits.empty() && std::all_of(digits.begin(), digits.end(), [&](unsigned char c) {
                return hex ? std::isxdigit(c) != 0 : std::isdigit(c) != 0;
            });
            if (valid) {
                unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
                appendUtf8(out, cp > 0x10FFFF ? 0xFFFD : uint32_t(cp));
                done = true;
            }
        } else {
            auto it = named.find(lower(name));
            if (it != named.end()) {
                appendUtf8(out, it->second);
                done = true;
            }
        }
        if (done) {
            i = semi;
        } else {
            out += '&';
        }
    }
    return out;
}

StyledText HtmlMarkup::parse(const std::string& html, const NativeTextFormat& base,
                             const StyleSheet* styleSheet, bool condenseWhite) {
    Builder b(base, styleSheet, condenseWhite);
    std::string pending;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            pending += html[i++];
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            size_t end = html.find("-->", i + 4);
            b.text(pending);
            pending.clear();
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
            size_t end = html.find('>', i + 2);
            if (end != std::string::npos) {
                b.text(pending);
                pending.clear();
                i = end + 1;
                continue;
            }
        }
        Tag tag;
        size_t end = 0;
        if (!readTag(html, i, tag, end)) {
            pending += html[i++];
            continue;
        }
        b.text(pending);
        pending.clear();
        if (tag.closing) {
            b.close(tag.name);
        } else {
            b.open(tag);
        }
        i = end;
    }
    b.text(pending);
    return b.finish();
}

StyledText HtmlMarkup::plain(const std::string& text, const NativeTextFormat& base) {
    StyledText out;
    out.paragraphs.push_back({{}, base});
    std::string piece;
    auto flush = [&]() {
        if (!piece.empty()) out.paragraphs.back().runs.push_back({piece, base, ""});
        piece.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            flush();
            out.paragraphs.push_back({{}, base});
            continue;
        }
        piece += c == '\t' ? ' ' : c;
    }
    flush();
    return out;
}

}  // namespace tarsel
