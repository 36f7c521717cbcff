#pragma once
// Holds one reference per autoreleased object and releases them all when it drains. The director
// drains the current pool at the end of every frame, so an object made by create() and kept by
// nobody dies at the end of the frame that made it.
//
// Pools nest: constructing a pool makes it the current one until it is destroyed, when it drains.
// A default pool always exists underneath.
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    // The innermost live pool.
    static AutoreleasePool& current() {
        if (innermost_ == nullptr) [[unlikely]]
            return makeDefault();
        return *innermost_;
    }

    void addObject(Ref* object) { objects_.push_back(object); }
    // Releases every held reference. Objects autoreleased while draining (by destructors) are
    // released in the same drain.
    void clear() {
        if (!objects_.empty()) drain();
    }
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }
    bool isClearing() const { return clearing_; }

private:
    struct DefaultTag {};
    explicit AutoreleasePool(DefaultTag);
    static AutoreleasePool& makeDefault();
    void drain();

    inline static AutoreleasePool* innermost_ = nullptr;  // the top of the stack, once the default pool exists

    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // emptied storage kept for the next drain
    bool clearing_ = false;
};

}  // namespace engine
