/*
 * Packs gathered texts into single arena blocks chained from `_first`, counts them and frees them.
 * `append` writes the layout that `drain` walks, so the two must change together. Each block
 * stores its own byte count because `clear` must hand that size back to the arena.
 */
#include "base/item/PropertyRecords.h"

#include <cstring>
#include <new>

#include "base/item/ItemArena.h"

namespace tarsel {

void PropertyRecords::clear() {
    while (_first) {
        List* next = _first->next;
        ItemArena::deallocate(_first, _first->bytes);
        _first = next;
    }
}

size_t PropertyRecords::size() const {
    size_t n = 0;
    for (const List* list = _first; list; list = list->next)
        n += list->count;
    return n;
}

void PropertyRecords::append(const Texts* texts, size_t count) {
    // Measured once: the lengths size the list and then say how much of each text to copy.
    size_t lengths[BATCH * 4];
    size_t bytes = sizeof(List);
    for (size_t i = 0, n = 0; i < count; ++i) {
        for (const char* t : {texts[i].id, texts[i].key, texts[i].value, texts[i].type}) {
            // A null text measures 0 but still gets its ending zero, so `drain` can step over four
            // texts in every record.
            lengths[n] = t ? std::strlen(t) : 0;
            bytes += lengths[n++] + 1;
        }
        // The flag byte. Id "7", key "ab", an empty value and a null type take 2 + 3 + 1 + 1 + 1 =
        // 8 bytes.
        ++bytes;
    }
    void* memory = ItemArena::allocate(bytes);
    auto* list = new (memory) List{nullptr, bytes, count};
    char* at = reinterpret_cast<char*>(list + 1);
    for (size_t i = 0, n = 0; i < count; ++i) {
        const Texts& t = texts[i];
        *at++ = static_cast<char>((t.form == Form::PLAIN ? PLAIN_FORM : 0) | (t.type ? HAS_TYPE : 0));
        for (const char* text : {t.id, t.key, t.value, t.type}) {
            // The length check also keeps null texts away from memcpy.
            if (lengths[n]) std::memcpy(at, text, lengths[n]);
            at += lengths[n++];
            *at++ = 0;
        }
    }
    List** end = &_first;
    while (*end)
        end = &(*end)->next;
    *end = list;
}

}  // namespace tarsel
