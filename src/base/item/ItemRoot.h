// An item with ordered child items and named properties. Its element holds "ITEMROOT" children (read
// through the item factory) and the properties beside them ("ITEMPROPERTIES", "PROPERTIES", "PROPERTY").
// Properties read from a document are kept as records until something asks for them; then their
// PropertyItems are made, once, and the item keeps those.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/item/IItemFactory.h"
#include "base/item/ItemArena.h"
#include "base/item/ItemObject.h"
#include "base/item/PropertyItem.h"
#include "base/item/PropertyRecords.h"

namespace tarsel {

class ItemRoot : public ItemObject {
  public:
    using Children = std::vector<std::shared_ptr<ItemObject>>;
    // Sorted by the key each property was added under, one entry per key: lighter than a hash map for
    // the few properties an item carries, and written in key order without sorting.
    // In the item arena beside the items: one allocation per item less on the heap.
    using Properties =
        std::vector<std::pair<std::string, std::shared_ptr<PropertyItem>>,
                    ItemArena::Allocator<std::pair<std::string, std::shared_ptr<PropertyItem>>>>;

    // Items nested deeper than this in a document are skipped (with a trace): a read recurses once per
    // level, and a document from outside may nest without end.
    static constexpr int32_t MAX_DEPTH = 64;

    explicit ItemRoot(bool isNew = true) : ItemObject(isNew) {}

    // An ItemFactory is made on first use.
    IItemFactory& itemFactory();
    void setItemFactory(std::shared_ptr<IItemFactory> factory) { _itemFactory = std::move(factory); }

    int32_t numChildren() const { return static_cast<int32_t>(_children.size()); }
    Children& children() { return _children; }
    const Children& children() const { return _children; }
    void addChild(std::shared_ptr<ItemObject> child) { _children.push_back(std::move(child)); }
    // None outside 0 .. numChildren() - 1.
    std::shared_ptr<ItemObject> getChild(int32_t index) const;
    // Removes the last child with that id (one at most).
    void removeChild(const std::string& itemId);
    void clearChildren() { _children.clear(); }
    bool existChild(const std::string& itemId) const;
    std::shared_ptr<ItemObject> getChildFromUseType(int32_t type) const;

    int32_t numProperties() const { return static_cast<int32_t>(properties().size()); }
    const Properties& getProperties() const { return properties(); }
    // One entry per key: a later property of a key replaces the earlier one.
    void addProperty(std::shared_ptr<PropertyItem> item);
    void removeProperty(const std::string& key);
    void clearProperties();
    bool existProperty(const std::string& key) const { return findProperty(key) != nullptr; }
    bool hasProperty(const std::string& key) const { return existProperty(key); }
    std::shared_ptr<PropertyItem> getProperty(const std::string& key) const;
    // "" when the key is absent.
    const std::string& getPropertyValue(const std::string& key) const;

    // Appends "ITEMPROPERTIES" (one "PROPERTYITEM" per property, by key) to `parent`; none without
    // properties.
    pugi::xml_node getPropertiesDataXML(pugi::xml_node parent) const;
    // Reads properties from the direct children of `element`.
    void setPropertiesDataXML(const pugi::xml_node& element);

    // Appends "ITEMROOT" with the children's elements to `parent`, the item's own element, and the
    // properties beside it as a direct child of `parent`, where every reader looks for them. None when
    // there are neither children nor properties.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    // Adds the children of every "ITEMROOT" child and the properties; nothing is cleared first. Children
    // more than MAX_DEPTH levels below the item that started the read are left out.
    void setDataXML(const pugi::xml_node& element) override;

    // Drops children, properties and observers.
    void cleanUp() override;

  private:
    // Reads `node`, a child of the item's element named `name`, when it holds properties; the texts go
    // into `batch`, which the walk over the element's children shares.
    void readPropertyNode(const pugi::xml_node& node, const char* name, PropertyRecords::Batch& batch);
    // Adds the items of an "ITEMROOT" element; a long list is read in pieces on the decode pool's workers.
    void readChildren(const pugi::xml_node& list);
    void readInPieces(IItemFactory& factory, const std::vector<pugi::xml_node>& nodes);
    const std::shared_ptr<PropertyItem>* findProperty(const std::string& key) const;
    // The properties, with those still kept as records made first.
    const Properties& properties() const {
        if (!_records.empty()) makeProperties();
        return _properties;
    }
    void makeProperties() const;

    std::shared_ptr<IItemFactory> _itemFactory;
    Children _children;
    // Asking for properties makes them from the records: both change behind the const accessors.
    mutable Properties _properties;
    // Read after everything in `_properties`, in reading order.
    mutable PropertyRecords _records;
};

}  // namespace tarsel
