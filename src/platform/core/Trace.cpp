/*
 * Replaces registered texts in a line, then hands it to the current sink or, when that is empty,
 * to standard error. concealInTraces fills the list that trace reads on each call, so a text is
 * concealed only in lines written after it was added. List and sink are function-local statics,
 * which exist from first use whatever the order of static initialisation.
 */
#include "platform/core/Trace.h"

#include "platform/core/ProcessState.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tarsel {

namespace {
TraceSink& sink() {
    static TraceSink current;
    return current;
}

std::vector<std::string>& concealed() {
    static std::vector<std::string> texts;
    return texts;
}

const bool RESET_REGISTERED = ProcessState::registerReset([] { concealed().clear(); });

std::string concealAll(std::string line) {
    for (const auto& text : concealed()) {
        const std::string shown = concealedForm(text);
        // Searching resumes after the inserted form, so the loop never meets its own replacement
        // and comes to an end.
        for (size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + shown.size()))
            line.replace(at, text.size(), shown);
    }
    return line;
}
}  // namespace

void trace(const std::string& line) {
    const std::string shown = concealed().empty() ? line : concealAll(line);
    if (sink()) {
        sink()(shown);
        return;
    }
    std::fprintf(stderr, "%s\n", shown.c_str());
}

void concealInTraces(const std::string& text) {
    auto& texts = concealed();
    if (text.empty() || std::find(texts.begin(), texts.end(), text) != texts.end()) return;
    texts.push_back(text);
    // Longest first, so a text that holds another is concealed whole.
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

// The ten letters "abcdefghij" stop at end = 8 and give "abcdefgh…".
std::string concealedForm(const std::string& text) {
    // Eight characters, not bytes: a multi-byte UTF-8 sequence is never cut.
    size_t end = 0;
    for (int chars = 0; end < text.size() && chars < 8; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end) + "\xE2\x80\xA6";
}

TraceSink setTraceSink(TraceSink next) {
    TraceSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace tarsel
