/*
 * Builds the visible list from its model: top image, list, background, spinner and banner. The
 * first finished transition loads the data, or builds at once when the model already has entries;
 * onLoadCompleted then either builds these parts or ends a running refresh. rebuild tears them
 * down and loads again, and cleanUp releases the rest as well. Images arrive late, so each request
 * remembers the build number that teardown raises, and a reply for an earlier build is dropped.
 * Selections go to the controller.
 */
#include "front/pagelist/PageListScreen.h"

#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/screens/LoadingSpinner.h"
#include "assets/screens/ScreenPopUpManager.h"
#include "base/command/CommandArgs.h"
#include "base/command/CommandManager.h"
#include "base/command/CommandType.h"
#include "base/render/ClickImage.h"
#include "base/render/effect/RenderSlideEffect.h"
#include "base/skin/UISkinConstants.h"
#include "base/ui/DialogManager.h"
#include "base/ui/screens/PageEvent.h"
#include "base/utils/FileUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagelist/ListRules.h"
#include "front/pagelist/renderer/ProgramListItemRenderer.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/List.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TiledRowsLayout.h"
#include "platform/ui/VerticalLayout.h"
#include "shell/webservice/WebServiceUrlUtil.h"

namespace tarsel {

namespace {

// Cuts toward zero, so scaled sizes land on whole pixels: a banner height of 265 at scale 0.5 is
// 132.5 and becomes 132.
int32_t whole(double v) {
    return static_cast<int32_t>(std::trunc(v));
}

// Without a stage the event is simply dropped.
void dispatchOnGpuStage(const char* type) {
    if (auto stage = StageReference::getGpuStage()) stage->dispatchEventWith(type, true);
}

// The screen's design sizes, multiplied by the app scale where they are laid out.
constexpr double SUB_LIST_TOP_IMAGE_Y = 100;
constexpr double TOP_IMAGE_HEIGHT = 538;
constexpr double TILES_HORIZONTAL_GAP = 200;
constexpr double TILES_PADDING_TOP = 70;
constexpr double TILES_PADDING_LEFT = 80;
// The tiled list is this share of the stage height, less TILES_HEIGHT_CUT.
constexpr double TILES_HEIGHT_SHARE = 0.9;
constexpr double TILES_HEIGHT_CUT = 200;
// The spinner's top, and how far the refresh slides the list down to uncover it.
constexpr double SPINNER_Y = 150;
constexpr double BANNER_HEIGHT = 265;
constexpr double BANNER_BOTTOM_MARGIN = 100;
// The page indicator's, in pixels at any scale.
constexpr double PAGE_INDICATOR_GAP = 3;
constexpr double PAGE_INDICATOR_PADDING = 6;
constexpr double PAGE_INDICATOR_SHIFT_LEFT = 25;
// Durations, in seconds.
constexpr double REFRESH_SLIDE_SECONDS = 3;
constexpr double PAGE_SCROLL_SECONDS = 0.25;

using RendererFactory = List::ItemRendererFactory;

// ---- One maker per list kind: layout, scrolling and item renderers

enum class Snap { FREE, TO_PAGES };

// The scrolling and the renderers of a kind; no kind shows scroll bars.
void setScrollingAndRenderers(List& list, ScrollPolicy horizontal, ScrollPolicy vertical, Snap snap,
                              RendererFactory renderers) {
    list.setHorizontalScrollPolicy(horizontal);
    list.setVerticalScrollPolicy(vertical);
    list.setSnapToPages(snap == Snap::TO_PAGES);
    list.setScrollBarDisplayMode(ScrollBarDisplayMode::NONE);
    list.setItemRendererFactory(std::move(renderers));
}

void makeRowsList(List& list, RendererFactory rows) {
    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::LEFT);
    layout->setVerticalAlign(VerticalAlign::TOP);
    list.setLayout(layout);
    list.setClipContent(true);
    auto anchors = std::make_shared<AnchorLayoutData>();
    anchors->top = anchors->right = anchors->bottom = anchors->left = 0;
    list.setLayoutData(anchors);
    // Rows move up and down only and may come to rest anywhere, not just at page edges.
    setScrollingAndRenderers(list, ScrollPolicy::OFF, ScrollPolicy::AUTO, Snap::FREE, std::move(rows));
}

void makeTilesList(List& list, RendererFactory tiles) {
    const double s = StageReference::appScale;
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->setPaging(TiledPaging::NONE);
    layout->setUseSquareTiles(false);
    layout->setHorizontalGap(TILES_HORIZONTAL_GAP * s);
    layout->setVerticalGap(0);
    layout->setPaddingTop(TILES_PADDING_TOP * s);
    layout->setPaddingLeft(TILES_PADDING_LEFT * s);
    layout->setPaddingRight(0);
    layout->setPaddingBottom(0);
    layout->setHorizontalAlign(HorizontalAlign::LEFT);
    layout->setVerticalAlign(VerticalAlign::TOP);
    layout->setTileHorizontalAlign(HorizontalAlign::LEFT);
    layout->setTileVerticalAlign(VerticalAlign::TOP);
    list.setLayout(layout);
    // Replaces the height that setupList gave the list. With a stage height of 2000 and a scale of
    // 0.5 it is 0.9 * 2000 - 200 * 0.5 = 1700.
    list.setHeight(TILES_HEIGHT_SHARE * StageReference::containerHeight() - TILES_HEIGHT_CUT * s);
    list.setY(0);
    setScrollingAndRenderers(list, ScrollPolicy::OFF, ScrollPolicy::ON, Snap::FREE, std::move(tiles));
}

// Pages run sideways, so horizontal scrolling is on, vertical scrolling is off and the list snaps
// to pages. Unlike the unpaged tiles, this kind keeps the size that setupList set.
void makePagedTilesList(List& list, RendererFactory tiles) {
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->setPaging(TiledPaging::HORIZONTAL);
    layout->setUseSquareTiles(false);
    layout->setHorizontalAlign(HorizontalAlign::CENTER);
    layout->setVerticalAlign(VerticalAlign::MIDDLE);
    layout->setTileHorizontalAlign(HorizontalAlign::CENTER);
    layout->setTileVerticalAlign(VerticalAlign::MIDDLE);
    list.setLayout(layout);
    setScrollingAndRenderers(list, ScrollPolicy::ON, ScrollPolicy::OFF, Snap::TO_PAGES, std::move(tiles));
}

// The kit's layout and renderer, showing each entry's title.
void makeKitDefaultList(List& list) {
    list.setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        // The pointer form of any_cast gives nullptr instead of throwing when the data holds
        // another type, so such an entry, like an empty pointer, gets an empty label. This kind
        // sets no parent callback, so a tap reaches the screen through the list's CHANGE event
        // alone.
        r->labelFunction = [](const std::any& data) {
            const auto* entry = std::any_cast<std::shared_ptr<PageThumbnailModel>>(&data);
            return entry && *entry ? (*entry)->title : std::string();
        };
        return r;
    });
}

}  // namespace

