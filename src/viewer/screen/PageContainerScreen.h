// The viewer's outer screen, the one the screen hub shows for an opened magazine: white, holding the
// viewer's own layers (the container adds them) with a loading spinner above them. When it has first slid
// in with an empty magazine index it asks the container to load, turning the spinner until the load is
// done. When the magazine cannot be had (its index failed, or no article of it loaded) the spinner goes and
// a dialog says so; its OK returns to the list the magazine was opened from, as the top bar's back button
// does.
#pragma once

#include <memory>

#include "base/ui/screens/ScreenBase.h"
#include "platform/core/EventDispatcher.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/screen/IPageContainerScreenController.h"

namespace tarsel {

class Image;
class LoadingSpinner;

class PageContainerScreen : public ScreenBase {
  public:
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFFF;
    // The dialog of a magazine that cannot be opened; the list uses it when the master page fails.
    static constexpr const char* LOAD_FAILED_TITLE = "Error";
    static constexpr const char* LOAD_FAILED_MESSAGE = "The magazine could not be loaded.";

    // The container is held weakly: it owns the screen.
    PageContainerScreen(std::weak_ptr<IPageContainerScreenController> controller,
                        std::shared_ptr<PageContainerModel> model);
    ~PageContainerScreen() override;

    // The load has completed (or nothing was to load): the spinner fades out.
    void onLoadCompleted();
    // The magazine could not be loaded: the spinner fades out and the dialog comes.
    void onLoadFailed();
    // Stops the spinner.
    void cleanUp() override;

    const std::shared_ptr<PageContainerModel>& model() const { return _model; }
    // Null before initialisation.
    const std::shared_ptr<LoadingSpinner>& spinner() const { return _spinner; }
    const std::shared_ptr<Image>& background() const { return _background; }

  protected:
    void initialize() override;
    void onTransitionInCompleted(Event& e) override;

  private:
    void centreSpinner();
    void onMagazineLoaded();
    // The dialog's OK: back to the list, unless the screen has left the stage meanwhile.
    void goBack();

    std::weak_ptr<IPageContainerScreenController> _controller;
    std::shared_ptr<PageContainerModel> _model;
    std::shared_ptr<LoadingSpinner> _spinner;
    std::shared_ptr<Image> _background;
    Subscription _spinnerAddedSub;
};

}  // namespace tarsel
