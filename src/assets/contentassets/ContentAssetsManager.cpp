/*
 * Collects pictures and documents from device files, server folders and memory and registers them
 * under base names. At start-up, enqueue fills _mRawAssets, setupQueue starts the run, and
 * reportStep and loadEntry call each other until the queue is empty and processXmls registers the
 * atlases. Documents asked for by address pass through loadXMLAttempt, with a stored copy and then
 * retries as the way out of a failure, and end in registerXML. Pictures go through _texQLoader
 * when a texture entry is to be filled, or through _fileItemQueueLoader when the caller wants a
 * bitmap. The texture entries live in TextureManager, whose static calls share one registry, so a
 * change to an entry shows wherever its name is looked up.
 */
#include "assets/contentassets/ContentAssetsManager.h"

#include <algorithm>
#include <regex>
#include <system_error>

#include "assets/contentassets/AssetFetcher.h"
#include "assets/contentassets/BatchLoader.h"
#include "assets/contentassets/PictureFetcher.h"
#include "assets/contentassets/StorageManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/cdn/CDNFile.h"
#include "assets/contentassets/cdn/CDNFileLoader.h"
#include "assets/contentassets/cdn/CDNFilePrefetch.h"
#include "assets/contentassets/cdn/ICDNAssetsManager.h"
#include "assets/contentassets/mobile/FileItemQueueLoader.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "assets/contentassets/utils/UrlPath.h"
#include "base/item/FileItem.h"
#include "base/item/ItemXml.h"
#include "base/render/Bitmap.h"
#include "base/utils/FileUtil.h"
#include "base/utils/ImageUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "base/utils/debug/DebugLogger.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/CallStack.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Trace.h"
#include "platform/display/Texture.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED =
    ProcessState::registerReset([] { ContentAssetsManager::getInstance().forgetAll(); });

}  // namespace

namespace fs = std::filesystem;

namespace {

// Changes the bytes A to Z and leaves the others alone, so the result does not depend on the
// locale and multi-byte UTF-8 characters come through unchanged.
std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

// For log and error texts. A type outside this list gives the implementation's own type_info name,
// which differs between compilers, so nothing should compare against the result.
std::string typeName(const std::any& a) {
    if (!a.has_value()) return "null";
    if (a.type() == typeid(std::vector<std::any>)) return "Array";
    if (a.type() == typeid(DeviceFile)) return "File";
    if (a.type() == typeid(std::shared_ptr<Bitmap>)) return "Bitmap";
    return a.type().name();
}

// Null unless the value holds exactly a std::string: a string literal put straight into a std::any
// is a const char* and does not count as text. The pointer leads into `a` and is good as long as
// that value lives unchanged.
const std::string* textOf(const std::any& a) {
    return std::any_cast<std::string>(&a);
}

// The search goes on behind the inserted text, so a `to` that contains `from` still comes to an
// end: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty, since an empty text is
// found again at each position without end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// Text without any element is a document without a root; malformed markup is nothing.
XmlDocPtr parseXml(const std::string& bytes) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = ItemXml::load(*doc, bytes);
    if (!result && result.status != pugi::status_no_document_element) return nullptr;
    return doc;
}

// Cuts off a namespace prefix, so a root written as "x:TextureAtlas" compares equal to
// "TextureAtlas". A name without a colon is returned whole.
std::string localName(const char* name) {
    std::string n = name;
    auto colon = n.find(':');
    return colon == std::string::npos ? n : n.substr(colon + 1);
}

}  // namespace

// Lower case and without the dot, as enqueueOne compares them. The list filters device files; text
// handed to enqueue is not checked against it.
const std::vector<std::string> ContentAssetsManager::SUPPORTED_EXTENSIONS = {"png", "jpg", "jpeg", "atf",
                                                                             "mp3", "xml", "fnt"};

// Both arguments are unnamed and have no effect. The two picture queues share one PictureFetcher,
// so clearing it in purge reaches both. Members are initialised in the order of their declaration,
// so _pictureFetcher has to be declared before _fileItemQueueLoader, which is built from it.
ContentAssetsManager::ContentAssetsManager(double, bool)
    : _pictureFetcher(std::make_shared<PictureFetcher>()),
      _fileItemQueueLoader(std::make_shared<FileItemQueueLoader>(_pictureFetcher)),
      _documentPrefetch(std::make_shared<CDNFilePrefetch>()) {
    _texQLoader->setPictureFetcher(_pictureFetcher);
}

// Made on the first call and owned by a shared_ptr, because the methods here call shared_from_this
// for their deferred steps, and that needs an owning shared_ptr to exist.
ContentAssetsManager& ContentAssetsManager::getInstance() {
    static std::shared_ptr<ContentAssetsManager> instance = std::make_shared<ContentAssetsManager>();
    return *instance;
}

// Depends on the verbose flag; messages that must show up in either case call trace directly.
void ContentAssetsManager::log(const std::string& message) const {
    if (_mVerbose) trace("[ContentAssetManager] " + message);
}

void ContentAssetsManager::setCheckPolicyFile(bool value) {
    _mCheckPolicyFile = value;
    _texQLoader->checkPolicyFile(value);
}

void ContentAssetsManager::initStorage(std::shared_ptr<IStorageManager> storageInterface) {
    StorageManager::getInstance().init(std::move(storageInterface));
}

std::string ContentAssetsManager::getCallee(int32_t callStackIndex) const {
    return CallStack::describeCaller(callStackIndex);
}

// ---- Start-up queue

LocalFileObject ContentAssetsManager::extractName(const std::any& asset) {
    // Splits text or a device file's name into base name and extension. "icons/big%20star.png"
    // gives the name "big star" and the extension ".png", while fullPath keeps the text as it was
    // given. For a DeviceFile fullPath is left empty.
    std::string text;
    if (auto* s = textOf(asset)) {
        text = *s;
    } else if (auto* f = std::any_cast<DeviceFile>(&asset)) {
        text = f->path.filename().string();
    } else {
        throw AssetNameError("Cannot extract names for objects of type '" + typeName(asset) + "'");
    }
    // The optional first group takes the folders, and the greedy second group runs up to the last
    // fitting dot, so "menu.back.png" gives "menu.back" and ".png". The search need not reach the
    // end of the text, so in "a.png?v=2" the query is left out. "readme" and ".png" do not match
    // and throw, as name and extension must both be there. Static, so the pattern is compiled
    // once.
    static const std::regex pattern(R"((.*[\\\/])?(.+)(\.[\w]{1,4}))", std::regex::ECMAScript);
    std::smatch m;
    const std::string spaced = replaceAll(text, "%20", " ");
    if (!std::regex_search(spaced, m, pattern) || m[2].length() == 0) {
        throw AssetNameError("Could not extract name from String '" + text + "'");
    }
    LocalFileObject out{m[2].str(), m[3].str(), textOf(asset) ? text : ""};
    return out;
}

void ContentAssetsManager::enqueue(const std::vector<std::any>& assets) {
    for (const auto& asset : assets)
        enqueueOne(asset, false);
}

