#include "base/theme/MasterPageDataManager.h"

#include <memory>

#include "base/item/ItemXml.h"
#include "base/theme/ThemeManager.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED =
    ProcessState::registerReset([] { MasterPageDataManager::getInstance().reset(); });

}  // namespace

struct MasterPageDataManager::Token {};

MasterPageDataManager& MasterPageDataManager::getInstance() {
    static MasterPageDataManager instance{Token{}};
    return instance;
}

MasterPageDataManager::MasterPageDataManager(Token) {}

pugi::xml_node MasterPageDataManager::masterPageOf(const pugi::xml_node& root) {
    // Comments, white space and processing instructions may stand first when the parser keeps them.
    for (const auto& c : root.children())
        if (c.type() == pugi::node_element) return c;
    return {};
}

void MasterPageDataManager::setDataXML(const pugi::xml_node& element) {
    pugi::xml_document copy;
    if (element) copy.append_copy(element);
    // Copy first: `element` may stand in the held document itself.
    _componentsDataXML.reset(copy);
}

void MasterPageDataManager::initTheme() {
    auto& manager = ThemeManager::getInstance();
    if (!manager.getCurrentTheme()) manager.setCurrentThemeData(pugi::xml_node());
    const auto theme = manager.getCurrentTheme();
    const auto page = dataXML();
    if (!page) return;
    for (const auto& c : page.children()) {
        if (ItemXml::is(c, "HEADERBARDATA")) {
            auto bar = std::make_shared<HeaderBarData>(-1, 0x000000);
            bar->setDataXML(c);
            theme->headerBackgroundColor = bar->backgroundColor();
            theme->setHeaderBar(std::move(bar));
        } else if (ItemXml::is(c, "BOTTOMBARDATA")) {
            auto bar = std::make_shared<BottomBarData>(-1, 0x000000);
            bar->setDataXML(c);
            theme->bottomBarBackgroundColor = bar->backgroundColor();
            theme->setBottomBar(std::move(bar));
        } else if (ItemXml::is(c, "LISTITEMRENDERERDATA")) {
            auto row = std::make_shared<ListItemRendererData>(-1);
            row->setDataXML(c);
            theme->setListItemRenderer(std::move(row));
        }
    }
}

void MasterPageDataManager::updateData() {
    pugi::xml_document doc;
    auto page = doc.append_child("MASTERPAGE");
    if (const auto& theme = ThemeManager::getInstance().getCurrentTheme()) {
        if (theme->headerBar()) theme->headerBar()->dataXML(page);
        if (theme->bottomBar()) theme->bottomBar()->dataXML(page);
        if (theme->listItemRenderer()) theme->listItemRenderer()->dataXML(page);
    }
    _componentsDataXML.reset(doc);
}

}  // namespace tarsel
