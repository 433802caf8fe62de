/*
 * Turns markup into paragraphs of styled runs in one pass. `parse` gathers characters until it
 * recognises a tag, comment or declaration, hands them to the `Builder` and then applies the tag;
 * a "<" that starts none of these stays text. The `Builder` keeps a stack of open elements, each
 * with the format and link in force inside it, and adds text to the last paragraph with the format
 * on top. The break after a closed block waits for more content, so the end of the markup adds no
 * empty paragraph. Entities are decoded after the tags are split off, so a decoded "<" cannot
 * start one.
 */
#include "platform/native/HtmlMarkup.h"

#include "platform/native/HtmlEntities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

namespace tarsel {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes have where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// A no-break space is not among these, so it survives condensing.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Zero, surrogates and values past the last code point become U+FFFD, so the output stays valid
// UTF-8. 0x20AC, for example, takes the three-byte branch and gives E2 82 AC.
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

// The elements that start and end a line of their own, as in HTML.
bool isBlock(const std::string& name) {
    // An element outside this list is inline unless the style sheet gives it block display, which
    // `applyStyle` handles.
    static const char* const BLOCKS[] = {"p",  "li", "div", "h1",         "h2", "h3", "h4",
                                         "h5", "h6", "ul",  "blockquote", "ol", "tr"};
    return std::any_of(std::begin(BLOCKS), std::end(BLOCKS), [&](const char* b) { return name == b; });
}

// ---- Tokens

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attributes;  // names in lower case, values decoded
};

// Finds characters ahead of a position and remembers what it found, so that markup full of unclosed
// quotes and "<!" costs one scan per kind of character, not one per tag.
class Finder {
  public:
    explicit Finder(const std::string& text) : _text(text) {}

    size_t find(char c, size_t from) {
        Memo& m = _memo[static_cast<unsigned char>(c)];
        // A remembered scan answers for positions between its start and its hit. After a scan from
        // 10 that hit at 50, a search from 30 gives 50 at once, while one from 5 or 60 scans
        // again. A scan that found nothing answers for every later position.
        if (m.valid && m.from <= from && (m.at == std::string::npos || m.at >= from)) return m.at;
        m = {true, from, _text.find(c, from)};
        return m.at;
    }

  private:
    struct Memo {
        bool valid = false;
        size_t from = 0;
        size_t at = 0;
    };
    // Held by reference: the text must outlive the finder and stay unchanged, or the remembered
    // positions are wrong.
    const std::string& _text;
    Memo _memo[256];
};

// Reads a tag starting at html[pos] == '<'. False when no tag starts there (the '<' is then text);
// otherwise `end` is the index after its '>'. A tag never reaches past the next '<' outside quotes.
bool readTag(const std::string& html, size_t pos, Finder& finder, Tag& tag, size_t& end) {
    // A failed read can leave `tag` partly filled, so the caller passes a fresh one for each
    // attempt.
    size_t i = pos + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // A letter must follow, so "a < b" and "</3" stay text.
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
        // A slash that is not right before the ">" is skipped like a space.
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
        // A name comes out empty when the character here is "="; without the step forward the loop
        // would never end.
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
                // A quoted value may hold "<" and ">". When its closing quote is missing the whole
                // tag is refused.
                size_t close = finder.find(q, i);
                if (close == std::string::npos) return false;
                value = html.substr(i, close - i);
                i = close + 1;
            } else {
                size_t vs = i;
                // A slash belongs to an unquoted value: href=x/ right before the ">" gives the
                // link "x/", and the tag does not count as self-closing.
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>' && html[i] != '<')
                    ++i;
                value = html.substr(vs, i - vs);
            }
        }
        // A repeated attribute keeps its last value, and one without "=" gets an empty string.
        tag.attributes[name] = HtmlMarkup::decodeEntities(value, EntityContext::ATTRIBUTE);
    }
    return false;
}

// ---- Building

uint32_t parseHexColour(const std::string& v, uint32_t fallback) {
    // Takes "#1A5FB4", "0x1A5FB4" and "1A5FB4" alike. The digits are read as one number, so "#FF"
    // is 0x0000FF; more than six digits, or anything left over after them, gives the fallback.
    std::string s = v;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = s.substr(2);
    if (s.empty() || s.size() > 6) return fallback;
    char* end = nullptr;
    unsigned long c = std::strtoul(s.c_str(), &end, 16);
    if (*end != '\0') return fallback;
    return uint32_t(c) & 0xFFFFFF;
}

