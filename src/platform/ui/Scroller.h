// The scrolling shared by every scrolling control: a view port shown through the scroller's area, moved
// by dragging (with elastic edges), by throws that decelerate, or by code; optionally snapped to pages.
//
// Touches are not swallowed: children under the finger get their touch events as usual, and the
// scroller, hearing them bubble, decides that a touch became a drag once it moved `minimumDragDistance`.
// It then dispatches SCROLL_START, which children that follow a tap use to cancel it.
//
// Scroll bars: without a factory the scroller draws thin plain bars while it scrolls and hides them at
// rest. With `horizontal/verticalScrollBarFactory` it makes a SimpleScrollBar per axis instead, which
// shows while scrolling and fades out over `hideScrollBarAnimationDuration` once the view rests. A bar
// shows only for an axis that can scroll: its policy is not OFF and the content is larger than the view.
// ScrollBarDisplayMode::NONE turns both kinds off.
//
// Events (not bubbling): SCROLL_START when scrolling begins (a drag, a throw or an animated scroll from
// code), SCROLL on every change of a scroll position, SCROLL_COMPLETE when it has come to rest.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ViewPort.h"

namespace tarsel {

class Quad;
class SimpleScrollBar;
class Tween;
class TouchEvent;

// AUTO scrolls when the content is larger than the view; ON always lets the view be dragged (elastic
// when the content fits); OFF never scrolls that way.
enum class ScrollPolicy { AUTO, ON, OFF };
// FLOAT shows thin bars while scrolling; NONE shows none.
enum class ScrollBarDisplayMode { FLOAT, NONE };
enum class ScrollInteractionMode { TOUCH, MOUSE, TOUCH_AND_SCROLL_BARS };

class Scroller : public Control {
  public:
    static constexpr const char* STYLE_KIND = "Scroller";
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    // Throws decelerate by this factor per millisecond and stop below MINIMUM_VELOCITY (px/ms).
    static constexpr double DEFAULT_DECELERATION_RATE = 0.998;
    static constexpr double MINIMUM_VELOCITY = 0.02;
    std::string styleKind() const override { return STYLE_KIND; }

    Scroller();
    ~Scroller() override;

    // ---- View port
    const std::shared_ptr<ViewPort>& viewPort() const { return _viewPort; }
    void setViewPort(std::shared_ptr<ViewPort> viewPort);

    // ---- Policies and look
    ScrollPolicy horizontalScrollPolicy() const { return _hPolicy; }
    void setHorizontalScrollPolicy(ScrollPolicy p) { assign(_hPolicy, p, Invalidation::SCROLL); }
    ScrollPolicy verticalScrollPolicy() const { return _vPolicy; }
    void setVerticalScrollPolicy(ScrollPolicy p) { assign(_vPolicy, p, Invalidation::SCROLL); }
    ScrollInteractionMode interactionMode() const { return _interactionMode; }
    void setInteractionMode(ScrollInteractionMode m) { assign(_interactionMode, m, Invalidation::STATE); }
    ScrollBarDisplayMode scrollBarDisplayMode() const { return _barMode; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode m) { assign(_barMode, m, Invalidation::STYLES); }
    bool hasElasticEdges() const { return _hasElasticEdges; }
    void setHasElasticEdges(bool v) { assign(_hasElasticEdges, v, Invalidation::STATE); }
    // The share of a drag past an edge that moves the content.
    double elasticity() const { return _elasticity; }
    void setElasticity(double v) { assign(_elasticity, v, Invalidation::STATE); }
    bool clipContent() const { return _clipContent; }
    void setClipContent(bool v) { assign(_clipContent, v, Invalidation::STYLES); }
    bool snapScrollPositionsToPixels() const { return _snapToPixels; }
    void setSnapScrollPositionsToPixels(bool v) { assign(_snapToPixels, v, Invalidation::SCROLL); }
    // Stretched over the scroller's area, under the content.
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _backgroundSkin; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    using ScrollBarFactory = std::function<std::shared_ptr<SimpleScrollBar>()>;
    const ScrollBarFactory& horizontalScrollBarFactory() const { return _hBarFactory; }
    void setHorizontalScrollBarFactory(ScrollBarFactory factory);
    const ScrollBarFactory& verticalScrollBarFactory() const { return _vBarFactory; }
    void setVerticalScrollBarFactory(ScrollBarFactory factory);
    // The bars the factories made; nullptr until a bar was first needed.
    const std::shared_ptr<SimpleScrollBar>& horizontalScrollBar() const { return _hScrollBar; }
    const std::shared_ptr<SimpleScrollBar>& verticalScrollBar() const { return _vScrollBar; }
    // Seconds the factory-made bars take to fade out at rest; 0 hides them at once.
    double hideScrollBarAnimationDuration() const { return _hideBarDuration; }
    void setHideScrollBarAnimationDuration(double v) { assign(_hideBarDuration, v, Invalidation::STATE); }
    double minimumDragDistance() const { return _minimumDragDistance; }
    void setMinimumDragDistance(double v) { assign(_minimumDragDistance, v, Invalidation::STATE); }
    double decelerationRate() const { return _decelerationRate; }
    void setDecelerationRate(double v) { assign(_decelerationRate, v, Invalidation::STATE); }
    // Seconds, for scrolls to a page and snaps after a slow release.
    double pageThrowDuration() const { return _pageThrowDuration; }
    void setPageThrowDuration(double v) { assign(_pageThrowDuration, v, Invalidation::STATE); }
    // Seconds, for the return from past an edge.
    double elasticSnapDuration() const { return _elasticSnapDuration; }
    void setElasticSnapDuration(double v) { assign(_elasticSnapDuration, v, Invalidation::STATE); }

