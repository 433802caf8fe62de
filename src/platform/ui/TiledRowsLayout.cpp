#include "platform/ui/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/display/DisplayObject.h"

namespace tarsel {

namespace {

// Where a block goes in the room it leaves: 0 at the start, 1/2 in the middle, 1 at the end.
double shareOf(HorizontalAlign a) {
    return a == HorizontalAlign::CENTER ? 0.5 : a == HorizontalAlign::RIGHT ? 1 : 0;
}
double shareOf(VerticalAlign a) {
    return a == VerticalAlign::MIDDLE ? 0.5 : a == VerticalAlign::BOTTOM ? 1 : 0;
}

// One axis of the grid, written once for columns and rows: the tile size and gap along it, its paddings and
// the view's bounds on it.
struct TileAxis {
    double tile, gap, padStart, padEnd;
    double explicitSize, minSize, maxSize;

    double pad() const { return padStart + padEnd; }
    // How many tiles the view holds along the axis; none when nothing bounds it.
    std::optional<int> fitting() const {
        const double room = (std::isnan(explicitSize) ? maxSize : explicitSize) - pad();
        if (!std::isfinite(room) || tile + gap <= 0) return std::nullopt;
        return std::max(1, int(std::floor((room + gap) / (tile + gap))));
    }
    double extent(int tiles) const { return tiles == 0 ? 0 : tiles * tile + (tiles - 1) * gap; }
    double view(double extent) const {
        return Layout::resolve(explicitSize, extent + pad(), minSize, maxSize);
    }
    // Where the grid starts in a view of `view`, placed by `share` of the room it leaves.
    double start(double view, double extent, double share) const {
        const double free = view - pad() - extent;
        return free > 0 && share > 0 ? padStart + free * share : padStart;
    }
    // Where the tile at `index` starts, from the grid's start.
    double cell(int index) const { return index * (tile + gap); }
    // An item of `size` within its tile.
    double inTile(double size, double share) const { return share > 0 ? (tile - size) * share : 0; }
};

}  // namespace

LayoutBoundsResult TiledRowsLayout::layout(const std::vector<DisplayObject*>& items,
                                           const ViewPortBounds& b) {
    double tileW = 0, tileH = 0;
    for (auto* item : items) {
        validateItem(item);
        tileW = std::max(tileW, item->width());
        tileH = std::max(tileH, item->height());
    }
    if (_square) tileW = tileH = std::max(tileW, tileH);
    const TileAxis across{tileW, _hGap, _paddingLeft, _paddingRight, b.explicitWidth, b.minWidth, b.maxWidth};
    const TileAxis down{tileH,       _vGap,      _paddingTop, _paddingBottom, b.explicitHeight,
                        b.minHeight, b.maxHeight};
    const int count = int(items.size());

    // Columns: as many as the width allows; without a width, every tile in one row (up to the max width).
    const int columns = std::max(1, std::min(across.fitting().value_or(count), std::max(count, 1)));
    const double gridW = across.extent(columns);
    const double viewW = across.view(gridW);

    // Rows: a page holds the rows that fit the height; without paging there is one page of every row.
    const bool paged = _paging == TiledPaging::HORIZONTAL;
    const int totalRows = count == 0 ? 0 : (count + columns - 1) / columns;
    const int rowsPerPage =
        paged ? down.fitting().value_or(std::numeric_limits<int>::max()) : std::numeric_limits<int>::max();
    const int pageRows = std::min(rowsPerPage, std::max(totalRows, 1));
    const int perPage = columns * pageRows;
    const int pages = count == 0 ? 1 : (count + perPage - 1) / perPage;
    const double gridH = down.extent(paged ? pageRows : totalRows);
    const double viewH = down.view(gridH);

    const double startX = across.start(viewW, gridW, shareOf(_hAlign));
    const double startY = down.start(viewH, gridH, shareOf(_vAlign));
    for (int i = 0; i < count; ++i) {
        DisplayObject* item = items[size_t(i)];
        const int page = paged ? i / perPage : 0;
        const int inPage = paged ? i % perPage : i;
        if (_tileHAlign == HorizontalAlign::JUSTIFY) item->setWidth(tileW);
        if (_tileVAlign == VerticalAlign::JUSTIFY) item->setHeight(tileH);
        validateItem(item);
        const double x = page * viewW + startX + across.cell(inPage % columns) +
                         across.inTile(item->width(), shareOf(_tileHAlign));
        const double y =
            startY + down.cell(inPage / columns) + down.inTile(item->height(), shareOf(_tileVAlign));
        item->setX(b.x + x);
        item->setY(b.y + y);
    }

    const double contentW = paged ? pages * viewW : std::max(viewW, gridW + across.pad());
    const double contentH = paged ? viewH : gridH + down.pad();
    return {contentW, contentH, viewW, viewH};
}

}  // namespace tarsel
