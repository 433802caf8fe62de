/*
 * Cuts names by plain text search, without touching the file system.
 */
#include "base/utils/FileUtil.h"

namespace tarsel {

std::string FileUtil::verifyFileName(const std::string& fileName) {
    const size_t colon = fileName.find(':');
    return colon == std::string::npos ? fileName : fileName.substr(colon + 1);
}

std::string FileUtil::getNameFromFileName(const std::string& fileName) {
    const std::string name = verifyFileName(fileName);
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return name;
    const std::string stem = name.substr(0, dot);
    const size_t slash = stem.rfind('/');
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

// Takes the name as it stands, without verifyFileName, and searches from the end: "x.v1.png" gives
// "png", and a dot in a folder counts too, so "a.b/c" gives "b/c".
std::string FileUtil::getFileExtension(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

}  // namespace tarsel