// Trailing text is accepted, so "12px" is 12. Without a leading number, or for infinity and NaN,
// `out` keeps its value.
bool parseNumber(const std::string& v, double& out) {
    const char* b = v.c_str();
    char* e = nullptr;
    double d = std::strtod(b, &e);
    if (e == b || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// Two things hold throughout: the stack keeps its bottom element and the text has at least one
// paragraph, so the top element and the current paragraph always exist. `finish` moves the text
// out and must be the last call.
class Builder {
  public:
    Builder(const NativeTextFormat& base, const StyleSheet* sheet, bool condense)
        : _sheet(sheet), _condense(condense) {
        // The bottom element carries the base format. Its name is empty and `readTag` accepts no
        // empty name, so no end tag can match it.
        _stack.push_back({"", base, "", false, false});
        _text.paragraphs.push_back({{}, base});
    }

    void open(const Tag& tag) {
        const Element& parent = _stack.back();
        // A copy of what the parent has in force, so closing the element brings the old format
        // back simply by dropping it from the stack. Tag attributes are applied to the copy first,
        // then the style of the element name, then that of the class, and later ones win.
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
        if (isBlock(n)) e.block = true;
        if (n == "a") {
            auto href = tag.attributes.find("href");
            // A link without href clears the one inherited from an outer link.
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
            // The whole attribute value forms one selector; it is not split at spaces.
            if (cls != tag.attributes.end() && !cls->second.empty()) applyStyle("." + cls->second, e);
        }
        // Returns before `startBlock`, so a self-closed block element breaks no line either.
        if (isVoid) return;  // "<p/>" and the like hold nothing
        _stack.push_back(e);
        // Must change with every push and pop, since `close` trusts the count to tell whether a
        // match exists.
        ++_openCount[e.name];
        // Needs the element on the stack already, because `startBlock` takes the format from the
        // top.
        if (e.block && !e.hidden) startBlock();
        // A bullet and a space, in the format of the item. The space also makes condensing drop
        // white space at the start of the item's text.
        if (n == "li" && !e.hidden) addText("\xE2\x80\xA2 ");
    }

    void close(const std::string& name) {
        // The nearest open element of that name; tags opened inside it close with it. The count of open
        // elements per name turns away an end tag that matches nothing without walking the stack.
        auto open = _openCount.find(name);
        if (open == _openCount.end() || open->second == 0) return;
        // Visits the indices from the top down to 1 and so spares the bottom element. If an i is
        // opened inside a b, closing the b pops both, and a later end tag for the i finds a count
        // of zero.
        for (size_t i = _stack.size(); i-- > 1;) {
            if (_stack[i].name != name) continue;
            while (_stack.size() > i)
                pop();
            return;
        }
    }

    void text(const std::string& raw) {
        if (_stack.back().hidden) return;
        std::string t = HtmlMarkup::decodeEntities(raw, EntityContext::TEXT);
        std::string piece;
        for (size_t i = 0; i < t.size(); ++i) {
            char c = t[i];
            // Condensing treats line breaks as spaces too, so the break branch below runs only
            // without it.
            if (_condense && isSpace(c)) {
                if (!piece.empty() && piece.back() == ' ') continue;
                // With nothing gathered yet, the text already added decides: "a " followed by a
                // bold " b" gives "a b", with one space, although the two arrive in separate
                // calls.
                if (piece.empty() && atLineStartOrAfterSpace()) continue;
                piece += ' ';
                continue;
            }
            if (c == '\r' || c == '\n') {
                // A carriage return with its line feed makes one break, not two.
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
        // Closing the remaining blocks may leave a break pending; it is dropped, so a single
        // paragraph element gives exactly one paragraph.
        while (_stack.size() > 1)
            pop();
        return std::move(_text);
    }

  private:
    // `format`, `url` and `hidden` are the values in force, with the parents' already included, so
    // a lookup needs only the top of the stack.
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
        // What the sheet sets goes over the format so far, and the rest stays inherited.
        e.format = StyleSheet::transform(*style).mergedOver(e.format);
        if (auto d = StyleSheet::display(*style)) {
            if (*d == StyleDisplay::BLOCK) e.block = true;
            if (*d == StyleDisplay::INLINE) e.block = false;
            // Display can hide an element but never shows one again, so whatever lies inside a
            // hidden element stays hidden.
            if (*d == StyleDisplay::NONE) e.hidden = true;
        }
    }

    static void fontAttributes(const Tag& tag, NativeTextFormat& f) {
        auto face = tag.attributes.find("face");
        if (face != tag.attributes.end() && !face->second.empty()) {
            // Of a comma-separated list the first face is used.
            f.font = face->second.substr(0, face->second.find(','));
        }
        auto size = tag.attributes.find("size");
        double n = 0;
        if (size != tag.attributes.end() && parseNumber(size->second, n)) {
            char sign = size->second.empty() ? 0 : size->second[0];
            // A sign makes the size relative to the inherited one: "+2" on 14 gives 16 and "-2"
            // gives 12, while "2" means 2. A result of zero or less is ignored.
            double v = (sign == '+' || sign == '-') ? f.size.value_or(NativeTextFormat::DEFAULT_SIZE) + n : n;
            if (v > 0) f.size = v;
        }
        auto color = tag.attributes.find("color");
        // An unreadable colour keeps the inherited one, or black where there is none.
        if (color != tag.attributes.end()) f.color = parseHexColour(color->second, f.color.value_or(0));
    }

    static void textFormatAttributes(const Tag& tag, NativeTextFormat& f) {
        // A missing or unreadable number leaves the inherited value. The keys are in lower case
        // because `readTag` stores attribute names that way.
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
        Element e = std::move(_stack.back());
        _stack.pop_back();
        --_openCount[e.name];
        // Only a flag, so a list item and its list closing together make one break, not two. A
        // hidden block showed nothing and breaks nothing.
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

    // An empty paragraph is reused, so a p directly inside a div starts one paragraph, not two. A
    // pending break or existing text opens a new one.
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
        // A pending break is carried out first and the new line comes on top: a closed paragraph
        // "a", a br and then "b" give "a", an empty paragraph and "b".
        materialise();
        newParagraph();
    }

    bool atLineStartOrAfterSpace() {
        // The next text will open a new paragraph, so it counts as a line start whatever the
        // current one holds.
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
        // The first text decides the paragraph's format, alignment included, since the elements
        // around it may have changed after the paragraph was made.
        if (paragraphEmpty()) p.format = e.format;
        // Neighbouring text with the same format and link joins one run, so "a" and "b" with only
        // a comment between them become "ab".
        if (!p.runs.empty() && p.runs.back().format == e.format && p.runs.back().url == e.url) {
            p.runs.back().text += t;
        } else {
            p.runs.push_back({t, e.format, e.url});
        }
    }

    const StyleSheet* _sheet;
    bool _condense;
    std::vector<Element> _stack;
    std::unordered_map<std::string, size_t> _openCount;
    StyledText _text;
    bool _pendingBreak = false;
};

}  // namespace

std::string StyledText::plainText() const {
    std::string out;
    // Line feeds go between paragraphs, with none after the last.
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i) out += '\n';
        for (const auto& r : paragraphs[i].runs)
            out += r.text;
    }
    return out;
}

