/*
 * Checks the life of reference-counted objects through manual retain and release, autorelease
 * pools, the create helper, RefPtr and the frame loop. Test objects add to a counter outside
 * themselves when destroyed, so their death can be seen without touching freed memory. A pool
 * becomes the current one when constructed and gives way to the pool before it when destroyed.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "LifeCounter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"

using namespace engine;
using namespace engine::testing;

namespace {

class Tracked : public Ref {
public:
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }
    bool init() { return true; }

private:
    int* destroyed_;
};

class FailsInit : public Ref {
public:
    explicit FailsInit(int* destroyed) : destroyed_(destroyed) {}
    ~FailsInit() override { ++*destroyed_; }
    bool init() { return false; }

private:
    int* destroyed_;
};

}  // namespace

TEST(RefTest, DiesExactlyWhenTheLastReferenceDrops) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->retain();
    // A new object starts with one reference, owned by its creator.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(destroyed, 0);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, AutoreleasedObjectDiesWhenThePoolDrainsUnlessRetained) {
    int destroyed = 0;
    // Declared before the objects are created, so that they land in this pool.
    AutoreleasePool pool;
    auto* dropped = createAutoreleased<Tracked>(&destroyed);
    auto* kept = createAutoreleased<Tracked>(&destroyed);
    kept->retain();
    EXPECT_TRUE(pool.contains(dropped));
    pool.clear();
    EXPECT_EQ(destroyed, 1);
    // The pool's reference is gone and the one from retain() remains.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefTest, ObjectsAutoreleasedByADestructorDuringDrainAlsoGo) {
    int destroyed = 0;
    // Hands its successor to the pool from its own destructor, so the pool gains an object while
    // it is draining.
    struct Chained : Ref {
        Chained(Ref* next, int* count) : next_(next), count_(count) {}
        ~Chained() override {
            ++*count_;
            if (next_) next_->autorelease();
        }
        Ref* next_;
        int* count_;
    };
    AutoreleasePool pool;
    auto* tail = new Chained(nullptr, &destroyed);
    (new Chained(tail, &destroyed))->autorelease();
    // The head dies first and adds the tail, so clear() has to go on until the pool is empty, not
    // just through the objects it held at the start.
    pool.clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(RefTest, NestedPoolDrainsOnItsOwnAndOuterKeepsItsObjects) {
    int destroyed = 0;
    AutoreleasePool outer;
    createAutoreleased<Tracked>(&destroyed);
    {
        AutoreleasePool inner;
        EXPECT_EQ(&AutoreleasePool::current(), &inner);
        createAutoreleased<Tracked>(&destroyed);
    }
    // Only the inner object died with its pool; the outer one waits for outer.clear().
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(&AutoreleasePool::current(), &outer);
    outer.clear();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefTest, CreateGivesNullAndFreesTheObjectWhenInitFails) {
    int destroyed = 0;
    EXPECT_EQ(createAutoreleased<FailsInit>(&destroyed), nullptr);
    // The object is destroyed within the call, without waiting for a pool to drain.
    EXPECT_EQ(destroyed, 1);
}

TEST(RefPtrTest, HoldsOneReferenceWhileItPointsAtTheObject) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    {
        RefPtr<Tracked> first(object);
        object->release();  // the creator lets go; the holder keeps it alive
        EXPECT_EQ(destroyed, 0);
        RefPtr<Tracked> copy = first;
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // The move takes over the copy's reference, so the count stays at 2.
        RefPtr<Tracked> moved = std::move(copy);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        moved = moved.get();  // self-assignment keeps the object
        EXPECT_EQ(object->getReferenceCount(), 2u);
        first.reset();
        // After first lets go, moved is the only holder left, and the object dies at the end of
        // the block.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

class AutoreleaseFrameTest : public EngineTest {
protected:
    LifeCounts counts;  // outlives the scene, which dies in TearDown
};

TEST_F(AutoreleaseFrameTest, NodeCreatedInAFrameDiesAtTheEndOfThatFrame) {
    // The callback drops the pointer, so only the autorelease pool keeps the node until the frame
    // ends.
    scheduler()->scheduleOnce([&](float) { CountedNode::create(&counts); }, this, 0, false, "make");
    step();
    EXPECT_EQ(counts.destroyed, 1);

    // Kept by a parent, it lives on.
    CountedNode::create(&counts);
    // The scene retains this node, while the one created above has no owner. The next step
    // therefore raises the destroyed count from 1 to 2 and leaves one alive.
    scene_->addChild(CountedNode::create(&counts));
    step();
    EXPECT_EQ(counts.destroyed, 2);
    EXPECT_EQ(counts.alive, 1);
}
