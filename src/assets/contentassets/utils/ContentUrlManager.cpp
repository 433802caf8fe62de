/*
 * Holds the server folder roots for the run in one shared instance and picks the root that belongs
 * to a file item's path type. The roots are optional and are handed on as they are, so an absent
 * one reaches the caller as no value instead of a broken address. The theme folder has no root of
 * its own and is derived from the content root at each call.
 */
#include "assets/contentassets/utils/ContentUrlManager.h"

#include "base/item/FileItem.h"
#include "base/item/ItemPathManager.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { ContentUrlManager::getInstance().reset(); });

}  // namespace

ContentUrlManager& ContentUrlManager::getInstance() {
    static ContentUrlManager instance{Token{}};
    return instance;
}

std::optional<std::string> ContentUrlManager::serverThemeFilesURL() const {
    if (!_serverContentFilesURL) return std::nullopt;
    return *_serverContentFilesURL + "Themes/";
}

// With a user root of "u/", the name "a.png" gives "u/image/" and "a.xml" gives "u/". This is the
// one case that appends to a root itself, so it has to check for absence before dereferencing.
std::optional<std::string> ContentUrlManager::getServerUrlFromFileItem(const FileItem& fileItem) const {
    switch (fileItem.pathType) {
        case FileItem::FILE_PATH_TYPE_APP: {
            if (!_serverUserFilesURL) return std::nullopt;
            const std::string& f = fileItem.fileName;
            const bool image = f.find("jpg") != std::string::npos || f.find("png") != std::string::npos;
            return image ? *_serverUserFilesURL + _imageSubPath : *_serverUserFilesURL;
        }
        case FileItem::FILE_PATH_TYPE_BACKGROUND:
            return _serverBackgroundFilesURL;
        case FileItem::FILE_PATH_TYPE_CONTENT:
            return _serverContentFilesURL;
        case FileItem::FILE_PATH_TYPE_TEMPLATE:
            return _serverTemplateFilesURL;
        case FileItem::FILE_PATH_TYPE_THEME:
            return serverThemeFilesURL();
        default:
            return ItemPathManager::getInstance().getPath(fileItem.pathType);
    }
}

// The template root comes back as present, unlike the other three, so template items still get a
// value after a reset.
void ContentUrlManager::reset() {
    _serverUserFilesURL.reset();
    _serverBackgroundFilesURL.reset();
    _serverContentFilesURL.reset();
    _serverTemplateFilesURL = std::string();
    _imageSubPath = "image/";
    _assetsSubPath.clear();
}

}  // namespace tarsel
