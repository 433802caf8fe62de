// One row of the status reply, and the rows of one reply.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarsel {

struct PreviewItemModel {
    std::optional<std::string> ItemID;
    bool PagesCompleted = false;
    bool AllCompleted = false;
};

struct PreviewItemListModel {
    std::vector<PreviewItemModel> items;
};

}  // namespace tarsel
