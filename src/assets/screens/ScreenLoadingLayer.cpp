/*
 * Builds a hidden overlay in onSetup, which show makes visible and close hides again. A show with
 * a min of 0 also starts a tween that fills the bar over and over. That tween is shared state:
 * startBar stores it together with the stage whose juggler runs it, and stopBar uses both to take
 * it off again. The destructor, clear, cleanUp and close all go through stopBar, so no fill
 * outlives the bar it was started for.
 */
#include "assets/screens/ScreenLoadingLayer.h"

#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace tarsel {

ScreenLoadingLayer::~ScreenLoadingLayer() {
    stopBar();
}

// Sizes come from the GPU stage, or from the container while there is no stage. On an 800 by 600
// stage the bar is 400 wide at x 200 and y (600 - 70) / 2 = 265, and the text sits at x 205 and y
// 265 + 70 + 40 = 375.
void ScreenLoadingLayer::onSetup() {
    std::shared_ptr<Stage> gpu = StageReference::getGpuStage();
    double stageW = gpu ? gpu->stageWidth() : StageReference::containerWidth();
    double stageH = gpu ? gpu->stageHeight() : StageReference::containerHeight();

    // At least 1 by 1, even when the container reports a size of 0.
    _modalQuad = std::make_shared<Quad>(std::max(1, StageReference::containerWidth()),
                                        std::max(1, StageReference::containerHeight()), 0x000000);
    _modalQuad->setAlpha(0.6);
    addChild(_modalQuad);

    _horizontalProgress = std::make_shared<ProgressBar>();
    _horizontalProgress->setDirection(ProgressBar::Direction::HORIZONTAL);
    _horizontalProgress->setValue(0);
    _horizontalProgress->setSize(stageW / 2, BAR_HEIGHT);
    _horizontalProgress->setPaddingTop(2);
    _horizontalProgress->setPaddingBottom(2);
    _horizontalProgress->setPaddingLeft(3);
    _horizontalProgress->setPaddingRight(3);
    _horizontalProgress->setX((stageW - stageW / 2) / 2);
    _horizontalProgress->setY((stageH - BAR_HEIGHT) / 2);
    addChild(_horizontalProgress);

    _itemLabel = std::make_shared<Label>();
    _itemLabel->setWidth(stageW / 2);
    _itemLabel->setText("Loading...");
    TextFormat format;
    format.font = "Arial";
    format.size = 34;
    format.color = 0x444444;
    format.bold = false;
    _itemLabel->setTextFormat(format);
    _itemLabel->setWordWrap(true);
    _itemLabel->setX(_horizontalProgress->x() + 5);
    _itemLabel->setY(_horizontalProgress->y() + BAR_HEIGHT + LABEL_GAP);
    addChild(_itemLabel);

    close();
}

// Moves the text with the bar: a value of 100 puts the text at 100 + 70 + 40 = 210. The position
// is not remembered, so clear brings back the centred one.
void ScreenLoadingLayer::setPositionY(double value) {
    if (_horizontalProgress) _horizontalProgress->setY(value);
    if (_itemLabel) _itemLabel->setY(value + BAR_HEIGHT + LABEL_GAP);
}

// Stops the tween first, because onSetup replaces the bar that it drives.
void ScreenLoadingLayer::clear() {
    stopBar();
    removeChildren();
    onSetup();
}

void ScreenLoadingLayer::cleanUp() {
    stopBar();
    _modalQuad.reset();
    _horizontalProgress.reset();
    ScreenLayer::cleanUp();
}

void ScreenLoadingLayer::close() {
    if (_modalQuad) _modalQuad->setVisible(false);
    if (_horizontalProgress) _horizontalProgress->setVisible(false);
    if (_itemLabel) _itemLabel->setVisible(false);
    stopBar();
}

void ScreenLoadingLayer::changeText(const std::string& text) {
    if (_itemLabel) _itemLabel->setText(text);
}

void ScreenLoadingLayer::show(double min, double max, const std::string& text, bool useAlpha) {
    if (!_horizontalProgress) return;  // not set up yet
    if (min == 0) {
        _horizontalProgress->setMinimum(0);
        _horizontalProgress->setValue(0);
    }
    // A fill already running keeps the target it was started with; only a min of 0 starts one
    // towards the new max.
    _horizontalProgress->setMaximum(max);
    if (_modalQuad) {
        _modalQuad->setColor(useAlpha ? 0x000000 : 0xFFFFFF);
        _modalQuad->setAlpha(useAlpha ? 0.6 : 1);
        _modalQuad->setVisible(true);
    }
    if (_itemLabel) {
        _itemLabel->setText(text);
        _itemLabel->setVisible(true);
    }
    _horizontalProgress->setVisible(true);
    if (min == 0) {
        stopBar();
        startBar(max, FILL_REPEATS);
    }
}

// Does nothing when no fill is running. The stage is held weakly, so when it is gone only the
// pointer is dropped. Clearing the pointer also makes a late onComplete of this tween return
// without starting another fill.
void ScreenLoadingLayer::stopBar() {
    if (!_horizontalProgressTween) return;
    if (auto stage = _clockStage.lock()) stage->juggler().remove(_horizontalProgressTween.get());
    _horizontalProgressTween.reset();
}

// Runs one fill and lets its end start the next, counting repeatsLeft down: a count of 3 gives
// three fills, with 3, 2 and 1 left. Without a stage there is no juggler to run the tween, so
// nothing starts.
void ScreenLoadingLayer::startBar(double max, int32_t repeatsLeft) {
    std::shared_ptr<Stage> stage = StageReference::getGpuStage();
    if (!stage || !_horizontalProgress) return;
    double from = _horizontalProgress->value();
    auto tween = std::make_shared<Tween>(_horizontalProgress, FILL_SECONDS, Transition::LINEAR);
    tween->animate(_horizontalProgress, &ProgressBar::value, &ProgressBar::setValue, max);
    // A plain pointer, used only for comparison; a shared one captured in the tween's own callback
    // would keep the tween alive for good.
    const Tween* raw = tween.get();
    // Each repeat jumps back to where the run began and fills again.
    tween->onComplete =
        weakLambda(self<ScreenLoadingLayer>(), [raw, from, max, repeatsLeft](ScreenLoadingLayer& layer) {
            if (layer._horizontalProgressTween.get() != raw || repeatsLeft <= 1) return;
            // Must come before startBar, which reads the bar's value as its new starting point;
            // otherwise the next fill would run from max to max.
            layer._horizontalProgress->setValue(from);
            layer.startBar(max, repeatsLeft - 1);
        });
    _horizontalProgressTween = tween;
    _clockStage = stage;
    stage->juggler().add(tween);
}

}  // namespace tarsel
