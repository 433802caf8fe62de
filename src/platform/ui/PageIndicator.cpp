/*
 * Draws a run of marks for a set of pages and turns touches into changes of the selected index.
 * Setters store a clamped value and invalidate; the next draw first rebuilds the ordered list of
 * marks from a reusable pool plus one selected mark, then measures and places them. Touch handling
 * follows a single finger from its start to its release, and validates before it reads mark
 * positions, so it works on the current layout. The selected index stays within 0..page count - 1,
 * which drawing and touch both rely on when they index the marks.
 */
#include "platform/ui/PageIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace tarsel {

namespace {

// The unstyled marks: small enough for a phone, visible on a white stage.
constexpr double PLAIN_SYMBOL_SIZE = 6;
constexpr uint32_t PLAIN_NORMAL_COLOR = 0xAAAAAA;
constexpr uint32_t PLAIN_SELECTED_COLOR = 0x000000;

// An empty factory and a factory that returns null both end in the plain quad, so the result is
// never null.
std::shared_ptr<DisplayObject> makeSymbol(const PageIndicator::SymbolFactory& factory, uint32_t plainColor) {
    std::shared_ptr<DisplayObject> symbol = factory ? factory() : nullptr;
    if (!symbol) symbol = std::make_shared<Quad>(PLAIN_SYMBOL_SIZE, PLAIN_SYMBOL_SIZE, plainColor);
    // The control takes the touches; a mark must not swallow them.
    symbol->setTouchable(false);
    return symbol;
}

}  // namespace

PageIndicator::PageIndicator() {
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTouch(*te);
    });
}

PageIndicator::~PageIndicator() = default;

void PageIndicator::setPageCount(int count) {
    // The new count must be stored before the index is set again, because the clamp reads it.
    // Going from 5 pages with index 4 to 3 pages gives index 2 and dispatches CHANGE; a count of 0
    // or less becomes 1.
    count = std::max(1, count);
    if (count == _pageCount) return;
    _pageCount = count;
    invalidate(Invalidation::DATA);
    setSelectedIndex(_selectedIndex);
}

void PageIndicator::setSelectedIndex(int index) {
    index = std::clamp(index, 0, _pageCount - 1);
    // An index that clamps back to the current one ends here without an event. This lets select()
    // step past either end freely: -1 on the first page becomes 0 again.
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    invalidate(Invalidation::DATA);
    dispatchEventWith(Event::CHANGE);
}

void PageIndicator::setNormalSymbolFactory(SymbolFactory f) {
    if (!assignAlways(_normalFactory, std::move(f), Invalidation::STYLES)) return;
    // Marks made by the former factory cannot be reused, so they are taken out and the pool is
    // emptied; refreshSymbols() then fills it through the new factory.
    for (auto& s : _normalPool)
        s->removeFromParent(true);
    _normalPool.clear();
}

void PageIndicator::setSelectedSymbolFactory(SymbolFactory f) {
    if (!assignAlways(_selectedFactory, std::move(f), Invalidation::STYLES)) return;
    if (_selectedSymbol) _selectedSymbol->removeFromParent(true);
    _selectedSymbol.reset();
}

// ---- Drawing

void PageIndicator::draw() {
    refreshSymbols();
    layoutSymbols();
}

void PageIndicator::refreshSymbols() {
    // The selected page uses its own symbol, so the pool needs one mark fewer than there are
    // pages, and none for a single page.
    const size_t normals = size_t(_pageCount - 1);
    while (_normalPool.size() < normals)
        _normalPool.push_back(makeSymbol(_normalFactory, PLAIN_NORMAL_COLOR));
    while (_normalPool.size() > normals) {
        _normalPool.back()->removeFromParent(true);
        _normalPool.pop_back();
    }
    if (!_selectedSymbol) _selectedSymbol = makeSymbol(_selectedFactory, PLAIN_SELECTED_COLOR);

    _symbols.clear();
    // Merges the selected mark into the pool's order. With 4 pages and index 2 the pool holds 3
    // marks, and the result is normal 0, normal 1, selected, normal 2.
    for (size_t i = 0; i < normals; ++i) {
        if (int(i) == _selectedIndex) _symbols.push_back(_selectedSymbol);
        _symbols.push_back(_normalPool[i]);
    }
    // When the last page is selected the loop has no normal mark to insert before, so the selected
    // one is appended here.
    if (_selectedIndex == int(normals)) _symbols.push_back(_selectedSymbol);
    for (auto& s : _symbols) {
        if (s->parent() != this) addChild(s);
        // Marks that are controls get their size now, since layoutSymbols() reads widths and
        // heights next.
        if (auto* control = dynamic_cast<Control*>(s.get())) control->validate();
    }
}

