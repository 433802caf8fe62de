/*
 * Collects log lines in a bounded queue and copies them into a scrolling text once the overlay has
 * been built. The lines live apart from the view, so logging works before setup and after
 * clean-up. The view starts with the screen metrics, so lines logged before setup appear only with
 * the next addText.
 */
#include "base/utils/debug/DebugInfo.h"

#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/ScrollText.h"

namespace tarsel {

void DebugInfo::addText(const std::string& txt) {
    _lines.push_back(txt);
    // Drops the oldest lines first: with 2000 lines kept, the next one pushes out the first.
    while (_lines.size() > MAX_LINES)
        _lines.pop_front();
    // The control lays the text out once per frame, however many lines come in between.
    if (_textView) _textView->setText(log());
}

const std::string& DebugInfo::viewText() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return _textView ? _textView->text() : none;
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
    // Without a native stage the full-screen size falls back to the device's screen resolution,
    // while a missing GPU stage simply reads 0.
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
    // A size of 0 is replaced by 300 scaled with appScale, for example 600 at a scale of 2.
    double w = width() == 0 ? 300 * s : width();
    double h = height() == 0 ? 300 * s : height();
    _background = std::make_shared<Image>(TextureUtil::colorableTexture());
    _background->setColor(0x333333);
    _background->setAlpha(0.5);
    _background->readjustSize(w, h);
    _background->setX(25);
    _background->setY(100);
    addChild(_background);
    _textView = std::make_shared<ScrollText>();
    _textView->setSize(w, h);
    _textView->setX(25);
    _textView->setY(100);
    _textView->setTextFormat(TextFormat{"_sans", 13 * s, 0xFFFFFF});
    _textView->setText(metricsText());
    addChild(_textView);
}

// With _textView empty again, later addText calls only store their line.
void DebugInfo::cleanUp() {
    _background.reset();
    _textView.reset();
    SpriteBase::cleanUp();
}

}  // namespace tarsel
