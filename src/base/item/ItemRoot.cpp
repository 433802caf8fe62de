#include "base/item/ItemRoot.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>
#include <typeinfo>

#include "base/item/ItemFactory.h"
#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageDecodePool.h"

namespace tarsel {

namespace {

// A "PROPERTY" read by a root: a fresh id, the type 0 when absent; the first attribute of a name counts.
PropertyRecords::Texts readProperty(const pugi::xml_node& p) {
    const char* name = nullptr;
    const char* value = nullptr;
    const char* type = nullptr;
    ItemXml::forEachAttribute(p, [&](const pugi::xml_attribute& a, const char* n) {
        if (!name && ItemXml::equals(n, "name")) {
            name = a.value();
        } else if (!value && ItemXml::equals(n, "value")) {
            value = a.value();
        } else if (!type && ItemXml::equals(n, "type")) {
            type = a.value();
        }
    });
    return {PropertyRecords::Form::PLAIN, nullptr, name, value, type};
}

// Bytes of a child's tree and of its text asked for ahead of its reading: about what a placed item with
// a few properties takes.
constexpr size_t PREFETCH_NODES = 768;
constexpr size_t PREFETCH_TEXT = 320;

void prefetch(const void* start, size_t bytes) {
    const char* p = static_cast<const char*>(start);
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(p + at);
}

// How many item levels the read in progress is inside: every reader of nested items comes back through
// setDataXML, whatever factory made the items. Per thread: pieces of a list are read on workers.
thread_local int32_t readDepth = 0;

// A list of at least this many items is read in pieces on the pool's workers, which repays handing them
// over; lists inside a piece are read where the piece is.
constexpr size_t ITEMS_IN_PIECES = 256;
thread_local bool inPiece = false;

// Items of one piece of a list, made from `nodes[from, to)`, with the lines traced meanwhile. `again` when
// it was read off the loop and met an element that must be made on the loop.
struct Piece {
    size_t from = 0;
    size_t to = 0;
    ItemRoot::Children items;
    std::vector<std::string> lines;
    std::exception_ptr error;
    bool again = false;
};

// Child nodes ahead of the one read are asked for: the tree of a document is larger than the caches. The
// parser lays out a node, its attributes and its children one after another, and the names and values lie
// in the text in the same order.
void prefetchNode(const pugi::xml_node& ahead) {
    prefetch(ahead.internal_object(), PREFETCH_NODES);
    prefetch(ahead.name(), PREFETCH_TEXT);
}

void readPiece(IItemFactory& factory, const std::vector<pugi::xml_node>& nodes, int32_t depth, Piece& piece,
               bool offTheLoop) {
    piece.again = false;
    const ItemArena::Scope scope;
    std::optional<ItemFactory::OffTheLoop> off;
    if (offTheLoop) off.emplace();
    const int32_t outerDepth = readDepth;
    const bool outerInPiece = inPiece;
    readDepth = depth;
    inPiece = true;
    std::vector<std::string>* previous = setThreadTraceBuffer(&piece.lines);
    try {
        for (size_t i = piece.from; i < piece.to && !piece.again; ++i) {
            if (i + 2 < piece.to) prefetchNode(nodes[i + 2]);
            if (auto item = factory.create(nodes[i])) piece.items.push_back(std::move(item));
            piece.again = off && ItemFactory::OffTheLoop::refused();
        }
    } catch (...) {
        piece.error = std::current_exception();
    }
    if (piece.again) {
        piece.items.clear();
        piece.lines.clear();
        piece.error = nullptr;
    }
    setThreadTraceBuffer(previous);
    inPiece = outerInPiece;
    readDepth = outerDepth;
}

struct DepthStep {
    DepthStep() { ++readDepth; }
    ~DepthStep() { --readDepth; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;
};

}  // namespace

IItemFactory& ItemRoot::itemFactory() {
    if (!_itemFactory) _itemFactory = std::make_shared<ItemFactory>();
    return *_itemFactory;
}

std::shared_ptr<ItemObject> ItemRoot::getChild(int32_t index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

void ItemRoot::removeChild(const std::string& childId) {
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        if ((*it)->itemId == childId) {
            _children.erase(std::next(it).base());
            return;
        }
    }
}

bool ItemRoot::existChild(const std::string& childId) const {
    return std::any_of(_children.begin(), _children.end(),
                       [&](const auto& c) { return c->itemId == childId; });
}

std::shared_ptr<ItemObject> ItemRoot::getChildFromUseType(int32_t type) const {
    for (const auto& c : _children)
        if (c->useType == type) return c;
    return nullptr;
}

namespace {

bool keyBefore(const std::pair<std::string, std::shared_ptr<PropertyItem>>& entry, const std::string& key) {
    return entry.first < key;
}

void insert(ItemRoot::Properties& properties, std::shared_ptr<PropertyItem> item) {
    // Documents mostly list properties in key order, so the end is tried first.
    if (properties.empty() || properties.back().first < item->key) {
        properties.emplace_back(item->key, std::move(item));
        return;
    }
    const auto it = std::lower_bound(properties.begin(), properties.end(), item->key, keyBefore);
    if (it != properties.end() && it->first == item->key) {
        it->second = std::move(item);
    } else {
        std::string key = item->key;
        properties.emplace(it, std::move(key), std::move(item));
    }
}

}  // namespace

void ItemRoot::addProperty(std::shared_ptr<PropertyItem> item) {
    if (!item) return;
    properties();
    insert(_properties, std::move(item));
}

void ItemRoot::removeProperty(const std::string& key) {
    properties();
    const auto it = std::lower_bound(_properties.begin(), _properties.end(), key, keyBefore);
    if (it != _properties.end() && it->first == key) _properties.erase(it);
}

void ItemRoot::clearProperties() {
    _properties.clear();
    _records.clear();
}

void ItemRoot::makeProperties() const {
    _properties.reserve(_properties.size() + _records.size());
    // In reading order, as reading them at once would have added them: a later key replaces an earlier.
    _records.drain([this](PropertyRecords::Form form, const char* id, const char* key, const char* value,
                          const char* type) {
        insert(_properties, PropertyItem::make({form, id, key, value, type}));
    });
}

const std::shared_ptr<PropertyItem>* ItemRoot::findProperty(const std::string& key) const {
    const auto& all = properties();
    const auto it = std::lower_bound(all.begin(), all.end(), key, keyBefore);
    return it != all.end() && it->first == key ? &it->second : nullptr;
}

std::shared_ptr<PropertyItem> ItemRoot::getProperty(const std::string& key) const {
    const auto* found = findProperty(key);
    return found ? *found : nullptr;
}

const std::string& ItemRoot::getPropertyValue(const std::string& key) const {
    static const std::string empty;
    const auto* found = findProperty(key);
    return found ? (*found)->value : empty;
}

pugi::xml_node ItemRoot::getPropertiesDataXML(pugi::xml_node parent) const {
    const auto& all = properties();
    if (all.empty()) return {};
    std::vector<const PropertyItem*> sorted;
    sorted.reserve(all.size());
    for (const auto& entry : all)
        sorted.push_back(entry.second.get());
    // By the items' own keys, which a caller may have changed since they were added.
    const auto byKey = [](auto* a, auto* b) { return a->key < b->key; };
    if (!std::is_sorted(sorted.begin(), sorted.end(), byKey)) std::sort(sorted.begin(), sorted.end(), byKey);
    auto e = parent.append_child("ITEMPROPERTIES");
    for (const auto* item : sorted)
        item->dataXML(e);
    return e;
}

void ItemRoot::setPropertiesDataXML(const pugi::xml_node& element) {
    if (!element) return;
    PropertyRecords::Batch batch(_records);
    ItemXml::forEachChildUnmeasured(element, [this, &batch](const pugi::xml_node& c, const char* name) {
        readPropertyNode(c, name, batch);
    });
    batch.flush();
}

void ItemRoot::readPropertyNode(const pugi::xml_node& node, const char* name, PropertyRecords::Batch& batch) {
    if (ItemXml::equals(name, "ITEMPROPERTIES") || ItemXml::equals(name, "PROPERTIES")) {
        ItemXml::forEachChildUnmeasured(node, [this, &batch](const pugi::xml_node& p, const char* kind) {
            if (ItemXml::equals(kind, "PROPERTYITEM")) {
                if (!p.first_child()) {
                    batch.add(PropertyItem::readTexts(p));
                    return;
                }
                // A value selector is read from the element, so this property is made now, after those
                // before it.
                batch.flush();
                addProperty(PropertyItem::read(p));
            } else if (ItemXml::equals(kind, "PROPERTY")) {
                batch.add(readProperty(p));
            }
        });
    } else if (ItemXml::equals(name, "PROPERTY")) {
        batch.add(readProperty(node));
    }
}

pugi::xml_node ItemRoot::dataXML(pugi::xml_node parent) const {
    if (_children.empty() && properties().empty()) return {};
    auto root = parent.append_child("ITEMROOT");
    for (const auto& child : _children)
        child->dataXML(root);
    // The placement of the properties is ours to choose: beside ITEMROOT, so they read back.
    getPropertiesDataXML(parent);
    return root;
}

void ItemRoot::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // One walk over the element: children and properties fill separate lists, so reading them together
    // gives what reading the children first would.
    PropertyRecords::Batch batch(_records);
    ItemXml::forEachChildUnmeasured(element, [this, &batch](const pugi::xml_node& c, const char* name) {
        if (!ItemXml::equals(name, "ITEMROOT")) {
            readPropertyNode(c, name, batch);
            return;
        }
        if (readDepth >= MAX_DEPTH) {
            if (ItemXml::countChildren(c) > 0) trace("ItemRoot - items nested too deep, skipped.");
            return;
        }
        const DepthStep step;
        readChildren(c);
    });
    batch.flush();
}

void ItemRoot::readChildren(const pugi::xml_node& list) {
    IItemFactory& factory = itemFactory();
    // Only the items this library makes are known to read on any thread.
    if (!inPiece && typeid(factory) == typeid(ItemFactory)) {
        size_t elements = 0;
        for (auto child = list.first_child(); child && elements < ITEMS_IN_PIECES;
             child = child.next_sibling())
            if (child.type() == pugi::node_element) ++elements;
        if (elements == ITEMS_IN_PIECES) {
            std::vector<pugi::xml_node> nodes;
            for (auto child = list.first_child(); child; child = child.next_sibling())
                if (child.type() == pugi::node_element) nodes.push_back(child);
            readInPieces(factory, nodes);
            return;
        }
    }
    pugi::xml_node ahead = list.first_child().next_sibling().next_sibling();
    ItemXml::forEachChildUnmeasured(list, [this, &factory, &ahead](const pugi::xml_node& child, const char*) {
        if (ahead) {
            prefetchNode(ahead);
            ahead = ahead.next_sibling();
        }
        if (child.type() != pugi::node_element) return;
        if (auto item = factory.create(child)) addChild(std::move(item));
    });
}

void ItemRoot::readInPieces(IItemFactory& factory, const std::vector<pugi::xml_node>& nodes) {
    const size_t count =
        std::min(size_t(ImageDecodePool::workerCount()) + 1, nodes.size() / (ITEMS_IN_PIECES / 2));
    std::vector<Piece> pieces(count);
    for (size_t i = 0; i < count; ++i) {
        pieces[i].from = nodes.size() * i / count;
        pieces[i].to = nodes.size() * (i + 1) / count;
    }
    const int32_t depth = readDepth;
    // The first piece is read here while the workers read the others; every piece is waited for before
    // anything is added, as they read `nodes` and fill `pieces`.
    std::vector<std::shared_ptr<WorkTicket>> tickets;
    const auto loop = std::this_thread::get_id();
    for (size_t i = 1; i < count; ++i)
        tickets.push_back(ImageDecodePool::runAhead([&factory, &nodes, depth, piece = &pieces[i], loop] {
            readPiece(factory, nodes, depth, *piece, std::this_thread::get_id() != loop);
        }));
    readPiece(factory, nodes, depth, pieces[0], false);
    for (auto& t : tickets)
        t->wait();
    // In document order, as a read on this thread would have added them and traced.
    _children.reserve(_children.size() + nodes.size());
    for (auto& piece : pieces) {
        if (piece.again) readPiece(factory, nodes, depth, piece, false);
        for (const auto& line : piece.lines)
            trace(line);
        for (auto& item : piece.items)
            addChild(std::move(item));
        if (piece.error) std::rethrow_exception(piece.error);
    }
}

void ItemRoot::cleanUp() {
    _children.clear();
    clearProperties();
    ItemObservable::cleanUp();
}

}  // namespace tarsel
