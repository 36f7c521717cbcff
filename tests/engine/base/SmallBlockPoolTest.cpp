#include "engine/base/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"

using engine::SmallBlockPool;

// A block given back serves the next request of its size class, and only requests it can hold.
TEST(SmallBlockPoolTest, AGivenBackBlockServesOnlyRequestsItCanHold) {
    if (!SmallBlockPool::reusesBlocks()) GTEST_SKIP() << "every block goes back to the heap here";
    void* small = SmallBlockPool::allocate(40);
    std::memset(small, 0xab, 40);
    SmallBlockPool::release(small, 40);
    void* larger = SmallBlockPool::allocate(100);
    EXPECT_NE(larger, small);
    std::memset(larger, 0xcd, 100);
    void* again = SmallBlockPool::allocate(33);  // the same class as 40
    EXPECT_EQ(again, small);
    SmallBlockPool::release(again, 33);
    SmallBlockPool::release(larger, 100);
}

// Actions take their memory from the pool: a dropped one's block goes to the next of its size.
TEST(SmallBlockPoolTest, ActionsReuseTheMemoryOfDroppedActions) {
    if (!SmallBlockPool::reusesBlocks()) GTEST_SKIP() << "every block goes back to the heap here";
    const void* place = nullptr;
    {
        engine::AutoreleasePool pool;
        place = engine::Sequence::create(engine::DelayTime::create(1.0f));
    }  // the sequence dies with the pool
    engine::AutoreleasePool pool;
    engine::Sequence* second = engine::Sequence::create(engine::DelayTime::create(2.0f));
    EXPECT_EQ(static_cast<const void*>(second), place);
    EXPECT_EQ(second->getDuration(), 2.0f);
}