// Chooses by what the value holds. Lists are walked in order and to any depth, with inFolderScan
// handed down; device files are checked first; text is queued as it stands, without a test that it
// exists. Other types are logged and skipped, so one odd value does not stop the rest of a list.
void ContentAssetsManager::enqueueOne(const std::any& asset, bool inFolderScan) {
    if (auto* list = std::any_cast<std::vector<std::any>>(&asset)) {
        for (const auto& a : *list)
            enqueueOne(a, inFolderScan);
        return;
    }
    if (auto* file = std::any_cast<DeviceFile>(&asset)) {
        // The overloads with an error code report trouble through their result instead of
        // throwing, so a path that cannot be examined is treated like a missing one.
        std::error_code ec;
        const std::string filename = file->path.filename().string();
        if (!fs::exists(file->path, ec)) {
            log("File or directory not found: '" + file->path.string() + "'");
            return;
        }
        // Tested before the folder check, so folders whose name begins with a dot are not entered
        // either. The name can be empty when the path ends in a separator, hence the first
        // condition.
        if (!filename.empty() && filename[0] == '.') return;
        if (fs::is_directory(file->path, ec)) {
            enqueueFolder(file->path);
            return;
        }
        const auto dot = filename.rfind('.');
        const std::string ext = dot == std::string::npos ? "" : lowerAscii(filename.substr(dot + 1));
        if (ext.empty() || std::find(SUPPORTED_EXTENSIONS.begin(), SUPPORTED_EXTENSIONS.end(), ext) ==
                               SUPPORTED_EXTENSIONS.end()) {
            log("Ignoring unsupported file '" + filename + "'");
            return;
        }
        // Queued as text rather than as a DeviceFile: extractName then fills fullPath, and
        // loadEntry, which reads text entries, can fetch the file.
        const std::string address = file->path.string();
        // For a file that was named directly, a DuplicateTextureNameError passes on to the caller,
        // who chose the name.
        if (!inFolderScan) {
            enqueueWithName(address);
            return;
        }
        try {
            enqueueWithName(address);
        } catch (const DuplicateTextureNameError& e) {
            // One stray stored file must not end the start-up scan.
            trace("ContentAssetsManager - " + std::string(e.what()) + ", skipped: " + address);
        }
        return;
    }
    if (auto* text = textOf(asset)) {
        enqueueWithName(*text);
        return;
    }
    log("Ignoring unsupported asset type: " + typeName(asset));
}

void ContentAssetsManager::enqueueFolder(const fs::path& dir) {
    std::vector<fs::path> entries;
    std::error_code ec;
    // An error ends the listing, and the entries read so far are still used; a folder that cannot
    // be opened gives none. Subfolders come back here through enqueueOne, so the whole tree is
    // covered.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    // Listing order is the file system's; sorted, a run is the same on every device.
    std::sort(entries.begin(), entries.end());
    for (const auto& p : entries)
        enqueueOne(DeviceFile{p}, true);
}

// Puts one asset in the start-up queue and returns the name it will have. A given name is used as
// it is; without one the name is taken from the asset, and AssetNameError is thrown if that fails.
std::string ContentAssetsManager::enqueueWithName(const std::any& asset, const std::string& givenName) {
    std::string name = givenName;
    if (name.empty()) {
        LocalFileObject file = extractName(asset);
        name = file.name;
        const std::string ext = lowerAscii(file.extension);
        // Apart from these two, an asset named here gets its texture entry now. That entry,
        // holding the path, is how start-up pictures become known, since loadEntry does not read
        // them.
        if (ext != ".xml" && ext != ".gpx") {
            TextureManager::addTextureObject(
                std::make_shared<TextureObject>(file.name, file.extension, file.fullPath));
        }
    }
    const std::string* text = textOf(asset);
    trace("ContentAssetsManager - enqueueWithName : " + name +
          ", asset: " + (text ? *text : typeName(asset)));
    log("Enqueuing '" + name + "'");
    // Queued last: if the name cannot be extracted or registering the texture entry throws, the
    // queue is unchanged.
    _mRawAssets.push_back({name, asset});
    return name;
}

// Leaves _mXMLList alone, so getXML still answers after a purge; forgetAll drops the documents as
// well.
void ContentAssetsManager::purge() {
    _mRawAssets.clear();
    _pictureFetcher->clear();
    TextureManager::purge();
}

void ContentAssetsManager::forgetAll() {
    purge();
    _mXMLList.clear();
    _documentPrefetch->clear();
    _fileItemQueueLoader->clearPrepared();
}

void ContentAssetsManager::setupQueue(std::function<void(double)> onProgress) {
    // Checked before the first step, so the queue is still complete when this throws.
    if (!StageReference::getGpuStage()) {
        throw std::runtime_error("ContentAssetsManager - setupQueue needs the GPU display list's context");
    }
    // The size at the start travels through the whole run as n. _mRawAssets shrinks meanwhile and
    // could not serve as the measure of progress.
    reportStep(_mRawAssets.size(), std::move(onProgress));
}

// Reports how far the run is and schedules one more entry, taken from the back, so the one
// enqueued last is loaded first. With n = 4 and three entries left the ratio is 1 - 3/4 = 0.25. An
// empty queue skips the division, so n may be 0.
void ContentAssetsManager::reportStep(size_t n, std::function<void(double)> onProgress) {
    double ratio = 1;
    if (!_mRawAssets.empty()) {
        ratio = 1 - double(_mRawAssets.size()) / double(n);
        Loop::current().setTimeout(
            1, weakLambda(shared_from_this(), [n, ratio, onProgress](ContentAssetsManager& self) {
                if (self._mRawAssets.empty()) {
                    // Emptied meanwhile (purge): end as an empty queue does.
                    self.reportStep(n, onProgress);
                    return;
                }
                // Taken out before it is loaded, so an entry that fails is not picked up a second
                // time.
                QueueEntry entry = std::move(self._mRawAssets.back());
                self._mRawAssets.pop_back();
                self.loadEntry(std::move(entry), n, ratio, onProgress);
            }));
    } else {
        // Done before 1 is reported below, so a caller that waits for 1 finds the atlases
        // registered.
        processXmls();
    }
    invokeIf(onProgress, ratio);
}

void ContentAssetsManager::loadEntry(QueueEntry entry, size_t n, double ratio,
                                     std::function<void(double)> onProgress) {
    // Each way through this method ends in one reportStep, at once or when the fetch answers. That
    // call keeps the run going; a new branch without it would leave start-up waiting.
    const std::string* text = textOf(entry.asset);
    if (!text) {
        if (auto* bmp = std::any_cast<std::shared_ptr<Bitmap>>(&entry.asset)) {
            addBitmapTexture(entry.name, *bmp);
        } else {
            log("Ignoring unsupported asset type: " + typeName(entry.asset));
        }
        reportStep(n, onProgress);
        return;
    }
    std::string ext;
    // "data/Menu.XML?v=2" gives "xml?v=2" here, and the next line cuts it to "xml". Without a
    // question mark find returns npos and the text stays whole.
    if (auto dot = text->rfind('.'); dot != std::string::npos) ext = lowerAscii(text->substr(dot + 1));
    ext = ext.substr(0, ext.find('?'));
    // Other files are not read during start-up. A picture's entry from enqueueWithName already
    // holds its path for a later load.
    if (ext != "xml") {
        reportStep(n, onProgress);
        return;
    }
    auto me = shared_from_this();
    const std::string name = entry.name;
    FetchCallbacks cb;
    // Moves within this entry's share of the run. The last of four entries starts at 0.75 and
    // reaches at most 0.75 + 0.25 * 0.99 = 0.9975, so 1 stays reserved for the end of the run. An
    // unknown total counts as no progress, and the cap covers a loaded count above the total.
    cb.onProgress = [onProgress, ratio, n](uint64_t loaded, uint64_t total) {
        const double f = total > 0 ? double(loaded) / double(total) : 0;
        invokeIf(onProgress, ratio + (1.0 / double(n)) * std::min(1.0, f) * 0.99);
    };
    cb.onCompleted =
        weakLambda(me, [name, n, onProgress](ContentAssetsManager& cam, const std::string& bytes) {
            // A malformed document is logged and left out, and the run goes on. Text without any
            // element passes as a document without a root, which processXmls then skips.
            if (auto doc = parseXml(bytes)) {
                cam.registerXML(name, std::move(doc));
            } else {
                cam.log("Ignoring malformed XML '" + name + "'");
            }
            cam.reportStep(n, onProgress);
        });
    cb.onFailed = weakLambda(me, [n, onProgress](ContentAssetsManager& cam, const std::string& message) {
        cam.log("IO error: " + message);
        cam.reportStep(n, onProgress);
    });
    AssetFetcher::fetchBytes(*text, std::move(cb));
}

