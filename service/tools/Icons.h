// The icon atlas "iconsatlas" of the read-only data folder: every icon drawn here, packed on shelves.
#pragma once

#include <string>

namespace tarsel::tools {

// Writes iconsatlas.png and iconsatlas.xml into `folder`; false on a write error.
bool writeIconAtlas(const std::string& folder);

}  // namespace tarsel::tools
