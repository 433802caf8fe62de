// The page-processing monitor as the root content list's controller sees it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarsel {

class DisplayObjectContainer;

class IPreviewController {
  public:
    virtual ~IPreviewController() = default;

    // Called once, before the first setItemIDs. `onPreviewProcessCompleted` runs on the yes answer to the
    // reload question.
    virtual void init(const std::shared_ptr<DisplayObjectContainer>& parent,
                      std::function<void()> onPreviewProcessCompleted) = 0;
    // The ids of the listed items, after every load of the list; asks about them at once.
    virtual void setItemIDs(const std::vector<std::string>& list) = 0;
};

}  // namespace tarsel
