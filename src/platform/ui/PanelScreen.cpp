/*
 * Combines a scrolling area with a header that lies outside it. Child calls are routed to an inner
 * view port, while the header is added to the panel itself through the base container. Changes of
 * factory or style name just mark the header as dirty, and draw() rebuilds it, sizes it and runs
 * the scroller's drawing with its height as the top inset. Since that height can depend on the
 * panel's final width, a draw may need two passes.
 */
#include "platform/ui/PanelScreen.h"

#include "platform/core/Callback.h"

#include <cmath>

namespace tarsel {

PanelScreen::PanelScreen() : _content(std::make_shared<LayoutViewPort>()) {}

PanelScreen::~PanelScreen() {
    // The header is shared and can outlive the panel, so the panel's listener must not stay on it.
    if (_header) _header->removeEventListener(_headerSub);
}

void PanelScreen::initialize() {
    Scroller::initialize();
    attachContent();
}

// The content is attached on first use: shared_from_this is not available in the constructor.
void PanelScreen::attachContent() {
    // Called from several places, whichever comes first. The check makes repeated calls harmless
    // and keeps a view port that is already set.
    if (!viewPort()) setViewPort(_content);
}

void PanelScreen::setLayout(std::shared_ptr<Layout> layout) {
    _content->setLayout(std::move(layout));
    invalidate(Invalidation::LAYOUT);
}

void PanelScreen::setHeaderFactory(HeaderFactory factory) {
    _headerFactory = std::move(factory);
    // The header is not replaced here. Several changes before the next draw lead to one rebuild.
    _headerDirty = true;
    invalidate(Invalidation::STYLES);
}

void PanelScreen::setCustomHeaderStyleName(const std::string& name) {
    if (name == _customHeaderStyleName) return;
    _customHeaderStyleName = name;
    _headerDirty = true;
    invalidate(Invalidation::STYLES);
}

double PanelScreen::headerHeight() const {
    return _header ? _header->actualHeight() : 0;
}

// ---- Children

DisplayObjectContainer::Ptr PanelScreen::addChild(Ptr child) {
    return addChildAt(std::move(child), _content->numChildren());
}

DisplayObjectContainer::Ptr PanelScreen::addChildAt(Ptr child, int index) {
    if (!child || child.get() == this) return child;
    attachContent();
    auto added = _content->addChildAt(std::move(child), index);
    _content->invalidateLayout();
    invalidate(Invalidation::LAYOUT);
    return added;
}

DisplayObjectContainer::Ptr PanelScreen::removeChild(DisplayObject* child, bool dispose) {
    // Parts such as the header have the panel as parent and need the base removal; the content
    // would not find them among its children.
    if (child && child->parent() == this) return DisplayObjectContainer::removeChild(child, dispose);
    auto removed = _content->removeChild(child, dispose);
    if (removed) {
        _content->invalidateLayout();
        invalidate(Invalidation::LAYOUT);
    }
    return removed;
}

DisplayObjectContainer::Ptr PanelScreen::removeChildAt(int index, bool dispose) {
    // The index counts the content's children, not the panel's own parts.
    auto removed = _content->removeChildAt(index, dispose);
    if (removed) {
        _content->invalidateLayout();
        invalidate(Invalidation::LAYOUT);
    }
    return removed;
}

// ---- Header

void PanelScreen::dropHeader() {
    if (!_header) return;
    // The listener goes first, so that removing and disposing the old header cannot invalidate the
    // panel through it.
    _header->removeEventListener(_headerSub);
    if (_header->parent() == this) DisplayObjectContainer::removeChild(_header.get());
    _header->dispose();
    _header.reset();
}

void PanelScreen::buildHeader() {
    dropHeader();
    _header = _headerFactory ? _headerFactory() : nullptr;
    if (!_header) _header = std::make_shared<Header>();
    // The style name is in place before the header is initialized, and the header properties run
    // after that, on an initialized header.
    _header->addStyleName(_customHeaderStyleName.empty() ? DEFAULT_CHILD_STYLE_NAME_HEADER
                                                         : _customHeaderStyleName);
    // Above the content; scroll bars added later lie above it, below the header's bottom edge.
    DisplayObjectContainer::addChild(_header);
    _header->initializeNow();
    for (auto& p : headerProperties)
        if (p) p(*_header);
    // A header that grows on its own (a title or items set later) moves the scrolling area.
    _headerSub = _header->addEventListener(
        Control::RESIZE,
        weakLambda(self<Control>(), [](Control& c, Event&) { c.invalidate(Invalidation::SIZE); }));
    // Cleared last: if the factory or a property function throws, the flag stays set and the next
    // draw builds the header again.
    _headerDirty = false;
}

void PanelScreen::sizeHeader(double width) {
    if (std::isnan(_header->explicitWidth()) || _header->explicitWidth() != width) _header->setWidth(width);
    _header->validate();
    _header->setX(0);
    _header->setY(0);
}

void PanelScreen::draw() {
    attachContent();
    // The header must exist before the scroller draws, because the top insets come from its
    // height.
    if (_headerDirty || !_header) buildHeader();
    if (!std::isnan(explicitWidth())) sizeHeader(explicitWidth());
    double before = headerHeight();
    Scroller::draw();
    // Without an explicit width the panel's width is known only after the scroller has measured.
    // If the header was 40 high before and is 64 at this width, the first pass used an inset of 40
    // and the second one corrects it.
    sizeHeader(actualWidth());
    // Measured without a width, the header may come out at another height once it has one.
    if (headerHeight() != before) Scroller::draw();
}

void PanelScreen::dispose() {
    if (_header) _header->removeEventListener(_headerSub);
    Scroller::dispose();
}

}  // namespace tarsel
