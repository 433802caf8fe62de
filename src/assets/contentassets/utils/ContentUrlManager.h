// The server folder roots of the run and the folder a file item is fetched from by its path type. Roots
// are text prefixes that end with "/"; an absent root means the folder cannot be reached, and nothing is
// appended to it.
#pragma once

#include <optional>
#include <string>

namespace tarsel {

class FileItem;

class ContentUrlManager {
    struct Token {};

  public:
    static ContentUrlManager& getInstance();
    explicit ContentUrlManager(Token) {}
    ContentUrlManager(const ContentUrlManager&) = delete;
    ContentUrlManager& operator=(const ContentUrlManager&) = delete;

    const std::string& localImageURL() const { return _localImageURL; }

    // The folder of the opened magazine. It is replaced at every opening, so a second magazine or another
    // company's files are never read from the first one's folder.
    const std::optional<std::string>& serverUserFilesURL() const { return _serverUserFilesURL; }
    void setServerUserFilesURL(std::optional<std::string> url) { _serverUserFilesURL = std::move(url); }
    const std::optional<std::string>& serverBackgroundFilesURL() const { return _serverBackgroundFilesURL; }
    void setServerBackgroundFilesURL(std::optional<std::string> url) {
        _serverBackgroundFilesURL = std::move(url);
    }
    const std::optional<std::string>& serverContentFilesURL() const { return _serverContentFilesURL; }
    void setServerContentFilesURL(std::optional<std::string> url) { _serverContentFilesURL = std::move(url); }
    const std::optional<std::string>& serverTemplateFilesURL() const { return _serverTemplateFilesURL; }
    void setServerTemplateFilesURL(std::optional<std::string> url) {
        _serverTemplateFilesURL = std::move(url);
    }
    // The content root + "Themes/"; absent while the content root is.
    std::optional<std::string> serverThemeFilesURL() const;

    const std::string& imageSubPath() const { return _imageSubPath; }
    void setImageSubPath(std::string value) { _imageSubPath = std::move(value); }
    const std::string& assetsSubPath() const { return _assetsSubPath; }
    void setAssetsSubPath(std::string value) { _assetsSubPath = std::move(value); }

    // The root of the item's path type. User files (12) add the image sub-path when the file name holds
    // "jpg" or "png" anywhere, case kept (authors use lower-case extensions); codes without a fixed folder
    // ask ItemPathManager.
    std::optional<std::string> getServerUrlFromFileItem(const FileItem& fileItem) const;

    // The initial values again (tests pose as several runs in one process).
    void reset();

  private:
    std::string _localImageURL = "app:/assets/data/image/";
    std::optional<std::string> _serverUserFilesURL;
    std::optional<std::string> _serverBackgroundFilesURL;
    std::optional<std::string> _serverContentFilesURL;
    std::optional<std::string> _serverTemplateFilesURL = std::string();
    std::string _imageSubPath = "image/";
    std::string _assetsSubPath;
};

}  // namespace tarsel
