// The page indicator at the left edge of the viewer: a column of marks, one per built section of the
// article on screen, the mark of the page on screen selected. It fades in when scrolling starts and out
// after it ends; an article with more pages than marks leaves the marks as they are past the last one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/render/SpriteBase.h"
#include "base/render/effect/RenderFadeEffect.h"
#include "viewer/navigation/PageNavigationPoint.h"

namespace tarsel {

class PageNavigationIndicator : public SpriteBase {
  public:
    static constexpr double MARK_STEP = 20;

    PageNavigationIndicator();
    ~PageNavigationIndicator() override;

    // Fades in over 1 s from the alpha it stands at.
    void fadeFromStartToEnd(std::function<void()> onCompleted = {});
    // Full opacity at once, then fades out over 2.25 s.
    void fadeFromEndToStart(std::function<void()> onCompleted = {});

    // Replaces the marks by `count` new ones, int(20 x appScale) apart downwards; the first is selected.
    void setNumPages(int32_t count);
    int32_t numPages() const { return int32_t(_marks.size()); }
    // Selects the mark of that page; a page without a mark changes nothing.
    void changePage(int32_t pageIdx);

    // Disposes the effect, then the base disposal.
    void dispose() override;

    int32_t selectedIndex() const { return _selectedIndex; }
    const std::vector<std::shared_ptr<PageNavigationPoint>>& marks() const { return _marks; }
    const std::shared_ptr<RenderFadeEffect>& effect() const { return _effect; }

  protected:
    void onSetup() override;
    void onSetupPost() override;

  private:
    void setFade(double delay, double time);

    std::vector<std::shared_ptr<PageNavigationPoint>> _marks;
    int32_t _selectedIndex = 0;
    std::shared_ptr<PageNavigationPoint> _currentMark;
    std::shared_ptr<PageNavigationPoint> _previousMark;
    std::shared_ptr<RenderFadeEffect> _effect;
};

}  // namespace tarsel
