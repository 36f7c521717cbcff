#pragma once
// Base of every action. The action manager starts an action on its target, steps it once per
// frame with the scaled frame time, and stops and drops it once it is done.
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/base/Ref.h"
#include "engine/base/SmallBlockPool.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A game makes and drops actions by the thousand: their memory is reused.
    static void* operator new(size_t size) { return SmallBlockPool::allocate(size); }
    static void* operator new(size_t size, const std::nothrow_t&) noexcept {
        return SmallBlockPool::tryAllocate(size);
    }
    static void operator delete(void* block, size_t size) noexcept { SmallBlockPool::release(block, size); }

    // A fresh copy in its initial state, autoreleased; null where the kind has none.
    virtual Action* clone() const = 0;
    // The reverse action, autoreleased; null where the kind defines none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target) {
        originalTarget_ = target;
        target_ = target;
    }
    // Called once when the action leaves its target; the target is forgotten.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds (already multiplied by the time scale).
    virtual void step(float dt) { (void)dt; }
    // A step followed by isDone(), in one call: what the action manager makes of every step.
    virtual bool stepIsDone(float dt) {
        step(dt);
        return isDone();
    }
    // Applies progress t, 0 at the start and 1 at the end.
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Steps that would change nothing but the action's time. A step may ask its action manager to
    // hold back that many of the following steps while their frame time stays the same as this
    // step's; the manager then hands the held steps over in one catchUp before the next step it
    // makes (or before a wake-up), and drops them when the action leaves first; until then the
    // action's time stands where its last step left it. An action stepped by another action gets
    // every step as before, unless that one hands the request on as its own (RepeatForever does).
    uint32_t takeRestingSteps() {
        const uint32_t steps = restingSteps_;
        restingSteps_ = 0;
        return steps;
    }
    bool asksToRest() const { return restingSteps_ != 0; }
    // The held steps, each of frame time dt.
    virtual void catchUp(uint32_t steps, float dt) {
        for (uint32_t i = 0; i < steps; ++i) step(dt);
    }

protected:
    void restFor(uint32_t steps) { restingSteps_ = steps; }

    uint32_t restingSteps_ = 0;
    Node* originalTarget_ = nullptr;
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

}  // namespace engine
