/*
 * Owns the one DebugInfo of the process and passes log lines to it whether or not it is on a
 * stage. Showing it adds that same object to the GPU stage. The reset, registered with
 * ProcessState, swaps in a new object.
 */
#include "base/utils/debug/DebugInfoManager.h"

#include "base/utils/platform/StageReference.h"
#include "base/utils/transformergpu/UtilsGpu.h"
#include "platform/core/ProcessState.h"
#include "platform/display/Stage.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { DebugInfoManager::getInstance().reset(); });

}  // namespace

DebugInfoManager& DebugInfoManager::getInstance() {
    static DebugInfoManager instance{Token{}};
    return instance;
}

DebugInfoManager::DebugInfoManager(Token) : _debugInfo(std::make_shared<DebugInfo>()) {}

void DebugInfoManager::setShowDebugInfo(bool value) {
    _showDebugInfo = value;
    if (!value) return;
    // Without a GPU stage the flag is set but nothing is attached; another call with true attaches
    // it later.
    if (auto stage = StageReference::getGpuStage()) stage->addChild(_debugInfo);
}

void DebugInfoManager::sendToFront() {
    if (_showDebugInfo) UtilsGpu::sendToFront(*_debugInfo);
}

void DebugInfoManager::addText(const std::string& txt) {
    _debugInfo->addText(txt);
}

void DebugInfoManager::reset() {
    // Detached first, because the replaced overlay would otherwise stay in its parent.
    _debugInfo->removeFromParent();
    _debugInfo->cleanUp();
    _debugInfo = std::make_shared<DebugInfo>();
    _showDebugInfo = false;
}

}  // namespace tarsel
