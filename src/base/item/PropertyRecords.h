// The properties of an item read from a document and not yet asked for, kept as their texts. Making a
// PropertyItem for each of them while reading would cost an object, its strings and its observer list per
// property, and most properties of a large document are never looked at; the item makes the objects from
// these records the first time anything asks for its properties.
//
// Records lie in the item arena, one allocation per list read: a flag byte, then the id, key, value and
// type texts, each ended by a zero, record after record. Lists read one after another are chained and
// given back in the order they were read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarsel {

class PropertyRecords {
  public:
    // How the element was read: a "PROPERTYITEM" keeps its id and an absent type is -1; a "PROPERTY" gets
    // a fresh id and an absent type is 0.
    enum class Form : uint8_t { ITEM, PLAIN };

    // One property as texts of the document; null where the element gives none (a null type means the
    // form's default).
    struct Texts {
        Form form;
        const char* id;
        const char* key;
        const char* value;
        const char* type;
    };

    // Properties gathered before they are copied.
    static constexpr size_t BATCH = 16;

    PropertyRecords() = default;
    ~PropertyRecords() { clear(); }
    PropertyRecords(const PropertyRecords&) = delete;
    PropertyRecords& operator=(const PropertyRecords&) = delete;

    bool empty() const { return _first == nullptr; }
    // Records held (a key read twice counts twice).
    size_t size() const;
    void clear();

    // Every record in reading order (absent texts come back as "", an absent type as null), then the
    // lists are freed.
    template <class F>
    void drain(F f);

    // Gathers the properties of one element read and appends them in as few allocations as it can: the
    // document's texts stay valid while the element is read, so they are copied when it is done (`flush`;
    // what is gathered and not flushed is dropped).
    class Batch {
      public:
        explicit Batch(PropertyRecords& to) : _to(to) {}
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        void add(const Texts& texts) {
            if (_count == BATCH) flush();
            _texts[_count++] = texts;
        }
        void flush() {
            if (_count) _to.append(_texts, _count);
            _count = 0;
        }

      private:
        PropertyRecords& _to;
        Texts _texts[BATCH];
        size_t _count = 0;
    };

  private:
    // Copies the texts of `count` (at most BATCH) properties into one new list after those held.
    void append(const Texts* texts, size_t count);

    struct List {
        List* next;
        size_t bytes;
        size_t count;
    };
    static constexpr uint8_t PLAIN_FORM = 1;
    static constexpr uint8_t HAS_TYPE = 2;

    // Past the zero that ends `text`.
    static const char* skip(const char* text) { return text + std::strlen(text) + 1; }
    List* _first = nullptr;
};

template <class F>
void PropertyRecords::drain(F f) {
    for (const List* list = _first; list; list = list->next) {
        const char* at = reinterpret_cast<const char*>(list + 1);
        for (size_t i = 0; i < list->count; ++i) {
            const auto flags = static_cast<uint8_t>(*at++);
            const char* id = at;
            const char* key = skip(id);
            const char* value = skip(key);
            const char* type = skip(value);
            at = skip(type);
            f(flags & PLAIN_FORM ? Form::PLAIN : Form::ITEM, id, key, value,
              flags & HAS_TYPE ? type : nullptr);
        }
    }
    clear();
}

}  // namespace tarsel
