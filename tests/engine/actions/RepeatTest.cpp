/*
 * Repeated actions record the frame of each callback or move a node, which shows when every run
 * ends and the next begins. Many runs do not fill whole frames, so the tests depend on time left
 * over from one run being passed to the next.
 */
#include "engine/actions/Repeat.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

class RepeatTest : public ActionFixture {
protected:
    int frame_ = 0;
    std::vector<int> calls_;
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a callback made during the first frame records 1.
            ++frame_;
            frames(1);
        }
    }
    CallFunc* record() {
        // The callback writes to the fixture, so it may run only while the test object lives.
        return CallFunc::create([this] { calls_.push_back(frame_); });
    }
};

// Runs of 1.5 frames: the leftover of each run goes to the next, so the calls fall on the
// frames where 0.025, 0.05, 0.075 and 0.1 s are reached.
TEST_F(RepeatTest, RunsBackToBackWithLeftoverTimeCarried) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    auto* repeat = Repeat::create(Sequence::create(MoveBy::create(0.025f, Vec2(1.0f, 0.0f)), record()), 4);
    EXPECT_NEAR(repeat->getDuration(), 0.1f, 1e-6f);
    node_->runAction(repeat);
    run(8);
    // The runs end after 1.5, 3, 4.5 and 6 frames, and each call falls in the frame that reaches
    // its end.
    EXPECT_EQ(calls_, (std::vector<int>{2, 3, 5, 6}));
    EXPECT_EQ(node_->getPositionX(), 4.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, ReverseAndCloneKeepTheCount) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    RefPtr<Repeat> repeat = Repeat::create(MoveBy::create(0.05f, Vec2(2.0f, 0.0f)), 3);
    node_->runAction(repeat->clone());
    // Three runs of 0.05 s take exactly these 9 frames.
    run(9);
    EXPECT_EQ(node_->getPositionX(), 6.0f);
    node_->runAction(repeat->reverse());
    run(9);
    EXPECT_EQ(node_->getPositionX(), 0.0f);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

TEST_F(RepeatTest, ForeverCarriesLeftoverTimeFromRunToRun) {
    node_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.025f), record())));
    run(60);
    // One second holds 40 runs of 0.025 s. Dropping the leftovers would stretch each run to two
    // frames and give only 30 calls.
    ASSERT_EQ(calls_.size(), 40u);
    EXPECT_EQ(calls_[0], 2);
    EXPECT_EQ(calls_[1], 3);
    EXPECT_EQ(calls_[2], 5);
    EXPECT_EQ(calls_.back(), 60);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatTest, ForeverMovesOnFromWhereEachRunEnded) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f))));
    run(60);
    // Ten runs of 10 add up; if each began again from the first start, the node would never pass
    // 10.
    EXPECT_NEAR(node_->getPositionX(), 100.0f, 1e-3f);
    node_->stopAllActions();
    run(1);
    EXPECT_NEAR(node_->getPositionX(), 100.0f, 1e-3f);
}

TEST_F(RepeatTest, ForeverRunsAZeroLengthActionOncePerFrame) {
    // A run of no length uses up no time, so carrying the leftover on would start runs without end
    // in a single frame.
    node_->runAction(RepeatForever::create(Sequence::create(record())));
    run(3);
    EXPECT_EQ(calls_, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine::test
