// Small helpers over pugixml for the item readers and writers: parsing outside text (a malformed
// document gives no element), attribute values and compact output.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarsel {

class ItemXml {
  public:
    ItemXml() = delete;

    // Parses `bytes` into `doc` in the encoding that their byte-order mark or, without one, their
    // declaration gives: UTF-8 when neither says otherwise; UTF-16 and UTF-32 of either byte order and
    // Latin-1 are converted to UTF-8.
    static pugi::xml_parse_result load(pugi::xml_document& doc, std::string_view bytes);
    // True when the bytes' byte-order mark or first character is UTF-16 or UTF-32: such a document must
    // not be taken for (or mended as) UTF-8 before `load`.
    static bool isWideEncoded(std::string_view bytes);
    // The document element of `text` parsed into `doc` (as `load` does), or a null node when the text is
    // not well-formed. Readers given a null node do nothing.
    static pugi::xml_node parse(pugi::xml_document& doc, std::string_view text);
    // The node written without declaration or indentation.
    static std::string toString(const pugi::xml_node& node);

    static bool is(const pugi::xml_node& node, const char* name) { return same(node.name(), name); }
    static bool is(const pugi::xml_attribute& a, const char* name) { return same(a.name(), name); }
    // Inline, with no library call: names are short and mostly differ in their first character.
    static bool same(const char* a, const char* b) {
        while (*b && *a == *b)
            ++a, ++b;
        return *a == *b;
    }
    // `name` equal to the literal. A short literal is compared a character at a time with the loop
    // unrolled, reading nothing past the first difference; a long one after measuring the name, in words.
    template <size_t N>
    static bool equals(const char* name, const char (&literal)[N]) {
        if constexpr (N > 9) {
            return std::strlen(name) == N - 1 && sameBytes(name, literal, N - 1);
        } else {
            for (size_t i = 0; i < N; ++i)
                if (name[i] != literal[i]) return false;
            return true;
        }
    }
    // `a` and `b` equal in their first `n` bytes, both known to hold that many: compared in overlapping
    // words inline, as names are short and a library call would cost more than the compare.
    static bool sameBytes(const char* a, const char* b, size_t n) {
        const auto word = [](const char* p) {
            uint64_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        const auto half = [](const char* p) {
            uint32_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8)
                if (word(a + i) != word(b + i)) return false;
            return word(a + n - 8) == word(b + n - 8);
        }
        if (n >= 4) return half(a) == half(b) && half(a + n - 4) == half(b + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // The value measured once, for the conversions and the string it is copied into.
    static std::string_view value(const pugi::xml_attribute& a) { return a.value(); }
    // `to` set to `text`. The strings of items read from documents start empty: appending copies the
    // characters once, with less around it than the general assignment.
    static void assign(std::string& to, std::string_view text) {
        if (to.empty()) {
            to.append(text.data(), text.size());
        } else {
            to.assign(text.data(), text.size());
        }
    }

    // Every attribute of `node` in document order, with its name unmeasured. A null attribute's name is
    // "", so the end is tested only when a name is empty: one call less per attribute.
    template <class F>
    static void forEachAttribute(const pugi::xml_node& node, F f) {
        for (auto a = node.first_attribute();; a = a.next_attribute()) {
            const char* n = a.name();
            if (!*n && !a) return;
            f(a, n);
        }
    }
    // Every child node of `node` in document order, with its name ("" for text) unmeasured, for readers
    // that compare it with `equals` only; the end is tested as for the attributes.
    template <class F>
    static void forEachChildUnmeasured(const pugi::xml_node& node, F f) {
        for (auto c = node.first_child();; c = c.next_sibling()) {
            const char* n = c.name();
            if (!*n && !c) return;
            f(c, n);
        }
    }
    // The same walk with the name as a view: a compare with a literal is then a length test and a word
    // compare or two, inlined.
    template <class F>
    static void forEachChild(const pugi::xml_node& node, F f) {
        forEachChildUnmeasured(node,
                               [&f](const pugi::xml_node& c, const char* n) { f(c, std::string_view(n)); });
    }

    // Child nodes of any kind, without reading their names.
    static size_t countChildren(const pugi::xml_node& node) {
        size_t count = 0;
        for (auto c = node.first_child(); c; c = c.next_sibling())
            ++count;
        return count;
    }

    static void add(pugi::xml_node& node, const char* name, const std::string& value) {
        node.append_attribute(name).set_value(value.c_str());
    }
};

}  // namespace tarsel
