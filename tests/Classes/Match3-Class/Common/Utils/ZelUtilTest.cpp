/*
 * Checks ZelUtil's random draws, cell steps, string splitting, config reading and screen locks.
 * The random tests seed std::srand, because ZelUtil draws from the same std::rand generator and a
 * known seed makes its results predictable. The config tests write real files into a directory of
 * their own. The lock tests advance the scene by frames, 60 to the second, and use both the
 * scene's child count and a tap to tell which locks are still up.
 */
#include "Match3-Class/Common/Utils/ZelUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Classes/App-Class/ReportLogCapture.h"
#include "EngineTestFixture.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

using engine::Vec2;

namespace {

// The r that randomInt(1, span) draws right after srand(seed).
int drawAfterSeed(unsigned seed, int span) {
    // Seeding and drawing moves the shared generator on, so a caller must seed again before the
    // ZelUtil call it compares with this value.
    std::srand(seed);
    return 1 + std::rand() % span;
}

}  // namespace

TEST(ZelUtilRandomTest, RandomIntStaysWithinItsInclusiveBounds) {
    std::srand(11);
    bool sawLow = false, sawHigh = false;
    // With six possible values, 2000 draws leave practically no chance of missing a bound, and the
    // fixed seed makes the run repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int value = ZelUtil::randomInt(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        sawLow |= value == -2;
        sawHigh |= value == 3;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ZelUtil::randomInt(3, 3), 3);
}

TEST(ZelUtilRandomTest, RandomIntSurvivesTheWidestAndAnEmptyRange) {
    std::srand(5);
    for (int i = 0; i < 100; ++i) {
        const int value = ZelUtil::randomInt(INT_MIN, INT_MAX);  // the span does not fit 32 bits
        EXPECT_GE(value, INT_MIN);
    }
    // With the low bound above the high one, the low bound is returned.
    EXPECT_EQ(ZelUtil::randomInt(4, 2), 4);
}

TEST(ZelUtilRandomTest, WeightedIndexFollowsTheRunningSums) {
    // (2, 3): r = 1 and 2 give 0, r = 3 to 5 give 1.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const int r = drawAfterSeed(seed, 5);
        std::srand(seed);
        EXPECT_EQ(ZelUtil::randomIndexByRatio({2, 3}), r <= 2 ? 0 : 1) << "r = " << r;
    }
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::srand(seed);
        // r is at least 1, so the running sum 0 at index 0 is not enough; at index 1 the sum is 5,
        // which covers every r from 1 to 5.
        EXPECT_EQ(ZelUtil::randomIndexByRatio({0, 5, 0}), 1);
    }
}

TEST(ZelUtilRandomTest, WeightedIndexWithoutAPositiveSumIsZeroAndDrawsNothing) {
    // The third case adds up to -2 although one of its weights is positive: the sum decides, not
    // the single weights.
    const std::vector<std::vector<int32_t>> cases = {{}, {0, 0, 0}, {-3, 1}, {0}};
    for (const auto& weights : cases) {
        std::srand(42);
        // This is the first number after the seed. If the call below took a draw, the next
        // std::rand() would give the second number instead.
        const int expectedNext = std::rand();
        std::srand(42);
        EXPECT_EQ(ZelUtil::randomIndexByRatio(weights), 0);
        EXPECT_EQ(std::rand(), expectedNext) << "the generator was drawn from";
    }
}

TEST(ZelUtilRandomTest, WeightsWhoseSumOverflows32BitsStillPick) {
    std::srand(3);
    for (int i = 0; i < 100; ++i) {
        // The sum is 4294967295. Wrapped into 32 signed bits it would be -1 and look like a list
        // without a positive sum.
        const int index = ZelUtil::randomIndexByRatio({INT_MAX, INT_MAX, 1});
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 2);
    }
}

TEST(ZelUtilStepTest, EachStepMovesOneCellWithRowsCountedDownward) {
    const Vec2 p(4, 5);
    EXPECT_EQ(ZelUtil::up(p), Vec2(4, 4));
    EXPECT_EQ(ZelUtil::down(p), Vec2(4, 6));
    EXPECT_EQ(ZelUtil::left(p), Vec2(3, 5));
    EXPECT_EQ(ZelUtil::right(p), Vec2(5, 5));
    EXPECT_EQ(ZelUtil::upLeft(p), Vec2(3, 4));
    EXPECT_EQ(ZelUtil::upRight(p), Vec2(5, 4));
    EXPECT_EQ(ZelUtil::downLeft(p), Vec2(3, 6));
    EXPECT_EQ(ZelUtil::downRight(p), Vec2(5, 6));
}

// An empty piece at the start or between two separators is kept, but nothing is added after a
// separator that ends the text: "a," gives one piece and "," gives one empty piece. Matches do not
// overlap, so "aaa" at "aa" is cut at 0 and leaves "a".
TEST(ZelUtilSplitTest, PiecesBetweenSeparators) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"a,b", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a"}},
        {",a", ",", {"", "a"}},
        {",", ",", {""}},
        {"", ",", {}},
        {"abc", "--", {"abc"}},
        {"a", "--", {"a"}},
        {"1--2----3", "--", {"1", "2", "", "3"}},
        {"aaa", "aa", {"", "a"}},
    };
    for (const Case& c : cases) {
        // The entry already in the vector shows that splitString appends to its output and does
        // not clear it.
        std::vector<std::string> out{"kept"};
        ZelUtil::splitString(c.text, out, c.separator);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << "text \"" << c.text << "\" at \"" << c.separator << "\"";
    }
}

class ZelUtilConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep parallel runs and the tests of one run
        // out of each other's files.
        directory_ = std::filesystem::temp_directory_path() /
                     ("zelutil_config_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string write(const std::string& name, const std::string& text) {
        const auto path = directory_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Writing to an existing name replaces its content.
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path directory_;
};

TEST_F(ZelUtilConfigTest, ReadsTheMainSheetOrGivesNull) {
    const auto rows = ZelUtil::getConfigWithName(write("ok.json", R"({"main_sheet": [{"id": 1}, {"id": 2}]})"));
    ASSERT_TRUE(rows.is_array());
    EXPECT_EQ(rows[1]["id"].int_value(), 2);

    // Three failures give the same null: valid JSON without "main_sheet", JSON that breaks off,
    // and a file that does not exist.
    EXPECT_TRUE(ZelUtil::getConfigWithName(write("other.json", R"({"sheet": []})")).is_null());
    EXPECT_TRUE(ZelUtil::getConfigWithName(write("bad.json", R"({"main_sheet": [)")).is_null());
    EXPECT_TRUE(ZelUtil::getConfigWithName((directory_ / "missing.json").string()).is_null());
}

// The file is read at every call: a changed file gives its new sheet, a broken one null.
TEST_F(ZelUtilConfigTest, ReadsTheFileAtEveryCall) {
    const std::string file = write("rows.json", R"({"main_sheet": {"a": 1}})");
    EXPECT_EQ(ZelUtil::getConfigWithName(file)["a"].int_value(), 1);
    EXPECT_EQ(ZelUtil::getConfigWithName(file)["a"].int_value(), 1);
    write("rows.json", R"({"main_sheet": {"a": 22, "b": 3}})");
    EXPECT_EQ(ZelUtil::getConfigWithName(file)["a"].int_value(), 22);
    write("rows.json", R"({"main_sheet": )");
    EXPECT_TRUE(ZelUtil::getConfigWithName(file).is_null());
    std::filesystem::remove(file);
    EXPECT_TRUE(ZelUtil::getConfigWithName(file).is_null());
}

class ZelUtilLockTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because scene_ and dispatcher() are used right below.
        EngineTest::SetUp();
        // A touch target under the locks: it counts the touches that reach it.
        below_ = engine::Node::create();
        // This node stays in the scene throughout, so the child count is 1 plus the number of
        // locks.
        scene_->addChild(below_);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow_;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, below_);
    }

    int touchReachesBelow() {
        const int before = touchesBelow_;
        // Returns how many touches got through this one tap: 0 while a lock swallows it, 1 when
        // none is left.
        dispatcher()->tap(Vec2(100, 100));
        return touchesBelow_ - before;
    }

    engine::Node* below_ = nullptr;
    int touchesBelow_ = 0;
};

TEST_F(ZelUtilLockTest, TimeLocksOverlapAndEachEndsAfterItsOwnSeconds) {
    ReportLogCapture log;
    ZelUtil::LockScreenForSec(1.0f);
    step(30);
    ZelUtil::LockScreenForSec(1.0f);  // ends at 1.5 s
    // Both lines are already there while the locks still stand, so "end" marks the end of the
    // call, not of the lock.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"LockScreenForSec start", "LockScreenForSec end",
                                                   "LockScreenForSec start", "LockScreenForSec end"}));
    EXPECT_EQ(scene_->getChildrenCount(), 3u);
    EXPECT_EQ(touchReachesBelow(), 0);

    step(30);  // 1 s: the first lock is gone, the second still swallows
    EXPECT_EQ(scene_->getChildrenCount(), 2u);
    EXPECT_EQ(touchReachesBelow(), 0);

    step(30);  // 1.5 s
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    EXPECT_EQ(touchReachesBelow(), 1);
}

TEST_F(ZelUtilLockTest, TagLocksOfOneTagAreRemovedOneAtATime) {
    ZelUtil::LockScreenByTag(77);
    ZelUtil::LockScreenByTag(77);
    ASSERT_EQ(scene_->getChildrenCount(), 3u);
    // The high order puts the lock above below_, which was added with the default order.
    EXPECT_EQ(scene_->getChildByTag(77)->getLocalZOrder(), 100000);
    // 600 frames are 10 s.
    step(600);  // no timer: still locked
    EXPECT_EQ(touchReachesBelow(), 0);

    // Two locks share the tag, so the first unlock leaves one that still swallows touches; each
    // lock call needs its own unlock.
    ZelUtil::unLockScreenByTag(77);
    EXPECT_EQ(scene_->getChildrenCount(), 2u);
    EXPECT_EQ(touchReachesBelow(), 0);

    ZelUtil::unLockScreenByTag(77);
    ZelUtil::unLockScreenByTag(77);  // none left: nothing happens
    ZelUtil::unLockScreenByTag(5);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    EXPECT_EQ(touchReachesBelow(), 1);
}
