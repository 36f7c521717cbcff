#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {
namespace {

std::vector<AutoreleasePool*>& poolStack() {
    static std::vector<AutoreleasePool*> stack;
    return stack;
}

}  // namespace

AutoreleasePool::AutoreleasePool(DefaultTag) {}

AutoreleasePool::AutoreleasePool() {
    current();  // the default pool sits at the bottom of the stack
    poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    clear();
    auto& stack = poolStack();
    auto it = std::find(stack.begin(), stack.end(), this);
    if (it != stack.end()) stack.erase(it);
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool* defaultPool = [] {
        auto* pool = new AutoreleasePool(DefaultTag{});
        poolStack().insert(poolStack().begin(), pool);
        return pool;
    }();
    (void)defaultPool;
    return *poolStack().back();
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    clearing_ = true;
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
    clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
