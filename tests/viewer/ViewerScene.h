// The list tests' scene (a headless 768 x 1024 tablet at scale 1 on virtual time, a stand-in CDN server
// and the content-assets manager pointed at it) with the native stage recorded as well, and a container
// stand-in that records what the overlays ask of the viewer container.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "front/pagelist/ListNetScene.h"
#include "viewer/navigation/IPageSelectorController.h"
#include "viewer/navigation/ITopBarController.h"

namespace tarsel::test {

class RecordingContainer : public ITopBarController, public IPageSelectorController {
  public:
    void updateTopBarMaskPosition(double x, double y) override { topBarEdges.emplace_back(x, y); }
    void executeCommand(const CommandArgs& args) override { commands.push_back(args); }
    void showViewFromIdx(int32_t index) override { shown.push_back(index); }
    void updateMaskPosition(double x, double y) override { selectorEdges.emplace_back(x, y); }

    std::vector<std::pair<double, double>> topBarEdges;
    std::vector<CommandArgs> commands;
    std::vector<int32_t> shown;
    std::vector<std::pair<double, double>> selectorEdges;
};

class ViewerScene : public ListNetScene {
  protected:
    ViewerScene() { StageReference::setStage(backend.nativeStage()); }
    ~ViewerScene() override {
        // The file queue takes one download at a time: one left running would hold up the next test's.
        settle();
        backend.nativeStage()->removeChildren();
    }

    NativeStage& native() { return *backend.nativeStage(); }
    std::shared_ptr<RecordingContainer> container = std::make_shared<RecordingContainer>();
};

}  // namespace tarsel::test
