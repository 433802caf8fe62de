/*
 * Checks an address, starts the opener as a child process and keeps its pid until waitpid has
 * collected it. open() first collects what has finished, and a timer on the current loop repeats
 * reap() while a child is left. Without a loop, or on a virtual-time one, no timer is set and
 * children wait for the next open() or reap().
 */
#include "platform/device/ExternalBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Loop.h"
#include "platform/core/Trace.h"

extern char** environ;

namespace tarsel {

namespace {

constexpr const char* DEFAULT_COMMAND = "xdg-open";
constexpr double REAP_INTERVAL_MS = 1000;

std::string& commandSetting() {
    static std::string c = DEFAULT_COMMAND;
    return c;
}

std::vector<pid_t>& children() {
    static std::vector<pid_t> c;
    return c;
}

// Finished openers are collected on the app's loop; virtual-time tests collect them with reap().
void scheduleReap() {
    if (!Loop::hasCurrent() || Loop::current().isVirtual()) return;
    Loop::current().setTimeout(REAP_INTERVAL_MS, [] {
        if (!ExternalBrowser::reap()) scheduleReap();
    });
}

}  // namespace

bool ExternalBrowser::isAllowed(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    size_t rest = 0;
    if (lower.rfind("http://", 0) == 0) {
        rest = 7;
    } else if (lower.rfind("https://", 0) == 0) {
        rest = 8;
    } else {
        return false;
    }
    if (url.size() <= rest) return false;
    // Refuses control characters, spaces and DEL, including a zero byte, at which the opener's C
    // string would end.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

void ExternalBrowser::setCommand(const std::string& command) {
    commandSetting() = command.empty() ? DEFAULT_COMMAND : command;
}

std::string ExternalBrowser::command() {
    return commandSetting();
}

bool ExternalBrowser::open(const std::string& url) {
    reap();
    if (!isAllowed(url)) {
        trace("ExternalBrowser - refused an address that is not a plain http or https address.");
        return false;
    }
    // argv needs mutable char pointers, hence the local copies.
    std::string cmd = commandSetting();
    std::string arg = url;
    char* argv[] = {cmd.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, cmd.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        trace("ExternalBrowser - cannot start " + cmd);
        return false;
    }
    children().push_back(pid);
    // The timer renews itself while children remain, so a further child asks for none.
    if (children().size() == 1) scheduleReap();
    return true;
}

bool ExternalBrowser::reap() {
    auto& c = children();
    c.erase(std::remove_if(c.begin(), c.end(),
                           [](pid_t pid) {
                               int status = 0;
                               // A result of 0 means still running and keeps the pid; an error
                               // drops it, since there is nothing to wait for.
                               const pid_t r = waitpid(pid, &status, WNOHANG);
                               return r == pid || r < 0;
                           }),
            c.end());
    return c.empty();
}

}  // namespace tarsel
