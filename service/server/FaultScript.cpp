/*
 * Holds a queue of outcome words for each request path and hands out one per call to next. Scripts
 * arrive as text through setFromText or as a list through set; set stores what it is given, so
 * callers check the words with isKnown first. A mutex guards the map, because requests on many
 * threads draw from it while scripts are being replaced. The parsing helpers are static and touch
 * no shared state.
 */
#include "server/FaultScript.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tarsel::service {

namespace {

// The fixed words. The "delay:" and "variant:" forms carry a value and are recognised by delayOf
// and variantOf instead.
const char* const KNOWN[] = {"ok",          "404",
                             "500",         "503",
                             "reset",       "empty",
                             "html",        "truncated-image",
                             "data-empty",  "data-empty-object",
                             "non-json",    "data-bad-base64",
                             "inner-null",  "inner-no-items",
                             "items-empty", "rows-without-pages-completed",
                             "bad-xml"};

}  // namespace

// An empty list is allowed and makes the path answer "ok" again.
void FaultScript::set(const std::string& path, std::vector<std::string> outcomes) {
    std::lock_guard<std::mutex> lock(_mutex);
    _scripts[path] = std::deque<std::string>(outcomes.begin(), outcomes.end());
}

// Splits at the first "=": "/x=404,ok*" gives the path "/x" and the outcomes "404" and "ok*". The
// script is stored after the whole list has passed, so a bad word leaves the old script in place.
// An empty item, as in "404,,ok", is refused as unknown.
bool FaultScript::setFromText(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0 || text[0] != '/') return false;
    std::vector<std::string> outcomes;
    std::stringstream list(text.substr(eq + 1));
    std::string item;
    while (std::getline(list, item, ',')) {
        if (!isKnown(item)) return false;
        outcomes.push_back(item);
    }
    if (outcomes.empty()) return false;
    set(text.substr(0, eq), std::move(outcomes));
    return true;
}

void FaultScript::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _scripts.clear();
}

// With the script "404", "500*" the first request gets "404" and each later one "500". The starred
// entry is not removed, so entries behind it are never reached. The star is cut off before
// returning, so callers compare plain words.
std::string FaultScript::next(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _scripts.find(path);
    if (it == _scripts.end() || it->second.empty()) return "ok";
    auto outcome = it->second.front();
    if (!outcome.empty() && outcome.back() == '*') {
        outcome.pop_back();
        return outcome;
    }
    it->second.pop_front();
    return outcome;
}

bool FaultScript::isKnown(const std::string& text) {
    // One trailing star is ignored; a lone "*" leaves the empty word, which is not known.
    auto outcome = text;
    if (!outcome.empty() && outcome.back() == '*') outcome.pop_back();
    if (delayOf(outcome) || variantOf(outcome)) return true;
    return std::find(std::begin(KNOWN), std::end(KNOWN), outcome) != std::end(KNOWN);
}

std::optional<int> FaultScript::delayOf(const std::string& outcome) {
    const std::string prefix = "delay:";
    if (outcome.compare(0, prefix.size(), prefix) != 0 || outcome.size() == prefix.size())
        return std::nullopt;
    auto digits = outcome.substr(prefix.size());
    // At most six digits, so the largest delay is 999999 ms and atoi cannot overflow. "delay:250"
    // gives 250; "delay:-5" is refused because of the sign.
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return std::nullopt;
    return std::atoi(digits.c_str());
}

std::optional<std::string> FaultScript::variantOf(const std::string& outcome) {
    const std::string prefix = "variant:";
    if (outcome.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    // "variant:a.xml" gives "a.xml". A star must be gone by now, or it would become part of the
    // name.
    auto name = outcome.substr(prefix.size());
    // A file name of the same folder, nothing more.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    return name;
}

}  // namespace tarsel::service