// The model's id is copied now because loading replaces it, and isRootList later needs the id
// under which the screen was created.
PageListScreen::PageListScreen(std::shared_ptr<IPageListController> controller,
                               std::shared_ptr<PageListModel> model)
    : _controller(std::move(controller)), _model(std::move(model)), _registrationId(_model->itemId) {
    // A listener on the screen itself lives and dies with it.
    _addedSub = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        // The mark is set by reloadWhenShown. It is cleared before the reload, so one log-out
        // leads to one reload and not to another at each later showing.
        if (!_reloadOnShow) return;
        _reloadOnShow = false;
        _controller->reload();
    });
}

PageListScreen::~PageListScreen() = default;

// Rests on the id kept from construction, so it answers correctly even when a load failed before
// the model was marked as the content root.
bool PageListScreen::isRootList() const {
    return _registrationId == StageReference::screenMainName;
}

// A screen can come into view many times, but only the first time starts anything here. A model
// that was filled beforehand skips the load and is shown as it is.
void PageListScreen::onTransitionInCompleted(Event&) {
    if (_everShown) return;
    _everShown = true;
    if (_model->NumItems() == 0)
        load();
    else
        onLoadCompleted();
}

// Neither callback runs when the controller refuses the call because a load is under way, or when
// a reload or log-out overtakes this load. The screen must not count on an answer to each call.
void PageListScreen::load() {
    auto me = self<PageListScreen>();
    _controller->loadData(weakLambda(me, [](PageListScreen& s) { s.onLoadCompleted(); }),
                          weakLambda(me, [](PageListScreen& s) { s.onLoadFailed(); }));
}

// Setting _everShown matters when a reload comes before the first transition has ended: without
// it, that transition would start a load of its own.
void PageListScreen::rebuild() {
    teardown();
    _everShown = true;
    _model->cleanUp();
    load();
}

