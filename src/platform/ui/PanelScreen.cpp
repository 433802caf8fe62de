#include "platform/ui/PanelScreen.h"

namespace tarsel {

void PanelScreen::setHeaderFactory(HeaderFactory factory) {
    _headerFactory = std::move(factory);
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

void PanelScreen::buildHeader() {
    if (_header) {
        removeChild(_header);
        _header->dispose();
    }
    _header = _headerFactory ? _headerFactory() : nullptr;
    if (!_header) _header = std::make_shared<Header>();
    _header->addStyleName(_customHeaderStyleName.empty() ? DEFAULT_CHILD_STYLE_NAME_HEADER
                                                         : _customHeaderStyleName);
    addChild(_header);
    _header->initializeNow();
    for (auto& p : headerProperties)
        if (p) p(*_header);
    _headerDirty = false;
}

void PanelScreen::draw() {
    if (_headerDirty || !_header) buildHeader();
    Screen::draw();
    if (std::isnan(_header->explicitWidth()) || _header->explicitWidth() != actualWidth()) {
        _header->setWidth(actualWidth());
    }
    _header->validate();
    _header->setX(0);
    _header->setY(0);
    // Above whatever the screen added since.
    if (getChildIndex(_header.get()) != numChildren() - 1) setChildIndex(_header.get(), numChildren() - 1);
}

}  // namespace tarsel
