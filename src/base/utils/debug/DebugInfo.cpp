#include "base/utils/debug/DebugInfo.h"

#include "platform/native/NativeStage.h"

#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace tarsel {

void DebugInfo::addText(const std::string& txt) {
    _lines.push_back(txt);
    while (_lines.size() > MAX_LINES)
        _lines.pop_front();
    if (_built) _dirty = true;
}

std::string DebugInfo::log() const {
    std::string out;
    for (const auto& line : _lines)
        out += line + "\n";
    return out;
}

std::string DebugInfo::metricsText() {
    auto stage = StageReference::getGpuStage();
    double stageW = stage ? stage->stageWidth() : 0;
    double stageH = stage ? stage->stageHeight() : 0;
    auto native = StageReference::getStage();
    double fullW = native ? native->fullScreenWidth() : DeviceInfo::screenResolutionX();
    double fullH = native ? native->fullScreenHeight() : DeviceInfo::screenResolutionY();
    return "Cap.screenResX : " + intToString(DeviceInfo::screenResolutionX()) + "\n" +
           "Cap.screenResY : " + intToString(DeviceInfo::screenResolutionY()) + "\n" +
           "Cap.screenDPI : " + numberToString(DeviceInfo::screenDPI()) + "\n" +
           "stage.stageWidth : " + numberToString(stageW) + "\n" +
           "stage.stageHeight : " + numberToString(stageH) + "\n" +
           "stage.fullScreenWidth : " + numberToString(fullW) + "\n" +
           "stage.fullScreenHeight : " + numberToString(fullH) + "\n";
}

void DebugInfo::onSetup() {
    double s = StageReference::appScale;
    double w = width() == 0 ? 300 * s : width();
    double h = height() == 0 ? 300 * s : height();
    _background = std::make_shared<Image>(TextureUtil::colorableTexture());
    _background->setColor(0x333333);
    _background->setAlpha(0.5);
    _background->readjustSize(w, h);
    _background->setX(25);
    _background->setY(100);
    addChild(_background);
    // FIXME: a scrolling text of the UI kit (font "_sans", size 13 * appScale, colour 0xFFFFFF) at the
    // square's place and size shows viewText() once the kit has one.
    _viewText = metricsText();
    _built = true;
    _frameSub = addEventListener(Event::ENTER_FRAME, [this](Event&) { refreshText(); });
}

void DebugInfo::refreshText() {
    if (!_dirty) return;
    _dirty = false;
    _viewText = log();
}

void DebugInfo::cleanUp() {
    removeEventListener(_frameSub);
    _background.reset();
    SpriteBase::cleanUp();
}

}  // namespace tarsel
