#include "platform/core/Trace.h"

#include <cstdio>

namespace tarsel {

namespace {
TraceSink& sink() {
    static TraceSink current;
    return current;
}
thread_local std::vector<std::string>* threadBuffer = nullptr;
}  // namespace

void trace(const std::string& line) {
    if (threadBuffer) {
        threadBuffer->push_back(line);
        return;
    }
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

std::vector<std::string>* setThreadTraceBuffer(std::vector<std::string>* buffer) {
    std::vector<std::string>* previous = threadBuffer;
    threadBuffer = buffer;
    return previous;
}

}  // namespace tarsel
