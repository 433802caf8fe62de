// A scrolling list: one item renderer per item of its collection (every item is drawn; no
// virtualisation), placed by its layout (a vertical one by default, rows stretched to the width).
// Renderers come from the factory (a DefaultListItemRenderer without one) and must implement
// IListItemRenderer. A renderer that marks itself selected selects its item; the list then dispatches
// "change" (not bubbling), which a listener may stop from reaching the later ones.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/IListItemRenderer.h"
#include "platform/ui/LayoutViewPort.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/Scroller.h"

namespace tarsel {

class List : public Scroller {
  public:
    static constexpr const char* STYLE_KIND = "List";
    std::string styleKind() const override { return STYLE_KIND; }
    using ItemRendererFactory = std::function<std::shared_ptr<Control>()>;

    List();
    ~List() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return _data; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    const ItemRendererFactory& itemRendererFactory() const { return _factory; }
    // Renderers made by the old factory are replaced.
    void setItemRendererFactory(ItemRendererFactory factory);
    // A style name every renderer carries, so a theme styles this list's rows apart; a change replaces
    // the renderers.
    const std::string& customItemRendererStyleName() const { return _customRendererStyleName; }
    void setCustomItemRendererStyleName(const std::string& name);
    const std::shared_ptr<Layout>& layout() const { return _content->layout(); }
    void setLayout(std::shared_ptr<Layout> layout) { _content->setLayout(std::move(layout)); }

    bool isSelectable() const { return _isSelectable; }
    // Turning it off clears the selection.
    void setIsSelectable(bool value);
    int selectedIndex() const { return _selectedIndex; }
    // Out of range or not selectable: -1. Dispatches "change" when it changes.
    void setSelectedIndex(int index);
    // nullptr without a selection.
    const std::any* selectedItem() const;

    // The renderers as they are after the last validation.
    int numItemRenderers() const { return int(_renderers.size()); }
    IListItemRenderer* itemRendererAt(int index) const;
    Control* itemRendererControlAt(int index) const;

    void dispose() override;

  protected:
    void initialize() override;
    void beforeViewPortValidation() override;

  private:
    void watch(const std::shared_ptr<ListCollection>& data);
    void unwatch();
    void onDataChanged(const std::string& type, int index);
    void syncRenderers();
    void onRendererChange(IListItemRenderer& renderer);
    void releaseRenderer(size_t i);

    std::shared_ptr<LayoutViewPort> _content;
    std::shared_ptr<ListCollection> _data;
    std::vector<Subscription> _dataSubs;
    ItemRendererFactory _factory;
    std::string _customRendererStyleName;
    // The style name the renderers were made with.
    std::string _renderersStyleName;
    bool _isSelectable = true;
    int _selectedIndex = -1;
    std::vector<std::shared_ptr<Control>> _renderers;
    std::vector<Subscription> _rendererSubs;
    // Renderers from this index on get their item again at the next sync.
    int _dirtyFrom = 0;
    bool _syncing = false;
};

}  // namespace tarsel
