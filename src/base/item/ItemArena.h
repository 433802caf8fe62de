// Where the items read from documents live: a document of a thousand items would otherwise cost a
// thousand small heap allocations and as many frees. Items are carved one after another out of 64 KB
// blocks; a block counts the items living in it and goes back to the heap when the last of them has gone
// and the block is full, so an item lives as long as anyone holds it, as with make_shared.
//
// Each thread fills blocks of its own. Items made on another thread (a reader's worker) are made inside
// a Scope there, and handed over only after the scope has ended: the counts are not atomic, and from
// then on the items are dropped on the loop's thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace tarsel {

class ItemArena {
  public:
    ItemArena() = delete;

    static constexpr size_t BLOCK_BYTES = 64 * 1024;
    // Larger objects (there are none among the items today) go to the heap directly.
    static constexpr size_t MAX_OBJECT_BYTES = 4 * 1024;

    static void* allocate(size_t bytes);
    static void deallocate(void* p, size_t bytes);

    // Blocks the arena holds right now (tests).
    static size_t blockCount();

    // While it lives, the calling thread fills blocks of its own; when it ends they are given up, so
    // that the items made meanwhile may be handed to another thread and dropped there.
    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        void* _block;
        size_t _used;
    };

    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) {}
        T* allocate(size_t n) { return static_cast<T*>(ItemArena::allocate(n * sizeof(T))); }
        void deallocate(T* p, size_t n) { ItemArena::deallocate(p, n * sizeof(T)); }
        template <class U>
        bool operator==(const Allocator<U>&) const {
            return true;
        }
        template <class U>
        bool operator!=(const Allocator<U>&) const {
            return false;
        }
    };

    // make_shared, with the object and its count in the arena.
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
    }
};

}  // namespace tarsel
