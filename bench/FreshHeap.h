#pragma once
// While one lives, the engine thread allocates from a heap of its own. What the benchmarks before
// this one freed lies scattered over the process's heap; reused, it places this benchmark's
// objects apart from one another, and the figure then depends on what ran first.
#include <mimalloc.h>

namespace bench {

class FreshHeap {
public:
    FreshHeap();
    ~FreshHeap();  // blocks still in use move to the process's heap
    FreshHeap(const FreshHeap&) = delete;
    FreshHeap& operator=(const FreshHeap&) = delete;

private:
    mi_heap_t* previous_;
    mi_heap_t* heap_;
};

}  // namespace bench
