#pragma once
// A map from addresses to pointers in one flat table, probed linearly from a multiplicative hash.
// A look-up reads one or two adjacent slots: no division, no node to follow. It suits registries
// asked far more often about addresses they do not hold than about those they do (the scheduler is
// asked about every node that enters, leaves or dies). The table grows at half full and never
// shrinks; a null key is never stored, and find() gives a null value for an absent key.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class PointerMap {
public:
    T* find(const void* key) const {
        if (size_ == 0) return nullptr;
        for (size_t i = home(key);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.key == key) return slot.value;
            if (slot.key == nullptr) return nullptr;
        }
    }

    // The key must not be in the map yet.
    void insert(const void* key, T* value) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        place(key, value);
        ++size_;
    }

    // Returns false when the key was not in the map. The entries after the freed slot that probed
    // past it step back, so a probe still ends at the first empty slot.
    bool erase(const void* key) {
        if (size_ == 0) return false;
        size_t hole = home(key);
        while (slots_[hole].key != key) {
            if (slots_[hole].key == nullptr) return false;
            hole = (hole + 1) & mask_;
        }
        slots_[hole] = {};
        --size_;
        for (size_t i = (hole + 1) & mask_; slots_[i].key != nullptr; i = (i + 1) & mask_) {
            // The entry may fill the hole when the hole lies on its probe path: between its home
            // slot and its slot.
            const size_t fromHome = (i - home(slots_[i].key)) & mask_;
            const size_t fromHole = (i - hole) & mask_;
            if (fromHome >= fromHole) {
                slots_[hole] = slots_[i];
                slots_[i] = {};
                hole = i;
            }
        }
        return true;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    struct Slot {
        const void* key = nullptr;
        T* value = nullptr;
    };

    size_t home(const void* key) const {
        // Fibonacci hashing: the high bits of the product depend on every bit of the address,
        // including those above an allocator's alignment.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * UINT64_C(0x9E3779B97F4A7C15)) >> shift_);
    }

    void place(const void* key, T* value) {
        size_t i = home(key);
        while (slots_[i].key != nullptr) i = (i + 1) & mask_;
        slots_[i] = {key, value};
    }

    void grow() {
        const size_t capacity = slots_.empty() ? kFirstCapacity : slots_.size() * 2;
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        mask_ = capacity - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
        for (const Slot& slot : old)
            if (slot.key != nullptr) place(slot.key, slot.value);
    }

    static constexpr size_t kFirstCapacity = 32;
    std::vector<Slot> slots_;  // a power of two of them, or none
    size_t size_ = 0;
    size_t mask_ = 0;
    unsigned shift_ = 63;
};

}  // namespace engine
