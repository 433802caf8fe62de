// The one facade through which the program reaches content. This part holds its settings, the start-up
// queue (enqueue, setupQueue), the document registry (getXML, removeXML), the device-caching switch and the
// storage forwarder; documents over the network, the texture and file facade, the download queue and the
// server folder roots build on it.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/contentassets/IContentAssetsManager.h"
#include "assets/contentassets/LocalFileObject.h"
#include "assets/contentassets/TextureQueueLoader.h"
#include "shell/storage/IStorageManager.h"

namespace tarsel {

// "Could not extract name from String '…'" and "Cannot extract names for objects of type '…'".
class AssetNameError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class ContentAssetsManager : public IContentAssetsManager,
                             public std::enable_shared_from_this<ContentAssetsManager> {
  public:
    static constexpr int32_t PRIORITY_HIGH = 0;
    static constexpr int32_t PRIORITY_MEDIUM = 1;
    static constexpr int32_t PRIORITY_LOW = 2;
    static const std::vector<std::string> SUPPORTED_EXTENSIONS;

    struct QueueEntry {
        std::string name;
        std::any asset;
    };

    // Both arguments are ignored. Use getInstance(), or std::make_shared in tests.
    explicit ContentAssetsManager(double scaleFactor = -1, bool useMipmaps = false);
    static ContentAssetsManager& getInstance();

    // ---- Start-up queue
    // Texts (addresses), DeviceFile (a file, or a folder scanned recursively) and lists of them. A duplicate
    // texture name inside a folder scan is traced and that file skipped; other errors are raised.
    void enqueue(const std::vector<std::any>& assets);
    // Queues one asset and returns its name; without a name it is extracted from the address and, unless
    // the extension is ".xml" or ".gpx", a texture entry is registered (DuplicateTextureNameError).
    std::string enqueueWithName(const std::any& asset, const std::string& name = "");
    static LocalFileObject extractName(const std::any& asset);
    // Runs the queue, last entry first, one 1 ms step each: progress 0, k/n, then exactly 1 after the
    // atlas step (at once for an empty queue). Throws std::runtime_error without a GPU stage.
    void setupQueue(std::function<void(double)> onProgress);
    const std::vector<QueueEntry>& rawAssets() const { return _mRawAssets; }
    void purge();

    // ---- Document registry (names compared exactly)
    // The registered document (absent included); else the stored copy subPath + name + ".xml", which is
    // registered even when absent, until removeXML.
    XmlDocPtr getXML(const std::string& name, const std::string& subPath = "");
    void removeXML(const std::string& name);
    // Registers a document under a name, replacing an earlier one (network loads use it too).
    void registerXML(const std::string& name, XmlDocPtr doc);
    bool hasXML(const std::string& name) const { return _mXMLList.count(name) != 0; }

    // ---- Settings
    bool isMobile() const { return _mIsMobile; }
    void setIsMobile(bool value) { _mIsMobile = value; }
    bool verbose() const { return _mVerbose; }
    void setVerbose(bool value) { _mVerbose = value; }
    bool useMipMaps() const { return _mUseMipMaps; }
    void setUseMipMaps(bool value) { _mUseMipMaps = value; }
    double scaleFactor() const { return _mScaleFactor; }
    void setScaleFactor(double value) { _mScaleFactor = value; }
    bool checkPolicyFile() const { return _mCheckPolicyFile; }
    void setCheckPolicyFile(bool value);
    void initStorage(std::shared_ptr<IStorageManager> storageInterface);
    // Nothing calls it; the platform offers no call-stack text.
    std::string getCallee(int32_t callStackIndex = 3) const;

    TextureQueueLoader& texQLoader() { return *_texQLoader; }

    std::string versionFileName;
    std::string cdnServerUrl;
    std::string serverUserFilesRootURL;
    std::map<std::string, std::string> contentServerUrls;

  protected:
    // With verbose on: "[ContentAssetManager] " + message.
    void log(const std::string& message) const;
    virtual void addBitmapTexture(const std::string&, const std::any&) {}

  private:
    void enqueueOne(const std::any& asset, bool inFolderScan);
    void enqueueFolder(const std::filesystem::path& dir);
    void reportStep(size_t n, std::function<void(double)> onProgress);
    void loadEntry(QueueEntry entry, size_t n, double ratio, std::function<void(double)> onProgress);
    void processXmls();

    std::vector<QueueEntry> _mRawAssets;
    std::map<std::string, XmlDocPtr> _mXMLList;
    bool _mVerbose = false;
    double _mScaleFactor = 1;
    bool _mUseMipMaps = false;
    bool _mCheckPolicyFile = false;
    bool _mIsMobile = false;
    std::shared_ptr<TextureQueueLoader> _texQLoader = std::make_shared<TextureQueueLoader>();
};

}  // namespace tarsel
