/*
 * Keeps a column of page marks with one of them selected, and fades the whole column through a
 * single effect. setNumPages builds the marks and has to run before changePage can select one;
 * until then changePage returns early. The two fade calls share the effect, so each writes its own
 * delay and time just before it starts a run.
 */
#include "viewer/navigation/PageNavigationIndicator.h"

#include <cmath>

#include "base/utils/platform/StageReference.h"

namespace tarsel {

PageNavigationIndicator::PageNavigationIndicator() {
    // Only a picture: the strip at the left edge takes the touches there.
    setTouchable(false);
}

PageNavigationIndicator::~PageNavigationIndicator() {
    if (_effect) _effect->dispose();
}

void PageNavigationIndicator::onSetup() {
    // The effect needs shared_from_this(), which works only once a shared_ptr owns the indicator,
    // so it cannot be made in the constructor.
    _effect = std::make_shared<RenderFadeEffect>(shared_from_this());
    setFade(1, 3);
    _effect->onSetup();
}

void PageNavigationIndicator::onSetupPost() {
    // Fades in by itself once, still without marks.
    if (_effect) _effect->onSetupPost();
}

void PageNavigationIndicator::setFade(double delay, double time) {
    _effect->setDelay(delay);
    _effect->setTime(time);
}

void PageNavigationIndicator::fadeFromStartToEnd(std::function<void()> onCompleted) {
    if (!_effect) return;
    setFade(0, 1);
    _effect->start(std::move(onCompleted));
}

void PageNavigationIndicator::fadeFromEndToStart(std::function<void()> onCompleted) {
    if (!_effect) return;
    setFade(0, 2.25);
    _effect->reverse(std::move(onCompleted));
}

void PageNavigationIndicator::setNumPages(int32_t count) {
    removeChildren();
    _marks.clear();
    _currentMark.reset();
    _previousMark.reset();
    // Cut to whole units so the marks stay evenly spaced: at a scale of 1.33, 26.6 becomes 26 and
    // the marks stand at 0, 26, 52.
    const double step = std::trunc(MARK_STEP * StageReference::appScale);
    for (int32_t k = 0; k < count; ++k) {
        auto mark = std::make_shared<PageNavigationPoint>();
        mark->setX(0);
        mark->setY(k * step);
        addChild(mark);
        _marks.push_back(mark);
    }
    // With a count of 0 or less the loop adds nothing, and both mark pointers stay null.
    if (_marks.empty()) return;
    _marks.front()->setSelected(true);
    _currentMark = _previousMark = _marks.front();
}

void PageNavigationIndicator::changePage(int32_t pageIdx) {
    // A negative index is no page either: it must not reach the list.
    if (_marks.empty() || pageIdx < 0 || pageIdx >= numPages()) return;
    _selectedIndex = pageIdx;
    // Deselect before selecting: when the page is the current one, both pointers name the same
    // mark, and the reverse order would leave it unselected.
    if (_previousMark) _previousMark->setSelected(false);
    _currentMark = _marks[size_t(pageIdx)];
    _currentMark->setSelected(true);
    _previousMark = _currentMark;
}

void PageNavigationIndicator::dispose() {
    if (_effect) _effect->dispose();
    SpriteBase::dispose();
}

}  // namespace tarsel
