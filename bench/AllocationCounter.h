#pragma once
// Counts the heap allocations of the whole bench program: every global operator new (all forms)
// adds one. Read it before and after the work to measure.
#include <cstdint>

namespace bench {

uint64_t allocationCount();

}  // namespace bench
