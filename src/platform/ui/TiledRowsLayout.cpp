#include "platform/ui/TiledRowsLayout.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace tarsel {

LayoutBoundsResult TiledRowsLayout::layout(const std::vector<DisplayObject*>& items,
                                           const ViewPortBounds& b) {
    double tileW = 0, tileH = 0;
    for (auto* item : items) {
        validateItem(item);
        tileW = std::max(tileW, item->width());
        tileH = std::max(tileH, item->height());
    }
    if (_square) tileW = tileH = std::max(tileW, tileH);
    int count = int(items.size());
    double padH = _paddingLeft + _paddingRight, padV = _paddingTop + _paddingBottom;

    // Columns: as many as the width allows; without a width, every tile in one row (up to the max width).
    double availW = std::isnan(b.explicitWidth) ? b.maxWidth - padH : b.explicitWidth - padH;
    int columns = count;
    if (std::isfinite(availW) && tileW + _hGap > 0)
        columns = std::max(1, int(std::floor((availW + _hGap) / (tileW + _hGap))));
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    double gridW = columns * tileW + (columns - 1) * _hGap;
    double viewW = resolve(b.explicitWidth, gridW + padH, b.minWidth, b.maxWidth);

    int rowsPerPage = std::numeric_limits<int>::max();
    if (_paging == TiledPaging::HORIZONTAL) {
        double availH = std::isnan(b.explicitHeight) ? b.maxHeight - padV : b.explicitHeight - padV;
        if (std::isfinite(availH) && tileH + _vGap > 0)
            rowsPerPage = std::max(1, int(std::floor((availH + _vGap) / (tileH + _vGap))));
    }
    int totalRows = count == 0 ? 0 : (count + columns - 1) / columns;
    int pageRows = std::min(rowsPerPage, std::max(totalRows, 1));
    int perPage = columns * pageRows;
    int pages = count == 0 ? 1 : (count + perPage - 1) / perPage;

    double gridH = [&] {
        int rows = _paging == TiledPaging::HORIZONTAL ? pageRows : totalRows;
        return rows == 0 ? 0 : rows * tileH + (rows - 1) * _vGap;
    }();
    double viewH = resolve(b.explicitHeight, gridH + padV, b.minHeight, b.maxHeight);

    double startX = _paddingLeft, startY = _paddingTop;
    double freeW = viewW - padH - gridW, freeH = viewH - padV - gridH;
    if (freeW > 0 && _hAlign == HorizontalAlign::CENTER) startX += freeW / 2;
    if (freeW > 0 && _hAlign == HorizontalAlign::RIGHT) startX += freeW;
    if (freeH > 0 && _vAlign == VerticalAlign::MIDDLE) startY += freeH / 2;
    if (freeH > 0 && _vAlign == VerticalAlign::BOTTOM) startY += freeH;

    for (int i = 0; i < count; ++i) {
        DisplayObject* item = items[size_t(i)];
        int page = i / perPage, inPage = i % perPage;
        int row = inPage / columns, column = inPage % columns;
        if (_paging == TiledPaging::NONE) row = i / columns, column = i % columns, page = 0;
        if (_tileHAlign == HorizontalAlign::JUSTIFY) item->setWidth(tileW);
        if (_tileVAlign == VerticalAlign::JUSTIFY) item->setHeight(tileH);
        validateItem(item);
        double x = page * viewW + startX + column * (tileW + _hGap);
        double y = startY + row * (tileH + _vGap);
        double w = item->width(), h = item->height();
        if (_tileHAlign == HorizontalAlign::CENTER) x += (tileW - w) / 2;
        if (_tileHAlign == HorizontalAlign::RIGHT) x += tileW - w;
        if (_tileVAlign == VerticalAlign::MIDDLE) y += (tileH - h) / 2;
        if (_tileVAlign == VerticalAlign::BOTTOM) y += tileH - h;
        item->setX(b.x + x);
        item->setY(b.y + y);
    }

    double contentW = _paging == TiledPaging::HORIZONTAL ? pages * viewW : std::max(viewW, gridW + padH);
    double contentH = _paging == TiledPaging::HORIZONTAL ? viewH : gridH + padV;
    return {contentW, contentH, viewW, viewH};
}

}  // namespace tarsel