void PageIndicator::layoutSymbols() {
    const bool horizontal = _direction == Direction::HORIZONTAL;
    double along = 0, across = 0;
    for (auto& s : _symbols) {
        along += horizontal ? s->width() : s->height();
        across = std::max(across, horizontal ? s->height() : s->width());
    }
    // The list holds at least the selected mark, so the unsigned subtraction cannot wrap. Three
    // marks of 6 with a gap of 4 give 18 + 8 = 26.
    along += _gap * double(_symbols.size() - 1);
    const double padAlong = horizontal ? paddingLeft() + paddingRight() : paddingTop() + paddingBottom();
    const double padAcross = horizontal ? paddingTop() + paddingBottom() : paddingLeft() + paddingRight();
    // The measurement has to be saved before the actual size is read below for centring.
    saveMeasurements(horizontal ? along + padAlong : across + padAcross,
                     horizontal ? across + padAcross : along + padAlong);

    // The run is centred in the inner area; each mark is centred across it.
    const double innerAlong = (horizontal ? actualWidth() : actualHeight()) - padAlong;
    const double innerAcross = (horizontal ? actualHeight() : actualWidth()) - padAcross;
    // A run of 26 in an inner length of 50 starts 12 after the padding. A run longer than the
    // inner length starts at the padding and runs over the far end.
    double pos = (horizontal ? paddingLeft() : paddingTop()) + std::max(0.0, (innerAlong - along) / 2);
    const double acrossStart = horizontal ? paddingTop() : paddingLeft();
    for (auto& s : _symbols) {
        const double w = s->width(), h = s->height();
        if (horizontal) {
            s->setX(pos);
            s->setY(acrossStart + (innerAcross - h) / 2);
            pos += w + _gap;
        } else {
            s->setX(acrossStart + (innerAcross - w) / 2);
            s->setY(pos);
            pos += h + _gap;
        }
    }
}

// ---- Touch

DisplayObject* PageIndicator::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // Returns the control itself for the whole touch area, so gaps and paddings react as well as
    // the marks.
    return touchArea().contains(local.x, local.y) ? this : nullptr;
}

void PageIndicator::onTouch(TouchEvent& e) {
    // With one page or while disabled there is nothing to select, and a touch already being
    // followed is forgotten.
    if (!isEnabled() || _pageCount < 2) {
        _touchId = -1;
        return;
    }
    if (_touchId < 0) {
        if (Touch* t = e.getTouch(this, TouchPhase::BEGAN)) _touchId = t->id();
        return;
    }
    Touch* touch = nullptr;
    for (const auto& t : e.touches())
        if (t->id() == _touchId) touch = t.get();
    if (!touch || touch->phase() != TouchPhase::ENDED) return;
    // The id is cleared before select(), which can run CHANGE listeners, and also when the release
    // lies outside the touch area.
    _touchId = -1;
    const Point p = touch->getLocation(this);
    if (touchArea().contains(p.x, p.y)) select(p);
}

void PageIndicator::select(const Point& local) {
    // Pending changes of count, gap or direction are applied first, so that the positions compared
    // below match the current state.
    validate();
    if (_symbols.empty()) return;
    const bool horizontal = _direction == Direction::HORIZONTAL;
    const double at = horizontal ? local.x : local.y;
    auto start = [&](const std::shared_ptr<DisplayObject>& s) { return horizontal ? s->x() : s->y(); };
    auto length = [&](const std::shared_ptr<DisplayObject>& s) {
        return horizontal ? s->width() : s->height();
    };

    if (_interactionMode == InteractionMode::PRECISE) {
        int nearest = 0;
        double best = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < _symbols.size(); ++i) {
            const double d = std::abs(at - (start(_symbols[i]) + length(_symbols[i]) / 2));
            // The strict comparison gives a tie to the earlier mark. With marks of 6 and a gap of
            // 4 the first centres lie at 3 and 13 from the start, and a touch at 8 picks the
            // first.
            if (d < best) best = d, nearest = int(i);
        }
        setSelectedIndex(nearest);
        return;
    }
    // One step per touch, however far away it lands. A touch on the selected mark itself changes
    // nothing; its far edge already counts as next.
    const auto& selected = _symbols[size_t(_selectedIndex)];
    if (at < start(selected)) {
        setSelectedIndex(_selectedIndex - 1);
    } else if (at >= start(selected) + length(selected)) {
        setSelectedIndex(_selectedIndex + 1);
    }
}

void PageIndicator::dispose() {
    // The marks are children: the container disposes them.
    _symbols.clear();
    _normalPool.clear();
    _selectedSymbol.reset();
    Control::dispose();
}

}  // namespace tarsel
