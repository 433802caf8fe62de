#include "front/pagelist/ListPaths.h"

#include "assets/contentassets/utils/UrlPath.h"
#include "platform/core/Trace.h"
#include "viewer/model/PageContainerModel.h"

namespace tarsel {

std::optional<std::string> ListPaths::idSegment(const std::string& id) {
    if (id.empty() || id.find_first_of("/\\") != std::string::npos || id == "." || id == "..") {
        trace("ListPaths - refused id: " + id);
        return std::nullopt;
    }
    return UrlPath::encodeName(id);
}

std::string ListPaths::indexBaseName(const std::string& fileName) {
    return PageContainerModel::indexBaseName(fileName);
}

std::string ListPaths::indexFileName(const std::string& fileName) {
    return indexBaseName(fileName) + ".json";
}

}  // namespace tarsel
