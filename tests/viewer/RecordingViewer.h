// A viewer-container stand-in in every role the viewer screen, the overlay layer and its children call:
// it records the calls and keeps the load callbacks for the test to answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "viewer/ViewerScene.h"
#include "viewer/navigation/IPageDownButtonController.h"
#include "viewer/navigation/IPageNavigationLayerController.h"
#include "viewer/screen/IPageContainerScreenController.h"

namespace tarsel::test {

class RecordingViewer : public RecordingContainer,
                        public IPageNavigationLayerController,
                        public IPageDownButtonController,
                        public IPageContainerScreenController {
  public:
    void gotoPrevScreen() override { calls.push_back("gotoPrevScreen"); }
    void gotoNextScreen() override { calls.push_back("gotoNextScreen"); }
    void closePopUp() override { calls.push_back("closePopUp"); }
    void pageDown() override { calls.push_back("pageDown"); }
    void loadData(std::function<void()> onCompleted, std::function<void()> onFailed) override {
        calls.push_back("loadData");
        loadCompleted = std::move(onCompleted);
        loadFailed = std::move(onFailed);
    }

    std::vector<std::string> calls;
    std::function<void()> loadCompleted;
    std::function<void()> loadFailed;
};

}  // namespace tarsel::test
