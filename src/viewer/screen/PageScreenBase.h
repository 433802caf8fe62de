// The screen of one article: a vertical scroll panel whose content is a stack of full-screen pages that
// snap one screen at a time, closed by a blank page that is never rested on. The pages are built once,
// on the first showing, by a 0 ms repeating build timer: one tick builds every page, the next one
// finishes (trailing page, touch handling, page count and first page state). Scrolls, taps and fast
// horizontal flicks go to the article controller.
//
// Each top-level group of a page template becomes one page: a cw x ch transparent image that gives the
// page its size, the group's subset containers, then its nested groups. Containers are placed, never
// scaled. Subclasses choose the views (createLayoutComponent) and the build (updateLayout); this base
// class holds the flowing build, which lays pages out from templates chosen while the article is shown.
#pragma once

#include <cstdint>
#include <memory>

#include "base/item/IItemObserver.h"
#include "layout/model/LayoutGroupModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/model/PageTemplate.h"
#include "layout/page/ILayoutComponent.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "platform/ui/PanelScreen.h"
#include "viewer/model/PageModel.h"
#include "viewer/screen/IPageScreenController.h"

namespace tarsel {

class LayoutComponentImage;
class TouchEvent;

class PageScreenBase : public PanelScreen, public IItemObserver {
  public:
    // Pixels of one move event's horizontal step that make a flick, multiplied by s when s is above 1.
    static constexpr double SWIPE_THRESHOLD_X = 20;

    // Nothing is built until the kit initialises the screen on its first addition to the stage.
    PageScreenBase(const std::shared_ptr<IPageScreenController>& controller,
                   std::shared_ptr<PageModel> model);
    ~PageScreenBase() override;

    const std::shared_ptr<PageModel>& model() const { return _model; }
    int32_t lastPageIdx() const { return _lastPageIdx; }
    void setLastPageIdx(int32_t value) { _lastPageIdx = value; }
    bool isSetupCompleted() const { return _isSetupCompleted; }
    int32_t numPagingPages() const { return _numPagingPages; }
    // Null until the build has finished.
    const std::shared_ptr<DisplayObject>& trailingPage() const { return _trailingPage; }
    bool isBuildTimerRunning() const { return _buildTimer && _buildTimer->running(); }

    // Scrolls (animated) to the next / previous page when there is one.
    void pageDown();
    void pageUp();

    // Nothing registers the screen as an observer; the notifications only leave a trace.
    void update(IItemObservable& observable) override;
    void updateWithType(IItemObservable& observable, int32_t type) override;

    void dispose() override;

  protected:
    void initialize() override;

    // Builds the pages. The base is the flowing build's template door: one template per tick (two on the
    // first) from the article's template list, until the list or the article's content runs out.
    virtual void updateLayout();
    // The flowing build's request door, taken while the model does not use templates: one layout of the
    // article asked of the layout service at a time.
    void requestLayout();
    // Makes, starts and places the view of `ph` in the subset container `lsSpr`; none for a type without a
    // view. The base places the flowing set.
    virtual std::shared_ptr<ILayoutComponent> createLayoutComponent(
        const std::shared_ptr<LayoutPlaceholder>& ph, Sprite& lsSpr);
    // Builds one group's container in `parent` (a page when `parent` is this screen) and returns it.
    // `groupWidth` and `percentWidth` are handed down the recursion and size nothing.
    std::shared_ptr<Sprite> createLayoutGroupRecursive(DisplayObjectContainer& parent, double groupWidth,
                                                       double percentWidth, const LayoutGroupModel& group);

    std::shared_ptr<IPageScreenController> controller() const { return _controller.lock(); }
    void setSetupCompleted() { _isSetupCompleted = true; }
    void addPagingPage() { ++_numPagingPages; }

    // The x of every group container within its parent, by the kind of device.
    static double groupMarginX();

    // ---- Flowing build state (set by its doors)
    int32_t _styleId = 0;
    int32_t _buildState = 0;
    bool _requestOutstanding = false;
    int32_t _requestCounter = 0;
    int32_t _textBoxCounter = 0;

  private:
    // Moves past a used-up region, with the door's trace; false when the last region is used up.
    bool advanceRegionIfUsedUp(const char* door);
    // Records the template in the article and makes a page of each of its groups.
    void buildTemplate(const PageTemplate& pt);
    void onLayoutLoaded(const std::shared_ptr<PageTemplate>& pt);
    void postImageFacts(const LayoutComponentImage& view, const LayoutPlaceholder& ph);
    void onBuildTick();
    void finishBuild();
    void onTransitionInComplete();
    void onScrollStartEvent();
    void onScrollEvent();
    void onScrollCompleteEvent();
    void onTouch(TouchEvent& e);
    int32_t pageIdx() const { return verticalPageIndex(); }
    void removeListeners();
    void dropBuildTimer();

    std::weak_ptr<IPageScreenController> _controller;
    std::shared_ptr<PageModel> _model;
    std::unique_ptr<Timer> _buildTimer;
    bool _isSetupCompleted = false;
    int32_t _numPagingPages = 0;
    int32_t _lastPageIdx = -1;
    bool _tapFlag = false;
    // Set while the panel is sent back from the trailing page, until that scroll ends or a finger lands.
    bool _returning = false;
    std::shared_ptr<DisplayObject> _trailingPage;
    Subscription _transitionSub, _scrollStartSub, _scrollSub, _scrollCompleteSub, _touchSub;
};

}  // namespace tarsel
