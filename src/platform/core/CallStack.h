// Diagnostic text about the current call stack: which class and method called, for trace lines. Only as
// good as the symbols the executable carries; without one, the raw stack line stands in.
#pragma once

#include <string>

namespace tarsel {

class CallStack {
  public:
    CallStack() = delete;

    // The frame `framesUp` above the function that calls this (0: that function itself), as
    // "Class.method()"; the raw stack line when no class can be found; "" past the end of the stack.
    static std::string describeCaller(int framesUp);
    // One line of the platform's stack listing ("binary(mangled+0x1f) [0x...]") as "Class.method()", or
    // the line itself when it names no class.
    static std::string describeFrame(const std::string& line);
};

}  // namespace tarsel
