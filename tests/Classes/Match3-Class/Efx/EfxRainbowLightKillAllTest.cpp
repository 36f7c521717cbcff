/*
 * Plays the swap of two rainbows, which clears the board in two waves, and checks the trembling
 * used with it. The first wave marks cells ring by ring outwards from the two rainbows and stores
 * them in getRings(). From frame 170 the second wave hits the stored rings in the same order, so a
 * cell missed while marking is not hit later. The effect leaves once both the hitting and its
 * timeline have ended. The tests step the virtual clock to the frame before an event and then over
 * it.
 */
#include "Match3-Class/Efx/EfxRainbowLightKillAll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxShake.h"
#include "engine/base/RefPtr.h"

namespace {

using game_test::EffectFixture;
using engine::Vec2;
using Cell = std::pair<int, int>;

constexpr int kHittingStart = 170;  // 2.8333 s

class EfxRainbowLightKillAllTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        putSounds({"sound_die_candy_6x6.mp3"});
    }

    // Two rainbows side by side at (4, 5) and (5, 5), swapped: the board hits both without
    // releasing their cells, then starts the effect.
    EfxRainbowLightKillAll* swapRainbows() {
        candyAt(4, 5) = encodeCandyWord(6, 0, 0);
        candyAt(5, 5) = encodeCandyWord(6, 0, 0);
        start();
        for (const Vec2& c : {Vec2(4, 5), Vec2(5, 5)}) {
            // A rainbow marked this way is spent and goes without setting off an effect of its
            // own. The cell is put back to standing so that the hit is accepted.
            candy(static_cast<int>(c.x), static_cast<int>(c.y))->setSpe(true);
            map()->setState(c, GRID_STATE_STAND);
            map()->beat(c, true);
        }
        auto* killAll = static_cast<EfxRainbowLightKillAll*>(effect(EFX_TYPE_RAINBOW_RAINBOW));
        killAll->start(s_candy_mes{4, 5, 6, 0, 0}, s_candy_mes{5, 5, 6, 0, 0});
        return killAll;
    }

    // A set makes the comparison independent of the order in which the wave found the cells.
    static std::set<Cell> cellsOf(const std::vector<Vec2>& ring) {
        std::set<Cell> cells;
        for (const Vec2& c : ring) cells.insert({static_cast<int>(c.x), static_cast<int>(c.y)});
        return cells;
    }
    static std::set<Cell> emptyCells() {
        std::set<Cell> cells;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                // Holes have no grid and are left out, so they do not pass for cleared cells.
                if (map()->getCtlGrid(Vec2(x, y)) && candy(x, y) == nullptr) cells.insert({x, y});
            }
        }
        return cells;
    }
};

TEST_F(EfxRainbowLightKillAllTest, MarkingWaveSpreadsOneRingPerStepAtAGrowingPace) {
    EfxRainbowLightKillAll* killAll = swapRainbows();
    ASSERT_EQ(killAll->getRings().size(), 1u);
    EXPECT_EQ(cellsOf(killAll->getRings()[0]), (std::set<Cell>{{4, 4}, {4, 6}, {3, 5}, {5, 4}, {5, 6}, {6, 5}}));
    for (const Cell& c : cellsOf(killAll->getRings()[0])) EXPECT_EQ(state(c.first, c.second), GRID_STATE_FAKE_BEAT);
    // The next steps follow 4/60, 5/60, 6/60 and then 7/60 s after the one before.
    const int gaps[] = {4, 5, 6, 7, 7};
    size_t rings = 1;
    for (int gap : gaps) {
        frames(gap - 1);
        EXPECT_EQ(killAll->getRings().size(), rings);
        frames(1);
        EXPECT_EQ(killAll->getRings().size(), ++rings);
    }
    // A ring at distance d around two adjacent cells has 4d + 2 cells while it fits on the board:
    // 6 at the first step and 10 at the second.
    EXPECT_EQ(cellsOf(killAll->getRings()[1]).size(), 10u);
    // From (4, 5) it is 4 columns and 5 rows away.
    EXPECT_EQ(state(0, 0), GRID_STATE_STAND) << "nine steps away: not reached yet";
}

