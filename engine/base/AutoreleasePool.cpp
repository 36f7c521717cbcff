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
    innermost_ = this;
}

AutoreleasePool::~AutoreleasePool() {
    clear();
    auto& stack = poolStack();
    auto it = std::find(stack.begin(), stack.end(), this);
    if (it != stack.end()) stack.erase(it);
    innermost_ = stack.empty() ? nullptr : stack.back();
}

AutoreleasePool& AutoreleasePool::makeDefault() {
    auto* pool = new AutoreleasePool(DefaultTag{});
    poolStack().insert(poolStack().begin(), pool);
    innermost_ = poolStack().back();
    return *innermost_;
}

void AutoreleasePool::drain() {
    clearing_ = true;
    while (!objects_.empty()) {
        // The batch goes on, and what its releases autorelease lands in the spare storage, so a
        // pool that drains every frame keeps its storage.
        std::vector<Ref*> batch = std::move(spare_);
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
        batch.clear();
        if (batch.capacity() > spare_.capacity()) spare_.swap(batch);
    }
    clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
