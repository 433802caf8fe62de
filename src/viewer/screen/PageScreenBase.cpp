/*
 * Builds an article's pages step by step and then reports scrolling, swipes and taps to the
 * controller. The finished slide-in starts a timer, and its ticks either take templates from the
 * model's list or request them one at a time, until the model has nothing left. A last tick then
 * measures the pages, appends a transparent trailing page and announces the result. That trailing
 * page also serves as the mark that the build is done, and the scroll handler turns back whenever
 * it is reached.
 */
#include "viewer/screen/PageScreenBase.h"

#include <algorithm>

#include "assets/screens/ScreenPopUpManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "layout/model/LayoutConstants.h"
#include "layout/service/LayoutManager.h"
#include "layout/view/LayoutComponentImage.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Header.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/VerticalLayout.h"
#include "viewer/model/PageConstants.h"
#include "viewer/screen/LayoutComponentFactory.h"

namespace tarsel {

namespace {

// A fully transparent image of the container's size: it gives a page its extent.
std::shared_ptr<Image> pageImage() {
    auto img = std::make_shared<Image>(TextureUtil::transparentTexture());
    img->setWidth(StageReference::containerWidth());
    img->setHeight(StageReference::containerHeight());
    return img;
}

void logLine(const std::string& text) {
    DebugInfoManager::getInstance().addText(text);
}

}  // namespace

PageScreenBase::PageScreenBase(const std::shared_ptr<IPageScreenController>& controller,
                               std::shared_ptr<PageModel> model)
    : _controller(controller), _model(std::move(model)) {}

PageScreenBase::~PageScreenBase() {
    removeListeners();
}

// ---- Set-up

void PageScreenBase::initialize() {
    PanelScreen::initialize();
    trace("PageScreenBase - initialize");

    // Pages fill the screen: the panel's header takes no room.
    headerProperties.push_back([](Header& h) {
        h.setVisible(false);
        h.setMinHeight(0);
        h.setHeight(0);
    });

    // A snap page has the container's size, the same as the image from pageImage, so one page is
    // one resting position.
    setPageWidth(StageReference::containerWidth());
    setPageHeight(StageReference::containerHeight());
    auto layout = std::make_shared<VerticalLayout>();
    // Gap and top padding must stay 0, or pages drift off the snap positions: with a height of
    // 1000 and a gap of 10, the third page would start at 2020 instead of 2000.
    layout->setGap(0);
    layout->setPaddingTop(0);
    // The layout places every page at its left padding: that is where a page's margin is kept.
    layout->setPaddingLeft(groupMarginX());
    layout->setVerticalAlign(VerticalAlign::TOP);
    setLayout(layout);

    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setVerticalScrollPolicy(ScrollPolicy::ON);
    setSnapToPages(true);
    // One screen per drag, however fast the finger.
    setMaxPagesPerThrow(1);
    setSnapScrollPositionsToPixels(true);
    setInteractionMode(ScrollInteractionMode::TOUCH);

    setBackgroundSkin(std::make_shared<Image>(TextureUtil::colorableTexture()));

    // Listeners on the screen itself live and die with it, so they may hold `this`.
    _transitionSub = addEventListener(ScreenNavigator::TRANSITION_IN_COMPLETE,
                                      [this](Event&) { onTransitionInComplete(); });
    _scrollStartSub = addEventListener(Scroller::SCROLL_START, [this](Event&) { onScrollStartEvent(); });
    _scrollSub = addEventListener(Scroller::SCROLL, [this](Event&) { onScrollEvent(); });
    _scrollCompleteSub =
        addEventListener(Scroller::SCROLL_COMPLETE, [this](Event&) { onScrollCompleteEvent(); });

    // The timer is only created here; onTransitionInComplete starts it, so no layout work is done
    // while the screen slides in. The tick holds the screen weakly, so the timer does not keep it
    // alive.
    _buildTimer = std::make_unique<Timer>(0, 0);
    _buildTimer->onTick = weakLambda(
        weak_from_this(), [](DisplayObject& self) { static_cast<PageScreenBase&>(self).onBuildTick(); });

    // An article swallows the device back key.
    backButtonHandler = [] { trace("the back button has been pressed."); };
}

// ---- Build

void PageScreenBase::onTransitionInComplete() {
    // Without a trailing page the build is still to be done or under way, and a running timer is
    // not started twice. Once it exists, a return to the screen builds nothing and just reports
    // the current position again.
    if (!_trailingPage) {
        if (_buildTimer && !_buildTimer->running()) _buildTimer->start();
    } else if (auto c = controller()) {
        c->onScroll(pageIdx(), _lastPageIdx);
        c->onScrollCompleted(pageIdx(), _lastPageIdx);
    }
    if (auto c = controller()) c->onTransitionCompleted();
}

// Does one step of the build per tick. While the screen is off the stage a tick does nothing, so
// the build pauses and goes on later. The completed mark is tested first, so finishing falls on a
// later tick than the step that ran out of content.
void PageScreenBase::onBuildTick() {
    trace("PageScreenBase - onUpdateStatusHandler");
    if (!stage()) return;
    if (_isSetupCompleted) {
        finishBuild();
        return;
    }
    if (!_model) return;
    if (_model->useTemplates)
        updateLayout();
    else
        requestLayout();
}

void PageScreenBase::finishBuild() {
    // Stopping the timer first keeps a further tick from adding a second trailing page.
    dropBuildTimer();
    // The page count over the built content, before the trailing page counts.
    validate();
    // With five built screens this gives 4. The trailing page added next has index 5, which is why
    // the last index has to be taken before it.
    _lastPageIdx = verticalPageCount() - 1;

    _trailingPage = pageImage();
    addChild(_trailingPage);
    // Touches are listened to from here on, so swipes and taps during the build are not reported.
    _touchSub =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    // Lays out again so that page counts read by the controller's handlers below include the
    // trailing page.
    validate();

    auto me = self<PageScreenBase>();
    if (auto c = controller()) {
        c->changeNumPages(_numPagingPages);
        c->onSetupCompleted(me);
        c->onScrollCompleted(pageIdx(), _lastPageIdx);
    }
    ScreenPopUpManager::getInstance().closeLoadingProgressBar();
}

// ---- Flowing build

bool PageScreenBase::advanceRegionIfUsedUp(const char* door) {
    // Moves on by one region at most and does not check that the new one has content. True
    // therefore means that the build may go on; false means that content and regions are both used
    // up.
    if (_model->hasContentLeft()) return true;
    if (!_model->hasMoreRegions()) return false;
    const std::string before = _model->getRegionItemId();
    _model->nextRegion();
    trace(std::string(door) + " hasContentLeft = false, curRegId: " + before +
          ", newRegId: " + _model->getRegionItemId());
    return true;
}

// The template is recorded in the model even when it has no groups, but addPagingPage is called
// just for one with groups, and once however many it has.
void PageScreenBase::buildTemplate(const PageTemplate& pt) {
    _model->addPageTemplate(pt.itemId);
    if (pt.numGroups() > 0) addPagingPage();
    for (int32_t g = 0; g < pt.numGroups(); ++g) {
        if (auto group = pt.getGroup(g))
            createLayoutGroupRecursive(*this, group->width, group->percentWidth(), *group);
    }
}

void PageScreenBase::updateLayout() {
    if (!_model) return;
    if (!advanceRegionIfUsedUp("updateLayout")) {
        setSetupCompleted();
        return;
    }
    auto& templates = LayoutManager::getInstance();
    // The first step handles up to two templates. The first falls back to a front cover template
    // when its id finds nothing; the second has no fallback and is skipped. The state changes
    // before either is built, so this branch runs once.
    if (_buildState == 0) {
        _buildState = 1;
        auto first = templates.getPageTemplate(_model->getNextPageTemplateItemId());
        if (!first) first = templates.getFrontCoverPageTemplateRoundRobin();
        // Without any template to show, the tick adds no page; the template list still runs out.
        if (first) buildTemplate(*first);
        if (auto second = templates.getPageTemplate(_model->getNextPageTemplateItemId()))
            buildTemplate(*second);
        return;
    }
    // From the second step on, an empty id marks the end of the template list and completes the
    // build even if content is left. An id that finds no template takes the next one in turn
    // instead.
    const std::string id = _model->getNextPageTemplateItemId();
    if (id.empty()) {
        setSetupCompleted();
        return;
    }
    auto pt = templates.getPageTemplate(id);
    if (!pt) pt = templates.getPageTemplateRoundRobin();
    if (pt) buildTemplate(*pt);
}

// Keeps one request under way at a time: ticks that come while an answer is awaited return at
// once.
void PageScreenBase::requestLayout() {
    if (!_model || _requestOutstanding) return;
    trace("requestLayout: " + intToString(_requestCounter));
    ++_requestCounter;
    // nextRegion always moves on while regions remain, so this ends.
    while (!_model->hasContentLeft() && _model->hasMoreRegions())
        advanceRegionIfUsedUp("requestLayout");
    if (!_model->hasContentLeft()) {
        setSetupCompleted();
        return;
    }
    // Set before the call, so that an answer delivered during the call still finds the mark and
    // clears it.
    _requestOutstanding = true;
    _model->setProcessingPageIdx(_requestCounter);
    auto me = self<PageScreenBase>();
    LayoutManager::getInstance().loadPageTemplate(
        _model.get(),
        weakLambda(
            me, [](PageScreenBase& screen, std::shared_ptr<PageTemplate> pt) { screen.onLayoutLoaded(pt); }),
        // The build is left unfinished: the outstanding mark stays, so no request follows.
        weakLambda(me, [](PageScreenBase&) { trace("onLoadFailed"); }));
}

void PageScreenBase::onLayoutLoaded(const std::shared_ptr<PageTemplate>& pt) {
    if (!_model) return;
    if (pt) {
        // Stored before the template is built, because postImageFacts copies it into the facts of
        // the images created below.
        _styleId = pt->styleId();
        if (pt->numGroups() > 0) {
            buildTemplate(*pt);
        } else if (!_model->hasContentLeft()) {
            // A template without groups places nothing. If content is left, the next tick simply
            // asks again; if not, the build moves to the next region or completes.
            if (_model->hasMoreRegions())
                _model->nextRegion();
            else
                setSetupCompleted();
        }
    }
    // Cleared last, also after an empty answer, so the next tick can send a new request or finish
    // the build.
    _requestOutstanding = false;
}

// Just the tablet margin outside Android grows with the scale: at a scale of 2 it is 20, while an
// Android tablet keeps 10. An Android phone gets 7 at a scale of 0.7 and 6 at 0.5.
double PageScreenBase::groupMarginX() {
    double s = StageReference::appScale;
    if (Platform::isTablet()) return Platform::isAndroid() ? 10 : 10 * s;
    if (Platform::isAndroid()) return s >= 0.675 ? 7 : 6;
    return 8;
}

std::shared_ptr<Sprite> PageScreenBase::createLayoutGroupRecursive(DisplayObjectContainer& parent,
                                                                   double groupWidth, double percentWidth,
                                                                   const LayoutGroupModel& group) {
    const double s = StageReference::appScale;
    auto container = std::make_shared<Sprite>();
    // Only a group placed directly on the screen gets the full-size image; a nested group shares
    // the page of its parent.
    if (&parent == this) container->addChild(pageImage());
    parent.addChild(container);

    for (int32_t i = 0; i < group.numLayoutSubsets(); ++i) {
        auto subset = group.getLayoutSubset(i);
        if (!subset) continue;
        auto lsSpr = std::make_shared<Sprite>();
        // Template positions are shifted by 10 before scaling: a posX of 110 at a scale of 2 gives
        // (110 - 10) * 2 = 200.
        lsSpr->setX((subset->posX - 10) * s);
        lsSpr->setY(subset->posY * s);
        for (int32_t j = 0; j < subset->numLayouts(); ++j) {
            auto ph = subset->getLayout(j);
            // A missing layout ends its subset, whereas a missing subset above is just skipped.
            if (!ph) break;
            createLayoutComponent(ph, *lsSpr);
        }
        container->addChild(lsSpr);
    }
    // For a group directly on the screen the vertical layout's left padding sets this position. A
    // nested group sits in a plain sprite, so here the margin adds to that of its parent.
    container->setX(groupMarginX());

    for (int32_t i = 0; i < group.numGroups(); ++i) {
        if (auto nested = group.getGroup(i))
            createLayoutGroupRecursive(*container, groupWidth, percentWidth, *nested);
    }
    return container;
}

std::shared_ptr<ILayoutComponent> PageScreenBase::createLayoutComponent(
    const std::shared_ptr<LayoutPlaceholder>& ph, Sprite& lsSpr) {
    using LC = LayoutConstants;
    if (!ph) return nullptr;
    if (LC::isImageType(ph->type)) {
        // The size is written into the placeholder itself, before the view is made, so the view
        // and postImageFacts both get the filled-in values.
        if (ph->width == 0) ph->width = StageReference::containerWidth();
        if (ph->height == 0) ph->height = StageReference::containerHeight();
    } else if (ph->type == LC::LAYOUT_PLACEHOLDER_TYPE_TEXT) {
        // Once the words have run out, the remaining text placeholders get no view, so no empty
        // text boxes appear.
        if (!_model || !_model->hasMoreWords()) return nullptr;
    }
    auto view = LayoutComponentFactory::createComponent(controller(), ph, _model);
    auto display = std::dynamic_pointer_cast<DisplayObject>(view);
    // A view must also be a display object to be placed. Both are checked before init, so a
    // rejected view is never started.
    if (!view || !display) return nullptr;
    view->init();
    if (ph->type == LC::LAYOUT_PLACEHOLDER_TYPE_TEXT) ++_textBoxCounter;
    if (auto imageView = std::dynamic_pointer_cast<LayoutComponentImage>(view))
        postImageFacts(*imageView, *ph);
    lsSpr.addChild(display);
    // Offsets are read after init, so a change made there counts. A posX of 100 with an offset of
    // 20 at a scale of 0.5 gives 60.
    const double s = StageReference::appScale;
    display->setX((ph->posX + ph->offsetX) * s);
    display->setY((ph->posY + ph->offsetY) * s);
    return view;
}

// Needs a view whose init has run. The placeholder size is passed on in template units, without
// the app scale.
void PageScreenBase::postImageFacts(const LayoutComponentImage& view, const LayoutPlaceholder& ph) {
    const auto& image = view.imageModel();
    if (!image) {
        trace("Warning: No image model...");
        return;
    }
    const auto& user = UserRightsManager::getInstance().userProperties();
    ImageFacts facts;
    facts.width = image->width();
    facts.height = image->height();
    facts.orientation = image->orientation();
    if (auto file = image->fileItem()) facts.fileName = file->fileName;
    facts.companyGuid = user.companyGuid;
    facts.contentGuid = user.contentGuid;
    facts.styleId = _styleId;
    facts.placeHolderWidth = ph.width;
    facts.placeHolderHeight = ph.height;
    LayoutManager::getInstance().saveImageFacts(facts);
}

// ---- Scrolling

void PageScreenBase::pageDown() {
    // The count includes the trailing page, so a step down from the last real page is allowed;
    // onScrollEvent then turns the panel back.
    int next = pageIdx() + 1;
    if (next < verticalPageCount()) scrollToPageIndex(-1, next);
}

void PageScreenBase::pageUp() {
    int previous = pageIdx() - 1;
    if (previous >= 0) scrollToPageIndex(-1, previous);
}

void PageScreenBase::onScrollStartEvent() {
    if (auto c = controller()) c->onScrollStart(pageIdx(), _lastPageIdx);
}

void PageScreenBase::onScrollEvent() {
    auto c = controller();
    int count = verticalPageCount();
    if (_trailingPage && pageIdx() + 1 == count) {
        // The trailing page is never rested on. While the panel is already on its way back, the steps
        // through the trailing page are not reported again.
        if (_returning) return;
        // Set before the two calls below, so scroll events they raise on the trailing page are
        // ignored. With a count of 6 the panel returns to index 4, the last real page; the lower
        // bound of 0 covers a count of 1.
        _returning = true;
        stopScrolling();
        scrollToPageIndex(-1, std::max(0, count - 2));
        if (c) c->onStopScrolling();
        return;
    }
    if (c) c->onScroll(pageIdx(), _lastPageIdx);
}

void PageScreenBase::onScrollCompleteEvent() {
    // Cleared before the report, so the next visit to the trailing page is turned back again.
    _returning = false;
    if (auto c = controller()) c->onScrollCompleted(pageIdx(), _lastPageIdx);
}

// ---- Touch

void PageScreenBase::onTouch(TouchEvent& e) {
    auto moved = e.getTouches(this, TouchPhase::MOVED);
    logLine("Touchs Length: " + intToString(int64_t(moved.size())));
    auto c = controller();
    if (moved.size() == 1) {
        // A single-finger move of whatever length rules out a tap.
        _tapFlag = false;
        const Touch& t = *moved.front();
        Point now = t.getLocation(this), before = t.getPreviousLocation(this);
        const double s = StageReference::appScale;
        // The threshold grows on large scales but never shrinks: a scale of 2 doubles it, a scale
        // of 0.5 leaves it unchanged. It is compared with the step since the previous touch
        // position, not with the whole drag, so a slow drag is no swipe however far it goes.
        const double factor = s > 1 ? s : 1;
        const double thresholdX = SWIPE_THRESHOLD_X * factor;
        if (now.x < before.x) {
            double lenX = before.x - now.x;
            logLine("Touch Left lenX: " + numberToString(lenX));
            if (lenX > thresholdX) {
                if (c) c->swipe(PageConstants::SWIPE_LEFT);
                return;
            }
        } else {
            double lenX = now.x - before.x;
            logLine("Touch Right lenX: " + numberToString(lenX));
            if (lenX > thresholdX) {
                if (c) c->swipe(PageConstants::SWIPE_RIGHT);
                return;
            }
        }
        // Vertical movement is the panel's own scrolling; it is only logged.
        if (now.y < before.y)
            logLine("Touch Up lenY: " + numberToString(before.y - now.y));
        else
            logLine("Touch Down lenY: " + numberToString(now.y - before.y));
        return;
    }
    // Moves with several fingers are ignored and leave the tap mark as it was.
    if (!moved.empty()) return;
    if (e.getTouch(this, TouchPhase::BEGAN)) {
        _tapFlag = true;
        // A new touch may interrupt the way back, so the trailing page has to be checked afresh.
        _returning = false;
    }
    if (e.getTouch(this, TouchPhase::ENDED)) {
        // The tap is reported on release, provided that no single-finger move came in between.
        if (_tapFlag && c) c->onClicked();
        _tapFlag = false;
    }
}

// ---- Observer and lifecycle

void PageScreenBase::update(IItemObservable&) {
    trace("PageScreenBase Update observer");
}

void PageScreenBase::updateWithType(IItemObservable&, int32_t) {
    trace("PageScreenBase UpdateWithType observer");
}

// Runs from dispose and again from the destructor, so it has to bear repeated calls. The touch
// subscription is still unset if the build never finished.
void PageScreenBase::removeListeners() {
    removeEventListener(_transitionSub);
    removeEventListener(_scrollStartSub);
    removeEventListener(_scrollSub);
    removeEventListener(_scrollCompleteSub);
    removeEventListener(_touchSub);
}

void PageScreenBase::dropBuildTimer() {
    // A screen disposed of before initialize has no timer yet.
    if (!_buildTimer) return;
    _buildTimer->stop();
    _buildTimer->onTick = nullptr;
}

void PageScreenBase::dispose() {
    // Listeners and timer go before the base class is disposed of, so neither can call into a
    // half-dismantled screen.
    removeListeners();
    dropBuildTimer();
    PanelScreen::dispose();
}

}  // namespace tarsel
