#include "platform/ui/Theme.h"

#include <algorithm>
#include <vector>
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { ControlGlobals::reset(); });

}  // namespace

namespace {
// Themes in the order they were made; the last is the current one.
std::vector<Theme*>& themes() {
    static std::vector<Theme*> list;
    return list;
}
}  // namespace

Theme::Theme() {
    themes().push_back(this);
}

Theme::~Theme() {
    Theme::dispose();
}

Theme* Theme::current() {
    return themes().empty() ? nullptr : themes().back();
}

void Theme::dispose() {
    if (_disposed) return;
    _disposed = true;
    _styles.clear();
    auto& list = themes();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

ControlGlobals::TextRendererFactory ControlGlobals::defaultTextRenderer;
ControlGlobals::TextEditorFactory ControlGlobals::defaultTextEditor;
ControlGlobals::OverlayFactory ControlGlobals::popUpOverlayFactory;
double ControlGlobals::calloutStagePadding = 0;
std::weak_ptr<NativeStage> ControlGlobals::nativeStage;

void ControlGlobals::reset() {
    defaultTextRenderer = nullptr;
    defaultTextEditor = nullptr;
    popUpOverlayFactory = nullptr;
    calloutStagePadding = 0;
    nativeStage.reset();
}

}  // namespace tarsel
