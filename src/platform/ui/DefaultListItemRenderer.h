// The list's plain renderer: a button whose label is the item's text (labelFunction, or the item itself
// when it holds a std::string). A tap selects the item unless the list scrolled meanwhile; a selected
// renderer shows its skin's selected states ("upAndSelected", "downAndSelected"...).
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/IListItemRenderer.h"

namespace tarsel {

class DefaultListItemRenderer : public Button, public IListItemRenderer {
  public:
    static constexpr const char* STYLE_KIND = "DefaultListItemRenderer";
    std::string styleKind() const override { return STYLE_KIND; }

    DefaultListItemRenderer();
    ~DefaultListItemRenderer() override;

    std::function<std::string(const std::any&)> labelFunction;

    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    List* owner() const override;
    void setOwner(List* owner) override;
    const std::any& data() const override { return _data; }
    void setData(const std::any& data) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;
    const std::string& factoryID() const override { return _factoryID; }
    void setFactoryID(const std::string& id) override { _factoryID = id; }

    // The state the skin shows: the button's state, with "AndSelected" while selected.
    std::string skinState() const;
    void dispose() override;

  protected:
    void draw() override;
    void trigger() override;

  private:
    int _index = -1;
    std::weak_ptr<DisplayObject> _owner;
    Subscription _ownerSub;
    std::any _data;
    bool _isSelected = false;
    std::string _factoryID;
    bool _tapCancelled = false;
};

}  // namespace tarsel
