// The looks of a native HTML text field that the page's text controls take from the theme or their view
// and hand down to the field: one record, so the control, its view port and the field agree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/native/HtmlTextField.h"
#include "platform/native/StyleSheet.h"

namespace tarsel {

struct NativeFieldStyle {
    std::optional<StyleSheet> styleSheet;
    bool embedFonts = false;
    std::string antiAliasType = "advanced";
    bool background = false;
    uint32_t backgroundColor = 0xFFFFFF;  // 24 bits
    bool border = false;
    uint32_t borderColor = 0;  // 24 bits
    bool condenseWhite = false;
    bool displayAsPassword = false;
    std::string gridFitType = "pixel";
    double sharpness = 0;
    double thickness = 0;

    bool operator==(const NativeFieldStyle& o) const {
        return styleSheet == o.styleSheet && embedFonts == o.embedFonts && antiAliasType == o.antiAliasType &&
               background == o.background && backgroundColor == o.backgroundColor && border == o.border &&
               borderColor == o.borderColor && condenseWhite == o.condenseWhite &&
               displayAsPassword == o.displayAsPassword && gridFitType == o.gridFitType &&
               sharpness == o.sharpness && thickness == o.thickness;
    }
    bool operator!=(const NativeFieldStyle& o) const { return !(*this == o); }

    // Everything but the style sheet, which the field takes with its text.
    void applyTo(HtmlTextField& field) const {
        field.setAntiAliasType(antiAliasType);
        field.setBackground(background);
        field.setBackgroundColor(backgroundColor);
        field.setBorder(border);
        field.setBorderColor(borderColor);
        field.setCondenseWhite(condenseWhite);
        field.setDisplayAsPassword(displayAsPassword);
        field.setEmbedFonts(embedFonts);
        field.setGridFitType(gridFitType);
        field.setSharpness(sharpness);
        field.setThickness(thickness);
    }
};

}  // namespace tarsel
