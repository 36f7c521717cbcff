/*
 * Replaces the global allocation operators with ones that raise one shared counter and then take
 * memory from the C heap. Deletes never lower the counter, so the difference of two readings is
 * the number of requests in between, not of blocks still alive.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

uint64_t allocations = 0;  // the engine thread is the only one the measured frames run on

void* allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, while operator new must
    // return a real pointer even for size 0.
    if (size == 0) size = 1;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const std::size_t align = static_cast<std::size_t>(alignment);
    // Rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at 16 become
    // (20 + 15) / 16 * 16 = 32.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

uint64_t allocationCount() { return allocations; }

}  // namespace bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms report failure as null, and the failed request still counts.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
// free takes blocks of malloc and aligned_alloc alike, so every form of delete can be the same.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
