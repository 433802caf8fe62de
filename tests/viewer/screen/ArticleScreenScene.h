// The article screen's scene: the viewer scene (a headless 768 x 1024 tablet at scale 1 on virtual time,
// native stage recorded) with a kit navigator filling the stage, an article read from XML, and an
// article controller that records every report of the screen in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenNavigator.h"
#include "viewer/ViewerScene.h"
#include "viewer/model/PageModel.h"
#include "viewer/screen/IPageScreenController.h"
#include "viewer/screen/PageSectionScreenBase.h"

namespace tarsel::test {

class RecordingScreenController : public IPageScreenController {
  public:
    void init() override {}
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    bool isScrolling() const override { return false; }
    void executeCommand(const std::shared_ptr<CommandArgs>&, const std::shared_ptr<Sprite>&) override {}

    void swipe(int32_t direction) override { add("swipe " + std::to_string(direction)); }
    void onClicked() override { add("onClicked"); }
    void onScrollStart(int32_t p, int32_t l) override { add("onScrollStart", p, l); }
    void onScroll(int32_t p, int32_t l) override { add("onScroll", p, l); }
    void onStopScrolling() override { add("onStopScrolling"); }
    void onScrollCompleted(int32_t p, int32_t l) override { add("onScrollCompleted", p, l); }
    void changeNumPages(int32_t n) override { add("changeNumPages " + std::to_string(n)); }
    void onSetupCompleted(const std::shared_ptr<PageScreenBase>& screen) override {
        add("onSetupCompleted");
        setupScreen = screen.get();
    }
    void onTransitionCompleted() override { add("onTransitionCompleted"); }

    // The calls with consecutive "onScroll" reports folded into one (their last).
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (!out.empty() && c.rfind("onScroll ", 0) == 0 && out.back().rfind("onScroll ", 0) == 0)
                out.back() = c;
            else
                out.push_back(c);
        }
        return out;
    }
    size_t count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    PageScreenBase* setupScreen = nullptr;

  private:
    void add(const std::string& s) { calls.push_back(s); }
    void add(const std::string& s, int32_t p, int32_t l) {
        calls.push_back(s + " " + std::to_string(p) + " " + std::to_string(l));
    }
};

class ArticleScreenScene : public ViewerScene {
  protected:
    ArticleScreenScene() {
        navigator = std::make_shared<ScreenNavigator>();
        stage().addChild(navigator);
        navigator->setSize(768, 1024);
        navigator->addScreen("blank", {std::make_shared<Screen>(), {}, {}});
    }

    static std::shared_ptr<PageModel> article(const std::string& xml) {
        pugi::xml_document doc;
        auto model = std::make_shared<PageModel>(true);
        model->setDataXML(ItemXml::parse(doc, xml));
        return model;
    }

    // A screen for the article, registered under "1" and not yet shown.
    std::shared_ptr<PageSectionScreenBase> makeScreen(const std::string& xml) {
        model = article(xml);
        screen = std::make_shared<PageSectionScreenBase>(controller, model);
        navigator->addScreen("1", {screen, {}, {}});
        return screen;
    }
    void showArticle() { navigator->showScreen("1"); }
    // Shown and built: the first tick builds, the second finishes.
    std::shared_ptr<PageSectionScreenBase> built(const std::string& xml) {
        makeScreen(xml);
        showArticle();
        vl.advance(20);
        return screen;
    }
    void step() { vl.loop().runOnce(false); }

    // The pages in the panel's content, the trailing page included.
    int numPages() const { return screen->content()->numChildren(); }
    std::shared_ptr<DisplayObjectContainer> page(int i) const {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(screen->content()->getChildAt(i));
    }

    std::shared_ptr<ScreenNavigator> navigator;
    std::shared_ptr<RecordingScreenController> controller = std::make_shared<RecordingScreenController>();
    std::shared_ptr<PageModel> model;
    std::shared_ptr<PageSectionScreenBase> screen;
};

// An article of `pages` sections of one group each, every page holding a canvas.
inline std::string articleOfPages(int pages) {
    std::string xml = "<A itemID=\"A\"><ARTICLE>";
    for (int i = 0; i < pages; ++i)
        xml +=
            "<PT itemID=\"P" + std::to_string(i) +
            "\"><GR><LS x=\"10\" y=\"0\"><PH type=\"18\" x=\"0\" y=\"0\" width=\"100\" height=\"100\"/></LS>"
            "</GR></PT>";
    return xml + "</ARTICLE></A>";
}

}  // namespace tarsel::test
