// What the viewer screen asks of the viewer container: to load the magazine, once, when the screen has
// first come in with an empty index.
#pragma once

#include <functional>

namespace tarsel {

class IPageContainerScreenController {
  public:
    virtual ~IPageContainerScreenController() = default;

    // Either callback may be empty; at most one of them runs. A load already started (or failed) makes the
    // call do nothing.
    virtual void loadData(std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
};

}  // namespace tarsel
