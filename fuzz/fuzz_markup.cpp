// The HTML of text fields and their style sheets: the tokenizer, entities and CSS, the markup read with
// a style sheet made of the same bytes.
#include "FuzzCheck.h"
#include "platform/native/HtmlMarkup.h"
#include "platform/native/StyleSheet.h"

using namespace tarsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    const NativeTextFormat base = NativeTextFormat::fieldDefaults();
    HtmlMarkup::decodeEntities(text);
    HtmlMarkup::parse(text, base, nullptr, false);
    HtmlMarkup::plain(text, base);
    StyleSheet sheet;
    sheet.parseCSS(text);
    for (const auto& name : sheet.styleNames()) {
        auto style = sheet.getStyle(name);
        FUZZ_CHECK(style.has_value());
        StyleSheet::transform(*style);
        StyleSheet::display(*style);
    }
    HtmlMarkup::parse(text, base, &sheet, true);
    return 0;
}