TEST_F(EfxRainbowLightKillAllTest, WavePassesThroughHoles) {
    tileAt(3, 5) = 0;
    candyAt(3, 5) = 0;
    EfxRainbowLightKillAll* killAll = swapRainbows();
    EXPECT_EQ(cellsOf(killAll->getRings()[0]).count({3, 5}), 0u);
    frames(4);
    // Going around the hole, (2, 5) would be four steps away and would come two rings later.
    EXPECT_EQ(cellsOf(killAll->getRings()[1]).count({2, 5}), 1u) << "two steps away, counted through the hole";
}

TEST_F(EfxRainbowLightKillAllTest, FixedBlockersAreMarkedAndHitButDoNotTremble) {
    candyAt(4, 4) = encodeCandyWord(10, 0, 0);
    EfxRainbowLightKillAll* killAll = swapRainbows();
    EXPECT_EQ(cellsOf(killAll->getRings()[0]).count({4, 4}), 1u);
    // Both pointers are taken while the pieces are standing; after the hits the cell is asked
    // again, as the piece is gone by then.
    GameCandy* blocker = candy(4, 4);
    GameCandy* candyBeside = candy(4, 6);
    const Vec2 blockerAt = blocker->getPosition();
    frames(30);
    EXPECT_EQ(blocker->getPosition(), blockerAt);
    EXPECT_NE(candyBeside->getPosition(), map()->getGridPosition(Vec2(4, 6)));
    frames(kHittingStart - 30);
    EXPECT_EQ(candy(4, 4), nullptr);
}

TEST_F(EfxRainbowLightKillAllTest, HitsComeFromTwoPointEightThreeSecondsAndFreeTheRainbowCellsLater) {
    putLayout("efxCrush_L_KillAll.ccbi", {{"in_heng_zuoyou", 1.0f}});
    // A piece that refuses the fake hit takes no part.
    candyAt(7, 2) = encodeCandyWord(1, 3, 0);
    EfxRainbowLightKillAll* killAll = swapRainbows();
    // (7, 2) is 2 columns and 3 rows from (5, 5), so the wave reaches it with the fifth ring at
    // frame 22, while it is busy. By frame 60 the wave has passed the farthest corner, and
    // standing again does not bring the piece back in.
    map()->setState(Vec2(7, 2), GRID_STATE_BUSY);
    frames(60);
    map()->setState(Vec2(7, 2), GRID_STATE_STAND);
    for (const auto& ring : killAll->getRings()) EXPECT_EQ(cellsOf(ring).count({7, 2}), 0u);
    EXPECT_EQ(timelinesOf("efxCrush_L_KillAll.ccbi"), std::vector<std::string>{"in_heng_zuoyou"});

    // Frame 169, the last one before the hits: only the rainbows themselves are gone.
    frames(kHittingStart - 60 - 1);
    EXPECT_EQ(emptyCells(), (std::set<Cell>{{4, 5}, {5, 5}}));
    frames(1);
    // The two rainbow cells and the six of the first ring.
    EXPECT_EQ(emptyCells().size(), 8u);
    const int32_t live = EfxCandyDie::_count;
    // The two rainbow cells are released 0.25 s later.
    frames(14);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    frames(1);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(state(5, 5), GRID_STATE_EMPTY);
    // Rings 7, 6, 5 and then 4 frames apart: nine rings cover the board, the tenth is empty, and
    // the call after it ends the hitting.
    frames(216 - 185 - 1);
    EXPECT_EQ(EfxCandyDie::_count, live);
    frames(1);
    EXPECT_EQ(EfxCandyDie::_count, live - 1);
    std::set<Cell> left;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (candy(x, y)) left.insert({x, y});
        }
    }
    // The hitting takes its cells from the stored rings, so the piece skipped while marking
    // survives although it can be hit again.
    EXPECT_EQ(left, (std::set<Cell>{{7, 2}}));
}

TEST_F(EfxRainbowLightKillAllTest, EffectWaitsForItsTimelineWhenHittingEndsFirst) {
    // 5 s are 300 frames, well past the end of the hitting at frame 216, so here the timeline
    // decides when the effect leaves.
    putLayout("efxCrush_L_KillAll.ccbi", {{"in_heng_zuoyou", 5.0f}});
    swapRainbows();
    const int32_t live = EfxCandyDie::_count;
    frames(299);
    EXPECT_EQ(EfxCandyDie::_count, live);
    frames(2);
    EXPECT_LT(EfxCandyDie::_count, live);
}

