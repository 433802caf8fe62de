// One page template ("PT"): the top-level groups of a stored page section, each of which the article
// screen turns into one full-screen page, and the page's optional info box. Read once from its element;
// nothing writes the format back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/item/ItemObject.h"
#include "layout/model/LayoutGroupModel.h"
#include "layout/model/LayoutPlaceholder.h"

namespace tarsel {

class PageTemplate : public ItemObject {
  public:
    static constexpr int32_t PAGE_TYPE_NORMAL = 0;
    static constexpr int32_t PAGE_TYPE_FRONT_COVER = 1;
    static constexpr int32_t PAGE_TYPE_BACK_COVER = 2;
    static constexpr int32_t PAGE_TYPE_ADVERTISEMENT = 3;

    // Made as an existing item: the id stays "" until read.
    explicit PageTemplate(int32_t pageType = PAGE_TYPE_NORMAL) : ItemObject(false), _pageType(pageType) {}

    int32_t pageType() const { return _pageType; }
    // Set only by the layout service.
    int32_t styleId() const { return _styleId; }
    void setStyleId(int32_t value) { _styleId = value; }

    int32_t numGroups() const { return static_cast<int32_t>(_groups.size()); }
    void addGroup(std::shared_ptr<LayoutGroupModel> group);
    // None outside 0 .. numGroups() - 1.
    std::shared_ptr<LayoutGroupModel> getGroup(int32_t idx) const;

    // Reads a "PT" element: "itemID" and "type", each "GR" child, and the last "INFOBOX" child as the info
    // box.
    void setDataXML(const pugi::xml_node& element) override;

    // A placeholder with all defaults carrying a PHDataInfoBox, or none.
    std::shared_ptr<LayoutPlaceholder> infoBox;

  private:
    int32_t _pageType;
    int32_t _styleId = 0;
    std::vector<std::shared_ptr<LayoutGroupModel>> _groups;
};

}  // namespace tarsel
