#pragma once
// The create-and-initialise pattern: a factory returns an autoreleased object, or null when
// init() fails (the half-made object is deleted).
#include <new>
#include <utility>

namespace engine {

template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object && object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine

// Declares `static T* create()` inside class T; works with protected constructors.
#define ENGINE_CREATE_FUNC(T)                           \
    static T* create() {                                \
        T* object = new (std::nothrow) T();             \
        if (object && object->init()) {                 \
            object->autorelease();                      \
            return object;                              \
        }                                               \
        delete object;                                  \
        return nullptr;                                 \
    }
