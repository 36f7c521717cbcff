// The object pool is a process-wide singleton whose idle nodes outlive a test. A test that writes
// its own layout file would otherwise be lent a layer another test left behind, built from another
// file's contents; so every pool is dropped after each test of this binary.
#include <gtest/gtest.h>

#include "Match3-Class/Controller/CtlGamePool.h"

namespace {

class DropPoolsAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { CtlGamePool::getInstance()->reset(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropPoolsAfterEachTest);
    return true;
}();

// Runs in either order with the next test: whichever runs second finds no pool of the first.
TEST(PoolIsolationTest, APoolLeftByOneTestIsGoneInTheNext) {
    (void)registered;
    EXPECT_EQ(CtlGamePool::getInstance()->layerPool("isolation.ccbi"), nullptr);
    CtlGamePool::getInstance()->getLayoutLayer("isolation.ccbi", false);
}

TEST(PoolIsolationTest, AndTheOtherWayRound) {
    EXPECT_EQ(CtlGamePool::getInstance()->layerPool("isolation.ccbi"), nullptr);
    CtlGamePool::getInstance()->getLayoutLayer("isolation.ccbi", false);
}

}  // namespace
