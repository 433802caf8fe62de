// Doubles for the media views: an article that hands out queued videos and counts loaded thumbnails, an
// article controller that records what its views ask and can hand pop-up requests to a real pop-up (as
// the viewer does), and a scene with a local image server behind the content-assets manager and a
// recorder of the play and stop commands that reach the command manager.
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
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "layout/popup/PopUpScene.h"
#include "layout/view/FakePageModel.h"
#include "platform/io/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"

namespace tarsel::test {

// Records every executeCommand; with `popUp` set, opens pop-up requests in it as the viewer does.
class RecordingPageController : public IPageController {
  public:
    struct Call {
        std::shared_ptr<CommandArgs> args;
        std::shared_ptr<Sprite> panel;
    };

    std::vector<Call> calls;
    std::shared_ptr<ComponentPopUpController> popUp;

    void init() override {}
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    bool isScrolling() const override { return false; }
    void executeCommand(const std::shared_ptr<CommandArgs>& args,
                        const std::shared_ptr<Sprite>& panel) override {
        calls.push_back({args, panel});
        auto request = std::dynamic_pointer_cast<PopUpCommandArgs>(args);
        if (popUp && request && panel) popUp->show(panel, *request);
    }
};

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
        StageReference::setStage(backend.nativeStage());
        TextureManager::purge();
        ContentUrlManager::getInstance().reset();
        ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url("/mag/"));
        auto& commands = CommandManager::getInstance();
        commands.cleanUp();
        for (int32_t type : {CommandType::COMMAND_TYPE_PLAY_VIDEO, CommandType::COMMAND_TYPE_STOP_VIDEO})
            commands.registerCommandExecuteFunc(type, [this](const CommandArgs& a) {
                const Rectangle* r = std::any_cast<Rectangle>(&a.parameters);
                sent.push_back({a.commandType, a.commandValue, r ? rectText(*r) : ""});
            });
    }
    ~MediaScene() override {
        CommandManager::getInstance().cleanUp();
        HttpClient::resetShared();
        ContentUrlManager::getInstance().reset();
    }

    static std::string pngBytes(int w, int h) {
        RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0x80)};
        return ImageCodec::encodePng(img).value();
    }
    void servePng(const std::string& fileName, int w = 60, int h = 40) {
        server.reply("/mag/image/" + fileName, TestReply(200, pngBytes(w, h), "image/png"));
    }
    // Lets the one-at-a-time file queue finish its real transfers.
    void settle() { vl.runUntilIdle(); }

    TestHttpServer server;
    std::shared_ptr<FakePageModel> article = std::make_shared<FakePageModel>();
    std::shared_ptr<RecordingPageController> controller = std::make_shared<RecordingPageController>();
    std::vector<SentCommand> sent;
};

}  // namespace tarsel::test
