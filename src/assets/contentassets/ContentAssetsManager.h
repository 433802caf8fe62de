// The one facade through which the program reaches content: its settings, the start-up queue (enqueue,
// setupQueue), the document registry (getXML, removeXML), documents over the network (loadXMLFromURL and
// its forms, with retries and the stored-copy fallback), the texture and file facade (look-ups, bitmap
// registration, image downloads by address and by file item), the server folder roots and the storage
// forwarder. Every request ends with exactly one of its callbacks; an empty callback is skipped.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/contentassets/IContentAssetsManager.h"
#include "assets/contentassets/LocalFileObject.h"
#include "assets/contentassets/TextureQueueLoader.h"
#include "assets/contentassets/TextureQueueObject.h"
#include "platform/display/Geometry.h"
#include "shell/storage/IStorageManager.h"

namespace tarsel {

class BatchLoader;
class Bitmap;
class CDNFilePrefetch;
struct CDNFile;
class FileItem;
class FileItemQueueLoader;
class ICDNAssetsManager;
class PictureFetcher;
class Texture;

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

    static constexpr int32_t DEFAULT_NUM_RETRIES = 5;
    static constexpr double RETRY_DELAY_MS = 3000;
    static constexpr const char* ICONS_FOLDER = "app:/assets/data/icons/";

    using ProgressCallback = std::function<void(double)>;
    using DataCallback = std::function<void(const std::any&)>;
    using XmlCallback = std::function<void(const XmlDocPtr&)>;
    using VoidCallback = std::function<void()>;
    // The file item's file name and its bitmap (absent when the download gave no picture).
    using FileBitmapCallback =
        std::function<void(const std::string& fileName, const std::shared_ptr<Bitmap>&)>;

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
    // purge(), every registered document and whatever was fetched ahead: as at the start of a run.
    void forgetAll();

    // ---- Document registry (names compared exactly)
    // The registered document (absent included); else the stored copy subPath + name + ".xml", which is
    // registered even when absent, until removeXML.
    XmlDocPtr getXML(const std::string& name, const std::string& subPath = "");
    void removeXML(const std::string& name);
    // Registers a document under a name, replacing an earlier one (network loads use it too).
    void registerXML(const std::string& name, XmlDocPtr doc);
    bool hasXML(const std::string& name) const { return _mXMLList.count(name) != 0; }

    // ---- Documents over the network
    // Fetches serverURL + fileName (rerouted once: text up to the first ":" dropped, "template:" takes the
    // template root) and registers the document under the file's base name. An I/O error is retried
    // 3000 ms later until `numRetries` attempts are used (1 or less: one; 0: none, onFailed at once); after
    // the last one a stored copy of the file name, when there is one, is registered and handed over. A body
    // that cannot be decoded, an empty address or a refused name fail at once.
    void loadXMLFromURL(const std::string& serverURL, const std::string& fileName, const std::any& data,
                        ProgressCallback onProgress, XmlCallback onCompleted, VoidCallback onFailed,
                        int32_t numRetries = DEFAULT_NUM_RETRIES);
    void loadXMLFromUserFiles(const std::string& fileName, const std::any& data, ProgressCallback onProgress,
                              XmlCallback onCompleted, VoidCallback onFailed);
    // Takes names off the end of `list` one at a time (a failed one is skipped) until it is empty or the
    // name taken is "", then onCompleted(data). The user-files root is read per name; onProgress goes to
    // the first name only. onFailed is never called.
    void loadXMLListFromUserFiles(std::shared_ptr<std::vector<std::string>> list, const std::any& data,
                                  ProgressCallback onProgress, DataCallback onCompleted,
                                  VoidCallback onFailed);
    void loadXMLFromLocalCDN(const std::string& fileName, const std::any& data, ProgressCallback onProgress,
                             XmlCallback onCompleted, VoidCallback onFailed);
    // Both need an attached CDN manager; without one they only trace.
    void setCDNServerURL(const std::string& url);
    void update(std::function<void(int32_t)> onUpdateCompleted, std::function<void(int32_t)> onUpdatedFailed);
    const std::string& getCDNServerURL() const { return cdnServerUrl; }
    void setVersionFileName(const std::string& fileName) { versionFileName = fileName; }
    void setCDNAssetsManager(std::shared_ptr<ICDNAssetsManager> manager) {
        _cdnAssetsManager = std::move(manager);
    }