// A screen that was not shown yet needs no mark, since its first transition finds the emptied
// model and loads anyway.
void PageListScreen::reloadWhenShown() {
    if (_everShown) _reloadOnShow = true;
}

// Also called by onLoadFailed, so a failed load still gets a screen. The first pass builds the
// parts; a later one ends a refresh by sliding the list back. _updating drops only when the slide
// reports that it has returned, which keeps a new refresh from starting on the way.
void PageListScreen::onLoadCompleted() {
    if (!_listBuilt) {
        build();
    } else {
        if (_listSlide) {
            _listSlide->reverse(
                weakLambda(self<PageListScreen>(), [](PageListScreen& s) { s._updating = false; }));
        } else {
            _updating = false;
        }
        if (_spinner) _spinner->onClose();
    }
    ScreenPopUpManager::getInstance().closeLoadingProgressBar();
    // Waits until the load has ended, because only then is it settled whether the model is the
    // content root. Repeated passes are stopped by the check at the top of setupSubListHeader.
    if (!_model->isContentRoot) setupSubListHeader();
}

// Refused before the list is built and while another refresh runs. Otherwise the spinner appears,
// the list slides down, and the load is handed to the slide as its callback; onLoadCompleted later
// undoes all this.
void PageListScreen::startUpdating() {
    if (_updating || !_listBuilt) return;
    _updating = true;
    if (_spinner) {
        _spinner->setVisible(true);
        _spinner->onOpen();
    }
    auto reload = weakLambda(self<PageListScreen>(), [](PageListScreen& s) { s.load(); });
    if (_listSlide)
        _listSlide->start(reload);
    else
        reload();
}

// The root mark must be set before onLoadCompleted. The build reads it to choose the default top
// image and its position, and without it the root list would be given the sub-list header with a
// back button.
void PageListScreen::onLoadFailed() {
    if (isRootList()) _model->isContentRoot = true;
    onLoadCompleted();
    const std::string site = ListRules::siteAddressOf(WebServiceUrlUtil::domain());
    DialogManager::getInstance().showInfo("Info", ListRules::noMagazinesMessage(site));
}

// The order counts: setupTopImage settles _listTop and _listHeight, which setupList reads, and
// setupSpinner needs the finished list for its slide. The list starts with the whole stage height
// and gives some of it up only when there is a top image.
void PageListScreen::build() {
    _listBuilt = true;
    _listHeight = StageReference::containerHeight();
    _listTop = 0;
    setupTopImage();
    setupList();
    setupBackground();
    setupSpinner();
    if (!StageReference::isPreviewMode()) setupBanner();
}

void PageListScreen::teardown() {
    // Cuts off image requests still under way: a reply that captured build 0 finds 1 here and
    // stops, so it cannot add an old picture to the new screen.
    ++_build;
    _listBuilt = false;
    // The slide works on the list, so it is disposed of while the list still exists.
    if (_listSlide) {
        _listSlide->dispose();
        _listSlide.reset();
    }
    // With the slide gone, its callback can no longer be relied on to clear this, and a mark left
    // set would block every later refresh.
    _updating = false;
    if (_list) {
        _list->removeEventListener(_listChangeSub);
        _list->removeEventListener(_listScrollSub);
        _list->dispose();
        _list.reset();
    }
    if (_container) {
        _container->removeFromParent();
        _container->dispose();
        _container.reset();
    }
    if (_topImage) {
        _topImage->removeFromParent();
        _topImage->dispose();
        _topImage.reset();
    }
    _backgroundImage.reset();
    if (_spinner) {
        _spinner->removeFromParent();
        _spinner->cleanUp();
        _spinner.reset();
    }
    if (_banner) {
        _banner->removeEventListener(_bannerSub);
        _banner->removeFromParent();
        _banner->dispose();
        _banner.reset();
    }
    // A leftover rectangle would stretch the next top image, because the reply applies it whenever
    // it is set.
    _scaleRect.reset();
    _topImagePos = 0;
    _listTop = 0;
    _listHeight = 0;
}

