/*
 * Owns one loading layer for the whole process and passes the progress bar calls on to it. The
 * layer is made on the first show, put on top of the GPU stage on each show, and dropped by reset,
 * after which the next show makes a new one.
 */
#include "assets/screens/ScreenPopUpManager.h"

#include "assets/screens/LoadingPopUp.h"
#include "assets/screens/ScreenLoadingLayer.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/ProcessState.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { ScreenPopUpManager::getInstance().reset(); });

}  // namespace

// The instance is built on the first call, so it is there whichever source file asks first.
ScreenPopUpManager& ScreenPopUpManager::getInstance() {
    static ScreenPopUpManager instance{Token{}};
    return instance;
}

ScreenPopUpManager::ScreenPopUpManager(Token)
    : _loadingPopUp(std::make_shared<LoadingPopUp>()), _bgModal(std::make_shared<Sprite>()) {}

ScreenPopUpManager::~ScreenPopUpManager() = default;

void ScreenPopUpManager::showPopUp(bool /*useAlpha*/, bool /*showImmediately*/) {}

void ScreenPopUpManager::showLoadingProgressBar(double min, double max, const std::string& text,
                                                bool useAlpha) {
    std::shared_ptr<Stage> stage = StageReference::getGpuStage();
    if (!_progressLayer) _progressLayer = std::make_shared<ScreenLoadingLayer>();
    // Added again, it moves to the top.
    if (stage) stage->addChild(_progressLayer);
    // Comes after the layer is added to the stage, since show returns early on a layer that has
    // not been set up.
    _progressLayer->show(min, max, text, useAlpha);
    // The layer has just moved to the top of the stage, so the debug info is raised again after
    // it.
    DebugInfoManager::getInstance().sendToFront();
}

void ScreenPopUpManager::setProgressLayerPositionY(double value) {
    if (_progressLayer) _progressLayer->setPositionY(value);
}

void ScreenPopUpManager::closeLoadingProgressBar() {
    if (_progressLayer) _progressLayer->close();
}

void ScreenPopUpManager::changeTextProgressBar(const std::string& text) {
    if (_progressLayer) _progressLayer->changeText(text);
    DebugInfoManager::getInstance().sendToFront();
}

void ScreenPopUpManager::reset() {
    if (_progressLayer) {
        _progressLayer->removeFromParent();
        // Stops the fill and lets go of the bar before the manager drops its pointer.
        _progressLayer->cleanUp();
    }
    _progressLayer.reset();
}

}  // namespace tarsel