void ContentAssetsManager::processXmls() {
    DebugLogger::LogPerfEnd();
    DebugLogger::LogPerfBegin("contentAssetsManager - processXmls");
    // Looks at all registered documents, not just those of the run that has ended.
    for (const auto& [key, doc] : _mXMLList) {
        // registerXML stores what it is given, null included, so an entry may have no document.
        if (!doc) continue;
        pugi::xml_node root = doc->document_element();
        if (!root || localName(root.name()) != "TextureAtlas") continue;
        // The atlas is filed under its picture's name, not the document's key: a document "ui"
        // with the imagePath "skin.png" belongs to "skin".
        const std::string base = FileUtil::getNameFromFileName(root.attribute("imagePath").value());
        TextureManager::addTextureAtlas(base, doc);
    }
    DebugLogger::LogPerfEnd();
}

// ---- Document registry

XmlDocPtr ContentAssetsManager::getXML(const std::string& name, const std::string& subPath) {
    // Asks the CDN manager first, then this registry, then app storage. subPath matters just for
    // the storage read: getXML("skin", "icons/") reads "icons/skin.xml" but registers it as
    // "skin". The result of the read is registered whatever it is, so later calls are answered
    // from the registry until the entry is replaced or removed.
    if (_cdnAssetsManager) {
        if (auto doc = _cdnAssetsManager->getXML(name)) return doc;
    }
    auto it = _mXMLList.find(name);
    if (it != _mXMLList.end()) return it->second;
    XmlDocPtr doc = StorageManager::getInstance().readXmlFile(subPath + name + ".xml");
    registerXML(name, doc);
    return doc;
}

// Gives up the registry's reference; callers that hold the pointer keep their document. The CDN
// manager is not told, so getXML may still find the name there.
void ContentAssetsManager::removeXML(const std::string& name) {
    _mXMLList.erase(name);
}

// Files the document under `name`, replacing an earlier one. With a CDN manager and a version file
// name set, it is announced there first: the version file through registerVersionFile, another
// document as a data file unless its name is known already.
void ContentAssetsManager::registerXML(const std::string& name, XmlDocPtr doc) {
    if (_cdnAssetsManager && !versionFileName.empty()) {
        if (name == FileUtil::getNameFromFileName(versionFileName)) {
            // Data the CDN manager already has for the version file is kept; the document goes
            // along just when there is none.
            if (_cdnAssetsManager->isVersionFileDataRegistered(versionFileName)) {
                _cdnAssetsManager->registerVersionFile(versionFileName);
            } else {
                _cdnAssetsManager->registerVersionFile(versionFileName, doc);
            }
        } else if (!_cdnAssetsManager->isFileRegistered(name)) {
            _cdnAssetsManager->registerDataFile(name, name + ".xml", doc);
        }
    }
    // The move has to stay last, because the branches above still read doc.
    _mXMLList[name] = std::move(doc);
}

// ---- Documents over the network

void ContentAssetsManager::loadXMLFromURL(const std::string& serverURL, const std::string& fileName,
                                          const std::any&, ProgressCallback, XmlCallback onCompleted,
                                          VoidCallback onFailed, int32_t numRetries) {
    // Callbacks may run inside this call: with no attempts left, or no address to be formed,
    // onFailed is called before it returns. The data and progress arguments are unnamed and have
    // no effect.
    if (numRetries == 0) {
        trace("ContentAssetsManager - Error - onLoadXMLFailed! No more retries.");
        DebugInfoManager::getInstance().addText("onLoadXMLFailed fileName: " + fileName +
                                                ", No more retries.");
        invokeIf(onFailed);
        return;
    }
    // Rerouted once: a retry must ask for the same address as the first attempt.
    const CDNFile file = reroutedDocument(serverURL, fileName);
    auto address = UrlPath::join(file.serverURL, file.fileName);
    if (!address) {
        invokeIf(onFailed);
        return;
    }
    // Passes on the file name from the reroute, which may differ from the caller's. Registration,
    // the stored copy and the retries go by this one.
    loadXMLAttempt(*address, file.fileName, std::move(onCompleted), std::move(onFailed), numRetries);
}

CDNFile ContentAssetsManager::reroutedDocument(const std::string& serverURL,
                                               const std::string& fileName) const {
    // Used for the real request and for the look-ahead in prepareDocuments. Both must arrive at
    // the same address, or the document prepared would not be the one asked for.
    return CDNFile::reroute(serverURL, fileName,
                            rootOrEmpty(ContentUrlManager::getInstance().serverTemplateFilesURL()));
}

void ContentAssetsManager::loadXMLAttempt(std::string address, std::string fileName, XmlCallback onCompleted,
                                          VoidCallback onFailed, int32_t numRetries) {
    // Makes one request. The prefetch handed to the loader as last argument is the one
    // prepareDocuments fills, so a document prepared there can serve this request.
    auto me = shared_from_this();
    auto loader = std::make_shared<CDNFileLoader>();
    loader->load(address,
                 weakLambda(me,
                            [fileName, onCompleted](ContentAssetsManager& cam, const XmlDocPtr& doc) {
                                // Registered before onCompleted runs, so the caller's getXML finds
                                // it from inside the callback. On devices it is also saved under
                                // its full file name, which is the name useStoredCopy looks for
                                // when a later request fails. A null document is not saved.
                                cam.registerXML(FileUtil::getNameFromFileName(fileName), doc);
                                if (cam._mIsMobile && doc)
                                    StorageManager::getInstance().saveXmlFile(fileName, *doc);
                                invokeIf(onCompleted, doc);
                            }),
                 weakLambda(me,
                            [address, fileName, onCompleted, onFailed, numRetries](
                                ContentAssetsManager& cam, const std::optional<std::string>& error) {
                                cam.onXMLAttemptFailed(error, address, fileName, onCompleted, onFailed,
                                                       numRetries);
                            }),
                 _documentPrefetch.get());
}

void ContentAssetsManager::onXMLAttemptFailed(const std::optional<std::string>& error, std::string address,
                                              std::string fileName, XmlCallback onCompleted,
                                              VoidCallback onFailed, int32_t numRetries) {
    // A stored copy answers any failure at once, before a retry.
    if (useStoredCopy(fileName, onCompleted)) return;
    // No error text means that the body arrived but was not a readable document. This ends without
    // a retry.
    if (!error) {
        invokeIf(onFailed);
        return;
    }
    // numRetries counts attempts, the first one included. With 3, the first failure leaves 2 and
    // the second leaves 1, both followed by another request after RETRY_DELAY_MS; the third leaves
    // 0 and calls onFailed. A negative count gives one attempt.
    --numRetries;
    trace("ContentAssetsManager - Error - onLoadXMLFailed! numRetriesLeft: " + std::to_string(numRetries) +
          ", msg: " + *error);
    if (numRetries > 0) {
        Loop::current().setTimeout(
            RETRY_DELAY_MS, weakLambda(shared_from_this(), [address, fileName, onCompleted, onFailed,
                                                            numRetries](ContentAssetsManager& self) {
                self.loadXMLAttempt(address, fileName, onCompleted, onFailed, numRetries);
            }));
        return;
    }
    DebugInfoManager::getInstance().addText("onLoadXMLFailed fileName: " + fileName + ", msg: " + *error);
    invokeIf(onFailed);
}

