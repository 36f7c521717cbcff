#pragma once
// The particle arrays and quad buffers of freed particle systems, kept for the next systems
// made: effects make and free systems of a few sizes all the time. What is kept is never given back (it stays reachable for
// the life of the process). Under the address sanitizer nothing is kept, so that a use after free
// is still caught. Like the rest of the scene graph, this is for one thread.
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepSpareParticleStorage = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kKeepSpareParticleStorage = false;
#else
inline constexpr bool kKeepSpareParticleStorage = true;
#endif
#else
inline constexpr bool kKeepSpareParticleStorage = true;
#endif

// Arrays of a trivial type by length.
template <class T>
class SpareArrays {
    static_assert(std::is_trivial_v<T>);

public:
    // `count` zeros: a kept array of that length, or a new one.
    static std::unique_ptr<T[]> take(std::size_t count) {
        for (Shelf& shelf : shelves()) {
            if (shelf.count != count || shelf.arrays.empty()) continue;
            std::unique_ptr<T[]> array(shelf.arrays.back());
            shelf.arrays.pop_back();
            --keptCount();
            std::memset(static_cast<void*>(array.get()), 0, count * sizeof(T));
            return array;
        }
        return std::make_unique<T[]>(count);
    }

    // Keeps the array of `count` values for a later take, or frees it when enough are kept.
    static void give(std::unique_ptr<T[]> array, std::size_t count) {
        if (array == nullptr) return;
        if (!kKeepSpareParticleStorage || keptCount() >= kMostKept) return;
        shelfFor(count).push_back(array.release());
        ++keptCount();
    }

private:
    static constexpr std::size_t kMostKept = 512;
    // The kept arrays of one length: systems come in a few sizes, so the shelves are few.
    struct Shelf {
        std::size_t count;
        std::vector<T*> arrays;
    };
    static std::vector<Shelf>& shelves() {
        static auto* kept = new std::vector<Shelf>();
        return *kept;
    }
    static std::size_t& keptCount() {
        static std::size_t count = 0;
        return count;
    }
    static std::vector<T*>& shelfFor(std::size_t count) {
        for (Shelf& shelf : shelves())
            if (shelf.count == count) return shelf.arrays;
        return shelves().emplace_back(Shelf{count, {}}).arrays;
    }
};

// Vectors by capacity; the taker sizes and fills what it takes.
template <class T>
class SpareVectors {
public:
    // A kept vector able to hold `count` values without growing, or an empty one.
    static std::vector<T> take(std::size_t count) {
        std::vector<std::vector<T>>& kept = vectors();
        for (size_t i = kept.size(); i-- > 0;) {
            if (kept[i].capacity() < count) continue;
            std::vector<T> vector = std::move(kept[i]);
            kept[i] = std::move(kept.back());
            kept.pop_back();
            return vector;
        }
        return {};
    }

    static void give(std::vector<T>&& vector) {
        std::vector<std::vector<T>>& kept = vectors();
        if (!kKeepSpareParticleStorage || vector.capacity() == 0 || kept.size() >= kMostKept) return;
        vector.clear();
        kept.push_back(std::move(vector));
    }

private:
    static constexpr std::size_t kMostKept = 512;
    static std::vector<std::vector<T>>& vectors() {
        static auto* kept = [] {
            auto* made = new std::vector<std::vector<T>>();
            made->reserve(kMostKept);
            return made;
        }();
        return *kept;
    }
};

}  // namespace engine