    // ---- Server folder roots (kept by ContentUrlManager)
    const std::string& getServerUrlUserFilesRoot() const { return serverUserFilesRootURL; }
    void setServerUrlUserFilesRoot(const std::string& url) { serverUserFilesRootURL = url; }
    std::optional<std::string> getServerUrlUserFiles() const;
    // Replaces the folder at every call: each opened magazine reads its own.
    void setServerUrlUserFiles(const std::string& url);
    std::optional<std::string> getServerUrlBackgroundFiles() const;
    void setServerUrlBackgroundFiles(const std::string& url);
    std::optional<std::string> getServerUrlContentFiles() const;
    void setServerUrlContentFiles(const std::string& url);
    std::optional<std::string> getServerUrlTemplateFiles() const;
    void setServerUrlTemplateFiles(const std::string& url);
    std::string imageSubPath() const;
    void setImageSubPath(const std::string& value);
    std::string assetsSubPath() const;
    void setAssetsSubPath(const std::string& value);
    std::optional<std::string> getServerUrlFromFileItem(const FileItem& fileItem) const;
    void setContentServerUrl(const std::string& key, const std::string& url) { contentServerUrls[key] = url; }
    std::optional<std::string> getContentServerUrl(const std::string& key) const;

    // ---- Texture look-ups and memory
    std::shared_ptr<Texture> getTextureFromAtlas(const std::string& name);
    // Exactly that size (cut to whole numbers by the caller's int), else the entry's own texture; none
    // without an entry.
    std::shared_ptr<Texture> getTextureLOD(const std::string& name, int32_t width, int32_t height);
    // By base name; never null: a miss gives the shared 1 x 1 fallback texture (0xFF5555AA) and a trace.
    std::shared_ptr<Texture> getTexture(const std::string& name);
    static const std::shared_ptr<Texture>& fallbackTexture();
    // Disposes the entry's textures; the entry stays registered.
    void removeTexture(const std::string& name, bool dispose = true);
    double getTextureMemoryAllocationMB() const;
    void clearTextureMemory(int32_t priority = PRIORITY_LOW);
    bool isTextureInMemory(const std::string& texName) const;
    bool isTextureInLocalStorage(const std::string& texName) const;

    // ---- Texture load queue
    void registerTexture(const std::string& name, const std::string& screenId,
                         int32_t priority = PRIORITY_LOW);
    void registerTextureForQueue(const TextureQueueObject& obj);
    void loadTextures(ProgressCallback onProgress, DataCallback onFailed = {});

    // ---- Registering bitmaps (the registry releases the bitmap it is given)
    std::shared_ptr<Texture> addBitmapFromName(const std::string& name, const std::shared_ptr<Bitmap>& bitmap,
                                               int32_t priority = PRIORITY_LOW);
    std::shared_ptr<Texture> addBitmapFromFileName(const std::string& fileName,
                                                   const std::shared_ptr<Bitmap>& bitmap,
                                                   int32_t priority = PRIORITY_LOW, bool keepBitmap = false);
    // A level of detail of the rectangle's size; a crop writes its offsets into scaleRect's x and y.
    std::shared_ptr<Texture> addBitmapFromFileNameScaled(const std::string& fileName,
                                                         const std::shared_ptr<Bitmap>& bitmap,
                                                         Rectangle& scaleRect, bool fillRect = false,
                                                         int32_t priority = PRIORITY_LOW,
                                                         bool keepBitmap = false);

