// A headless 768 x 1024 tablet stage at scale 1 on virtual time, with the stage metrics of the simulator;
// the metrics are put back afterwards. Scenes of the screens and views start from it.
#pragma once

#include <gtest/gtest.h>

#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "support/ProcessStateGuard.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

class TabletScene : public ::testing::Test {
  protected:
    TabletScene() {
        backend.attach(vl.loop());
        Platform::isUsingSimulator = true;
        StageReference::setGpuStage(backend.stage());
        StageReference::appScale = 1;
        StageReference::setAppScaleV(1);
        StageReference::setAppScaleMobile(1);
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);
        StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_PORTRAIT);
    }
    ~TabletScene() override {
        backend.stage()->removeChildren();
        ProcessState::resetAll();
    }

    Stage& stage() { return *backend.stage(); }

    ProcessStateGuard processState;
    VirtualLoop vl;
    HeadlessBackend backend{768, 1024, HeadlessDrawing::NONE};
    TouchDriver touch{backend.input(), &vl.loop()};
};

}  // namespace tarsel::test
