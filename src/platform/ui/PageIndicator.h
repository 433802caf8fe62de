// A row (or column) of marks, one per page, the selected page's mark drawn by its own symbol. The marks
// come from two factories, one display object per mark; they sit `gap` apart inside the paddings,
// centred across the row, and the run is centred in a control larger than it needs.
//
// A touch that begins on the control and ends on it moves the selection: one step towards the touch
// (previous/next, the default), or to the mark nearest the touch (precise). A change of the selected
// index, by touch or by code, dispatches Event::CHANGE.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Control.h"

namespace tarsel {

class TouchEvent;

class PageIndicator : public Control {
  public:
    static constexpr const char* STYLE_KIND = "PageIndicator";
    std::string styleKind() const override { return STYLE_KIND; }

    enum class Direction { HORIZONTAL, VERTICAL };
    enum class InteractionMode { PREVIOUS_NEXT, PRECISE };
    using SymbolFactory = std::function<std::shared_ptr<DisplayObject>()>;

    PageIndicator();
    ~PageIndicator() override;

    // At least 1; the selected index is kept inside the new count.
    int pageCount() const { return _pageCount; }
    void setPageCount(int count);
    // Clamped to 0..pageCount - 1.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    Direction direction() const { return _direction; }
    void setDirection(Direction d) { assign(_direction, d, Invalidation::LAYOUT); }
    InteractionMode interactionMode() const { return _interactionMode; }
    void setInteractionMode(InteractionMode m) { assign(_interactionMode, m, Invalidation::STATE); }
    double gap() const { return _gap; }
    void setGap(double v) { assign(_gap, v, Invalidation::LAYOUT); }

    // Empty: a small quad (grey for normal marks, black for the selected one).
    void setNormalSymbolFactory(SymbolFactory f);
    void setSelectedSymbolFactory(SymbolFactory f);
    bool hasNormalSymbolFactory() const { return static_cast<bool>(_normalFactory); }
    bool hasSelectedSymbolFactory() const { return static_cast<bool>(_selectedFactory); }

    // The marks in page order after validation; the one at selectedIndex() is the selected symbol.
    const std::vector<std::shared_ptr<DisplayObject>>& symbols() const { return _symbols; }

    DisplayObject* hitTest(const Point& local) override;
    void dispose() override;

  protected:
    void draw() override;

  private:
    void onTouch(TouchEvent& e);
    void select(const Point& local);
    void refreshSymbols();
    void layoutSymbols();

    int _pageCount = 1;
    int _selectedIndex = 0;
    Direction _direction = Direction::HORIZONTAL;
    InteractionMode _interactionMode = InteractionMode::PREVIOUS_NEXT;
    double _gap = 0;
    SymbolFactory _normalFactory, _selectedFactory;
    // Made once and reused: the normal marks grow and shrink with the page count.
    std::vector<std::shared_ptr<DisplayObject>> _normalPool;
    std::shared_ptr<DisplayObject> _selectedSymbol;
    std::vector<std::shared_ptr<DisplayObject>> _symbols;
    int _touchId = -1;
};

}  // namespace tarsel