namespace {

// Longer references are not references: the longest name in the table has 32 characters.
constexpr size_t ENTITY_LOOK_AHEAD = 32;
// Bounds the prefixes that `readReference` looks up for names without a semicolon.
constexpr size_t LONGEST_LEGACY_NAME = 6;

// An exact, case-sensitive match by binary search, which relies on the table's byte order: strcmp
// must agree with the sorting.
const HtmlEntity* findEntity(const std::string& name) {
    const HtmlEntity* end = HTML_ENTITIES + HTML_ENTITY_COUNT;
    const HtmlEntity* it = std::lower_bound(
        HTML_ENTITIES, end, name,
        [](const HtmlEntity& e, const std::string& n) { return std::strcmp(e.name, n.c_str()) < 0; });
    return it != end && name == it->name ? it : nullptr;
}

// Code points 0x80-0x9F in a numeric reference mean the Windows-1252 characters, as browsers read them.
uint32_t numericCodePoint(uint64_t n) {
    static const uint16_t WINDOWS_1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                              0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // "&#150;" is 0x96, entry 22 of the table, and so gives U+2013.
    if (n >= 0x80 && n <= 0x9F) return WINDOWS_1252[n - 0x80];
    if (n == 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF)) return 0xFFFD;
    return uint32_t(n);
}

