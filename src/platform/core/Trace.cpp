#include "platform/core/Trace.h"

#include <cstdio>

namespace tarsel {

namespace {
TraceSink& sink() {
    static TraceSink current;
    return current;
}
}  // namespace

void trace(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

TraceSink setTraceSink(TraceSink next) {
    TraceSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace tarsel
