/*
 * Splits a routed file name into server and bare name; both tests read the original name, so
 * cutting the prefix never hides it.
 */
#include "assets/contentassets/cdn/CDNFile.h"

#include "base/utils/FileUtil.h"

namespace tarsel {

CDNFile CDNFile::reroute(const std::string& serverURL, const std::string& fileName,
                         const std::string& templateRoot) {
    CDNFile out{serverURL, fileName};
    if (fileName.find(':') != std::string::npos) out.fileName = FileUtil::verifyFileName(fileName);
    if (fileName.find("template:") != std::string::npos) out.serverURL = templateRoot;
    return out;
}

}  // namespace tarsel
