/*
 * Serves small requests from thread-local linked lists, one per size class, and falls back to the
 * heap when a list is empty or the request is large. A released block holds the list link in its
 * own memory and is the first handed out again. Blocks carry no size, so release() depends on the
 * caller passing the size it allocated with.
 */
#include "engine/base/SmallBlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SMALL_BLOCK_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMALL_BLOCK_POOL_BYPASS 1
#endif
#endif

namespace engine {
namespace {

constexpr size_t kGranule = alignof(std::max_align_t);
constexpr size_t kClasses = SmallBlockPool::kLargestBlock / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

// Plain pointers only: nothing to destroy at thread exit, so blocks given back by destructors
// that run after it (statics) still find valid lists.
struct FreeLists {
    FreeBlock* heads[kClasses];
};

thread_local FreeLists freeLists{};

// With a granule of 16, sizes 1 to 16 give class 0, 17 gives 1 and 4096 gives 255, the last. Zero
// is tested apart because size - 1 would wrap.
size_t classOf(size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* SmallBlockPool::allocate(size_t size) {
#ifndef SMALL_BLOCK_POOL_BYPASS
    if (size <= kLargestBlock) {
        const size_t index = classOf(size);
        FreeBlock*& head = freeLists.heads[index];
        if (FreeBlock* block = head) {
            head = block->next;
            return block;
        }
        // Allocates the full class size, since the block may later serve a larger request of the
        // same class.
        return ::operator new((index + 1) * kGranule);
    }
#endif
    return ::operator new(size);
}

void* SmallBlockPool::tryAllocate(size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void SmallBlockPool::release(void* block, size_t size) noexcept {
    if (block == nullptr) return;
#ifndef SMALL_BLOCK_POOL_BYPASS
    if (size <= kLargestBlock) {
        FreeBlock*& head = freeLists.heads[classOf(size)];
        head = new (block) FreeBlock{head};
        return;
    }
#endif
    ::operator delete(block);
}

bool SmallBlockPool::reusesBlocks() {
#ifdef SMALL_BLOCK_POOL_BYPASS
    return false;
#else
    return true;
#endif
}

}  // namespace engine
