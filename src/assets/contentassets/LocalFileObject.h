// What name extraction makes of a queued address: the registry name, the extension with its dot, and the
// address itself.
#pragma once

#include <filesystem>
#include <string>

namespace tarsel {

struct LocalFileObject {
    std::string name;
    std::string extension;
    std::string fullPath;
};

// A file or folder of the device file system, as a queued asset.
struct DeviceFile {
    std::filesystem::path path;
};

}  // namespace tarsel
