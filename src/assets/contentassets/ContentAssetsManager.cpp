#include "assets/contentassets/ContentAssetsManager.h"

#include <algorithm>
#include <regex>
#include <system_error>

#include "assets/contentassets/AssetFetcher.h"
#include "assets/contentassets/StorageManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/utils/FileUtil.h"
#include "base/utils/debug/DebugLogger.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

std::string typeName(const std::any& a) {
    if (!a.has_value()) return "null";
    if (a.type() == typeid(std::vector<std::any>)) return "Array";
    if (a.type() == typeid(DeviceFile)) return "File";
    if (a.type() == typeid(std::shared_ptr<Bitmap>)) return "Bitmap";
    return a.type().name();
}

const std::string* textOf(const std::any& a) {
    return std::any_cast<std::string>(&a);
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// Text without any element is a document without a root; malformed markup is nothing.
XmlDocPtr parseXml(const std::string& bytes) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = doc->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result && result.status != pugi::status_no_document_element) return nullptr;
    return doc;
}

std::string localName(const char* name) {
    std::string n = name;
    auto colon = n.find(':');
    return colon == std::string::npos ? n : n.substr(colon + 1);
}

}  // namespace

const std::vector<std::string> ContentAssetsManager::SUPPORTED_EXTENSIONS = {"png", "jpg", "jpeg", "atf",
                                                                             "mp3", "xml", "fnt"};

ContentAssetsManager::ContentAssetsManager(double, bool) {}

ContentAssetsManager& ContentAssetsManager::getInstance() {
    static std::shared_ptr<ContentAssetsManager> instance = std::make_shared<ContentAssetsManager>();
    return *instance;
}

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

std::string ContentAssetsManager::getCallee(int32_t) const {
    return "";
}

// ---- Start-up queue
// ----------------------------------------------------------------------------------------

LocalFileObject ContentAssetsManager::extractName(const std::any& asset) {
    std::string text;
    if (auto* s = textOf(asset)) {
        text = *s;
    } else if (auto* f = std::any_cast<DeviceFile>(&asset)) {
        text = f->path.filename().string();
    } else {
        throw AssetNameError("Cannot extract names for objects of type '" + typeName(asset) + "'");
    }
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

void ContentAssetsManager::enqueueOne(const std::any& asset, bool inFolderScan) {
    if (auto* list = std::any_cast<std::vector<std::any>>(&asset)) {
        for (const auto& a : *list)
            enqueueOne(a, inFolderScan);
        return;
    }
    if (auto* file = std::any_cast<DeviceFile>(&asset)) {
        std::error_code ec;
        const std::string filename = file->path.filename().string();
        if (!fs::exists(file->path, ec)) {
            log("File or directory not found: '" + file->path.string() + "'");
            return;
        }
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
        const std::string address = file->path.string();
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
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    // Listing order is the file system's; sorted, a run is the same on every device.
    std::sort(entries.begin(), entries.end());
    for (const auto& p : entries)
        enqueueOne(DeviceFile{p}, true);
}

std::string ContentAssetsManager::enqueueWithName(const std::any& asset, const std::string& givenName) {
    std::string name = givenName;
    if (name.empty()) {
        LocalFileObject file = extractName(asset);
        name = file.name;
        const std::string ext = lowerAscii(file.extension);
        if (ext != ".xml" && ext != ".gpx") {
            TextureManager::addTextureObject(
                std::make_shared<TextureObject>(file.name, file.extension, file.fullPath));
        }
    }
    const std::string* text = textOf(asset);
    trace("ContentAssetsManager - enqueueWithName : " + name +
          ", asset: " + (text ? *text : typeName(asset)));
    log("Enqueuing '" + name + "'");
    _mRawAssets.push_back({name, asset});
    return name;
}

void ContentAssetsManager::purge() {
    _mRawAssets.clear();
    TextureManager::purge();
}

void ContentAssetsManager::setupQueue(std::function<void(double)> onProgress) {
    if (!StageReference::getGpuStage()) {
        throw std::runtime_error("ContentAssetsManager - setupQueue needs the GPU display list's context");
    }
    reportStep(_mRawAssets.size(), std::move(onProgress));
}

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
                QueueEntry entry = std::move(self._mRawAssets.back());
                self._mRawAssets.pop_back();
                self.loadEntry(std::move(entry), n, ratio, onProgress);
            }));
    } else {
        processXmls();
    }
    invokeIf(onProgress, ratio);
}

void ContentAssetsManager::loadEntry(QueueEntry entry, size_t n, double ratio,
                                     std::function<void(double)> onProgress) {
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
    if (auto dot = text->rfind('.'); dot != std::string::npos) ext = lowerAscii(text->substr(dot + 1));
    ext = ext.substr(0, ext.find('?'));
    if (ext != "xml") {
        reportStep(n, onProgress);
        return;
    }
    std::weak_ptr<ContentAssetsManager> weak = shared_from_this();
    const std::string name = entry.name;
    FetchCallbacks cb;
    cb.onProgress = [onProgress, ratio, n](uint64_t loaded, uint64_t total) {
        const double f = total > 0 ? double(loaded) / double(total) : 0;
        invokeIf(onProgress, ratio + (1.0 / double(n)) * std::min(1.0, f) * 0.99);
    };
    cb.onCompleted = [weak, name, n, onProgress](std::string bytes) {
        auto self = weak.lock();
        if (!self) return;
        if (auto doc = parseXml(bytes)) {
            self->registerXML(name, std::move(doc));
        } else {
            self->log("Ignoring malformed XML '" + name + "'");
        }
        self->reportStep(n, onProgress);
    };
    cb.onFailed = [weak, n, onProgress](const std::string& message) {
        auto self = weak.lock();
        if (!self) return;
        self->log("IO error: " + message);
        self->reportStep(n, onProgress);
    };
    AssetFetcher::fetchBytes(*text, std::move(cb));
}

void ContentAssetsManager::processXmls() {
    DebugLogger::LogPerfEnd();
    DebugLogger::LogPerfBegin("contentAssetsManager - processXmls");
    for (const auto& [key, doc] : _mXMLList) {
        if (!doc) continue;
        pugi::xml_node root = doc->document_element();
        if (!root || localName(root.name()) != "TextureAtlas") continue;
        const std::string base = FileUtil::getNameFromFileName(root.attribute("imagePath").value());
        TextureManager::addTextureAtlas(base, doc);
    }
    DebugLogger::LogPerfEnd();
}

// ---- Document registry
// -------------------------------------------------------------------------------------

XmlDocPtr ContentAssetsManager::getXML(const std::string& name, const std::string& subPath) {
    // FIXME: an attached CDN manager is asked first once documents over the network exist.
    auto it = _mXMLList.find(name);
    if (it != _mXMLList.end()) return it->second;
    XmlDocPtr doc = StorageManager::getInstance().readXmlFile(subPath + name + ".xml");
    registerXML(name, doc);
    return doc;
}

void ContentAssetsManager::removeXML(const std::string& name) {
    _mXMLList.erase(name);
}

void ContentAssetsManager::registerXML(const std::string& name, XmlDocPtr doc) {
    _mXMLList[name] = std::move(doc);
}

}  // namespace tarsel
