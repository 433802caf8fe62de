// The modal loading overlay: a dimming rectangle over the container, a progress bar centred on the GPU
// stage that fills every 10 s for as long as it stays, and a text under it. Built hidden on set-up.
#pragma once

#include <memory>
#include <string>

#include "assets/screens/ScreenLayer.h"

namespace tarsel {

class Label;
class ProgressBar;
class Quad;
class Stage;
class Tween;

class ScreenLoadingLayer : public ScreenLayer {
  public:
    static constexpr double BAR_HEIGHT = 70;
    static constexpr double LABEL_GAP = 40;
    static constexpr double FILL_SECONDS = 10;
    static constexpr int32_t FILL_REPEATS = 2147483647;

    explicit ScreenLoadingLayer(bool isEditor = false) : ScreenLayer(isEditor) {}
    ~ScreenLoadingLayer() override;

    void setPositionY(double value);
    void clear() override;
    void cleanUp() override;
    // Hides the overlay and stops the bar.
    void close();
    void changeText(const std::string& text);
    // A `min` of 0 restarts the bar from 0 towards `max`; any other `min` leaves a running bar alone.
    // Without `useAlpha` the rectangle is opaque white and hides the screen.
    void show(double min, double max, const std::string& text, bool useAlpha = true);

    const std::shared_ptr<Quad>& modalQuad() const { return _modalQuad; }
    const std::shared_ptr<ProgressBar>& horizontalProgress() const { return _horizontalProgress; }
    const std::shared_ptr<Tween>& horizontalProgressTween() const { return _horizontalProgressTween; }
    const std::shared_ptr<Label>& itemLabel() const { return _itemLabel; }

  protected:
    void onSetup() override;

  private:
    void stopBar();
    void startBar(double max, int32_t repeatsLeft);

    std::shared_ptr<Quad> _modalQuad;
    std::shared_ptr<ProgressBar> _horizontalProgress;
    std::shared_ptr<Tween> _horizontalProgressTween;
    std::shared_ptr<Label> _itemLabel;
    std::weak_ptr<Stage> _clockStage;
};

}  // namespace tarsel
