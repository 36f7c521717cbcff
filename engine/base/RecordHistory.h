#pragma once
// Side effects that have no output here (timeline plays, sounds, Java calls) are recorded for
// tests. A long headless run must not grow them without bound, so a full history drops its
// older half; tests look at the records of a few frames.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

inline constexpr size_t kRecordHistoryCap = 65536;

template <class T>
void appendRecord(std::vector<T>& history, T record, size_t cap = kRecordHistoryCap) {
    if (history.size() >= cap) history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(cap / 2));
    history.push_back(std::move(record));
}

}  // namespace engine
