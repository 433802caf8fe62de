#include "base/item/ItemArena.h"

#include <atomic>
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

// The block a thread is filling. Each thread fills its own; a block is given up (marked full) before
// any other thread may drop items from it, so a block's count is only ever touched by one thread at a
// time.
struct Filling {
    Block* current = nullptr;
    size_t used = 0;
};
thread_local Filling filling;
std::atomic<size_t> blocks{0};

size_t rounded(size_t bytes) {
    return (bytes + ALIGN - 1) / ALIGN * ALIGN;
}

void release(Block* b) {
    TARSEL_UNPOISON(b, ItemArena::BLOCK_BYTES);
    b->~Block();
    std::free(b);
    --blocks;
}

void giveUp(Filling& f) {
    if (!f.current) return;
    f.current->full = true;
    if (f.current->live == 0) release(f.current);
    f.current = nullptr;
}

void startBlock() {
    giveUp(filling);
    void* memory = std::aligned_alloc(ItemArena::BLOCK_BYTES, ItemArena::BLOCK_BYTES);
    if (!memory) throw std::bad_alloc();
    filling.current = new (memory) Block();
    filling.used = HEADER;
    ++blocks;
    TARSEL_POISON(static_cast<char*>(memory) + HEADER, ItemArena::BLOCK_BYTES - HEADER);
}

}  // namespace

void* ItemArena::allocate(size_t bytes) {
    if (bytes > MAX_OBJECT_BYTES) return ::operator new(bytes);
    bytes = rounded(bytes);
    Filling& f = filling;
    if (!f.current || f.used + bytes > BLOCK_BYTES) startBlock();
    char* p = reinterpret_cast<char*>(f.current) + f.used;
    f.used += bytes;
    ++f.current->live;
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
    } else if (b == filling.current) {
        // The block being filled is empty again: a document read after the last one was dropped reuses it.
        filling.used = HEADER;
    }
}

ItemArena::Scope::Scope() : _block(filling.current), _used(filling.used) {
    filling = Filling();
}

ItemArena::Scope::~Scope() {
    giveUp(filling);
    filling = {static_cast<Block*>(_block), _used};
}

size_t ItemArena::blockCount() {
    return blocks;
}

}  // namespace tarsel