// Reads the reference at text[amp] == '&'; appends its text and returns the index after it, or 0 when
// none starts there.
size_t readReference(const std::string& text, size_t amp, EntityContext context, std::string& out) {
    size_t limit = std::min(text.size(), amp + 1 + ENTITY_LOOK_AHEAD);
    size_t i = amp + 1;
    if (i < limit && text[i] == '#') {
        ++i;
        bool hex = i < limit && (text[i] == 'x' || text[i] == 'X');
        if (hex) ++i;
        size_t digits = i;
        uint64_t n = 0;
        for (; i < limit && (hex ? std::isxdigit(static_cast<unsigned char>(text[i]))
                                 : std::isdigit(static_cast<unsigned char>(text[i])));
             ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            int d = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
            // The cap keeps long digit strings from overflowing and still lies past the last code
            // point, so they end as U+FFFD.
            n = std::min<uint64_t>(n * (hex ? 16 : 10) + d, 0x110000);
        }
        // Without digits, as in "&#;", the characters stay as they are.
        if (i == digits) return 0;
        if (i < text.size() && text[i] == ';') ++i;
        appendUtf8(out, numericCodePoint(n));
        return i;
    }
    while (i < limit && std::isalnum(static_cast<unsigned char>(text[i])))
        ++i;
    std::string name = text.substr(amp + 1, i - amp - 1);
    if (name.empty()) return 0;
    // The full name with its semicolon goes first; otherwise a shorter legacy name at its start
    // would win.
    if (i < text.size() && text[i] == ';') {
        if (const HtmlEntity* e = findEntity(name + ';')) {
            out += e->value;
            return i + 1;
        }
    }
    // The legacy names also stand without their semicolon ("&copy 2024"), the longest one that fits;
    // in an attribute not before a letter, digit or "=", where they are part of a URL's query.
    for (size_t n = std::min(name.size(), LONGEST_LEGACY_NAME); n >= 2; --n) {
        const HtmlEntity* e = findEntity(name.substr(0, n));
        if (!e) continue;
        size_t after = amp + 1 + n;
        // A link ending in "?a=1&copy=2" keeps its query, whereas "&copy2024" in text gives the
        // sign followed by 2024.
        if (context == EntityContext::ATTRIBUTE && after < text.size() &&
            (std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '='))
            return 0;
        out += e->value;
        return after;
    }
    return 0;
}

}  // namespace

std::string HtmlMarkup::decodeEntities(const std::string& text, EntityContext context) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            size_t next = readReference(text, i, context, out);
            // Zero can stand for "no reference" because a real one ends after its "&". What was
            // decoded is not read again, so "&amp;lt;" becomes "&lt;" and stops there.
            if (next > 0) {
                i = next;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

StyledText HtmlMarkup::parse(const std::string& html, const NativeTextFormat& base,
                             const StyleSheet* styleSheet, bool condenseWhite) {
    Builder b(base, styleSheet, condenseWhite);
    Finder finder(html);
    std::string pending;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            pending += html[i++];
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            // A comment without an end swallows the rest of the markup.
            size_t end = html.find("-->", i + 4);
            b.text(pending);
            pending.clear();
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
            // Without a ">" ahead this falls through to `readTag`, which refuses the "!" or "?",
            // and the "<" becomes text.
            size_t end = finder.find('>', i + 2);
            if (end != std::string::npos) {
                b.text(pending);
                pending.clear();
                i = end + 1;
                continue;
            }
        }
        Tag tag;
        size_t end = 0;
        if (!readTag(html, i, finder, tag, end)) {
            // Only the "<" turns into text; reading goes on right after it, so a tag further along
            // is still found.
            pending += html[i++];
            continue;
        }
        // The gathered text must go in before the tag changes the stack, or it would take the
        // wrong format.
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

// Reads no tags or entities: each line becomes a paragraph with at most one run. "a", two line
// breaks and "b" give three paragraphs, the middle one without runs, and an empty text gives one.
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
