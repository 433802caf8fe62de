// Opens a web address in the system's browser. Only http and https addresses are opened; the opener is
// started directly (posix_spawn), never through a shell, so an address is one argument and nothing more.
#pragma once

#include <string>

namespace tarsel {

class ExternalBrowser {
  public:
    ExternalBrowser() = delete;

    // True when the opener was started; a refused address is traced and opens nothing.
    static bool open(const std::string& url);
    static bool isAllowed(const std::string& url);

    // The opener program, looked up on PATH ("xdg-open" unless set; tests point it at a recorder).
    static void setCommand(const std::string& command);
    static std::string command();
    // Collects finished opener processes; true when none is left running.
    static bool reap();
};

}  // namespace tarsel
