/*
 * Turns service ids into address segments and index file names into stored names. An id is checked
 * first and encoded only afterwards, so a refused id yields no segment at all; the two file-name
 * helpers add no check of their own.
 */
#include "front/pagelist/ListPaths.h"

#include <cctype>

#include "assets/contentassets/utils/UrlPath.h"
#include "platform/core/Trace.h"
#include "viewer/model/PageContainerModel.h"

namespace tarsel {

namespace {

// A server that decodes the segment would read "%2e%2e" as "..", "%2f" and "%5c" as separators.
bool holdsEncodedDotOrSeparator(const std::string& id) {
    // The size test keeps both characters after the percent sign inside the string, so a trailing
    // "%2" is not read past its end. For "a%2Fb", at is 1 and lo becomes 'f', so the id is
    // refused.
    for (size_t at = id.find('%'); at != std::string::npos && at + 2 < id.size(); at = id.find('%', at + 1)) {
        const char hi = id[at + 1];
        const char lo = static_cast<char>(std::tolower(static_cast<unsigned char>(id[at + 2])));
        if (hi == '2' && (lo == 'e' || lo == 'f')) return true;
        if (hi == '5' && lo == 'c') return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ListPaths::idSegment(const std::string& id) {
    if (id.empty() || id.find_first_of("/\\") != std::string::npos || id == "." || id == ".." ||
        holdsEncodedDotOrSeparator(id)) {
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
