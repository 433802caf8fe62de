#include "base/item/ItemArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TARSEL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TARSEL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TARSEL_POISON(p, n) ((void)(p), (void)(n))
#define TARSEL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tarsel {

namespace {

// Blocks are aligned to their size, so an object finds its block by masking its address.
struct Block {
    size_t live = 0;
    bool full = false;
};

constexpr size_t ALIGN = alignof(std::max_align_t);
constexpr size_t HEADER = (sizeof(Block) + ALIGN - 1) / ALIGN * ALIGN;

Block* current = nullptr;
size_t used = 0;
size_t blocks = 0;

size_t rounded(size_t bytes) {
    return (bytes + ALIGN - 1) / ALIGN * ALIGN;
}

void release(Block* b) {
    TARSEL_UNPOISON(b, ItemArena::BLOCK_BYTES);
    b->~Block();
    std::free(b);
    --blocks;
}

void startBlock() {
    if (current) {
        current->full = true;
        if (current->live == 0) release(current);
    }
    void* memory = std::aligned_alloc(ItemArena::BLOCK_BYTES, ItemArena::BLOCK_BYTES);
    if (!memory) throw std::bad_alloc();
    current = new (memory) Block();
    used = HEADER;
    ++blocks;
    TARSEL_POISON(static_cast<char*>(memory) + HEADER, ItemArena::BLOCK_BYTES - HEADER);
}

}  // namespace

void* ItemArena::allocate(size_t bytes) {
    if (bytes > MAX_OBJECT_BYTES) return ::operator new(bytes);
    bytes = rounded(bytes);
    if (!current || used + bytes > BLOCK_BYTES) startBlock();
    char* p = reinterpret_cast<char*>(current) + used;
    used += bytes;
    ++current->live;
    TARSEL_UNPOISON(p, bytes);
    return p;
}

void ItemArena::deallocate(void* p, size_t bytes) {
    if (bytes > MAX_OBJECT_BYTES) {
        ::operator delete(p);
        return;
    }
    auto* b = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(p) & ~(uintptr_t(BLOCK_BYTES) - 1));
    TARSEL_POISON(p, rounded(bytes));
    if (--b->live != 0) return;
    if (b->full) {
        release(b);
    } else {
        // The block being filled is empty again: a document read after the last one was dropped reuses it.
        used = HEADER;
    }
}

size_t ItemArena::blockCount() {
    return blocks;
}

}  // namespace tarsel