void PageListScreen::setupTopImage() {
    const double s = StageReference::appScale;
    const int32_t cw = StageReference::containerWidth();
    const int32_t ch = StageReference::containerHeight();
    _topImagePos = whole(SUB_LIST_TOP_IMAGE_Y * s);
    std::string fileName = _model->getPropertyValue("topImage");
    // Only the root list has a fallback picture. A sub-list that names none returns a few lines
    // below, and its list keeps the full height.
    if (fileName.empty() && _model->isContentRoot) fileName = "TarselTopImage.jpg";
    if (_model->isContentRoot) _topImagePos = 0;
    if (fileName.empty()) return;
    const int32_t height = whole(TOP_IMAGE_HEIGHT * s);
    // The room is reserved before the image arrives, so the list does not jump, and a failed load
    // leaves the space empty. For a sub-list at scale 0.5 on a stage 1000 high, the image starts
    // at 50 and is 269 high, so the list starts at 319 and gets 681.
    _listTop = _topImagePos + height;
    _listHeight = ch - _listTop;

    const int build = _build;
    auto onLoaded =
        weakLambda(self<PageListScreen>(), [build, fileName](PageListScreen& screen, const std::any&) {
            if (screen._build != build) return;
            auto texture =
                ContentAssetsManager::getInstance().getTexture(FileUtil::getNameFromFileName(fileName));
            screen._topImage = std::make_shared<Image>(texture);
            // Only the root list's image has a rectangle to fill; a sub-list's image keeps the
            // size it was created with.
            if (screen._scaleRect) {
                screen._topImage->setWidth(screen._scaleRect->width);
                screen._topImage->setHeight(screen._scaleRect->height);
            }
            screen._topImage->setX(0);
            screen._topImage->setY(screen._topImagePos);
            screen.addChild(screen._topImage);
        });
    auto onFailed = [](const std::any&) { trace("PageListScreen - onLoadTopImageFailed!"); };
    auto& assets = ContentAssetsManager::getInstance();
    if (_model->isContentRoot) {
        _scaleRect = std::make_shared<Rectangle>(Rectangle{0, 0, double(cw), double(height)});
        assets.loadTextureFromURL(WebServiceUrlUtil::webServerUrl() + "Files/", fileName, {}, {}, onLoaded,
                                  onFailed, ContentAssetsManager::PRIORITY_MEDIUM, _scaleRect);
    } else {
        assets.loadTextureFromUserFiles(fileName, {}, {}, onLoaded, onFailed,
                                        ContentAssetsManager::PRIORITY_MEDIUM);
    }
}

void PageListScreen::setupList() {
    const int32_t cw = StageReference::containerWidth();

    _container = std::make_shared<ScrollContainer>();
    _container->setSize(cw, _listHeight);
    _container->setX(0);
    _container->setY(_listTop);
    auto white = std::make_shared<Image>(TextureUtil::colorableTexture());
    white->setColor(0xFFFFFF);
    _container->setBackgroundSkin(white);

    _list = std::make_shared<List>();
    _list->setSize(cw, _listHeight);
    _list->setX(0);
    _list->setY(0);
    // The screen owns the list and the list keeps these handlers, so they refer to the screen
    // weakly to avoid a circle of owners.
    auto me = self<PageListScreen>();
    _listChangeSub = _list->addEventListener(
        Event::CHANGE, weakLambda(me, [](PageListScreen& screen, Event& e) { screen.onListChange(e); }));
    _listScrollSub = _list->addEventListener(
        Scroller::SCROLL, weakLambda(me, [](PageListScreen& screen, Event& e) { screen.onListScroll(e); }));
    auto onSelected =
        weakLambda(me, [](PageListScreen& screen, const std::shared_ptr<PageThumbnailModel>& entry) {
            screen.onSelected(entry);
        });
    // The tiles of both tiled layouts show the covers.
    const bool ownFolders = _model->isContentRoot;
    // The factory runs later, whenever the list needs a renderer, so it carries copies and not
    // references to locals. A later change of the model's root mark does not reach it.
    auto thumbnails = [onSelected, ownFolders] {
        auto r = std::make_shared<ThumbnailListItemRenderer>();
        r->setUseOwnFolderForContentRoots(ownFolders);
        r->setParentCallback(onSelected);
        return r;
    };

    switch (ListRules::listKind(ListRules::menuType(*_model))) {
        case ListRules::ListKind::Rows:
            makeRowsList(*_list, [onSelected] {
                auto r = std::make_shared<ProgramListItemRenderer>();
                r->setParentCallback(onSelected);
                return r;
            });
            break;
        case ListRules::ListKind::Tiles:
            makeTilesList(*_list, thumbnails);
            break;
        case ListRules::ListKind::PagedTiles:
            // The paged layout names no renderer of its own; its tiles show the covers too.
            makePagedTilesList(*_list, thumbnails);
            break;
        case ListRules::ListKind::KitDefault:
            makeKitDefaultList(*_list);
            break;
    }
    // Comes after the layout and the renderer factory, so the first items are already made with
    // the right ones.
    _list->setDataProvider(_model->getThumbnailCollection());
    _container->addItem(_list);
    addChild(_container);
}

