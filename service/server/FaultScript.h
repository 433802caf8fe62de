// Scripted outcomes per request path, taken one per request in order; a path without a script (or whose
// script has run out) answers normally. Used to try the app's failure roads by hand and in tests.
//
// Outcomes: "ok", "404", "500", "503", "reset" (the connection drops before a full reply), "delay:<ms>"
// (then a normal reply), "empty" (a 0-byte 200), "html" (an HTML page with 200), "truncated-image" (half
// the file), and reply variants of the API routes: "data-empty", "data-empty-object", "non-json",
// "data-bad-base64", "inner-null", "inner-no-items", "items-empty", "rows-without-pages-completed"; on
// wrapped documents (".json" files) also "data-empty", "data-empty-object", "non-json" and "bad-xml"
// (malformed XML inside); on any file "variant:<name>" serves the file <name> of the same folder instead
// (such as "contentlist-rows.xml"). An outcome ending in "*" repeats for every later request, so a path can
// be made to fail for good.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarsel::service {

class FaultScript {
  public:
    // Replaces the script of `path` (the request path, such as "/appapi/api/login").
    void set(const std::string& path, std::vector<std::string> outcomes);
    // Parses "path=outcome,outcome"; false when the text is not of that form or names an unknown outcome.
    bool setFromText(const std::string& text);
    void clear();
    // The next outcome for `path`, "ok" when none is scripted.
    std::string next(const std::string& path);

    static bool isKnown(const std::string& outcome);
    // The milliseconds of a "delay:<ms>" outcome.
    static std::optional<int> delayOf(const std::string& outcome);
    // The file name of a "variant:<name>" outcome.
    static std::optional<std::string> variantOf(const std::string& outcome);

  private:
    std::mutex _mutex;
    std::map<std::string, std::deque<std::string>> _scripts;
};

}  // namespace tarsel::service
