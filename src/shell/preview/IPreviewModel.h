// The request object of the page-processing status request.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarsel {

class IPreviewModel {
  public:
    using ItemIDs = std::optional<std::vector<std::string>>;

    virtual ~IPreviewModel() = default;

    virtual bool isActive() const = 0;
    virtual void setIsActive(bool value) = 0;
    // The item ids to ask about, in the order of the content list; none until set.
    virtual const ItemIDs& itemIDs() const = 0;
    virtual void setItemIDs(ItemIDs ids) = 0;
};

}  // namespace tarsel
