// A scene for the media views: a local image server behind the content-assets manager, a recorder of the
// play and stop commands that reach the command manager, a page on the stage, the viewer's pop-up on
// request, and the page fakes (an article that hands out queued images and videos, a controller that
// records what its views ask and can open their pop-ups).
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "base/command/CommandManager.h"
#include "base/command/CommandType.h"
#include "layout/page/PageFakes.h"
#include "layout/popup/PopUpScene.h"
#include "platform/core/ProcessState.h"
#include "platform/io/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"

namespace tarsel::test {

// What reached the command manager's play and stop handlers.
struct SentCommand {
    int32_t type;
    std::string value;
    std::string rect;  // "" without a rectangle
};
inline bool operator==(const SentCommand& a, const SentCommand& b) {
    return a.type == b.type && a.value == b.value && a.rect == b.rect;
}
inline std::ostream& operator<<(std::ostream& os, const SentCommand& c) {
    return os << c.type << " " << c.value << " [" << c.rect << "]";
}

class MediaScene : public PopUpScene {
  protected:
    MediaScene() {
        stage().addChild(page);
        StageReference::setStage(backend.nativeStage());
        ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url("/mag/"));
        auto& commands = CommandManager::getInstance();
        commands.cleanUp();
        for (int32_t type : {CommandType::COMMAND_TYPE_PLAY_VIDEO, CommandType::COMMAND_TYPE_STOP_VIDEO})
            commands.registerCommandExecuteFunc(type, [this](const CommandArgs& a) {
                const Rectangle* r = std::any_cast<Rectangle>(&a.parameters);
                sent.push_back({a.commandType, a.commandValue, r ? rectText(*r) : ""});
            });
    }
    ~MediaScene() override { ProcessState::resetAll(); }

    static std::string pngBytes(int w, int h) {
        RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0x80)};
        return ImageCodec::encodePng(img).value();
    }
    void servePng(const std::string& fileName, int w = 60, int h = 40) {
        server.reply("/mag/image/" + fileName, TestReply(200, pngBytes(w, h), "image/png"));
    }
    // Lets the one-at-a-time file queue finish its real transfers.
    void settle() { vl.runUntilIdle(); }
    // The viewer's pop-up on a layer above the page.
    void withPopUp() {
        popUpLayer = std::make_shared<Sprite>();
        stage().addChild(popUpLayer);
        controller->popUp = std::make_shared<ComponentPopUpController>();
        controller->popUp->init(popUpLayer);
    }

    TestHttpServer server;
    // The article's page on the stage, where the tests put their views.
    std::shared_ptr<Sprite> page = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> popUpLayer;
    std::shared_ptr<FakePageModel> article = std::make_shared<FakePageModel>();
    std::shared_ptr<RecordingPageController> controller = std::make_shared<RecordingPageController>();
    std::vector<SentCommand> sent;
};

}  // namespace tarsel::test
