/*
 * Wraps the intrusive count in a smart pointer: copies and raw pointers retain, moves take over
 * the source's reference, and destruction releases. Copy and raw-pointer assignment both go
 * through reset(), which fixes the order of retain and release.
 */
#pragma once
// Holds one reference to a Ref-derived object for as long as it points at it.
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a reference beside the creator's: a new object held here has a count of 2 until its
    // creator releases or autoreleases its own.
    RefPtr(T* object) : object_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : object_(other.get()) { retainObject(); }
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) { return reset(other.object_); }
    RefPtr& operator=(RefPtr&& other) noexcept {
        // Without this test a self-move would release the object and leave the pointer null.
        if (this != &other) {
            releaseObject();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) { return reset(object); }
    RefPtr& operator=(std::nullptr_t) { return reset(nullptr); }

    // Points at another object; retaining first makes self-assignment safe.
    RefPtr& reset(T* object = nullptr) {
        if (object) object->retain();
        releaseObject();
        object_ = object;
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    void retainObject() {
        if (object_) object_->retain();
    }
    void releaseObject() {
        // Cleared before release(), because a destructor run by it may reach this pointer again
        // and must not find the dying object.
        if (object_) std::exchange(object_, nullptr)->release();
    }

    T* object_ = nullptr;
};

template <class T>
RefPtr<T> makeRef(T* object) {
    return RefPtr<T>(object);
}

}  // namespace engine
