/*
 * Keeps a title and two rows of items, and lays them out in one pass of draw(). The setters store
 * their value and invalidate, so nothing moves until the next validation. That pass styles and
 * validates the title renderer and the items, measures them, saves the size and only then places
 * everything, because the positions depend on the actual size, which can differ from the measured
 * one.
 */
#include "platform/ui/Header.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

double Header::osStatusBarHeight = 0;

void Header::initialize() {
    _titleRenderer = makeTextRenderer();
    _titleRenderer->addStyleName(DEFAULT_CHILD_STYLE_NAME_TITLE);
    addChild(_titleRenderer);
    _titleRenderer->initializeNow();
}

void Header::setTitle(const std::string& title) {
    if (title == _title) return;
    _title = title;
    invalidate(Invalidation::DATA);
}

// Takes the old items out before the new ones go in, so an item found in both lists is removed and
// added again. An old item that has since moved to another parent is left there. Null entries stay
// in the slot, which is why the loops in draw() test for them.
void Header::replaceItems(Items& slot, Items items) {
    for (auto& i : slot)
        if (i && i->parent() == this) removeChild(i);
    slot = std::move(items);
    for (auto& i : slot)
        if (i) addChild(i);
    invalidate(Invalidation::LAYOUT);
}

void Header::setLeftItems(Items items) {
    replaceItems(_left, std::move(items));
}

void Header::setRightItems(Items items) {
    replaceItems(_right, std::move(items));
}

void Header::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    setBackgroundChild(_background, std::move(skin));
}

void Header::draw() {
    if (_titleFormat) _titleRenderer->setTextFormat(*_titleFormat);
    _titleRenderer->setText(_title);
    _titleRenderer->setIsEnabled(isEnabled());
    _titleRenderer->validate();

    auto validateAll = [](Items& items) {
        for (auto& i : items)
            if (auto* c = dynamic_cast<Control*>(i.get())) c->validate();
    };
    validateAll(_left);
    validateAll(_right);
    // Hidden items take neither width nor gap: three visible items of 20 with a gap of 4 give 60 +
    // 8 = 68.
    auto rowWidth = [this](const Items& items) {
        double w = 0;
        int n = 0;
        for (auto& i : items)
            if (i && i->visible()) w += i->width(), ++n;
        return n > 1 ? w + _gap * (n - 1) : w;
    };
    auto rowHeight = [](const Items& items) {
        double h = 0;
        for (auto& i : items)
            if (i && i->visible()) h = std::max(h, i->height());
        return h;
    };
    double top = paddingTop() + (_statusBarPadding ? osStatusBarHeight : 0);
    double leftW = rowWidth(_left), rightW = rowWidth(_right);
    double titleW = _title.empty() ? 0 : _titleRenderer->actualWidth();
    double titleH = _title.empty() ? 0 : _titleRenderer->actualHeight();
    double contentH = std::max({rowHeight(_left), rowHeight(_right), titleH});
    double w = paddingLeft() + leftW + rightW + paddingRight();
    if (titleW > 0) w += titleW + (leftW > 0 ? _titleGap : 0) + (rightW > 0 ? _titleGap : 0);
    // Without visible content the whole height is 0, so the status bar height in top is dropped as
    // well.
    double h = contentH > 0 ? top + contentH + paddingBottom() : 0;
    saveMeasurements(w, h);

    fitBackgroundChild(_background);
    double innerTop = top;
    double innerH = actualHeight() - top - paddingBottom();
    // Must skip the same items as rowWidth, or the right row would not end at the right padding.
    auto place = [&](Items& items, double x) {
        for (auto& i : items) {
            if (!i || !i->visible()) continue;
            i->setX(x);
            i->setY(innerTop + (innerH - i->height()) / 2);
            x += i->width() + _gap;
        }
    };
    place(_left, paddingLeft());
    place(_right, actualWidth() - paddingRight() - rightW);
    // The title is centred on the header, pushed aside only where the items would overlap it.
    double minX = paddingLeft() + leftW + (leftW > 0 ? _titleGap : 0);
    double maxX = actualWidth() - paddingRight() - rightW - (rightW > 0 ? _titleGap : 0);
    double tx = (actualWidth() - titleW) / 2;
    // The left limit is applied last, so it wins when the title fits between neither. With a width
    // of 320, paddings of 10, a left row of 50, a title gap of 5 and a title of 200, centring
    // gives 60, but minX is 65, so the title starts at 65.
    tx = std::max(minX, std::min(tx, maxX - titleW));
    _titleRenderer->setX(std::round(tx));
    _titleRenderer->setY(std::round(innerTop + (innerH - titleH) / 2));
}

}  // namespace tarsel
