// Where tests put the pictures they take for people to look at: "screenshots" in the build directory
// that runs them, so two builds never write over each other's pictures or into the sources.
#pragma once

#include <string>

namespace tarsel::test {

inline std::string screenshotPath(const std::string& name) {
    return std::string(TARSEL_BINARY_DIR) + "/screenshots/" + name;
}

}  // namespace tarsel::test