void PageListScreen::setupBackground() {
    const std::string fileName = _model->getPropertyValue("backgroundimage");
    if (fileName.empty()) return;
    // The white skin from setupList stays until this image arrives, and remains for good when the
    // load fails.
    const int build = _build;
    ContentAssetsManager::getInstance().loadTextureFromUserFiles(
        fileName, {}, {},
        weakLambda(self<PageListScreen>(),
                   [build, fileName](PageListScreen& screen, const std::any&) {
                       if (screen._build != build || !screen._container) return;
                       screen._backgroundImage =
                           std::make_shared<Image>(ContentAssetsManager::getInstance().getTexture(
                               FileUtil::getNameFromFileName(fileName)));
                       screen._container->setBackgroundSkin(screen._backgroundImage);
                   }),
        [](const std::any&) { trace("PageListScreen - onLoadBackgroundFailed!"); },
        ContentAssetsManager::PRIORITY_MEDIUM);
}

void PageListScreen::setupSpinner() {
    _spinner = std::make_shared<LoadingSpinner>();
    // Stays hidden until startUpdating shows it; the first load of the list does not use it.
    _spinner->setVisible(false);
    addChild(_spinner);
    _spinner->setX((StageReference::containerWidth() - _spinner->width()) / 2);
    _spinner->setY(SPINNER_Y * StageReference::appScale);
    if (!_list) return;
    // Not set up: the slide's set-up would make the list transparent.
    _listSlide = std::make_unique<RenderSlideEffect>(_list);
    _listSlide->setUseFading(false);
    _listSlide->setDelay(0);
    _listSlide->setTime(REFRESH_SLIDE_SECONDS);
    // The target is taken from where the list rests now: at y 0 and scale 0.5 it slides to 75.
    // Creating the slide while the list is displaced would shift that target too.
    _listSlide->setToPosX(_list->x());
    _listSlide->setToPosY(_list->y() + SPINNER_Y * StageReference::appScale);
}

void PageListScreen::setupBanner() {
    static constexpr const char* FILE_NAME = "Tablet-Banner-50.jpg";
    const int32_t cw = StageReference::containerWidth();
    const int32_t height = whole(BANNER_HEIGHT * StageReference::appScale);
    auto rect = std::make_shared<Rectangle>(Rectangle{0, 0, double(cw), double(height)});
    const int build = _build;
    ContentAssetsManager::getInstance().loadTextureFromURL(
        WebServiceUrlUtil::webServerUrl() + "Files/", FILE_NAME, {}, {},
        weakLambda(self<PageListScreen>(),
                   [build, rect](PageListScreen& screen, const std::any&) {
                       // The second test lets just one banner exist per build, even if the reply
                       // came twice.
                       if (screen._build != build || screen._banner) return;
                       screen._banner =
                           std::make_shared<ClickImage>(ContentAssetsManager::getInstance().getTexture(
                               FileUtil::getNameFromFileName(FILE_NAME)));
                       screen._banner->setWidth(rect->width);
                       screen._banner->setHeight(rect->height);
                       screen._banner->setX(0);
                       // Placed from the bottom edge up: on a stage 1000 high at scale 0.5 the
                       // banner is 132 high with a margin of 50, so y is 818.
                       screen._banner->setY(StageReference::containerHeight() - rect->height -
                                            BANNER_BOTTOM_MARGIN * StageReference::appScale);
                       screen._bannerSub = screen._banner->addEventListener(Event::TRIGGERED, [](Event&) {
                           CommandManager::getInstance().executeCommand(CommandArgs(
                               CommandType::COMMAND_TYPE_OPEN_WEBPAGE, WebServiceUrlUtil::domain()));
                       });
                       screen.addChild(screen._banner);
                   }),
        [](const std::any&) { trace("PageListScreen - onLoadBannerImageFailed!"); },
        ContentAssetsManager::PRIORITY_MEDIUM, rect);
}

