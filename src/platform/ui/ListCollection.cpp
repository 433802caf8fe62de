#include "platform/ui/ListCollection.h"

#include <algorithm>

namespace tarsel {

const std::any* ListCollection::itemAt(int index) const {
    if (index < 0 || index >= length()) return nullptr;
    return &_items[size_t(index)];
}

void ListCollection::announce(const char* type, int index) {
    dispatchEventWith(type, false, index);
    dispatchEventWith(Event::CHANGE);
}

void ListCollection::setItems(std::vector<std::any> items) {
    _items = std::move(items);
    announce(RESET, -1);
}

void ListCollection::addItem(std::any item) {
    addItemAt(std::move(item), length());
}

void ListCollection::addItemAt(std::any item, int index) {
    index = std::clamp(index, 0, length());
    _items.insert(_items.begin() + index, std::move(item));
    announce(ADD_ITEM, index);
}

void ListCollection::removeItemAt(int index) {
    if (index < 0 || index >= length()) return;
    _items.erase(_items.begin() + index);
    announce(REMOVE_ITEM, index);
}

void ListCollection::setItemAt(std::any item, int index) {
    if (index < 0 || index >= length()) return;
    _items[size_t(index)] = std::move(item);
    announce(UPDATE_ITEM, index);
}

void ListCollection::removeAll() {
    _items.clear();
    announce(RESET, -1);
}

}  // namespace tarsel
