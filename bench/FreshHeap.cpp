/*
 * Swaps the thread's default mimalloc heap for a new one, and restores the old before deleting it.
 */
#include "FreshHeap.h"

namespace bench {

FreshHeap::FreshHeap() : previous_(mi_heap_get_default()), heap_(mi_heap_new()) {
    if (heap_ != nullptr) mi_heap_set_default(heap_);
}

FreshHeap::~FreshHeap() {
    if (heap_ == nullptr) return;
    mi_heap_set_default(previous_);
    mi_heap_delete(heap_);
}

}  // namespace bench