// True means that onCompleted has been called already. The caller must stop there, or the same
// request would be answered twice.
bool ContentAssetsManager::useStoredCopy(const std::string& fileName, const XmlCallback& onCompleted) {
    StorageManager& storage = StorageManager::getInstance();
    if (!storage.exists(fileName)) return false;
    XmlDocPtr doc = storage.readXmlFile(fileName);
    // Registered like a download, so the caller's getXML of the base name finds what it was handed.
    registerXML(FileUtil::getNameFromFileName(fileName), doc);
    trace("ContentAssetsManager - loadXMLFromURL uses the stored copy of " + fileName);
    invokeIf(onCompleted, doc);
    return true;
}

void ContentAssetsManager::loadXMLFromUserFiles(const std::string& fileName, const std::any& data,
                                                ProgressCallback onProgress, XmlCallback onCompleted,
                                                VoidCallback onFailed) {
    // Gives no retry count, so the default of loadXMLFromURL applies.
    loadXMLFromURL(rootOrEmpty(getServerUrlUserFiles()), fileName, data, std::move(onProgress),
                   std::move(onCompleted), std::move(onFailed));
}

void ContentAssetsManager::loadXMLFromLocalCDN(const std::string& fileName, const std::any& data,
                                               ProgressCallback onProgress, XmlCallback onCompleted,
                                               VoidCallback onFailed) {
    // The root is the one stored by setCDNServerURL.
    loadXMLFromURL(cdnServerUrl, fileName, data, std::move(onProgress), std::move(onCompleted),
                   std::move(onFailed));
}

// Works on the caller's own vector, from the back, and removes the names as it goes; a caller that
// needs them afterwards must pass a copy. A null list counts as an empty one and completes at
// once. The failure callback is unnamed and not called: a document that fails is passed over and
// the run goes on.
void ContentAssetsManager::loadXMLListFromUserFiles(std::shared_ptr<std::vector<std::string>> list,
                                                    const std::any& data, ProgressCallback onProgress,
                                                    DataCallback onCompleted, VoidCallback) {
    if (!list) list = std::make_shared<std::vector<std::string>>();
    loadXMLListStep(std::move(list), data, std::move(onProgress), std::move(onCompleted));
}

void ContentAssetsManager::loadXMLListStep(std::shared_ptr<std::vector<std::string>> list, std::any data,
                                           ProgressCallback onProgress, DataCallback onCompleted) {
    if (list->empty()) {
        invokeIf(onCompleted, data);
        return;
    }
    const std::string name = list->back();
    list->pop_back();
    // An empty name ends the run, and names in front of it stay in the list. {"a.xml", "",
    // "b.xml"} loads b.xml and then completes with a.xml untouched.
    if (name.empty()) {
        invokeIf(onCompleted, data);
        return;
    }
    // Called after the pop, so `list` holds just the names still to come.
    prepareDocuments(*list, name);
    auto next = weakLambda(shared_from_this(), [list, data, onCompleted](ContentAssetsManager& cam) {
        // onProgress is spent on the first document; the later steps get an empty one.
        cam.loadXMLListStep(list, data, {}, onCompleted);
    });
    loadXMLFromURL(
        rootOrEmpty(getServerUrlUserFiles()), name, data, std::move(onProgress),
        [next](const XmlDocPtr&) { next(); }, next);
}

void ContentAssetsManager::prepareDocuments(const std::vector<std::string>& list, const std::string& name) {
    // The list waits for each document in turn; the next few are fetched and decoded meanwhile.
    const size_t ahead = _documentPrefetch->lookAhead();
    // A look-ahead of zero turns preparing off, for the current document too.
    if (ahead == 0) return;
    const std::string root = rootOrEmpty(getServerUrlUserFiles());
    auto prepare = [&](const std::string& fileName) {
        const CDNFile file = reroutedDocument(root, fileName);
        if (auto address = UrlPath::join(file.serverURL, file.fileName)) _documentPrefetch->prepare(*address);
    };
    prepare(name);
    // Counts from the back, the order in which loadXMLListStep takes the names: with ahead = 2 and
    // {"a", "b", "c"} left, it prepares c and then b. It stops at an empty name, where the run
    // will end as well. The size test comes before the subtraction, which would otherwise wrap
    // around on a short list.
    for (size_t i = 0; i < ahead && i < list.size() && !list[list.size() - 1 - i].empty(); ++i)
        prepare(list[list.size() - 1 - i]);
}

void ContentAssetsManager::setCDNServerURL(const std::string& url) {
    if (!_cdnAssetsManager) {
        trace("ContentAssetsManager - setCDNServerURL needs a CDN manager; none is attached");
        return;
    }
    cdnServerUrl = url;
    _cdnAssetsManager->registerServerURL(url);
    // Joined as plain text, so the root must end in a slash: "cdn/" becomes "cdn/image/". This
    // replaces the user files' root set earlier.
    setServerUrlUserFiles(url + "image/");
    // From here on, pictures the texture queue reports as loaded are passed to
    // onImageFileForCDNCompleted, which can store them on the device. The hook is set here, so
    // without a CDN manager this method leaves it as it was.
    _texQLoader->onContentLoadCompleted = weakLambda(
        shared_from_this(),
        [](ContentAssetsManager& cam, const std::shared_ptr<Bitmap>& bitmap,
           const std::shared_ptr<TextureObject>& obj) { cam.onImageFileForCDNCompleted(bitmap, obj); });
}

void ContentAssetsManager::update(std::function<void(int32_t)> onUpdateCompleted,
                                  std::function<void(int32_t)> onUpdatedFailed) {
    // Without a CDN manager the call is traced and neither callback runs.
    if (!_cdnAssetsManager) {
        trace("ContentAssetsManager - update needs a CDN manager; none is attached");
        return;
    }
    _cdnAssetsManager->updateFiles([onUpdateCompleted](int32_t n) { invokeIf(onUpdateCompleted, n); },
                                   [onUpdatedFailed] {
                                       trace("ContentAssetsManager - onCDNUpadateFailed!");
                                       invokeIf(onUpdatedFailed, 0);
                                   });
}

// ---- Server folder roots

std::optional<std::string> ContentAssetsManager::getServerUrlUserFiles() const {
    // The accessors from here to getServerUrlFromFileItem keep nothing in this object.
    // ContentUrlManager holds the values, so a root changed there directly is seen here as well.
    return ContentUrlManager::getInstance().serverUserFilesURL();
}

void ContentAssetsManager::setServerUrlUserFiles(const std::string& url) {
    ContentUrlManager::getInstance().setServerUserFilesURL(url);
}

std::optional<std::string> ContentAssetsManager::getServerUrlBackgroundFiles() const {
    return ContentUrlManager::getInstance().serverBackgroundFilesURL();
}

void ContentAssetsManager::setServerUrlBackgroundFiles(const std::string& url) {
    ContentUrlManager::getInstance().setServerBackgroundFilesURL(url);
}

