// FrontScene plus a local HTTP server standing in for the CDN web server, the process-wide content-assets
// manager pointed at it (content-files root server + "/Files/", tablet sub-path) and a signed-in company.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FrontScene.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/StorageManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/crypto/Base64.h"
#include "platform/core/ProcessState.h"
#include "platform/io/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "shell/webservice/WebServiceUrlUtil.h"
#include "support/TestHttpServer.h"

namespace tarsel::test {

// The managers written to in the constructor outlive a test, so the destructor empties the user
// properties and the web server address again; otherwise the next test would start signed in as
// this one's company.
class ListNetScene : public FrontScene {
  protected:
    static constexpr const char* COMPANY = "CompA";

    ListNetScene() {
        // Members are constructed before this body runs, so the server can already give its
        // address here.
        auto& assets = ContentAssetsManager::getInstance();
        assets.setIsMobile(false);
        StorageManager::getInstance().init(nullptr);
        WebServiceUrlUtil::setWebServerUrl(server.url("/"));
        // Company and magazine folders hang below this root. With company CompA and magazine MagA,
        // the services tests expect reads from /Files/CompA/MagA/assets/1/.
        assets.setServerUrlContentFiles(server.url("/Files/"));
        assets.setAssetsSubPath("assets/1/");
        UserRightsManager::getInstance().userProperties() = {};
        UserRightsManager::getInstance().userProperties().companyGuid = COMPANY;
    }
    ~ListNetScene() override {
        ProcessState::resetAll();
        // Loaded documents stay in the manager under their lower-case name without extension. A
        // test that fetches other names has to remove them itself.
        for (const char* name : {"contentlist", "masterpage", "sublist1"})
            ContentAssetsManager::getInstance().removeXML(name);
        UserRightsManager::getInstance().userProperties() = {};
        WebServiceUrlUtil::setWebServerUrl("");
    }

    // Base64 text holds no quote or backslash, so it can stand in the JSON string without
    // escaping.
    static std::string wrapped(const std::string& xml) {
        return "{\"data\":\"" + Base64::encode(xml) + "\"}";
    }
    static std::string png(int w, int h) {
        // Four bytes a pixel: 20 by 10 makes 800 bytes. The cast comes first so that the product
        // is not computed in int.
        RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0x80)};
        return ImageCodec::encodePng(img).value();
    }
    void serveXml(const std::string& path, const std::string& xml) {
        server.reply(path, TestReply(200, xml, "text/xml"));
    }
    // Takes plain XML and wraps it here; text that is already wrapped would be encoded twice.
    void serveJson(const std::string& path, const std::string& xml) {
        server.reply(path, TestReply(200, wrapped(xml), "application/json"));
    }
    void servePng(const std::string& path, int w, int h) {
        server.reply(path, TestReply(200, png(w, h), "image/png"));
    }

    std::vector<std::string> requestPaths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.path);
        return out;
    }
    size_t requestsOf(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.requests())
            n += r.path == path;
        return n;
    }
    // Until the transfers are done; failed ones retry over virtual time.
    void settle(double ms = 20000) { vl.advance(ms); }

    // Destroyed after the destructor body above, so the managers are reset while the server still
    // exists.
    TestHttpServer server;
};

}  // namespace tarsel::test
