// Markup laid out and drawn in a 768 x 1024 field, as the text views show it: huge sizes, deep nesting and
// long words must neither crash nor take time or memory out of proportion to the text.
#include "FuzzCheck.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/native/HtmlTextField.h"
#include "platform/native/NativeStage.h"
#include "platform/native/StyleSheet.h"

using namespace tarsel;

namespace {

HeadlessBackend& backend() {
    static HeadlessBackend* instance = new HeadlessBackend(768, 1024, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    return *instance;
}

const StyleSheet& sheet() {
    static const StyleSheet* instance = [] {
        auto* s = new StyleSheet();
        s->parseCSS(
            "p { font-size: 18px; } .huge { font-size: 900px; letter-spacing: 400px; } "
            ".wide { margin-left: 5000px; text-indent: -3000px; } a { text-decoration: underline; }");
        return s;
    }();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    backend();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto field = std::make_shared<HtmlTextField>();
    NativeTextFormat format = NativeTextFormat::fieldDefaults();
    format.font = "DejaVu Sans";
    format.size = 16;
    field->setDefaultTextFormat(format);
    field->setStyleSheet(sheet());
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(768);
    field->setHeight(1024);
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setHtmlText(fuzz::text(data, size));
    backend().nativeStage()->addChild(field);
    backend().renderFrame();
    backend().nativeStage()->removeChild(field);
    return 0;
}