std::optional<std::string> ContentAssetsManager::getServerUrlContentFiles() const {
    return ContentUrlManager::getInstance().serverContentFilesURL();
}

void ContentAssetsManager::setServerUrlContentFiles(const std::string& url) {
    // Leaves the address in the debug information too, unlike the other root setters.
    DebugInfoManager::getInstance().addText("setServerUrlContentFiles url: " + url);
    ContentUrlManager::getInstance().setServerContentFilesURL(url);
}

std::optional<std::string> ContentAssetsManager::getServerUrlTemplateFiles() const {
    return ContentUrlManager::getInstance().serverTemplateFilesURL();
}

void ContentAssetsManager::setServerUrlTemplateFiles(const std::string& url) {
    ContentUrlManager::getInstance().setServerTemplateFilesURL(url);
}

std::string ContentAssetsManager::imageSubPath() const {
    return ContentUrlManager::getInstance().imageSubPath();
}

void ContentAssetsManager::setImageSubPath(const std::string& value) {
    ContentUrlManager::getInstance().setImageSubPath(value);
}

std::string ContentAssetsManager::assetsSubPath() const {
    return ContentUrlManager::getInstance().assetsSubPath();
}

void ContentAssetsManager::setAssetsSubPath(const std::string& value) {
    ContentUrlManager::getInstance().setAssetsSubPath(value);
}

std::optional<std::string> ContentAssetsManager::getServerUrlFromFileItem(const FileItem& fileItem) const {
    return ContentUrlManager::getInstance().getServerUrlFromFileItem(fileItem);
}

std::optional<std::string> ContentAssetsManager::getContentServerUrl(const std::string& key) const {
    // This map belongs to the object itself, unlike the roots above. An unknown key gives nullopt.
    auto it = contentServerUrls.find(key);
    if (it == contentServerUrls.end()) return std::nullopt;
    return it->second;
}

// ---- Texture look-ups, memory and the load queue

namespace {

// Returns the entry registered under `name`, or registers a new one without extension or path. The
// caller shares the entry with the registry, so what it sets takes effect at once.
std::shared_ptr<TextureObject> takeEntry(const std::string& name) {
    auto obj = TextureManager::getTextureObject(name);
    if (!obj) {
        obj = std::make_shared<TextureObject>(name, "");
        TextureManager::addTextureObject(obj);
    }
    return obj;
}

// The registry entry of `name`, made when missing, describing where its picture comes from: a bitmap
// added in memory has no path; one loaded by address has the address.
std::shared_ptr<TextureObject> takeEntry(const std::string& name, const std::string& extension,
                                         const std::string& fullPath, int32_t priority) {
    auto obj = takeEntry(name);
    // Overwrites an existing entry as well. Adding a bitmap with an empty path to an entry that
    // was loaded by address makes it forget that address.
    obj->extension = extension;
    obj->fullPath = fullPath;
    obj->priority = priority;
    return obj;
}

}  // namespace

// The same one-pixel texture stands in for each missing name and is made on first use. Comparing
// with it tells a placeholder from a real texture.
const std::shared_ptr<Texture>& ContentAssetsManager::fallbackTexture() {
    static const std::shared_ptr<Texture> fallback = Texture::fromPixels(1, 1, {0x55, 0x55, 0xAA, 0xFF});
    return fallback;
}

std::shared_ptr<Texture> ContentAssetsManager::getTextureFromAtlas(const std::string& name) {
    return TextureManager::getSubTexture(name);
}

std::shared_ptr<Texture> ContentAssetsManager::getTextureLOD(const std::string& name, int32_t width,
                                                             int32_t height) {
    return TextureManager::getTextureLOD(name, width, height);
}

std::shared_ptr<Texture> ContentAssetsManager::getTexture(const std::string& name) {
    // Takes a base name or a file name, as the registry goes by base names. getTextureFromAtlas
    // and getTextureLOD differ: they pass on the registry's answer without reducing the name and
    // without a fallback.
    const std::string base = FileUtil::getNameFromFileName(name);
    if (auto texture = TextureManager::getTexture(base)) return texture;
    // The fallback keeps views drawing; the line says which asset is missing.
    trace("ContentAssetsManager - textureName4: " + base);
    return fallbackTexture();
}

void ContentAssetsManager::removeTexture(const std::string& name, bool) {
    // The flag is unnamed and has no effect.
    TextureManager::removeTexture(name);
}

double ContentAssetsManager::getTextureMemoryAllocationMB() const {
    return TextureManager::totalMemoryAllocationMB;
}

void ContentAssetsManager::clearTextureMemory(int32_t priority) {
    TextureManager::clearTextureMemory(priority);
}

bool ContentAssetsManager::isTextureInMemory(const std::string& texName) const {
    // False both for a name that is not registered and for an entry whose picture is not in
    // memory.
    auto obj = TextureManager::getTextureObject(texName);
    return obj && obj->isInMemory();
}

bool ContentAssetsManager::isTextureInLocalStorage(const std::string& texName) const {
    // True as soon as the registry has an entry for the name, loaded or not. No file on the device
    // is looked for.
    return TextureManager::getTextureObject(texName) != nullptr;
}

void ContentAssetsManager::registerTexture(const std::string& name, const std::string& screenId,
                                           int32_t priority) {
    _texQLoader->registerTexture(name, screenId, priority);
}

void ContentAssetsManager::registerTextureForQueue(const TextureQueueObject& obj) {
    registerTexture(obj.name, obj.screenId, obj.priority);
}

void ContentAssetsManager::loadTextures(ProgressCallback onProgress, DataCallback onFailed) {
    _texQLoader->loadTextures(std::move(onProgress), std::move(onFailed));
}

// ---- Registering bitmaps

std::shared_ptr<Texture> ContentAssetsManager::addBitmapFromName(const std::string& name,
                                                                 const std::shared_ptr<Bitmap>& bitmap,
                                                                 int32_t priority) {
    // The name is the key as it stands, unlike in the two methods below, which reduce a file name
    // to its base name.
    auto obj = takeEntry(name, "", "", priority);
    obj->addBitmap(bitmap);
    return obj->getTexture(name);
}

std::shared_ptr<Texture> ContentAssetsManager::addBitmapFromFileName(const std::string& fileName,
                                                                     const std::shared_ptr<Bitmap>& bitmap,
                                                                     int32_t priority, bool keepBitmap) {
    const std::string base = FileUtil::getNameFromFileName(fileName);
    auto obj = takeEntry(base, FileUtil::getFileExtension(fileName), "", priority);
    // Set before addBitmap, so the entry already carries the flag when the bitmap arrives.
    obj->keepBitmap = keepBitmap;
    obj->addBitmap(bitmap);
    return obj->getTexture(base);
}

std::shared_ptr<Texture> ContentAssetsManager::addBitmapFromFileNameScaled(
    const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap, Rectangle& scaleRect, bool fillRect,
    int32_t priority, bool keepBitmap) {
    const std::string base = FileUtil::getNameFromFileName(fileName);
    auto obj = takeEntry(base, FileUtil::getFileExtension(fileName), "", priority);
    obj->keepBitmap = keepBitmap;
    obj->fillRect = fillRect;
    // scaleRect goes in by pointer and its size is read afterwards, so a change made to it by
    // addBitmap counts in the look-up below.
    obj->addBitmap(bitmap, &scaleRect);
    return getTextureLOD(base, numberToInt(scaleRect.width), numberToInt(scaleRect.height));
}

// ---- Image downloads by address

