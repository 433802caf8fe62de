// A group of a page template ("GR"): placeholders placed directly in it, nested groups and subsets. The
// article screen makes one snapping page of every top-level group of a template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layout/model/LayoutConstants.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/model/LayoutSubset.h"

namespace tarsel {

class LayoutGroupModel {
  public:
    // Groups nested deeper than this are skipped: a hostile document must not exhaust the stack.
    static constexpr int32_t MAX_NESTING = 64;

    explicit LayoutGroupModel(int32_t type = LayoutConstants::LAYOUT_TYPE_STATIC) : _layoutType(type) {}
    LayoutGroupModel(const LayoutGroupModel&) = delete;
    LayoutGroupModel& operator=(const LayoutGroupModel&) = delete;

    int32_t layoutType() const { return _layoutType; }

    // The N of a width or height written "N%"; setting it also sets width or height by the percent rule.
    double percentWidth() const { return _percentWidth; }
    void setPercentWidth(double n);
    double percentHeight() const { return _percentHeight; }
    void setPercentHeight(double n);

    // Each getter gives none outside 0 .. count - 1.
    int32_t numLayouts() const { return static_cast<int32_t>(_layouts.size()); }
    std::shared_ptr<LayoutPlaceholder> getLayout(int32_t idx) const;
    int32_t numLayoutSubsets() const { return static_cast<int32_t>(_subsets.size()); }
    std::shared_ptr<LayoutSubset> getLayoutSubset(int32_t idx) const;
    int32_t numGroups() const { return static_cast<int32_t>(_groups.size()); }
    std::shared_ptr<LayoutGroupModel> getGroup(int32_t idx) const;

    // Reads a "GR" element: type, paddings, alignments, gap, width and height, then its "PH", "GR" and "LS"
    // children; the subsets are sorted by x, the rest keep document order.
    void setDataXML(const pugi::xml_node& element);

    // Whole design pixels.
    double gap = 0;
    double paddingTop = 0;
    double paddingBottom = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    std::string horizontalAlign = LayoutConstants::HORIZONTAL_ALIGN_CENTER;
    std::string verticalAlign = LayoutConstants::VERTICAL_ALIGN_TOP;
    int32_t width = 0;
    int32_t height = 0;

  private:
    void read(const pugi::xml_node& element, int32_t depth);

    int32_t _layoutType;
    double _percentWidth = 0;
    double _percentHeight = 0;
    std::vector<std::shared_ptr<LayoutPlaceholder>> _layouts;
    std::vector<std::shared_ptr<LayoutGroupModel>> _groups;
    std::vector<std::shared_ptr<LayoutSubset>> _subsets;
};

}  // namespace tarsel