void PageListScreen::setupPageIndicatior() {
    if (_pageIndicator) return;
    _pageIndicator = std::make_shared<PageIndicator>();
    auto white = TextureUtil::colorableTexture();
    auto symbol = [white] { return std::make_shared<Image>(white); };
    _pageIndicator->setNormalSymbolFactory(symbol);
    _pageIndicator->setSelectedSymbolFactory(symbol);
    _pageIndicator->setDirection(PageIndicator::Direction::HORIZONTAL);
    _pageIndicator->setPageCount(1);
    _pageIndicator->setGap(PAGE_INDICATOR_GAP);
    _pageIndicator->setPadding(PAGE_INDICATOR_PADDING);
    addChild(_pageIndicator);
    _pageIndicator->setX(_pageIndicator->x() - PAGE_INDICATOR_SHIFT_LEFT);
    _pageIndicatorSub = _pageIndicator->addEventListener(
        Event::CHANGE, weakLambda(self<PageListScreen>(),
                                  [](PageListScreen& screen, Event& e) { screen.onPageIndicatorChange(e); }));
}

void PageListScreen::onPageIndicatorChange(Event&) {
    if (!_list || !_pageIndicator) return;
    _list->scrollToPageIndex(_pageIndicator->selectedIndex(), -1, PAGE_SCROLL_SECONDS);
}

void PageListScreen::setupSubListHeader() {
    // onLoadCompleted comes here after each load of a sub-list, and without this check each pass
    // would push another header function. The buttons outlive a rebuild and are released only in
    // cleanUp.
    if (_backButton) return;
    _backButton = std::make_shared<Button>();
    _backButton->addStyleName(UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK);
    _backButton->onTriggered = [](Button&) { dispatchOnGpuStage(PageEvent::SCREEN_BACK); };
    _logOffButton = std::make_shared<Button>();
    _logOffButton->addStyleName(UISkinConstants::CUSTOM_BUTTON_MAINMENU_LOGOFF);
    _logOffButton->onTriggered = [](Button&) { dispatchOnGpuStage(PageEvent::SCREEN_LOGOUT); };
    // The header function holds its own pointers to the buttons and does not capture the screen,
    // so storing it in the screen makes no circle.
    auto back = _backButton;
    auto logOff = _logOffButton;
    headerProperties.push_back([back, logOff](Header& header) {
        header.setTitle("");
        header.setLeftItems({back});
        header.setRightItems({logOff});
    });
    setCustomHeaderStyleName(UISkinConstants::CUSTOM_HEADER_MAINMENU);
}

// Reached from the renderers' parent callback. A touch that belongs to a scroll would otherwise
// open the entry under the finger.
void PageListScreen::onSelected(const std::shared_ptr<PageThumbnailModel>& entry) {
    if (_list && _list->isScrolling()) return;
    _controller->show(entry);
}

void PageListScreen::onListChange(Event& e) {
    e.stopImmediatePropagation();
    if (!_list) return;
    const auto* item = _list->selectedItem();
    const auto* entry = item ? std::any_cast<std::shared_ptr<PageThumbnailModel>>(item) : nullptr;
    // Covers the cleared selection as well: if resetting the index below raises CHANGE again,
    // there is no selected item and the handler ends here.
    if (!entry || !*entry) return;
    trace("SelectedThumb: " + (*entry)->title);
    // A copy of the shared pointer, because entry points into the list's own data, which opening
    // the item may change. The list itself may also be gone afterwards, hence the second check of
    // _list.
    const auto selected = *entry;
    _controller->show(selected);
    // Cleared, so tapping the same entry again opens it again.
    if (_list) _list->setSelectedIndex(-1);
}

void PageListScreen::onListScroll(Event&) {
    if (!_list) return;
    trace("v:" + numberToString(_list->verticalScrollPosition()) +
          ", idx: " + numberToString(_list->verticalPageIndex()));
}

// Goes beyond teardown by releasing what a rebuild leaves in place, such as the header buttons and
// their header function. Removing the stage listener means that a mark left by reloadWhenShown can
// no longer start a load. The base class comes last, when the screen's own parts are gone.
void PageListScreen::cleanUp() {
    teardown();
    if (_pageIndicator) {
        _pageIndicator->removeEventListener(_pageIndicatorSub);
        _pageIndicator->removeFromParent();
        _pageIndicator->dispose();
        _pageIndicator.reset();
    }
    if (_backButton) _backButton->dispose();
    if (_logOffButton) _logOffButton->dispose();
    _backButton.reset();
    _logOffButton.reset();
    headerProperties.clear();
    removeEventListener(_addedSub);
    ScreenPanelBase::cleanUp();
}

}  // namespace tarsel