void ContentAssetsManager::loadTextureFromURL(const std::string& serverURL, const std::string& fileName,
                                              const std::any& data, ProgressCallback onProgress,
                                              DataCallback onCompleted, DataCallback onFailed,
                                              int32_t priority, std::shared_ptr<Rectangle> scaleRect) {
    DebugInfoManager::getInstance().addText("loadTextureFromURL - serverURL: " + serverURL +
                                            ", fileName: " + fileName);
    const CDNFile file = CDNFile::reroute(
        serverURL, fileName, rootOrEmpty(ContentUrlManager::getInstance().serverTemplateFilesURL()));
    // The key leaves out the server root. The same file name under another root therefore finds
    // the same entry, and completes with the texture that is already there.
    const std::string base = FileUtil::getNameFromFileName(file.fileName);
    auto present = TextureManager::getTextureObject(base);
    // The flag alone is not enough: if the entry says loaded but the registry yields no texture,
    // the picture is requested again. When both hold, onCompleted runs before this method returns.
    if (present && present->isLoaded && TextureManager::getTexture(base)) {
        invokeIf(onCompleted, data);
        return;
    }
    // Formed before the entry is taken, so a request without an address leaves the registry
    // unchanged.
    auto address = UrlPath::join(file.serverURL, file.fileName);
    if (!address) {
        invokeIf(onFailed, data);
        return;
    }
    // The full address is kept as the entry's path. onImageFileForCDNCompleted later tells by it
    // that the picture came over the network.
    auto obj = takeEntry(base, FileUtil::getFileExtension(file.fileName), *address, priority);
    trace("ContentAssetsManager - load name: " + base + ", priority: " + std::to_string(priority));
    _texQLoader->loadQueuedTextureObject(obj, data, std::move(scaleRect), std::move(onProgress),
                                         std::move(onCompleted), std::move(onFailed));
}

std::string ContentAssetsManager::userImageAddress(const std::string& fileName) const {
    // A file already stored on the device is read from the local image folder; otherwise the
    // address is formed from the user files' root, the image sub-path and the name. When no
    // address can be formed the result is empty text.
    auto path = StorageManager::getInstance().exists(fileName)
                    ? UrlPath::join(ContentUrlManager::getInstance().localImageURL(), fileName)
                    : UrlPath::join(rootOrEmpty(getServerUrlUserFiles()) + imageSubPath(), fileName);
    return path.value_or("");
}

void ContentAssetsManager::loadTextureFromUserFiles(const std::string& fileName, const std::any& data,
                                                    ProgressCallback onProgress, DataCallback onCompleted,
                                                    DataCallback onFailed, int32_t priority,
                                                    std::shared_ptr<Rectangle> scaleRect) {
    if (!_mIsMobile) {
        loadTextureFromURL(rootOrEmpty(getServerUrlUserFiles()), fileName, data, std::move(onProgress),
                           std::move(onCompleted), std::move(onFailed), priority, std::move(scaleRect));
        return;
    }
    // Device caching: the entry loads from its own path, a stored file or the user files' image folder.
    const std::string base = FileUtil::getNameFromFileName(fileName);
    auto obj = TextureManager::getTextureObject(base);
    // Asks for the picture in memory, not for the mere entry: an entry known from start-up or
    // emptied since still goes to the queue.
    if (obj && obj->isInMemory()) {
        invokeIf(onCompleted, data);
        return;
    }
    // The address is worked out for a new entry alone. One that exists keeps the path it has, such
    // as that of a file found at start-up; just its priority is renewed.
    if (!obj) {
        obj = std::make_shared<TextureObject>(base, FileUtil::getFileExtension(fileName));
        obj->fullPath = userImageAddress(fileName);
        TextureManager::addTextureObject(obj);
    }
    obj->priority = priority;
    _texQLoader->loadQueuedTextureObject(obj, data, std::move(scaleRect), std::move(onProgress),
                                         std::move(onCompleted), std::move(onFailed));
}

void ContentAssetsManager::loadTextureFromBackgroundFiles(const std::string& fileName, const std::any& data,
                                                          ProgressCallback onProgress,
                                                          DataCallback onCompleted, DataCallback onFailed,
                                                          int32_t priority,
                                                          std::shared_ptr<Rectangle> scaleRect) {
    // With device caching, background pictures come from the user files, with their stored copies,
    // and the background root is not used. The template and theme methods below branch the same
    // way.
    if (_mIsMobile) {
        loadTextureFromUserFiles(fileName, data, std::move(onProgress), std::move(onCompleted),
                                 std::move(onFailed), priority);
        return;
    }
    loadTextureFromURL(rootOrEmpty(getServerUrlBackgroundFiles()), fileName, data, std::move(onProgress),
                       std::move(onCompleted), std::move(onFailed), priority, std::move(scaleRect));
}

void ContentAssetsManager::loadTextureFromTemplateFiles(const std::string& fileName, const std::any& data,
                                                        ProgressCallback onProgress, DataCallback onCompleted,
                                                        DataCallback onFailed, int32_t priority) {
    if (_mIsMobile) {
        loadTextureFromUserFiles(fileName, data, std::move(onProgress), std::move(onCompleted),
                                 std::move(onFailed), priority);
        return;
    }
    loadTextureFromURL(rootOrEmpty(getServerUrlTemplateFiles()), fileName, data, std::move(onProgress),
                       std::move(onCompleted), std::move(onFailed), priority);
}

void ContentAssetsManager::loadTextureFromThemeFiles(const std::string& fileName, const std::any& data,
                                                     ProgressCallback onProgress, DataCallback onCompleted,
                                                     DataCallback onFailed, int32_t priority) {
    if (_mIsMobile) {
        loadTextureFromUserFiles(fileName, data, std::move(onProgress), std::move(onCompleted),
                                 std::move(onFailed), priority);
        return;
    }
    loadTextureFromURL(rootOrEmpty(ContentUrlManager::getInstance().serverThemeFilesURL()), fileName, data,
                       std::move(onProgress), std::move(onCompleted), std::move(onFailed), priority);
}

void ContentAssetsManager::loadTextureFromContentFiles(const std::string& fileName, const std::any& data,
                                                       ProgressCallback onProgress, DataCallback onCompleted,
                                                       DataCallback onFailed, int32_t priority) {
    // No branch on _mIsMobile here: content files are requested from their own root in both modes.
    loadTextureFromURL(rootOrEmpty(getServerUrlContentFiles()), fileName, data, std::move(onProgress),
                       std::move(onCompleted), std::move(onFailed), priority);
}

void ContentAssetsManager::loadTextureListFromContentFiles(const std::vector<std::string>& textureList,
                                                           const std::any& data, ProgressCallback,
                                                           DataCallback onCompleted, DataCallback onFailed,
                                                           int32_t priority) {
    // Copied into shared ownership, because the steps run on after this call has returned and the
    // caller's vector may be gone by then.
    loadTextureListStep(std::make_shared<std::vector<std::string>>(textureList), 0, data,
                        std::move(onCompleted), std::move(onFailed), priority);
}

