#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

void LayoutGroup::initialize() {
    // Children added or resized later make the group lay out again.
    addEventListener(Event::ADDED, [this](Event& e) {
        auto* t = dynamic_cast<DisplayObject*>(e.target());
        if (t && t->parent() == this) invalidate(Invalidation::LAYOUT);
    });
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!claim(&_background) || skin == _background) return;
    if (_background) removeChild(_background);
    _background = std::move(skin);
    if (_background) {
        _background->setTouchable(false);
        addChildAt(_background, 0);
    }
    invalidate(Invalidation::SKIN);
}

std::vector<std::shared_ptr<DisplayObject>> LayoutGroup::items() const {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (auto& c : children())
        if (c != _background) out.push_back(c);
    return out;
}

void LayoutGroup::draw() {
    auto list = items();
    Point size{0, 0};
    if (_layout) {
        LayoutBounds b;
        b.explicitWidth = explicitWidth();
        b.explicitHeight = explicitHeight();
        b.maxWidth = maxWidth();
        b.maxHeight = maxHeight();
        size = _layout->layout(list, b);
    } else {
        for (auto& c : list) {
            if (auto* ctl = dynamic_cast<Control*>(c.get())) ctl->validate();
            size.x = std::max(size.x, c->x() + c->width());
            size.y = std::max(size.y, c->y() + c->height());
        }
    }
    saveMeasurements(size.x, size.y);
    if (_background) {
        _background->setX(0);
        _background->setY(0);
        _background->setWidth(actualWidth());
        _background->setHeight(actualHeight());
    }
}

}  // namespace tarsel
