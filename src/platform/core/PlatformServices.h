// What the platform under a window does for the kit and the app: where native objects go, the external
// browser, the clipboard and the on-screen keyboard. Each back end builds one value and gives it to both of
// its stages; objects reach it through the stage they are on, so nothing process-wide is set at start-up and
// a test's services end with its back end. The loop carries the rest: its clock and its HTTP client.
//
// An empty function is something this platform cannot do (the headless back end has no browser, clipboard
// or keyboard): callers skip it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tarsel {

class NativeStage;

struct PlatformServices {
    // Where text editors, dialogs and web views of the kit go.
    std::weak_ptr<NativeStage> nativeStage;
    // Opens an address in the external browser; true when it was handed over.
    std::function<bool(const std::string& url)> openPage;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string& text)> writeClipboard;
    // Some editor gained (true) or the last one lost (false) the keyboard.
    std::function<void(bool shown)> showKeyboard;

    // What a stage without a back end has: nothing.
    static const std::shared_ptr<const PlatformServices>& none() {
        static const auto empty = std::make_shared<const PlatformServices>();
        return empty;
    }
};

}  // namespace tarsel