    // ---- Pages
    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool v) { assign(_snapToPages, v, Invalidation::SCROLL); }
    // With snapping: how many pages a released drag may move the view from the page it started on; 0
    // (the default) lets a fast throw travel as far as it carries.
    int maxPagesPerThrow() const { return _maxPagesPerThrow; }
    void setMaxPagesPerThrow(int v) { assign(_maxPagesPerThrow, std::max(0, v), Invalidation::STATE); }
    // NaN (the default): the visible width / height of the view port.
    double pageWidth() const;
    void setPageWidth(double v) { assign(_pageWidth, v, Invalidation::SCROLL); }
    double pageHeight() const;
    void setPageHeight(double v) { assign(_pageHeight, v, Invalidation::SCROLL); }
    // The page nearest the view port's start; the last page once the end is reached.
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    int horizontalPageCount() const;
    int verticalPageCount() const;
    // Scrolls to the pages (a negative index keeps that axis) over `duration` seconds; 0 jumps.
    void scrollToPageIndex(int horizontalIndex, int verticalIndex, double duration);
    void scrollToPageIndex(int horizontalIndex, int verticalIndex) {
        scrollToPageIndex(horizontalIndex, verticalIndex, _pageThrowDuration);
    }

    // ---- Positions
    double horizontalScrollPosition() const { return _hsp; }
    void setHorizontalScrollPosition(double v);
    double verticalScrollPosition() const { return _vsp; }
    void setVerticalScrollPosition(double v);
    double minHorizontalScrollPosition() const { return 0; }
    double maxHorizontalScrollPosition() const { return _maxH; }
    double minVerticalScrollPosition() const { return 0; }
    double maxVerticalScrollPosition() const { return _maxV; }
    // Animated over `duration` seconds (0 jumps); NaN keeps that axis. Clamped to the range.
    void scrollToPosition(double horizontal, double vertical, double duration = 0);
    // Stops a drag, throw or animated scroll where it is; the finger's drag is dropped until it lifts, and
    // the scroller is no longer scrolling. No SCROLL_COMPLETE follows: the caller decided. Called from a
    // SCROLL listener that at once sends the view elsewhere (an animated scroll away from a page that must
    // not be rested on), the new scroll continues the stopped one: no second SCROLL_START, and its end
    // dispatches SCROLL_COMPLETE.
    void stopScrolling();
    // Dragged, thrown, snapping or animated.
    bool isScrolling() const { return _isScrolling; }
    bool isDragging() const { return _dragging; }
    // The area the view port is seen through (the size within the insets).
    double visibleWidth() const { return _visibleWidth; }
    double visibleHeight() const { return _visibleHeight; }

