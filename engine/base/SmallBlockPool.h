#pragma once
// Blocks of memory for small objects that are made and dropped by the thousand (the actions and
// particle systems of a running game), kept on per-size free lists for reuse instead of going back to the heap. Each
// thread keeps its own lists; a block may be given back on any thread. Under the address
// sanitizer every block comes from the heap and goes back to it, so that a use after release is
// still caught.
#include <cstddef>

namespace engine {

class SmallBlockPool {
public:
    // Larger blocks come from and go back to the heap directly.
    static constexpr size_t kLargestBlock = 4096;

    // A block of at least `size` bytes, aligned for any object; throws std::bad_alloc.
    static void* allocate(size_t size);
    // The same, or null when the heap is out of memory.
    static void* tryAllocate(size_t size) noexcept;
    // Gives back a block allocate() gave for the same size.
    static void release(void* block, size_t size) noexcept;
    // False where every block goes back to the heap (the address sanitizer).
    static bool reusesBlocks();
};

}  // namespace engine
