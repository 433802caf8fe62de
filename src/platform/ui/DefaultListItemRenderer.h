// The list's plain renderer: a button whose label is the item's text (labelFunction, or the item itself
// when it holds a std::string). A tap selects the item unless the list scrolled meanwhile; a selected
// renderer shows its skin's and its label's selected states ("upAndSelected", "downAndSelected"...), and
// its selected icon when it has one. Its label carries its own style name, so a theme styles it apart from
// button labels. Beside the label and the icon a row may show an accessory (a drill-down arrow).
#pragma once

#include <any>
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/IListItemRenderer.h"
#include "platform/ui/ListItemRendererState.h"

namespace tarsel {

class DefaultListItemRenderer : public Button, public IListItemRenderer {
  public:
    static constexpr const char* STYLE_KIND = "DefaultListItemRenderer";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_LABEL = "tarsel-item-renderer-label";
    std::string styleKind() const override { return STYLE_KIND; }

    DefaultListItemRenderer();

    std::function<std::string(const std::any&)> labelFunction;

    // Shown instead of the default icon while the row is selected; none: the default icon.
    const Ptr& selectedIcon() const { return _selectedIcon; }
    void setSelectedIcon(Ptr icon) { assign(_selectedIcon, icon, Invalidation::SKIN); }
    using Button::accessory;
    using Button::accessoryGap;
    using Button::accessoryPosition;
    using Button::layoutOrder;
    using Button::minAccessoryGap;
    using Button::setAccessory;
    using Button::setAccessoryGap;
    using Button::setAccessoryPosition;
    using Button::setLayoutOrder;
    using Button::setMinAccessoryGap;

    int index() const override { return _state.index; }
    void setIndex(int index) override { _state.index = index; }
    List* owner() const override { return _state.owner(); }
    void setOwner(List* owner) override;
    const std::any& data() const override { return _state.data; }
    void setData(const std::any& data) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;
    const std::string& factoryID() const override { return _state.factoryID; }
    void setFactoryID(const std::string& id) override { _state.factoryID = id; }

    // The state the skin and the label show: the button's state, with "AndSelected" while selected.
    std::string skinState() const;
    std::string displayState() const override { return skinState(); }
    void dispose() override;

  protected:
    const char* labelStyleName() const override { return DEFAULT_CHILD_STYLE_NAME_LABEL; }
    const Ptr& iconForState() const override;
    void trigger() override;

  private:
    ListItemRendererState _state;
    bool _isSelected = false;
    Ptr _selectedIcon;
    bool _tapCancelled = false;
};

}  // namespace tarsel
