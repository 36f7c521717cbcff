// Lolly groups: a head eats the farthest lolly of its line at every hit on the group.
#include "Match3-Class/Candy/GameCandy15.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandy15.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kLolly = 15;
// Bit 0 of the data marks a head and the bits above it carry the direction: facing right is 1 | 8
// = 9, facing left 1 | 6 = 7. A plain lolly has data 0.
constexpr int kHeadRight = 1 | (4 << 1);
constexpr int kHeadLeft = 1 | (3 << 1);
constexpr int kBiteFrames = 26;  // 5/12 s and a frame

class GameCandy15Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // The play records are static and outlive a test, so lastAnimation() could otherwise find
        // one left by an earlier test.
        engine::SkeletonAnimation::clearPlayRecords();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        goals = {{26, 3}};
    }
    void piece(int x, int y, int data) { candyAt(x, y) = encodeCandyWord(kLolly, 0, data); }
    // Walks the records in play order and keeps the last match; an empty string means the skeleton
    // has not played.
    static std::string lastAnimation(const std::string& skeleton) {
        std::string last;
        for (const auto& record : engine::SkeletonAnimation::playRecords()) {
            if (record.skeletonFile == skeleton) last = record.animation;
        }
        return last;
    }
    static bool isLolly(int x, int y) { return candy(x, y) != nullptr && candy(x, y)->getType() == kLolly; }
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
};

TEST_F(GameCandy15Test, AHeadGathersTheLolliesInFrontOfItUpToAnotherPiece) {
    piece(1, 4, kHeadRight);
    for (int x = 2; x <= 4; ++x) piece(x, 4, 0);
    start();
    ASSERT_EQ(CtlCandy15::getInstance()->getGroups().size(), 1u);
    EXPECT_EQ(CtlCandy15::getInstance()->getGroups()[0].size(), 4u);
    // The head counts as a piece: one head and three lollies make 4, which is also the name of the
    // animation shown.
    EXPECT_EQ(static_cast<GameCandy15*>(candy(1, 4))->getPiecesLeft(), 4);
    EXPECT_EQ(lastAnimation("s_candy_15_y.skel"), "4");
}

TEST_F(GameCandy15Test, EachHitEatsTheFarthestLollyAndTheLastBiteKillsTheHead) {
    piece(1, 4, kHeadRight);
    for (int x = 2; x <= 4; ++x) piece(x, 4, 0);
    start();
    map()->beat(engine::Vec2(2, 4), false);  // a hit on the nearest lolly bites from the far end
    EXPECT_EQ(lastAnimation("s_candy_15_y.skel"), "4-3");
    // The lolly is gone as soon as beat() returns; only the head's own death has to wait for the
    // bite.
    EXPECT_FALSE(isLolly(4, 4));
    EXPECT_TRUE(isLolly(2, 4));
    frames(kBiteFrames);
    map()->beat(engine::Vec2(1, 4), false);
    EXPECT_FALSE(isLolly(3, 4));
    frames(kBiteFrames);
    map()->beat(engine::Vec2(1, 4), false);
    EXPECT_FALSE(isLolly(2, 4));
    // Three lollies eaten leave the goal at 3, because only the death of the head counts.
    EXPECT_EQ(goalLeft(), 3);
    frames(kBiteFrames - 2);
    EXPECT_TRUE(isLolly(1, 4));  // the head waits 5/12 s
    frames(2);
    EXPECT_FALSE(isLolly(1, 4));
    EXPECT_EQ(goalLeft(), 2);
    EXPECT_EQ(state(4, 4), GRID_STATE_EMPTY);
}

TEST_F(GameCandy15Test, FacingHeadsNeverShareALolly) {
    piece(1, 4, kHeadRight);
    piece(2, 4, 0);
    piece(3, 4, 0);
    piece(4, 4, kHeadLeft);
    start();
    const auto& groups = CtlCandy15::getInstance()->getGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 3u);
    EXPECT_EQ(groups[1].size(), 1u);
    // The right-facing head needs three hits: (3, 4) goes, then (2, 4), then the head itself. The
    // other head is alone in its group and dies in the first round, so its two later hits fall on
    // a vacated cell and must not lower the goal again: 3 - 2 = 1.
    for (int i = 0; i < 3; ++i) {
        map()->beat(engine::Vec2(1, 4), false);
        map()->beat(engine::Vec2(4, 4), false);
        frames(kBiteFrames);
    }
    EXPECT_FALSE(isLolly(1, 4));
    EXPECT_FALSE(isLolly(4, 4));
    EXPECT_EQ(goalLeft(), 1);
}

TEST_F(GameCandy15Test, AHeadWithoutLolliesDiesOnItsFirstHit) {
    piece(4, 4, kHeadRight);
    start();
    map()->beat(engine::Vec2(4, 4), false);
    // With nothing to eat, the first hit is already the last bite, and the head still waits its
    // 5/12 s.
    frames(kBiteFrames);
    EXPECT_FALSE(isLolly(4, 4));
    EXPECT_EQ(goalLeft(), 2);
}

}  // namespace
