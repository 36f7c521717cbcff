/*
 * Passes an object's creation reference to the current autorelease pool, leaving the count
 * unchanged here.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

}  // namespace engine
