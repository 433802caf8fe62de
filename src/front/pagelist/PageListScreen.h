// One list on screen: the root content list or a sub-list. At its first showing it loads its list (or
// builds at once when the model has entries), then builds the top image, a white scroll area holding
// the list with the layout and renderer its "menutype" asks for, an optional background image and a
// hidden spinner with a slide of the list for a refresh; sub-lists get a header with back and log-off
// buttons. A tap hands the entry to the controller unless the list is scrolling. A failed load shows the list
// empty and says so in a dialog.
//
// Coordinates: children lie in the panel's own space from its top edge (the header covers the top of it).
#pragma once

#include <memory>
#include <string>

#include "base/ui/screens/ScreenPanelBase.h"
#include "front/pagelist/IPageListController.h"
#include "front/pagelist/PageListModel.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class Button;
class ClickImage;
class Image;
class List;
class PageIndicator;
class RenderSlideEffect;
class LoadingSpinner;
class ScrollContainer;

class PageListScreen : public ScreenPanelBase {
  public:
    PageListScreen(std::shared_ptr<IPageListController> controller, std::shared_ptr<PageListModel> model);
    ~PageListScreen() override;

    void onLoadCompleted();
    void onLoadFailed();
    void onSelected(const std::shared_ptr<PageThumbnailModel>& entry);

    // Drops what the first load built and loads again; the list is built anew from the answer.
    void rebuild();
    // A showing after this one loads again (after a log-out: the next company's list).
    void reloadWhenShown();
    // Pull-to-refresh, which nothing starts yet: the list slides down under the open spinner, then loads
    // again; the answer slides it back up.
    void startUpdating();
    bool isUpdating() const { return _updating; }
    // A page indicator over the list, which nothing sets up yet: choosing a page scrolls the list there.
    void setupPageIndicatior();

    void cleanUp() override;

    bool isListBuilt() const { return _listBuilt; }
    const std::shared_ptr<List>& list() const { return _list; }
    const std::shared_ptr<ScrollContainer>& container() const { return _container; }
    const std::shared_ptr<Image>& topImage() const { return _topImage; }
    const std::shared_ptr<Image>& backgroundImage() const { return _backgroundImage; }
    const std::shared_ptr<LoadingSpinner>& spinner() const { return _spinner; }
    // Only outside preview mode: a tappable banner that opens the public site.
    const std::shared_ptr<ClickImage>& banner() const { return _banner; }
    const std::shared_ptr<PageIndicator>& pageIndicator() const { return _pageIndicator; }
    RenderSlideEffect* listSlide() const { return _listSlide.get(); }
    const std::shared_ptr<Button>& backButton() const { return _backButton; }
    const std::shared_ptr<Button>& logOffButton() const { return _logOffButton; }
    int32_t topImagePosition() const { return _topImagePos; }
    int32_t listTop() const { return _listTop; }
    int32_t listHeight() const { return _listHeight; }

  protected:
    void onTransitionInCompleted(Event& e) override;

  private:
    void load();
    void build();
    void teardown();
    void setupTopImage();
    void setupList();
    void setupBackground();
    void setupSpinner();
    void setupSubListHeader();
    void setupBanner();
    void onListChange(Event& e);
    void onListScroll(Event& e);
    void onPageIndicatorChange(Event& e);
    bool isRootList() const;

    std::shared_ptr<IPageListController> _controller;
    std::shared_ptr<PageListModel> _model;
    std::string _registrationId;
    std::shared_ptr<ScrollContainer> _container;
    std::shared_ptr<List> _list;
    Subscription _listChangeSub;
    Subscription _listScrollSub;
    std::unique_ptr<RenderSlideEffect> _listSlide;
    bool _updating = false;
    std::shared_ptr<ClickImage> _banner;
    Subscription _bannerSub;
    std::shared_ptr<PageIndicator> _pageIndicator;
    Subscription _pageIndicatorSub;
    std::shared_ptr<Image> _topImage;
    std::shared_ptr<Image> _backgroundImage;
    std::shared_ptr<LoadingSpinner> _spinner;
    std::shared_ptr<Button> _backButton;
    std::shared_ptr<Button> _logOffButton;
    std::shared_ptr<Rectangle> _scaleRect;
    int32_t _topImagePos = 0;
    int32_t _listTop = 0;
    int32_t _listHeight = 0;
    bool _listBuilt = false;
    bool _everShown = false;
    bool _reloadOnShow = false;
    // Bumped whenever the built content goes, so images that arrive late are not added to a new build.
    int _build = 0;
    Subscription _addedSub;
};

}  // namespace tarsel
