// The style sheet of native HTML text fields: styles by selector, each a style object of camel-case keys
// ("fontSize" for CSS "font-size"). Selectors are a tag name ("p", "a", "h1") or a class (".note");
// names are matched in lower case. Styles come from CSS text (`parseCSS`) or from style objects
// (`setStyle`); a later style of a selector replaces the earlier one's keys one by one.
//
// What a style means for the text (`transform`): fontFamily (the first family of a list, quotes
// dropped), fontSize, color (#rgb or #rrggbb), fontWeight (bold or a weight of 600 and more), fontStyle
// (italic, oblique), textAlign (left, center, right, justify), textDecoration (underline, none), leading,
// textIndent, blockIndent, marginLeft and marginRight (numbers, "px" optional). `display` (block, inline,
// none) says how a tag breaks the text. Other keys are kept and ignored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/NativeTextFormat.h"

namespace tarsel {

using StyleObject = std::map<std::string, std::string>;

enum class StyleDisplay { INLINE, BLOCK, NONE };

class StyleSheet {
  public:
    // Reads every rule of the text; broken rules and declarations are skipped, nothing throws.
    void parseCSS(const std::string& css);
    // Keys are turned to camel case; an existing style of the name takes the new keys over its own.
    void setStyle(const std::string& name, const StyleObject& style);
    // nullopt when no style has that name.
    std::optional<StyleObject> getStyle(const std::string& name) const;
    std::vector<std::string> styleNames() const;
    void clear() { _styles.clear(); }
    bool empty() const { return _styles.empty(); }

    static NativeTextFormat transform(const StyleObject& style);
    // nullopt when the style says nothing about it.
    static std::optional<StyleDisplay> display(const StyleObject& style);
    // "font-size" -> "fontSize".
    static std::string camelCase(const std::string& cssName);

    bool operator==(const StyleSheet& o) const { return _styles == o._styles; }
    bool operator!=(const StyleSheet& o) const { return !(*this == o); }

  private:
    std::map<std::string, StyleObject> _styles;
};

}  // namespace tarsel