TEST_F(EfxRainbowLightKillAllTest, TimelineFollowsThePlaceOfTheTwoCells) {
    struct Case {
        Vec2 first, second;
        const char* timeline;
    };
    const Case cases[] = {{{4, 4}, {4, 5}, "in_shu_shangxia"},
                          {{4, 5}, {4, 4}, "in_shu_xiashang"},
                          {{5, 5}, {4, 5}, "in_heng_youzuo"},
                          {{4, 5}, {5, 5}, "in_heng_zuoyou"}};
    start();
    for (const Case& c : cases) {
        // The play records outlast an effect; without clearing them the list would still hold the
        // timelines of the cases before.
        engine::AnimationManager::clearPlayRecords();
        putLayout("efxCrush_L_KillAll.ccbi", {{c.timeline, 1.0f}});
        auto* killAll = static_cast<EfxRainbowLightKillAll*>(effect(EFX_TYPE_RAINBOW_RAINBOW));
        // The order of the two cells chooses the direction: the same pair swapped round plays the
        // opposite timeline.
        killAll->start(s_candy_mes{c.first.x, c.first.y, 6, 0, 0}, s_candy_mes{c.second.x, c.second.y, 6, 0, 0});
        EXPECT_EQ(timelinesOf("efxCrush_L_KillAll.ccbi"), std::vector<std::string>{c.timeline});
        killAll->removeFromParent();
    }
}

// The trembling needs a running scene and the clock but no level, so the lighter fixture will do.
class EfxShakeTest : public game_test::AudioFixture {};

TEST_F(EfxShakeTest, TremblingStaysWithinTheGrowingBoundAndEndsWhereItStarted) {
    std::srand(11);
    engine::Node* node = engine::Node::create();
    runningScene()->addChild(node);
    node->setPosition(Vec2(100, 200));
    node->runAction(EfxShake::create(0.5f, 7));
    bool moved = false;
    for (int frame = 1; frame < 30; ++frame) {
        frames(1);
        const Vec2 offset = node->getPosition() - Vec2(100, 200);
        // The limit grows in a straight line over the 30 frames of 0.5 s: at frame 15 it is 7 * 15
        // / 30 = 3.5 points. The small addition absorbs rounding.
        const float bound = 7.0f * static_cast<float>(frame) / 30.0f + 1e-3f;
        EXPECT_LE(std::fabs(offset.x), bound) << frame;
        EXPECT_LE(std::fabs(offset.y), bound) << frame;
        moved = moved || offset != Vec2(0, 0);
    }
    // Without this a node that never moved would pass all the limits above.
    EXPECT_TRUE(moved);
    // Passes the end of the action at frame 30, after which the exact starting place must be
    // restored, with no offset left over.
    frames(2);
    EXPECT_EQ(node->getPosition(), Vec2(100, 200));
}

TEST_F(EfxShakeTest, CreateGivesBothAxesTheSameStrength) {
    // The references keep both actions alive, since the second waits through the ten frames in
    // which the first one runs.
    engine::RefPtr<EfxShake> one = EfxShake::create(3, 7);
    engine::RefPtr<EfxShake> both = EfxShake::createWithStrength(3, 7, 7);
    EXPECT_EQ(one->getStrengthX(), both->getStrengthX());
    EXPECT_EQ(one->getStrengthY(), both->getStrengthY());
    EXPECT_EQ(one->getDuration(), both->getDuration());
    auto path = [this](EfxShake* shake) {
        // The offsets come from std::rand(), so the same seed must give two equal actions the same
        // path, frame by frame.
        std::srand(5);
        engine::Node* node = engine::Node::create();
        runningScene()->addChild(node);
        node->runAction(shake);
        std::vector<Vec2> positions;
        for (int i = 0; i < 10; ++i) {
            frames(1);
            positions.push_back(node->getPosition());
        }
        node->removeFromParent();
        return positions;
    };
    EXPECT_EQ(path(one.get()), path(both.get()));
}

}  // namespace
