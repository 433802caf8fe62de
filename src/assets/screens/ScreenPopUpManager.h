// The process-wide loading overlay: created on the first showLoadingProgressBar and kept on the GPU stage
// for the run, only hidden by closeLoadingProgressBar. Calls on the overlay before it exists do nothing.
// The pop-up operations that the navigator calls around every show do nothing.
#pragma once

#include <memory>
#include <string>

namespace tarsel {

class LoadingPopUp;
class ScreenLoadingLayer;
class Sprite;

class ScreenPopUpManager {
    struct Token {};

  public:
    static ScreenPopUpManager& getInstance();
    explicit ScreenPopUpManager(Token);
    ~ScreenPopUpManager();
    ScreenPopUpManager(const ScreenPopUpManager&) = delete;
    ScreenPopUpManager& operator=(const ScreenPopUpManager&) = delete;

    bool isPopUpOpen() const { return false; }
    void showPopUp(bool useAlpha = true, bool showImmediately = false);
    void closePopUp() {}
    void updateStack() {}

    void showLoadingProgressBar(double min, double max, const std::string& text, bool useAlpha = true);
    void setProgressLayerPositionY(double value);
    void closeLoadingProgressBar();
    void changeTextProgressBar(const std::string& text);

    const std::shared_ptr<ScreenLoadingLayer>& progressLayer() const { return _progressLayer; }
    const std::shared_ptr<LoadingPopUp>& loadingPopUp() const { return _loadingPopUp; }

    // Forgets the overlay (tests pose as several runs in one process).
    void reset();

  private:
    std::shared_ptr<ScreenLoadingLayer> _progressLayer;
    std::shared_ptr<LoadingPopUp> _loadingPopUp;
    std::shared_ptr<Sprite> _bgModal;
};

}  // namespace tarsel
