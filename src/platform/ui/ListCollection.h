// The observable ordered data of a list. Items are held as std::any (a model's shared_ptr, a string...);
// readers take them back with itemAs<T>. Changes are announced: RESET when the whole content was
// replaced, ADD_ITEM (data: the index) on an append or insert, REMOVE_ITEM (data: the index),
// UPDATE_ITEM (data: the index) when an item was replaced, and CHANGE after each of them.
#pragma once

#include <any>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace tarsel {

class ListCollection : public EventDispatcher {
  public:
    static constexpr const char* RESET = "reset";
    static constexpr const char* ADD_ITEM = "addItem";
    static constexpr const char* REMOVE_ITEM = "removeItem";
    static constexpr const char* UPDATE_ITEM = "updateItem";

    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : _items(std::move(items)) {}

    int length() const { return int(_items.size()); }
    // nullptr out of range.
    const std::any* itemAt(int index) const;
    template <class T>
    const T* itemAs(int index) const {
        const std::any* item = itemAt(index);
        return item ? std::any_cast<T>(item) : nullptr;
    }
    const std::vector<std::any>& items() const { return _items; }

    void setItems(std::vector<std::any> items);
    void addItem(std::any item);
    // Index clamped to 0..length.
    void addItemAt(std::any item, int index);
    // Nothing when out of range.
    void removeItemAt(int index);
    void setItemAt(std::any item, int index);
    void removeAll();

  private:
    void announce(const char* type, int index);
    std::vector<std::any> _items;
};

}  // namespace tarsel