    // ---- Image downloads by address (in parallel; data goes to onCompleted and onFailed)
    // A texture already present completes inside the call.
    void loadTextureFromURL(const std::string& serverURL, const std::string& fileName, const std::any& data,
                            ProgressCallback onProgress, DataCallback onCompleted, DataCallback onFailed,
                            int32_t priority, std::shared_ptr<Rectangle> scaleRect = nullptr);
    void loadTextureFromUserFiles(const std::string& fileName, const std::any& data,
                                  ProgressCallback onProgress, DataCallback onCompleted,
                                  DataCallback onFailed, int32_t priority = PRIORITY_LOW,
                                  std::shared_ptr<Rectangle> scaleRect = nullptr);
    void loadTextureFromBackgroundFiles(const std::string& fileName, const std::any& data,
                                        ProgressCallback onProgress, DataCallback onCompleted,
                                        DataCallback onFailed, int32_t priority = PRIORITY_LOW,
                                        std::shared_ptr<Rectangle> scaleRect = nullptr);
    void loadTextureFromTemplateFiles(const std::string& fileName, const std::any& data,
                                      ProgressCallback onProgress, DataCallback onCompleted,
                                      DataCallback onFailed, int32_t priority = PRIORITY_LOW);
    void loadTextureFromThemeFiles(const std::string& fileName, const std::any& data,
                                   ProgressCallback onProgress, DataCallback onCompleted,
                                   DataCallback onFailed, int32_t priority = PRIORITY_LOW);
    void loadTextureFromContentFiles(const std::string& fileName, const std::any& data,
                                     ProgressCallback onProgress, DataCallback onCompleted,
                                     DataCallback onFailed, int32_t priority = PRIORITY_LOW);
    // One after another from the content root ("" skipped, ".png" added without extension); the first
    // failure stops the list.
    void loadTextureListFromContentFiles(const std::vector<std::string>& textureList, const std::any& data,
                                         ProgressCallback onProgress, DataCallback onCompleted,
                                         DataCallback onFailed, int32_t priority = PRIORITY_LOW);

    // ---- Images of file items (the one-at-a-time queue)
    // Through the queue in list order; registers a plain texture for each image without an entry yet.
    // onFailed() once per failed item, then onCompleted(data) at the end.
    void loadFileItemList(const std::vector<std::shared_ptr<FileItem>>& fileItemList, const std::any& data,
                          ProgressCallback onProgress, DataCallback onCompleted, VoidCallback onFailed,
                          int32_t priority = PRIORITY_LOW, bool isQueued = false);
    // A kept bitmap of texName (a copy) at once, else the queue; registers nothing.
    void loadFileItemFromTexName(const std::string& texName, const FileItem& fileItem,
                                 FileBitmapCallback onCompletedCallback, VoidCallback onFailedCallback,
                                 std::shared_ptr<Rectangle> scaleRect = nullptr, bool fillRect = false);
    void loadImage(const std::string& fileName, FileBitmapCallback onCompletedCallback,
                   VoidCallback onFailedCallback, bool userContent = true);
    void clearBitmapFromMemory(const FileItem& fileItem);
    FileItemQueueLoader& fileItemQueueLoader() { return *_fileItemQueueLoader; }
    // The documents of a list fetched ahead of their turn.
    CDNFilePrefetch& documentPrefetch() { return *_documentPrefetch; }
    // Null until an atlas download has needed it.
    BatchLoader* batchLoader() const { return _batchLoader.get(); }

