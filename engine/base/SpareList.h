#pragma once
// Records a per-frame structure frees are kept on a spare list and handed out again, so that a
// busy frame does not go to the heap for them.
#include <vector>

namespace engine {

// The last spare record, or a new one when none is left. A spare comes back as it was left.
template <class T>
T* takeSpareOrNew(std::vector<T*>& spares) {
    if (spares.empty()) return new T();
    T* record = spares.back();
    spares.pop_back();
    return record;
}

}  // namespace engine