    DisplayObject* hitTest(const Point& local) override;
    void dispose() override;

  protected:
    void initialize() override;
    void draw() override;
    // Space around the view port; the paddings by default.
    virtual double insetTop() const { return paddingTop(); }
    virtual double insetRight() const { return paddingRight(); }
    virtual double insetBottom() const { return paddingBottom(); }
    virtual double insetLeft() const { return paddingLeft(); }
    // The band at the top of the view port that lies under the top inset (a panel's header): the view
    // port's own space starts above the visible area by this much, so its children keep the scroller's
    // coordinates while scrolling begins below the band. 0: the view port starts at the inset.
    virtual double viewPortCoveredTop() const { return 0; }
    // Hooks for subclasses: before the view port is measured, after it was placed.
    virtual void beforeViewPortValidation() {}
    // Recomputes the scroll range from the view port's size.
    void refreshScrollRange();

  private:
    struct Sample {
        double time, h, v;
    };
    void onTouch(TouchEvent& e);
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    // Sets both positions (dispatching SCROLL when either changed) and moves the view port.
    void applyScrollPosition(double h, double v);
    void placeViewPort();
    void startScroll();
    // Takes up a scroll stopped within the current SCROLL dispatch; true when there was one.
    bool resumeStoppedScroll();
    void completeScroll();
    void finishDrag(double now);
    void animateTo(double h, double v, double durationSeconds);
    void stopAnimation();
    // Where a throw of `velocity` (px/ms) from `position` comes to rest, and after how many ms.
    void throwTarget(double position, double velocity, double& target, double& durationMs) const;
    double snapPosition(double position, double page, double max) const;
    int pageIndex(double position, double page, double max) const;
    void refreshScrollBars();
    void refreshPlainBar(std::shared_ptr<Quad>& bar, bool horizontal, bool wanted);
    void refreshFactoryBar(std::shared_ptr<SimpleScrollBar>& bar, std::shared_ptr<Tween>& fade,
                           const ScrollBarFactory& factory, bool horizontal, bool wanted);
    void dropFactoryBar(std::shared_ptr<SimpleScrollBar>& bar, std::shared_ptr<Tween>& fade);

    std::shared_ptr<ViewPort> _viewPort;
    Subscription _viewPortSub;
    std::shared_ptr<DisplayObject> _backgroundSkin;
    std::shared_ptr<Quad> _hBar, _vBar;
    ScrollBarFactory _hBarFactory, _vBarFactory;
    std::shared_ptr<SimpleScrollBar> _hScrollBar, _vScrollBar;
    std::shared_ptr<Tween> _hBarFade, _vBarFade;
    double _hideBarDuration = 0.2;
    ScrollPolicy _hPolicy = ScrollPolicy::AUTO, _vPolicy = ScrollPolicy::AUTO;
    ScrollInteractionMode _interactionMode = ScrollInteractionMode::TOUCH;
    ScrollBarDisplayMode _barMode = ScrollBarDisplayMode::FLOAT;
    bool _hasElasticEdges = true;
    double _elasticity = 0.33;
    bool _clipContent = true;
    bool _snapToPixels = false;
    bool _snapToPages = false;
    int _maxPagesPerThrow = 0;
    double _pageWidth = UNSET, _pageHeight = UNSET;
    double _minimumDragDistance = 6;
    double _decelerationRate = DEFAULT_DECELERATION_RATE;
    double _pageThrowDuration = 0.5;
    double _elasticSnapDuration = 0.5;

    double _hsp = 0, _vsp = 0;
    double _maxH = 0, _maxV = 0;
    double _visibleWidth = 0, _visibleHeight = 0;
    bool _isScrolling = false;
    // Depth of SCROLL dispatches, and whether a scroll stopped within them may be continued.
    int _scrollDispatchDepth = 0;
    bool _stoppedInScroll = false;

    int _touchId = -1;
    bool _dragging = false;
    bool _dragH = false, _dragV = false;
    Point _touchStart;
    double _startH = 0, _startV = 0;
    std::vector<Sample> _samples;
    std::shared_ptr<Tween> _tween;
};

}  // namespace tarsel
