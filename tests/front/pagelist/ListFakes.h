// Stand-ins for the list controller's neighbours: a hub that records what it is asked, a list service
// that answers from a document or fails, a content service that answers when told, and a monitor that
// records the ids it is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "front/pagebase/IPageMainController.h"
#include "front/pagelist/IContentService.h"
#include "front/pagelist/IPageListService.h"
#include "shell/preview/IPreviewController.h"

namespace tarsel::test {

// Nothing is shown or run: registrations and requests are only written down in order, and the
// texture list functions and the callback of showViewFromID are dropped. A controller that waits
// for that callback gets no further with this hub.
class RecordingHub : public IPageMainController {
  public:
    struct Registration {
        std::string id;
        std::shared_ptr<DisplayObject> screen;
        std::string complete;
        bool panel;
    };
    // Keeps the screens alive as long as the hub. A repeated id adds an entry and does not replace
    // the old one.
    std::vector<Registration> registrations;
    std::vector<std::string> calls;  // "show:<id>", "topbar:<0|1>", "setupTheme", "main"

    void init(const std::shared_ptr<DisplayObjectContainer>&) override {}
    void cleanUp() override {}
    void addScreen(const std::string& id, const std::shared_ptr<DisplayObject>& s,
                   const std::string& complete, TextureListFunction) override {
        registrations.push_back({id, s, complete, false});
    }
    void addPanelScreen(const std::string& id, const std::shared_ptr<DisplayObject>& s,
                        const std::string& complete, TextureListFunction) override {
        registrations.push_back({id, s, complete, true});
    }
    void showMainScreen() override { calls.push_back("main"); }
    void showLoginScreen() override { calls.push_back("login"); }
    void showViewFromID(const std::string& id, std::function<void()>) override {
        calls.push_back("show:" + id);
    }
    bool isComponentActive() const override { return false; }
    void setTopBarVisibility(bool v) override { calls.push_back(v ? "topbar:1" : "topbar:0"); }
    void setupTheme() override { calls.push_back("setupTheme"); }
    std::shared_ptr<ScreenNavigationLayer> getNavigaionLayer() const override { return nullptr; }

    // Searches from the newest entry back, so an id registered twice gives the later one, and an
    // unknown id gives null. The pointer leads into the vector and may dangle after the next
    // registration.
    const Registration* find(const std::string& id) const {
        for (auto it = registrations.rbegin(); it != registrations.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    }
};

// Answers each load when `answer` is called, from the document given then (none: a failure).
class ScriptedListService : public IPageListService {
  public:
    struct Pending {
        std::shared_ptr<PageListModel> model;
        Callback ok, fail;
    };
    std::vector<Pending> pending;
    int loads = 0;
    bool markContentRoot = false;

    void load(const std::shared_ptr<PageListModel>& model, Callback ok, Callback fail) override {
        ++loads;
        pending.push_back({model, std::move(ok), std::move(fail)});
    }
    void answer(const char* xml) {
        // Leaves only this function when nothing is pending; the calling test carries on with the
        // failure recorded.
        ASSERT_FALSE(pending.empty());
        // The oldest load is answered first. Its entry is moved out and erased before any callback
        // runs, so a callback may start another load without disturbing this one.
        Pending p = std::move(pending.front());
        pending.erase(pending.begin());
        if (!xml) {
            if (p.fail) p.fail();
            return;
        }
        pugi::xml_document doc;
        // Set ahead of the data, so that the model already carries the mark while it takes in the
        // document.
        if (markContentRoot) p.model->isContentRoot = true;
        p.model->setDataXML(ItemXml::parse(doc, xml));
        if (p.ok) p.ok();
    }
};

// Answers inside load, so the caller's callback runs before load returns. The id is recorded first
// and is there for a failed load too.
class ScriptedContentService : public IContentService {
  public:
    std::vector<std::string> loaded;
    bool succeed = true;
    void load(const std::shared_ptr<PageThumbnailModel>& item, Callback ok, Callback fail) override {
        loaded.push_back(item->itemId);
        if (succeed) {
            if (ok) ok();
        } else if (fail) {
            fail();
        }
    }
};

// onReload is empty until init has run; calling it plays the monitor asking for a reload. Each id
// list is kept as an entry of its own, even an empty one.
class RecordingMonitor : public IPreviewController {
  public:
    std::vector<std::vector<std::string>> idLists;
    std::function<void()> onReload;
    void init(const std::shared_ptr<DisplayObjectContainer>&, std::function<void()> reload) override {
        onReload = std::move(reload);
    }
    void setItemIDs(const std::vector<std::string>& list) override { idLists.push_back(list); }
};

}  // namespace tarsel::test
