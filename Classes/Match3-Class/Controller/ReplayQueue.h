#pragma once
// One queue of the replay record: its first element is its count, the entries follow. Recording
// appends at the back and raises the count; replaying takes elements from the front, so the first
// element taken after a load is the count itself. A queue takes at most `maxEntries` entries;
// appending past that is refused, so the count always describes the entries that follow it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>

template <typename T>
class ReplayQueue {
public:
    explicit ReplayQueue(size_t maxEntries = std::numeric_limits<size_t>::max()) : maxEntries_(maxEntries) {
        reset();
    }

    // A single 0: no entries.
    void reset() { items_.assign(1, T(0)); }
    // Loaded from a record: the count followed by its entries.
    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        items_.assign(1, static_cast<T>(last - first));
        items_.insert(items_.end(), first, last);
    }

    // Entries behind the count element; 0 once the count element itself has been taken.
    size_t entries() const { return items_.empty() ? 0 : items_.size() - 1; }
    bool canAppend(size_t n) const { return !items_.empty() && entries() + n <= maxEntries_; }
    // Appends and counts; the caller has asked canAppend.
    void append(T value) {
        items_.push_back(value);
        items_.front() = static_cast<T>(items_.front() + 1);
    }
    T& back() { return items_.back(); }

    bool empty() const { return items_.empty(); }
    bool popFront(T& out) {
        if (items_.empty()) return false;
        out = items_.front();
        items_.pop_front();
        return true;
    }
    const std::deque<T>& items() const { return items_; }
    size_t maxEntries() const { return maxEntries_; }

private:
    size_t maxEntries_;
    std::deque<T> items_;
};
