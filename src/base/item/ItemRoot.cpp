#include "base/item/ItemRoot.h"

#include <algorithm>

#include "base/item/ItemFactory.h"
#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

namespace {

// A "PROPERTY" read by a root: a fresh id, the type 0 when absent.
std::shared_ptr<PropertyItem> readProperty(const pugi::xml_node& p) {
    return std::make_shared<PropertyItem>(p.attribute("name").value(), p.attribute("value").value(),
                                          toInt(p.attribute("type").value()), true);
}

}  // namespace

IItemFactory& ItemRoot::itemFactory() {
    if (!_itemFactory) _itemFactory = std::make_shared<ItemFactory>();
    return *_itemFactory;
}

std::shared_ptr<ItemObject> ItemRoot::getChild(int32_t index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

void ItemRoot::removeChild(const std::string& itemId) {
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        if ((*it)->itemId == itemId) {
            _children.erase(std::next(it).base());
            return;
        }
    }
}

bool ItemRoot::existChild(const std::string& itemId) const {
    return std::any_of(_children.begin(), _children.end(),
                       [&](const auto& c) { return c->itemId == itemId; });
}

std::shared_ptr<ItemObject> ItemRoot::getChildFromUseType(int32_t type) const {
    for (const auto& c : _children)
        if (c->useType == type) return c;
    return nullptr;
}

void ItemRoot::addProperty(std::shared_ptr<PropertyItem> item) {
    if (!item) return;
    const std::string key = item->key;
    _properties[key] = std::move(item);
}

std::shared_ptr<PropertyItem> ItemRoot::getProperty(const std::string& key) const {
    const auto it = _properties.find(key);
    return it == _properties.end() ? nullptr : it->second;
}

const std::string& ItemRoot::getPropertyValue(const std::string& key) const {
    static const std::string empty;
    const auto it = _properties.find(key);
    return it == _properties.end() ? empty : it->second->value;
}

pugi::xml_node ItemRoot::getPropertiesDataXML(pugi::xml_node parent) const {
    if (_properties.empty()) return {};
    std::vector<const PropertyItem*> sorted;
    sorted.reserve(_properties.size());
    for (const auto& [key, item] : _properties)
        sorted.push_back(item.get());
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->key < b->key; });
    auto e = parent.append_child("ITEMPROPERTIES");
    for (const auto* item : sorted)
        item->dataXML(e);
    return e;
}

void ItemRoot::setPropertiesDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ITEMPROPERTIES") || ItemXml::is(c, "PROPERTIES")) {
            for (const auto& p : c.children()) {
                if (ItemXml::is(p, "PROPERTYITEM")) {
                    auto item = std::make_shared<PropertyItem>("", "", -1, false);
                    item->setDataXML(p);
                    addProperty(std::move(item));
                } else if (ItemXml::is(p, "PROPERTY")) {
                    addProperty(readProperty(p));
                }
            }
        } else if (ItemXml::is(c, "PROPERTY")) {
            addProperty(readProperty(c));
        }
    }
}

pugi::xml_node ItemRoot::dataXML(pugi::xml_node parent) const {
    if (_children.empty() && _properties.empty()) return {};
    auto root = parent.append_child("ITEMROOT");
    for (const auto& child : _children)
        child->dataXML(root);
    // The placement of the properties is ours to choose: beside ITEMROOT, so they read back.
    getPropertiesDataXML(parent);
    return root;
}

void ItemRoot::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& root : element.children("ITEMROOT")) {
        for (const auto& child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            if (auto item = itemFactory().create(child)) addChild(std::move(item));
        }
    }
    setPropertiesDataXML(element);
}

void ItemRoot::cleanUp() {
    _children.clear();
    _properties.clear();
    ItemObservable::cleanUp();
}

}  // namespace tarsel
