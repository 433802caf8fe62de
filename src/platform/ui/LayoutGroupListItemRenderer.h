// A base for list item renderers built from children: a layout group (its children placed by an optional
// layout, without one they stay where they are) that runs three hooks for subclasses:
// commitData() when the item, owner or index changed, preLayout() and postLayout() around the layout
// when the size, layout or scroll changed. Its style kind has no style in the kit's theme; give it
// unstyledProvider() to keep any theme away.
#pragma once

#include <any>
#include <string>

#include "platform/ui/IListItemRenderer.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ListItemRendererState.h"

namespace tarsel {

class LayoutGroupListItemRenderer : public LayoutGroup, public IListItemRenderer {
  public:
    static constexpr const char* STYLE_KIND = "LayoutGroupListItemRenderer";
    std::string styleKind() const override { return STYLE_KIND; }
    // A style provider that styles nothing.
    static StyleFunction unstyledProvider() {
        return [](Control&) {};
    }

    int index() const override { return _state.index; }
    void setIndex(int index) override;
    List* owner() const override { return _state.owner(); }
    void setOwner(List* owner) override;
    const std::any& data() const override { return _state.data; }
    // Marks the data (and the size) changed.
    void setData(const std::any& data) override;
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_state.data);
    }
    bool isSelected() const override { return _isSelected; }
    // Dispatches "change" when the value changes.
    void setIsSelected(bool selected) override;
    const std::string& factoryID() const override { return _state.factoryID; }
    void setFactoryID(const std::string& id) override { _state.factoryID = id; }

    // Detaches from the list first.
    void dispose() override;

  protected:
    virtual void commitData() {}
    virtual void preLayout() {}
    virtual void postLayout() {}
    // The owner started scrolling: a tap being followed is no tap any more.
    virtual void onOwnerScrollStart() {}
    // Stores the selection without telling the list; true when it changed. For a subclass with its own
    // selection rule.
    bool setSelectedMark(bool selected);
    void draw() override;

  private:
    ListItemRendererState _state;
    bool _isSelected = false;
};

}  // namespace tarsel
