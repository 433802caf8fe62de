/*
 * Adds a time column to the base row and fills it from the entry's "begindate" and "enddate". Each
 * override runs the base step first, because the column takes its height on screen from the base's
 * subtitle label and replaces that label's text.
 */
#include "front/pagelist/renderer/ProgramListItemRenderer.h"

#include "front/pagelist/ProgramDateText.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

void ProgramListItemRenderer::initialize() {
    ListItemRenderer::initialize();
    _itemLabelTime = makeTextRenderer();
    const double w = ITEMRENDERER_WIDTH;
    // At a width of 400 the column starts 334 to the right of posX and is 66 wide.
    const double offset = 0.835 * w;
    _itemLabelTime->setWordWrap(true);
    _itemLabelTime->setSize(w - offset, ITEMRENDERER_HEIGHT);
    _itemLabelTime->setX(posX + offset);
    _itemLabelTime->setY(_itemLabelSubTitle->y());
    addChild(_itemLabelTime);
    applyFonts();
}

void ProgramListItemRenderer::applyFonts() {
    ListItemRenderer::applyFonts();
    // The label is null until initialize() has made it, so a font pass before that must skip it.
    if (_itemLabelTime) _itemLabelTime->setTextFormat(fontOf(14 * _scale));
}

void ProgramListItemRenderer::commitData() {
    ListItemRenderer::commitData();
    const auto item = entry();
    if (!item) return;
    const std::string& begin = item->getPropertyValue("begindate");
    if (begin.empty()) return;
    // An unreadable begin shows no date, an unreadable end no range: never made-up hours.
    if (const auto moment = ProgramDateText::parse(begin))
        _itemLabelSubTitle->setText(ProgramDateText::localDate(*moment));
    _itemLabelTime->setText(ProgramDateText::timeRange(begin, item->getPropertyValue("enddate")));
    addChild(_itemLabelSubTitle);
    addChild(_itemLabelTime);
    applyFonts();
}

}  // namespace tarsel
