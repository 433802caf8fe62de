/*
 * Splits a group into equal vertical columns and hands them out again by child index. Columns are
 * appended, so a second split adds further ones, and an index equals the column number only if the
 * group had no children before the split.
 */
#include "viewer/screen/LayoutGroupExt.h"

#include <cmath>

#include "base/utils/TextureUtil.h"
#include "platform/display/Image.h"
#include "platform/ui/LayoutData.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {

void LayoutGroupExt::createColumns2(const LayoutGroupModel& group) {
    int n = group.numGroups();
    if (n <= 0) return;
    // NaN means that no width was set, so the measured one is used.
    double own = std::isnan(explicitWidth()) ? actualWidth() : explicitWidth();
    // Fractions are dropped: 1000 over 3 columns gives 333 each.
    double columnWidth = std::trunc(own / n);
    for (int i = 0; i < n; ++i) {
        auto column = std::make_shared<LayoutGroup>();
        auto layout = std::make_shared<VerticalLayout>();
        layout->setGap(COLUMN_GAP);
        column->setLayout(layout);
        column->setLayoutData(std::make_shared<PercentLayoutData>(100.0 / n, 100.0));
        column->setWidth(columnWidth);
        addChild(column);
        column->addChild(hairline(columnWidth));
    }
}

std::shared_ptr<Image> LayoutGroupExt::hairline(double width) {
    auto img = std::make_shared<Image>(TextureUtil::transparentTexture());
    img->setWidth(width);
    img->setHeight(1);
    return img;
}

std::shared_ptr<DisplayObject> LayoutGroupExt::getColumn(int idx) const {
    if (idx < 0 || idx >= numChildren()) return nullptr;
    return getChildAt(idx);
}

}  // namespace tarsel
