// Diagnostic trace lines: "ClassName - what happened". No levels; tests may redirect them.
#pragma once

#include <functional>
#include <string>

namespace tarsel {

using TraceSink = std::function<void(const std::string&)>;

// Writes one diagnostic line to the current sink (standard error unless replaced).
void trace(const std::string& line);

// Replaces the sink and returns the previous one; an empty sink restores standard error.
TraceSink setTraceSink(TraceSink sink);

// A text that no trace line shows whole (the signed-in company's id, which opens the company's files):
// from now on each line shows it as its first 8 characters followed by "…". Texts add up for the run.
void concealInTraces(const std::string& text);
// The form in which traces show a concealed text.
std::string concealedForm(const std::string& text);

}  // namespace tarsel
