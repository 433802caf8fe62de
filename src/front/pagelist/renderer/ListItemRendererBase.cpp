/*
 * Turns touches into selections and filters out data updates that change nothing. The constructor
 * subscribes to the renderer's own touch events; onTouch() follows one finger by its id and, when
 * it lifts inside, calls setIsSelected(true), which reports what entry() returns at that moment.
 */
#include "front/pagelist/renderer/ListItemRendererBase.h"

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace tarsel {

ListItemRendererBase::ListItemRendererBase() {
    setStyleProvider(unstyledProvider());
    // A listener on the renderer itself dies with it.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTouch(*te);
    });
}

std::shared_ptr<PageThumbnailModel> ListItemRendererBase::entry() const {
    const auto* entry = dataAs<std::shared_ptr<PageThumbnailModel>>();
    return entry ? *entry : nullptr;
}

void ListItemRendererBase::setData(const std::any& data) {
    const auto* next = std::any_cast<std::shared_ptr<PageThumbnailModel>>(&data);
    const auto current = entry();
    // Compares pointers, not contents: the same model changed in place and set again does not
    // reach the base.
    if (next && current && *next == current) return;
    if (!next && !data.has_value() && !this->data().has_value()) return;
    LayoutGroupListItemRenderer::setData(data);
}

void ListItemRendererBase::setIsSelected(bool selected) {
    setSelectedMark(selected);
    if (!selected) return;
    trace("ListItemRendererBase isSelected!");
    if (_parentCallback) {
        // The callback may open a screen that drops the list and this renderer.
        auto self = weak_from_this().lock();
        // Runs a copy, because the callback may call setParentCallback() and so destroy the stored
        // function in mid-call.
        auto callback = _parentCallback;
        callback(entry());
    } else {
        dispatchEventWith(Event::CHANGE);
    }
}

void ListItemRendererBase::setScale(double value) {
    _scale = value;
    // Calls compound, since the current size is scaled: a width of 101 becomes 50 after
    // setScale(0.5) and 25 after a second such call, while scale() still returns 0.5.
    ITEMRENDERER_WIDTH = static_cast<int32_t>(std::trunc(ITEMRENDERER_WIDTH * value));
    ITEMRENDERER_HEIGHT = static_cast<int32_t>(std::trunc(ITEMRENDERER_HEIGHT * value));
}

void ListItemRendererBase::onTouch(TouchEvent& e) {
    const auto touches = e.getTouches(this);
    if (touches.empty()) return;
    if (touchPointID >= 0) {
        for (Touch* t : touches) {
            if (t->id() != touchPointID) continue;
            if (t->phase() == TouchPhase::ENDED) {
                // Frees the id before selecting: the selection may destroy this renderer, so no
                // member may be touched after it.
                touchPointID = -1;
                if (releasedInside({t->globalX(), t->globalY()})) setIsSelected(true);
            }
            return;
        }
        return;
    }
    for (Touch* t : touches) {
        if (t->phase() == TouchPhase::BEGAN) {
            touchPointID = t->id();
            return;
        }
    }
}

bool ListItemRendererBase::releasedInside(const Point& global) {
    Stage* s = stage();
    if (!s) return false;
    // The hit may be a nested child, so its parents are climbed until this renderer or the root is
    // reached.
    for (DisplayObject* hit = s->hitTest(global); hit; hit = hit->parent())
        if (hit == this) return true;
    return false;
}

}  // namespace tarsel
