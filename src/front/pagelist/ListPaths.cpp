#include "front/pagelist/ListPaths.h"

#include <algorithm>
#include <cctype>

#include "assets/contentassets/utils/UrlPath.h"
#include "base/utils/FileUtil.h"
#include "platform/core/Trace.h"

namespace tarsel {

std::optional<std::string> ListPaths::idSegment(const std::string& id) {
    if (id.empty() || id.find_first_of("/\\") != std::string::npos || id == "." || id == "..") {
        trace("ListPaths - refused id: " + id);
        return std::nullopt;
    }
    return UrlPath::encodeName(id);
}

std::string ListPaths::indexBaseName(const std::string& fileName) {
    std::string base = FileUtil::getNameFromFileName(fileName);
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return base;
}

std::string ListPaths::indexFileName(const std::string& fileName) {
    return indexBaseName(fileName) + ".json";
}

}  // namespace tarsel
