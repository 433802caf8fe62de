// A headless 768 x 1024 tablet stage at scale 1 on virtual time, with the stage metrics of the simulator,
// and no magazine theme; everything it sets is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "base/theme/MasterPageDataManager.h"
#include "base/theme/ThemeManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "support/TouchDriver.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

class FrontScene : public ::testing::Test {
  protected:
    FrontScene() {
        backend.attach(vl.loop());
        StageReference::reset();
        Platform::reset();
        Platform::isUsingSimulator = true;
        StageReference::setGpuStage(backend.stage());
        StageReference::appScale = 1;
        StageReference::setAppScaleV(1);
        StageReference::setAppScaleMobile(1);
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);
        StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_PORTRAIT);
        StageReference::previewMode = StageReference::PREVIEW_MODE_TABLET;
        ThemeManager::getInstance().reset();
        MasterPageDataManager::getInstance().reset();
    }
    ~FrontScene() override {
        backend.stage()->removeChildren();
        ThemeManager::getInstance().reset();
        MasterPageDataManager::getInstance().reset();
        StageReference::reset();
        Platform::reset();
        Platform::isUsingSimulator = false;
    }

    Stage& stage() { return *backend.stage(); }
    // Applies a master page as opening a magazine does.
    static void applyMasterPage(const char* xml) {
        pugi::xml_document doc;
        doc.load_string(xml);
        MasterPageDataManager::getInstance().setDataXML(doc.document_element());
        MasterPageDataManager::getInstance().initTheme();
    }

    VirtualLoop vl;
    HeadlessBackend backend{768, 1024, HeadlessDrawing::NONE};
    TouchDriver touch{backend.input(), &vl.loop()};
};

}  // namespace tarsel::test
