// Shared set-up of the network tests of the content assets: a virtual-time loop, a local HTTP server,
// temporary app folders, a fresh manager, fresh folder roots and registries, and trace lines stamped with
// the loop's virtual time.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/StorageManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "base/utils/crypto/Base64.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "support/InProgramLog.h"
#include "support/ProcessStateGuard.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

inline std::string pngBytes(int w, int h, uint8_t shade = 0x80) {
    // The product is widened to size_t before it grows; a 3 by 2 picture takes 24 bytes. The shade
    // fills all four channels, so alpha equals it too and the default is half-transparent grey.
    RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, shade)};
    return ImageCodec::encodePng(img).value();
}

inline std::string jpegBytes(int w, int h) {
    RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0x40)};
    return ImageCodec::encodeJpeg(img).value();
}

// {"data": Base64(xml)}.
inline std::string wrapped(const std::string& xml) {
    // Base64 output holds no quotes or backslashes, so XML full of quotes goes into the JSON
    // string without escaping.
    return "{\"data\":\"" + Base64::encode(xml) + "\",\"version\":3}";
}

// Stored documents from a map; counts reads.
class MapStorage : public IStorageManager {
  public:
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;

    bool exists(const std::string& f) override { return files.count(f) != 0; }
    // Saving stores nothing and calls neither callback, so a test that waits for one of them would
    // wait in vain.
    void saveImageFile(const std::string&, const Bitmap&, StorageCallback, StorageCallback) override {}
    void saveXmlFile(const std::string&, const pugi::xml_node&, StorageCallback, StorageCallback) override {}
    XmlDocPtr readXmlFile(const std::string& f, StorageCallback) override {
        // Noted before the lookup, so reads of absent files count as well.
        reads.push_back(f);
        auto it = files.find(f);
        // An absent file is told by the null result alone; the callback isn't called.
        if (it == files.end()) return nullptr;
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(it->second.c_str());
        return doc;
    }
};

class NetAssetsTest : public ::testing::Test {
  protected:
    NetAssetsTest() {
        TextureManager::totalMemoryAllocationMB = 0;
        // The sink captures this and uses the loop and the trace list, so it must be taken out
        // before those members are destroyed. The destructor body does that, since it runs ahead
        // of member destruction.
        _previousSink =
            setTraceSink([this](const std::string& line) { traces.emplace_back(loop.now(), line); });
        storage = std::make_shared<MapStorage>();
        StorageManager::getInstance().init(storage);
    }
    ~NetAssetsTest() override {
        setTraceSink(_previousSink);
        StorageManager::getInstance().init(nullptr);
        ProcessState::resetAll();
    }

    bool traced(const std::string& text) const { return traceCount(text) > 0; }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    size_t traceCount(const std::string& text) const {
        size_t n = 0;
        for (const auto& [t, line] : traces)
            n += line.find(text) != std::string::npos;
        return n;
    }
    // Virtual times of the lines that contain `text`.
    std::vector<double> traceTimes(const std::string& text) const {
        std::vector<double> out;
        for (const auto& [t, line] : traces) {
            if (line.find(text) != std::string::npos) out.push_back(t);
        }
        return out;
    }
    std::vector<std::string> requestPaths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.path);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the manager goes before the
    // server, the folders and the loop, and this guard goes last.
    ProcessStateGuard processState;
    VirtualLoop loop;
    TempAppFolders folders;
    TestHttpServer server;
    std::vector<std::pair<double, std::string>> traces;
    std::shared_ptr<MapStorage> storage;
    // Built before the constructor body runs, hence before the storage is installed. Derived
    // fixtures can use it together with the server in their own constructors.
    std::shared_ptr<ContentAssetsManager> manager = std::make_shared<ContentAssetsManager>();

  private:
    TraceSink _previousSink;
};

}  // namespace tarsel::test
