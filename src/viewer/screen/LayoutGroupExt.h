// A layout group of the flowing layout that can split itself into equal columns, each a vertical layout
// group holding a hairline image as wide as the column.
#pragma once

#include <memory>

#include "layout/model/LayoutGroupModel.h"
#include "platform/ui/LayoutGroup.h"

namespace tarsel {

class Image;

class LayoutGroupExt : public LayoutGroup {
  public:
    // Gap between the blocks of a column, in pixels (not scaled).
    static constexpr double COLUMN_GAP = 50;

    // One column per group of `group`, each int(width / count) wide; none for a group without groups.
    void createColumns2(const LayoutGroupModel& group);
    // The child at `idx`, or none.
    std::shared_ptr<DisplayObject> getColumn(int idx) const;
    // A transparent image `width` wide and 1 px high: it gives a column or a vertical group its width.
    static std::shared_ptr<Image> hairline(double width);
};

}  // namespace tarsel
