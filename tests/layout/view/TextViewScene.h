// The simulator at scale 1 with the native stage, for the text views: a page on the stage, an article
// whose text masks go on the native stage, and a controller that records what the views send.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/page/PageFakes.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Sprite.h"
#include "support/ProcessStateGuard.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

struct TextViewScene : ::testing::Test {
    ProcessStateGuard processState;
    explicit TextViewScene(HeadlessDrawing drawing) : backend{768, 1024, drawing, 0xFFFFFF} {}

    void SetUp() override {
        Platform::isUsingSimulator = true;
        StageReference::setStage(backend.nativeStage());
        StageReference::setGpuStage(backend.stage());
        StageReference::appScale = 1;
        backend.attach(vl.loop());
        backend.stage()->addChild(page);
        model = std::make_shared<FakePageModel>(backend.nativeStage());
    }
    void TearDown() override { ProcessState::resetAll(); }

    template <class View>
    std::shared_ptr<View> make(std::shared_ptr<LayoutPlaceholder> ph) {
        auto view = std::make_shared<View>(controller, std::move(ph), model);
        view->init();
        return view;
    }

    VirtualLoop vl;
    HeadlessBackend backend;
    std::shared_ptr<Sprite> page = std::make_shared<Sprite>();
    std::shared_ptr<FakePageModel> model;
    std::shared_ptr<RecordingPageController> controller = std::make_shared<RecordingPageController>();
};

}  // namespace tarsel::test