void ContentAssetsManager::loadTextureListStep(std::shared_ptr<std::vector<std::string>> list, size_t index,
                                               std::any data, DataCallback onCompleted, DataCallback onFailed,
                                               int32_t priority) {
    // Empty names are passed over in a loop, so a row of them does not nest calls.
    for (; index < list->size() && (*list)[index].empty(); ++index)
        trace("ContentAssetsManager - error: empty texture file name string...");
    if (index >= list->size()) {
        trace("ContentAssetsManager - onCompletedInternal - All done!");
        invokeIf(onCompleted, data);
        return;
    }
    std::string name = (*list)[index];
    // A name without an extension is taken for a PNG: "star" is requested as "star.png".
    if (FileUtil::getFileExtension(name).empty()) name += ".png";
    trace("ContentAssetsManager - loadTexInternal fileName: " + name + ", loadIdx: " + std::to_string(index));
    // Completion of one picture starts the next, so they load one after another. A picture that is
    // already there completes inside this call, and the next step then runs nested in it. A
    // failure calls onFailed and ends the list, leaving the remaining names unrequested, unlike in
    // loadFileItemListStep.
    loadTextureFromContentFiles(
        name, data, {},
        weakLambda(
            shared_from_this(),
            [list, index, data, onCompleted, onFailed, priority](ContentAssetsManager& cam, const std::any&) {
                cam.loadTextureListStep(list, index + 1, data, onCompleted, onFailed, priority);
            }),
        [onFailed](const std::any& arg) {
            trace("ContentAssetsManager - onFailedInternal!");
            invokeIf(onFailed, arg);
        },
        priority);
}

// ---- Images of file items

void ContentAssetsManager::loadFileItemList(const std::vector<std::shared_ptr<FileItem>>& fileItemList,
                                            const std::any& data, ProgressCallback, DataCallback onCompleted,
                                            VoidCallback onFailed, int32_t priority, bool isQueued) {
    loadFileItemListStep(std::make_shared<std::vector<std::shared_ptr<FileItem>>>(fileItemList), 0, data,
                         std::move(onCompleted), std::move(onFailed), priority, isQueued);
}

void ContentAssetsManager::loadFileItemListStep(std::shared_ptr<std::vector<std::shared_ptr<FileItem>>> list,
                                                size_t index, std::any data, DataCallback onCompleted,
                                                VoidCallback onFailed, int32_t priority, bool isQueued) {
    // Null items and items without a file name are passed over here, so the item used below has
    // both.
    for (; index < list->size() && (!(*list)[index] || (*list)[index]->fileName.empty()); ++index)
        trace("ContentAssetsManager - error: fileItem null or empty file name string...");
    if (index >= list->size()) {
        invokeIf(onCompleted, data);
        return;
    }
    const FileItem& item = *(*list)[index];
    trace("ContentAssetsManager - loadFileItemList fileName: " + item.fileName +
          ", loadIdx: " + std::to_string(index));
    // Preparing fills _fileItemQueueLoader, which serves the case without device caching; with it,
    // loading goes through _texQLoader instead.
    if (!_mIsMobile) prepareFileItems(*list, index);
    std::weak_ptr<ContentAssetsManager> weak = shared_from_this();
    auto next = weakLambda(
        weak, [list, index, data, onCompleted, onFailed, priority, isQueued](ContentAssetsManager& cam) {
            cam.loadFileItemListStep(list, index + 1, data, onCompleted, onFailed, priority, isQueued);
        });
    // A failed item is reported and the list goes on. With three items of which the second fails,
    // onFailed runs once and onCompleted still runs at the end, so onFailed does not mean that the
    // list is over.
    auto failed = [next, onFailed] {
        trace("ContentAssetsManager - onFailedInternal FileItem!");
        invokeIf(onFailed);
        next();
    };
    // With device caching, app files that are not queued are loaded as textures. The others take
    // the bitmap path below.
    if (_mIsMobile && item.pathType == FileItem::FILE_PATH_TYPE_APP && !isQueued) {
        loadTextureFromUserFiles(
            item.fileName, {}, {}, [next](const std::any&) { next(); },
            [failed](const std::any&) { failed(); }, priority);
        return;
    }
    loadFileItemFromTexName(
        FileUtil::getNameFromFileName(item.fileName), item,
        [weak, next, priority](const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap) {
            auto self = weak.lock();
            // The bitmap is registered before the next step, so it is there when the list
            // completes. An entry that exists by now is left as it is; loadFileItemFromTexName
            // makes one itself when device caching is on.
            if (self && !fileName.empty() && bitmap &&
                !TextureManager::getTextureObject(FileUtil::getNameFromFileName(fileName))) {
                self->addBitmapFromFileName(fileName, bitmap, priority);
            }
            next();
        },
        failed);
}

void ContentAssetsManager::prepareFileItems(const std::vector<std::shared_ptr<FileItem>>& list, size_t from) {
    // The list asks for one picture at a time; the queue fetches and decodes the next few meanwhile.
    const size_t ahead = _fileItemQueueLoader->lookAhead();
    if (ahead == 0) return;
    // The test is <= because the item at `from`, the one being loaded, counts too: with ahead = 2
    // the loop covers that item and the next two usable ones.
    for (size_t i = from, prepared = 0; i < list.size() && prepared <= ahead; ++i) {
        const auto& item = list[i];
        if (!item || item->fileName.empty()) continue;
        // Counted before the memory test, so an item whose bitmap is at hand still takes one of
        // the places.
        ++prepared;
        // Served at once from the kept bitmap, without the queue.
        auto obj = TextureManager::getTextureObject(FileUtil::getNameFromFileName(item->fileName));
        if (obj && obj->isBitmapInMemory()) continue;
        _fileItemQueueLoader->prepareFile(*item);
    }
}

void ContentAssetsManager::loadFileItemFromTexName(const std::string& texName, const FileItem& fileItem,
                                                   FileBitmapCallback onCompletedCallback,
                                                   VoidCallback onFailedCallback,
                                                   std::shared_ptr<Rectangle> scaleRect, bool fillRect) {
    // Copied because the callbacks below run later, when the caller's fileItem may no longer
    // exist.
    const std::string fileName = fileItem.fileName;
    auto obj = TextureManager::getTextureObject(texName);
    if (obj) {
        obj->fillRect = fillRect;
        // A copy: the entry's own bitmap must not change under the caller.
        if (obj->isBitmapInMemory()) {
            invokeIf(onCompletedCallback, fileName, ImageUtil::cloneBitmap(*obj->getBitmap()));
            return;
        }
    }
    if (_mIsMobile) {
        if (!obj) {
            obj = std::make_shared<TextureObject>(texName, FileUtil::getFileExtension(fileName));
            obj->priority = PRIORITY_HIGH;
            TextureManager::addTextureObject(obj);
        }
        obj->fillRect = fillRect;
        // The completion callback below reads the bitmap back from the entry, so the entry has to
        // keep it.
        obj->keepBitmap = true;
        // A path set earlier wins, for example that of a device file found at start-up.
        if (obj->fullPath.empty()) obj->fullPath = userImageAddress(fileName);
        std::weak_ptr<ContentAssetsManager> weak = shared_from_this();
        // The callback holds the entry itself, so it survives until the answer even if the
        // registry drops it. The manager is held weakly: if it is gone, storing the picture is
        // skipped but the caller still gets its answer. The bitmap handed over is a copy, or null
        // when the entry kept none.
        _texQLoader->loadQueuedTextureObject(
            obj, {}, std::move(scaleRect), {},
            [weak, obj, fileName, onCompletedCallback](const std::any&) {
                auto kept = obj->getBitmap();
                if (auto self = weak.lock(); self && kept) self->onImageFileForCDNCompleted(kept, obj);
                invokeIf(onCompletedCallback, fileName, kept ? ImageUtil::cloneBitmap(*kept) : nullptr);
            },
            [onFailedCallback](const std::any&) { invokeIf(onFailedCallback); });
        return;
    }
    // Without device caching the bitmap goes straight to the caller and no texture entry is made
    // here; loadFileItemListStep adds one itself.
    _fileItemQueueLoader->loadFile(
        texName, fileItem, {}, {},
        [onCompletedCallback, fileName](const std::shared_ptr<Bitmap>& bitmap) {
            invokeIf(onCompletedCallback, fileName, bitmap);
        },
        [onFailedCallback] { invokeIf(onFailedCallback); });
}