    // ---- Atlases and start-up images
    void addTextureAtlas(const std::string& name, const XmlDocPtr& xml,
                         const std::shared_ptr<Bitmap>& bitmap);
    // An atlas from the content root: the document (fileNameXML, up to 3 attempts, held by the batch
    // loader under its base name) is registered for the image's entry, then the image is loaded as by
    // loadTextureFromURL. A document that cannot be had ends in onFailed(data).
    void loadTextureAtlasFromContentFiles(const std::string& fileNameXML, const std::string& fileNamePNG,
                                          const std::any& data, ProgressCallback onProgress,
                                          DataCallback onCompleted, DataCallback onFailed,
                                          int32_t priority = PRIORITY_LOW);
    static constexpr int32_t ATLAS_DOCUMENT_TRIES = 3;
    // Registers "app:/assets/data/image/" + fileName under its base name and queues it (priority 0).
    void addImageToLoad(const std::string& fileName);
    // Registers each name's icon atlas (icons/<name>.xml) without loading its image; a name without a
    // document is skipped. Always ends with onCompleted().
    void loadTextureAtlasses(const std::vector<std::string>& textureList, ProgressCallback onProgress,
                             VoidCallback onCompleted, VoidCallback onFailed,
                             int32_t priority = PRIORITY_HIGH);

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
    // The caller `callStackIndex` frames up (0: this function), as "Class.method()" where the frame names
    // one; nothing calls it.
    std::string getCallee(int32_t callStackIndex = 3) const;

    TextureQueueLoader& texQLoader() { return *_texQLoader; }
    // The picture bytes both image queues fetch through.
    PictureFetcher& pictureFetcher() { return *_pictureFetcher; }

    std::string versionFileName;
    std::string cdnServerUrl;
    std::string serverUserFilesRootURL;
    std::map<std::string, std::string> contentServerUrls;

  protected:
    // With verbose on: "[ContentAssetManager] " + message.
    void log(const std::string& message) const;
    virtual void addBitmapTexture(const std::string&, const std::any&) {}

  private:
    // Where a user-files picture loads from: the stored copy when the device has one, else the server's
    // image folder of the user files ("" when no address can be made).
    std::string userImageAddress(const std::string& fileName) const;
    void loadXMLAttempt(std::string address, std::string fileName, XmlCallback onCompleted,
                        VoidCallback onFailed, int32_t numRetries);
    void onXMLAttemptFailed(const std::optional<std::string>& error, std::string address,
                            std::string fileName, XmlCallback onCompleted, VoidCallback onFailed,
                            int32_t numRetries);
    bool useStoredCopy(const std::string& fileName, const XmlCallback& onCompleted);
    void loadXMLListStep(std::shared_ptr<std::vector<std::string>> list, std::any data,
                         ProgressCallback onProgress, DataCallback onCompleted);
    // Prepares `name`, then the names the list will load after it (from its end, up to an empty one).
    void prepareDocuments(const std::vector<std::string>& list, const std::string& name);
    // The server and file name a document request goes to.
    CDNFile reroutedDocument(const std::string& serverURL, const std::string& fileName) const;
    void loadFileItemListStep(std::shared_ptr<std::vector<std::shared_ptr<FileItem>>> list, size_t index,
                              std::any data, DataCallback onCompleted, VoidCallback onFailed,
                              int32_t priority, bool isQueued);
    // Prepares the pictures of the items from `from` on that the file-item queue will be asked for next.
    void prepareFileItems(const std::vector<std::shared_ptr<FileItem>>& list, size_t from);
    void loadTextureListStep(std::shared_ptr<std::vector<std::string>> list, size_t index, std::any data,
                             DataCallback onCompleted, DataCallback onFailed, int32_t priority);
    void onImageFileForCDNCompleted(const std::shared_ptr<Bitmap>& bitmap,
                                    const std::shared_ptr<TextureObject>& obj, bool overwrite = false);
    std::string rootOrEmpty(const std::optional<std::string>& root) const { return root.value_or(""); }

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
    std::shared_ptr<PictureFetcher> _pictureFetcher;
    std::shared_ptr<TextureQueueLoader> _texQLoader = std::make_shared<TextureQueueLoader>();
    std::shared_ptr<FileItemQueueLoader> _fileItemQueueLoader;
    std::shared_ptr<CDNFilePrefetch> _documentPrefetch;
    // Made on first use by the atlas download.
    std::shared_ptr<BatchLoader> _batchLoader;
    std::shared_ptr<ICDNAssetsManager> _cdnAssetsManager;
};

}  // namespace tarsel
