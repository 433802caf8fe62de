#include "platform/core/CallStack.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

namespace tarsel {

__attribute__((noinline)) std::string CallStack::describeCaller(int framesUp) {
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    // Frame 0 is this function, frame 1 its caller.
    const int index = framesUp + 1;
    if (framesUp < 0 || index >= count) return "";
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return "";
    std::string line = symbols[index];
    std::free(symbols);
    return describeFrame(line);
}

std::string CallStack::describeFrame(const std::string& line) {
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !demangled) return line;
    std::string name = demangled;
    std::free(demangled);
    name = name.substr(0, name.find('('));
    const size_t sep = name.rfind("::");
    if (sep == std::string::npos) return line;
    const std::string method = name.substr(sep + 2);
    std::string cls = name.substr(0, sep);
    if (size_t inner = cls.rfind("::"); inner != std::string::npos) cls = cls.substr(inner + 2);
    return cls + "." + method + "()";
}

}  // namespace tarsel
