/*
 * Swaps in a trace sink that stores lines and puts the previous one back at the end, so nested
 * captures must end in reverse order.
 */
#include "support/TraceCapture.h"

#include <algorithm>

namespace tarsel::test {

TraceCapture::TraceCapture() {
    _previous = setTraceSink([this](const std::string& line) { _lines.push_back(line); });
}

TraceCapture::~TraceCapture() {
    setTraceSink(std::move(_previous));
}

// Matches within a single line; with no lines even an empty text gives false.
bool TraceCapture::contains(const std::string& text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace tarsel::test
