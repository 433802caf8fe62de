// What a list asks of its item renderers: the list sets the item's index, itself as owner, the item as
// data, the selection and the id of the factory that made the renderer. A renderer that wants its item
// selected sets its own isSelected and dispatches "change"; the list then selects the item.
#pragma once

#include <any>
#include <string>

namespace tarsel {

class List;

class IListItemRenderer {
  public:
    virtual ~IListItemRenderer() = default;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    // The list, or nullptr once detached or gone.
    virtual List* owner() const = 0;
    virtual void setOwner(List* owner) = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(const std::any& data) = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool selected) = 0;
    virtual const std::string& factoryID() const = 0;
    virtual void setFactoryID(const std::string& id) = 0;
};

}  // namespace tarsel