void ContentAssetsManager::loadImage(const std::string& fileName, FileBitmapCallback onCompletedCallback,
                                     VoidCallback onFailedCallback, bool userContent) {
    const std::string base = FileUtil::getNameFromFileName(fileName);
    // A bitmap in memory is answered inside this call, as a copy, so the caller may change it
    // without touching the entry.
    if (auto obj = TextureManager::getTextureObject(base); obj && obj->isBitmapInMemory()) {
        invokeIf(onCompletedCallback, fileName, ImageUtil::cloneBitmap(*obj->getBitmap()));
        return;
    }
    FileItem item;
    item.fileName = fileName;
    // userContent chooses the path type, and with it the kind of file the queue is asked for.
    item.pathType = userContent ? FileItem::FILE_PATH_TYPE_APP : FileItem::FILE_PATH_TYPE_CONTENT;
    _fileItemQueueLoader->loadFile(
        base, item, {}, {},
        [onCompletedCallback, fileName](const std::shared_ptr<Bitmap>& bitmap) {
            invokeIf(onCompletedCallback, fileName, bitmap);
        },
        [onFailedCallback] { invokeIf(onFailedCallback); });
}

void ContentAssetsManager::clearBitmapFromMemory(const FileItem& fileItem) {
    if (_batchLoader) _batchLoader->remove(FileUtil::getNameFromFileName(fileItem.fileName));
}

void ContentAssetsManager::onImageFileForCDNCompleted(const std::shared_ptr<Bitmap>& bitmap,
                                                      const std::shared_ptr<TextureObject>& obj,
                                                      bool overwrite) {
    if (!bitmap || !obj) return;
    const std::string& path = obj->fullPath;
    // Only pictures that came over the network are stored; one read from a device path needs no
    // second copy.
    if (path.find("http://") == std::string::npos && path.find("https://") == std::string::npos) return;
    // The name comes from the server; the storage back end keeps it inside its folder.
    const std::string name = path.substr(path.rfind('/') + 1);
    StorageManager& storage = StorageManager::getInstance();
    // A file already stored under that name stays as it is unless overwrite is set, which spares
    // encoding and writing it again.
    if (overwrite || !storage.exists(name)) storage.saveImageFile(name, *bitmap);
}

// ---- Atlases and start-up images

void ContentAssetsManager::addTextureAtlas(const std::string& name, const XmlDocPtr& xml,
                                           const std::shared_ptr<Bitmap>& bitmap) {
    // Reuses an existing entry and keeps its path and priority, since this form of takeEntry sets
    // neither. Without a bitmap just the document is added, and the picture can arrive later under
    // the same name.
    auto obj = takeEntry(name);
    obj->isAtlas = true;
    obj->extension = ".png";
    TextureManager::addTextureAtlas(name, xml);
    if (bitmap) obj->addBitmap(bitmap);
}

void ContentAssetsManager::loadTextureAtlasFromContentFiles(const std::string& fileNameXML,
                                                            const std::string& fileNamePNG,
                                                            const std::any& data, ProgressCallback onProgress,
                                                            DataCallback onCompleted, DataCallback onFailed,
                                                            int32_t priority) {
    // Two names are in play. With "icons.xml" and "icons_2x.png" the atlas and its texture entry
    // are called "icons_2x", while the document is held in the batch loader as "icons".
    const std::string name = FileUtil::getNameFromFileName(fileNamePNG);
    // Marked before anything is requested; loadTextureFromURL later takes up this same entry for
    // the picture.
    takeEntry(name)->isAtlas = true;
    const std::string key = FileUtil::getNameFromFileName(fileNameXML);
    if (!_batchLoader) _batchLoader = std::make_shared<BatchLoader>();
    // Second half of the work, shared by a held and a freshly downloaded document: the atlas is
    // registered first and the picture requested after it, so the regions are known by the time
    // onCompleted runs.
    auto loadImage =
        weakLambda(shared_from_this(), [name, fileNamePNG, data, onProgress, onCompleted, onFailed, priority](
                                           ContentAssetsManager& cam, const XmlDocPtr& doc) {
            TextureManager::addTextureAtlas(name, doc);
            cam.loadTextureFromURL(cam.rootOrEmpty(cam.getServerUrlContentFiles()), fileNamePNG, data,
                                   onProgress, onCompleted, onFailed, priority);
        });
    // A held document without a root counts as missing and is downloaded again; the new one
    // replaces it under the same key.
    if (auto held = _batchLoader->getXML(key); held && held->document_element()) {
        loadImage(held);
        return;
    }
    auto address = UrlPath::join(rootOrEmpty(getServerUrlContentFiles()), fileNameXML);
    if (!address) {
        trace("ContentAssetsManager - onBatchLoaderLoadFailed: no address for " + fileNameXML);
        invokeIf(onFailed, data);
        return;
    }
    _batchLoader->add(
        *address, key, ATLAS_DOCUMENT_TRIES,
        [loadImage](const std::string&, const XmlDocPtr& doc) { loadImage(doc); },
        [data, onFailed](const std::string& k, const std::string& error) {
            // Reported, not dropped: a caller waiting on the atlas must hear that it will not come.
            trace("ContentAssetsManager - onBatchLoaderLoadFailed key: " + k + ", error: " + error);
            DebugInfoManager::getInstance().addText("onBatchLoaderLoadFailed key: " + k +
                                                    ", error: " + error);
            invokeIf(onFailed, data);
        });
}

void ContentAssetsManager::addImageToLoad(const std::string& fileName) {
    // Only announces the picture: it gets an entry pointing into the local image folder and a
    // place in the texture queue under the screen "Theme". Folder and file name are joined as
    // plain text, so the folder must end in a separator.
    const std::string base = FileUtil::getNameFromFileName(fileName);
    TextureManager::addTextureObject(
        std::make_shared<TextureObject>(base, FileUtil::getFileExtension(fileName),
                                        ContentUrlManager::getInstance().localImageURL() + fileName));
    registerTexture(base, "Theme", PRIORITY_HIGH);
}

void ContentAssetsManager::loadTextureAtlasses(const std::vector<std::string>& textureList, ProgressCallback,
                                               VoidCallback onCompleted, VoidCallback, int32_t) {
    // Completes before returning, as the documents come from getXML and the pictures are not
    // loaded here. For the name "common" the document is "icons/common.xml" and the picture's path
    // is ICONS_FOLDER followed by "common.png". The failure callback is unnamed and not called.
    for (const std::string& name : textureList) {
        XmlDocPtr doc = getXML(name, "icons/");
        if (!doc) {
            // Skipped, not the end: a caller waiting for onCompleted must get it.
            trace("ContentAssetsManager - no atlas document for " + name + ", skipped");
            continue;
        }
        pugi::xml_node root = doc->document_element();
        if (!root || localName(root.name()) != "TextureAtlas") continue;
        // An entry that exists keeps its own path; the icons folder is the source for names not
        // yet registered.
        if (!TextureManager::getTextureObject(name)) {
            TextureManager::addTextureObject(
                std::make_shared<TextureObject>(name, "png", std::string(ICONS_FOLDER) + name + ".png"));
        }
        TextureManager::addTextureAtlas(name, doc);
    }
    invokeIf(onCompleted);
}
}  // namespace tarsel
