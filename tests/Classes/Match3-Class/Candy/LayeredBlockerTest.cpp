// The one-cell layered blockers: honey spreader (8), coco (10), movable blocker (26), ice block
// (28) and fire (29), hit cell by cell on small fixture boards on the virtual clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/Match3-Class/Efx/EffectFixture.h"
#include "Match3-Class/Candy/GameCandy19.h"
#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Controller/CtlCandy25.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/Candy/GameCandyFire.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

constexpr int kQuarter = 15;  // 0.25 s
constexpr int kStep = 5;      // 1/12 s

// Base of the fixtures below as well. A test first writes its board words, layouts and goals, then
// calls start(), which builds the pieces from them, and after that it mixes hits with frames().
// Anything a piece reads while it is built must therefore be in place before start().
class LayeredBlockerTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        putSounds({"sound_die_candy_10.mp3", "sound_ccb_candy_29.mp3"});
    }

    // The hit goes through the map and not straight to the piece, so the state of the cell has its
    // say: a hit on a cell that is still busy is dropped.
    void hit(int x, int y) { map()->beat(Vec2(x, y), false); }
    // A missing tile reads as no honey, so a test may ask about a cell past the edge, such as
    // column 9 on this board of columns 0 to 8.
    static bool honey(int x, int y) {
        GameTile* tile = map()->getTile(Vec2(x, y));
        return tile && tile->hasHoney();
    }
    // Gives the recorded plays in the order they were started, with "~" added to those that loop,
    // so one list shows both the sequence and the kind of play. The records are static and pile up
    // until clearPlayRecords(), so a test that compares a whole list clears them before start().
    static std::vector<std::string> skeletonPlays(const std::string& animationPrefix) {
        std::vector<std::string> names;
        for (const auto& record : engine::SkeletonAnimation::playRecords()) {
            // Searching backwards from position 0 can match at index 0 alone, which makes this a
            // starts-with test and not a search inside the name.
            if (record.animation.rfind(animationPrefix, 0) == 0) names.push_back(record.animation + (record.loop ? "~" : ""));
        }
        return names;
    }
    // Names with one number are the resting loops, names with two the step from one flame count to
    // the next. The steps last 0.5 s, which is why the fire tests wait 30 frames for the following
    // loop. SetUp does not call this, so a fire test has to do so itself before start().
    void putFireSkeleton() {
        putResource("s_candy_29.skel", R"({"format": "skeleton", "version": 1, "width": 90, "height": 90,
            "bones": [{"name": "root"}], "events": [], "animations": [
            {"name": "fire_2", "duration": 1.0}, {"name": "fire_1", "duration": 1.0}, {"name": "fire_0", "duration": 1.0},
            {"name": "fire_2_1", "duration": 0.5}, {"name": "fire_1_0", "duration": 0.5}]})");
        putResource("s_candy_29.atlas", R"({"format": "atlas", "version": 1, "pages": [], "regions": []})");
    }
};

// --- Honey spreader ----------------------------------------------------------------------------

TEST_F(LayeredBlockerTest, HoneyFromACornerRunsToTheFarEdgesThenThePieceGoes) {
    special(0, 0, 8, 0);
    candyAt(0, 0) = encodeCandyWord(8, 0, 1);
    start();
    // The reference keeps the piece alive once the board lets go of it, so its parent can still be
    // asked for after the removal.
    engine::RefPtr<GameCandy> spreader = candy(0, 0);
    hit(0, 0);
    // The cell gives up its piece at the hit itself and already has honey, while the piece stays
    // in the scene until the spreading is over.
    EXPECT_EQ(candy(0, 0), nullptr);
    EXPECT_TRUE(honey(0, 0));
    // Honey gains one cell per step in each open direction. From (0, 0) the column is full at step
    // 9 (row 9) but the row already at step 8 (column 8), so r = 9 asks for a cell past the right
    // edge and expects false.
    for (int r = 1; r <= 9; ++r) {
        frames(kStep);
        EXPECT_TRUE(honey(0, r)) << r;
        EXPECT_EQ(honey(r, 0), r <= 8) << r;
        // Checking the next cell too proves that the honey arrives step by step and not all at
        // once.
        if (r < 9) { EXPECT_FALSE(honey(0, r + 1)); }
    }
    // The tenth step finds every direction past the map; the piece goes 0.1 s later.
    frames(kStep);
    EXPECT_NE(spreader->getParent(), nullptr);
    // Six frames are the 0.1 s between the last step and the removal.
    frames(6);
    EXPECT_EQ(spreader->getParent(), nullptr);
    EXPECT_EQ(state(0, 0), GRID_STATE_EMPTY);
}

// Rows count downwards, so y - 1 is up. One obstacle stands two cells from the spreader in three
// directions, which leaves one free cell before it to be coated; the fourth direction is open.
TEST_F(LayeredBlockerTest, ALockAHoleOrAFixedPieceEndsHoneyInThatDirectionOnly) {
    candyAt(4, 5) = encodeCandyWord(8, 0, 1);
    tileAt(4, 3) |= kTileLock;                  // up
    tileAt(4, 7) = 0;                           // down: a hole
    // The hole needs its candy word cleared as well as its tile word, or a candy would be left
    // over a cell that does not exist.
    candyAt(4, 7) = 0;
    candyAt(2, 5) = encodeCandyWord(10, 0, 1);  // left: a coco cannot move
    start();
    hit(4, 5);
    // Five steps are more than any direction needs: the open one fills its four cells by step 4,
    // and the cells just behind the obstacles would be due at step 3. Their staying clean shows
    // that the honey ended there and was not just late.
    frames(5 * kStep);
    EXPECT_TRUE(honey(4, 4));
    EXPECT_FALSE(honey(4, 3));
    EXPECT_FALSE(honey(4, 2)) << "the lock stops it for good";
    EXPECT_TRUE(honey(4, 6));
    EXPECT_FALSE(honey(4, 8));
    EXPECT_TRUE(honey(3, 5));
    // The cell of the coco gets no honey either, just as the locked one does not; honey enters
    // neither and does not jump over them.
    EXPECT_FALSE(honey(2, 5));
    EXPECT_FALSE(honey(1, 5));
    for (int x = 5; x <= 8; ++x) EXPECT_TRUE(honey(x, 5)) << x;
}

TEST_F(LayeredBlockerTest, HoneySpreaderLosesALayerPerHitAndIgnoresHitsWhileBusy) {
    // Init timelines are named after the layers that remain, die timelines after the layers before
    // and after the hit, so the two lists at the end spell out the whole run from 3 to 0.
    putLayout("Candy_Init_8.ccbi", {{"init_3", 1}, {"init_2", 1}, {"init_1", 1}});
    putLayout("Candy_Die_8.ccbi", {{"impact3_2", 0.3f}, {"impact2_1", 0.3f}, {"impact1_0", 0.3f}});
    candyAt(4, 5) = encodeCandyWord(8, 0, 3);
    start();
    GameCandy* piece = candy(4, 5);
    hit(4, 5);
    hit(4, 5);  // the cell is busy for 0.25 s
    // Two hits but one layer gone: 3 became 2, as the second hit met a busy cell.
    EXPECT_EQ(piece->getData(), 2);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    frames(kQuarter);
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    hit(4, 5);
    frames(kQuarter);
    hit(4, 5);
    EXPECT_EQ(timelinesOf("Candy_Die_8.ccbi"), (std::vector<std::string>{"impact3_2", "impact2_1", "impact1_0"}));
    // The last hit adds an impact but no init timeline, since nothing is left to show at zero
    // layers.
    EXPECT_EQ(timelinesOf("Candy_Init_8.ccbi"), (std::vector<std::string>{"init_3", "init_2", "init_1"}));
    EXPECT_EQ(candy(4, 5), nullptr);
}

// --- Coco ----------------------------------------------------------------------------------------

TEST_F(LayeredBlockerTest, CocoIsReplacedByOneLayerFewerAndTheLastHitEmptiesTheCell) {
    putLayout("Candy_Init_10_3.ccbi", {});
    putLayout("Candy_Die_10.ccbi", {{"impact3_2", 0.3f}, {"impact2_1", 0.3f}, {"impact1_0", 0.3f}});
    // The word asks for 5 layers and the piece is built with 3, the highest it takes. The layout
    // name checked below ends in that capped number.
    candyAt(4, 5) = encodeCandyWord(10, 0, 5);
    start();
    GameCandy* first = candy(4, 5);
    EXPECT_EQ(first->getData(), 3);
    ASSERT_FALSE(first->getChildren().empty());
    EXPECT_EQ(static_cast<QCoreLayer*>(first->getChildren().front())->getLayoutName(), "Candy_Init_10_3.ccbi");
    hit(4, 5);
    GameCandy* second = candy(4, 5);
    ASSERT_NE(second, nullptr);
    // A hit does not change the coco in place but puts another object into the cell. A pointer
    // taken before a hit no longer names the piece on the board, so the test fetches it again
    // after each one.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getData(), 2);
    // Unlike the honey spreader, a coco that still has layers leaves its cell standing, which lets
    // the next hit count without a wait. The cell turns busy at the last hit alone, for 0.25 s.
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    hit(4, 5);  // right after a replacement the hit reaches the new piece
    ASSERT_NE(candy(4, 5), nullptr);
    EXPECT_EQ(candy(4, 5)->getData(), 1);
    hit(4, 5);
    EXPECT_EQ(candy(4, 5), nullptr);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    EXPECT_EQ(timelinesOf("Candy_Die_10.ccbi"), (std::vector<std::string>{"impact3_2", "impact2_1", "impact1_0"}));
    frames(kQuarter);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
}

// --- Movable blocker -------------------------------------------------------------------------------

TEST_F(LayeredBlockerTest, MovableBlockerGoesOnOneHitAndCapsItsData) {
    putLayout("Candy_Die_26.ccbi", {{"impact", 0.3f}});
    // The 7 is cut to 3 when the piece is built. The number does not buy extra hits: the first one
    // empties the cell and plays the single impact timeline.
    candyAt(4, 5) = encodeCandyWord(26, 0, 7);
    start();
    GameCandy* blocker = candy(4, 5);
    EXPECT_EQ(blocker->getData(), 3);
    EXPECT_TRUE(blocker->canMoveBase());
    hit(4, 5);
    EXPECT_EQ(candy(4, 5), nullptr);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    EXPECT_EQ(timelinesOf("Candy_Die_26.ccbi"), std::vector<std::string>{"impact"});
    frames(kQuarter);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
}

TEST_F(LayeredBlockerTest, BlockersScoreTheirOwnHitsAndNothingUnderALock) {
    candyAt(0, 0) = encodeCandyWord(8, 0, 1);
    candyAt(1, 0) = encodeCandyWord(10, 0, 1);
    candyAt(2, 0) = encodeCandyWord(26, 0, 0);
    tileAt(3, 0) |= 0x200;  // an ice block
    // With no candy word the ice block holds nothing; it scores its hit all the same.
    candyAt(3, 0) = 0;
    candyAt(4, 0) = encodeCandyWord(29, 0, 2);
    candyAt(5, 0) = encodeCandyWord(25, 0, 3);
    candyAt(0, 1) = encodeCandyWord(26, 0, 0);
    // The same piece as at (2, 0), but under a lock: its score falls from 100 to 0, so the lock
    // and not the kind decides here.
    tileAt(0, 1) |= kTileLock;
    start();
    // Indexed by column: honey spreader, coco, movable blocker and ice score 100, fire and chest
    // 0.
    const int expected[] = {100, 100, 100, 100, 0, 0};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(candy(x, 0)->getBeatScore(), expected[x]) << x;
    EXPECT_EQ(candy(0, 1)->getBeatScore(), 0);
}

// --- Ice block ---------------------------------------------------------------------------------------

TEST_F(LayeredBlockerTest, TwoLayerIceCracksThenReleasesItsFrozenCandy) {
    // The third argument names the node inside the layout that takes the frozen candy; the parent
    // check below depends on it.
    putLayout("Candy_Init_28.ccbi", {{"init2", 1}, {"2_1", 0.3f}}, {"candyNd"});
    putLayout("Candy_Die_28.ccbi", {{"impact2", 0.3f}, {"impact1", 0.3f}});
    // Bit 0x200 makes the cell an ice block and bit 24 adds the second layer. The next test leaves
    // bit 24 out, and its ice opens at the first hit. The candy word still describes what is
    // frozen inside, here type 1 in colour 2.
    tileAt(4, 5) |= 0x200 | (1 << 24);
    candyAt(4, 5) = encodeCandyWord(1, 2, 0);
    start();
    auto* ice = static_cast<GameCandy28*>(candy(4, 5));
    ASSERT_EQ(ice->getType(), 28);
    // Held by reference because the second hit takes the ice off the board, and its parent is
    // asked for at the very end.
    engine::RefPtr<GameCandy> held = ice;
    ASSERT_NE(ice->getIceCandy(), nullptr);
    EXPECT_NE(ice->getIceCandy()->getParent(), ice) << "inside the ice layout's \"candyNd\"";
    hit(4, 5);
    // Cracking from two layers to one plays on the block's own layout, while the impact comes from
    // the die layout. The frozen candy stays inside until the next hit.
    EXPECT_EQ(timelinesOf("Candy_Init_28.ccbi"), (std::vector<std::string>{"init2", "2_1"}));
    EXPECT_EQ(timelinesOf("Candy_Die_28.ccbi"), std::vector<std::string>{"impact2"});
    EXPECT_EQ(ice->getData(), 1);
    frames(kQuarter);
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    hit(4, 5);
    // The candy is in the cell right at the hit, but the cell stays busy for 0.25 s, so the new
    // piece cannot be hit or moved on before that.
    GameCandy* released = candy(4, 5);
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->getType(), 1);
    EXPECT_EQ(released->getColor(), 2);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    frames(kQuarter);
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    EXPECT_EQ(ice->getParent(), nullptr);
}

TEST_F(LayeredBlockerTest, IceReleasesTheDrawnColourAndAnEmptyBlockLeavesAnEmptyCell) {
    tileAt(4, 5) |= 0x200;
    candyAt(4, 5) = encodeCandyWord(1, 0, 0);  // colour drawn at start
    tileAt(6, 5) |= 0x200;
    candyAt(6, 5) = 0;
    start();
    auto* ice = static_cast<GameCandy28*>(candy(4, 5));
    const int drawn = ice->getIceCandy()->getColor();
    // A colour of 0 in the word asks for a random one, so the test can demand a real colour but
    // not a certain one. It compares with the colour seen in the ice, which must not be drawn anew
    // on release.
    EXPECT_GE(drawn, 1);
    hit(4, 5);
    EXPECT_EQ(candy(4, 5)->getColor(), drawn);
    hit(6, 5);
    EXPECT_EQ(candy(6, 5), nullptr);
    frames(kQuarter);
    // With no candy inside there is nothing to put into the cell, so after the busy quarter second
    // it ends empty and not standing.
    EXPECT_EQ(state(6, 5), GRID_STATE_EMPTY);
}

// --- Fire ----------------------------------------------------------------------------------------------

TEST_F(LayeredBlockerTest, FirePutsOutAFlamePerHitAndCountsOnceWhenOut) {
    putFireSkeleton();
    goals = {{31, 1}};
    candyAt(4, 5) = encodeCandyWord(29, 0, 2);
    // Cleared before start(), because the loop "fire_2~" is recorded while the pieces are built
    // and opens the list expected below.
    engine::SkeletonAnimation::clearPlayRecords();
    start();
    GameCandy* fire = candy(4, 5);
    EXPECT_FALSE(fire->canMoveBase());
    hit(4, 5);
    EXPECT_EQ(skeletonPlays("fire_"), (std::vector<std::string>{"fire_2~", "fire_2_1"}));
    // The step lasts 0.5 s, or 30 frames, and the loop for the remaining flame follows at its end.
    frames(30);
    EXPECT_EQ(skeletonPlays("fire_").back(), "fire_1~");
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    const int32_t goalsBefore = CtlWinCondition::getInstance()->getConditionNum();
    hit(4, 5);
    EXPECT_EQ(skeletonPlays("fire_").back(), "fire_1_0");
    // The goal is not counted at the hit but 20 frames later (20 / 60 = 1/3 s), before the
    // 30-frame step is over. Frame 19 must still show the old number.
    frames(19);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNum(), goalsBefore);
    frames(1);
    const int32_t goalsAfter = CtlWinCondition::getInstance()->getConditionNum();
    EXPECT_NE(goalsAfter, goalsBefore) << "counted 1/3 s after the hit";
    // That makes 40 frames since the hit, past the 30 of the last step, so the loop of the dead
    // fire is running.
    frames(20);
    EXPECT_EQ(skeletonPlays("fire_").back(), "fire_0~");
    // Out: it stays, and a further hit changes and counts nothing.
    const size_t plays = skeletonPlays("fire_").size();
    hit(4, 5);
    frames(30);
    // A fire with no flames keeps its cell: the same object stays there with data 0, and a
    // repeated hit must not start a play or count the goal a second time.
    EXPECT_EQ(candy(4, 5), fire);
    EXPECT_EQ(fire->getData(), 0);
    EXPECT_EQ(skeletonPlays("fire_").size(), plays);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNum(), goalsAfter);
    EXPECT_FALSE(fire->canBeatByX());
}

TEST_F(LayeredBlockerTest, AFireOfOneFlameShowsTheStepDuringItsFadeIn) {
    putFireSkeleton();
    candyAt(4, 5) = encodeCandyWord(29, 0, 1);
    engine::SkeletonAnimation::clearPlayRecords();
    start();
    GameCandy* fire = candy(4, 5);
    // A fire built with one flame still comes in through the step from two to one, then settles in
    // the loop "fire_1" once the 30 frames are over.
    fire->playInAni(0);
    EXPECT_EQ(skeletonPlays("fire_").back(), "fire_2_1");
    frames(30);
    EXPECT_EQ(skeletonPlays("fire_").back(), "fire_1~");
}

// --- Sealed chest ------------------------------------------------------------------------------

class SealedChestTest : public LayeredBlockerTest {
protected:
    void SetUp() override {
        LayeredBlockerTest::SetUp();
        putSounds({"sound_candy_25_loop.mp3", "sound_candy_25_open.mp3", "sound_die_candy_25.mp3"});
        putResource("s_candy_25.skel", R"({"format": "skeleton", "version": 1, "width": 90, "height": 90,
            "bones": [{"name": "root"}], "events": [], "animations": [{"name": "xiangzi_wu1_0", "duration": 0.5},
            {"name": "xiangzi_you1xunhuan", "duration": 0.5}, {"name": "xiangzi_you1", "duration": 1.0}]})");
        putResource("s_candy_25.atlas", R"({"format": "atlas", "version": 1, "pages": [], "regions": []})");
        putParticleFiles({"pt_candy25_1.json", "pt_candy25_2.json", "pt_candy25_2_1.json", "pt_candy25_3.json",
                          "pt_candy25_3_1.json", "pt_candy25_4.json"});
        // The records are shared by the whole program, so plays of earlier tests would otherwise
        // be counted here.
        engine::SkeletonAnimation::clearPlayRecords();
    }
    // Counts single plays alone: a looped play carries "~" in the list and fails the exact
    // comparison.
    static int wobbles() {
        int n = 0;
        for (const std::string& name : skeletonPlays("xiangzi_you1xunhuan")) n += name == "xiangzi_you1xunhuan";
        return n;
    }
    // Data word: the layers above bit 0, the seal in bit 0.
    static int chestWord(int layers, bool sealed) { return encodeCandyWord(25, 0, layers * 2 + (sealed ? 1 : 0)); }
};

TEST_F(SealedChestTest, ASealedChestWobblesFromItsLastLayerOn) {
    // The words are 1 * 2 + 1 = 3 here and 3 * 2 + 1 = 7 for the other chest. getData() gives the
    // layers back without the seal bit.
    candyAt(2, 5) = chestWord(1, true);
    candyAt(6, 5) = chestWord(3, true);
    start();
    auto* single = static_cast<GameCandy25*>(candy(2, 5));
    EXPECT_TRUE(single->hasSeal());
    EXPECT_EQ(single->getData(), 1);
    // The controller lists sealed chests on their last layer, so the one with three layers is
    // absent at first.
    EXPECT_EQ(CtlCandy25::getInstance()->getChests(), std::vector<GameCandy25*>{single});
    // The tick comes at frame 450, which is 7.5 s; one frame earlier nothing has wobbled.
    frames(449);
    EXPECT_EQ(wobbles(), 0);
    frames(1);
    // At least one and not exactly one, because a tick may start two wobbles, even on a single
    // chest.
    EXPECT_GE(wobbles(), 1);
    // The three-layer chest joins the list after its second hit.
    auto* triple = static_cast<GameCandy25*>(candy(6, 5));
    // This hit takes the chest from 3 layers to 2, which is not enough to join. The next one
    // brings it to 1, and it is added at the end of the list at once.
    hit(6, 5);
    frames(kQuarter);
    EXPECT_EQ(CtlCandy25::getInstance()->getChests().size(), 1u);
    hit(6, 5);
    EXPECT_EQ(CtlCandy25::getInstance()->getChests().size(), 2u);
    EXPECT_EQ(CtlCandy25::getInstance()->getChests().back(), triple);
}

TEST_F(SealedChestTest, OnlyASealedChestCountsAndAnUnsealedOneBreaksOpen) {
    goals = {{14, 5}};
    candyAt(2, 5) = chestWord(1, true);
    candyAt(6, 5) = chestWord(1, false);
    start();
    const int32_t before = CtlWinCondition::getInstance()->getConditionNum();
    hit(2, 5);
    // The sealed chest counts within the hit itself and leaves the list in the same call, so no
    // later tick can pick it.
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNum(), before - 1);
    EXPECT_TRUE(CtlCandy25::getInstance()->getChests().empty());
    GameCandy* unsealed = candy(6, 5);
    hit(6, 5);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNum(), before - 1);
    EXPECT_EQ(skeletonPlays("xiangzi_wu1_0"), std::vector<std::string>{"xiangzi_wu1_0"});
    bool particles = false;
    // Particle systems hang one level down, under holder nodes in the effect layer, hence the two
    // loops. The cast gives null for nodes of other types, and these are skipped.
    for (engine::Node* holder : game->getLyEfx()->getChildren()) {
        for (engine::Node* child : holder->getChildren()) {
            auto* system = dynamic_cast<QuorParticleSystemQuad*>(child);
            particles = particles || (system && system->getJsonFile() == "pt_candy25_1.json");
        }
    }
    EXPECT_TRUE(particles);
    // Hidden when the breaking ends, gone 0.25 s after.
    frames(29);
    // The breaking animation lasts 0.5 s, or 30 frames: visible at 29, hidden at 31, and the cell
    // empty by frame 46.
    EXPECT_TRUE(unsealed->isVisible());
    frames(2);
    EXPECT_FALSE(unsealed->isVisible());
    frames(kQuarter);
    EXPECT_EQ(state(6, 5), GRID_STATE_EMPTY);
}

TEST_F(SealedChestTest, ATickMayWobbleOneChestTwice) {
    candyAt(2, 5) = chestWord(1, true);
    candyAt(6, 5) = chestWord(1, true);
    start();
    auto* one = static_cast<GameCandy25*>(candy(2, 5));
    auto* other = static_cast<GameCandy25*>(candy(6, 5));
    auto wobbling = [](GameCandy25* chest) {
        const auto* entry = chest->getSkeleton()->getCurrent();
        return entry && entry->getAnimationName() == "xiangzi_you1xunhuan";
    };
    bool twice = false;
    // Which chest is drawn depends on rand(), so the test tries up to 64 seeds and stops at the
    // first that shows a double draw. Every tick on the way must still start one or two wobbles.
    for (unsigned seed = 1; seed <= 64 && !twice; ++seed) {
        // Both chests go back to another animation first; a wobble left from the previous seed
        // would look like one of this round.
        for (GameCandy25* chest : {one, other}) chest->getSkeleton()->setAnimation(0, "xiangzi_you1", true);
        std::srand(seed);
        engine::SkeletonAnimation::clearPlayRecords();
        // Calls the tick directly, which spares 450 frames per seed.
        CtlCandy25::getInstance()->startLoopAni();
        const int draws = static_cast<int>(skeletonPlays("xiangzi_you1xunhuan").size());
        EXPECT_GE(draws, 1);
        EXPECT_LE(draws, 2);
        // Two plays with just one chest wobbling mean that the same chest was drawn both times;
        // the != works as an exclusive or.
        twice = draws == 2 && wobbling(one) != wobbling(other);
    }
    EXPECT_TRUE(twice);
}

TEST_F(SealedChestTest, AChestLeavingTheSceneLeavesTheList) {
    candyAt(2, 5) = chestWord(1, true);
    start();
    ASSERT_EQ(CtlCandy25::getInstance()->getChests().size(), 1u);
    // Takes the chest out of the scene without any hit. The list has to drop it by itself, or the
    // tick at frame 450 would play on a chest that has left.
    candy(2, 5)->removeFromParent();
    EXPECT_TRUE(CtlCandy25::getInstance()->getChests().empty());
    frames(460);  // the next tick finds no chest
}

// --- Linked chains -----------------------------------------------------------------------------

class ChainTest : public LayeredBlockerTest {
protected:
    void SetUp() override {
        LayeredBlockerTest::SetUp();
        putSounds({"sound_die_candy_19.mp3"});
        // The skins "0" and "1" match the low bit of the data word. Single numbers are the loops
        // for the layers left, pairs the 0.3 s steps between them.
        putResource("s_candy_19.skel", R"({"format": "skeleton", "version": 1, "width": 90, "height": 90,
            "bones": [{"name": "root"}], "events": [], "skins": ["0", "1"], "animations": [
            {"name": "3", "duration": 1}, {"name": "2", "duration": 1}, {"name": "1", "duration": 1},
            {"name": "3_2", "duration": 0.3}, {"name": "2_1", "duration": 0.3}, {"name": "1_0", "duration": 0.3}]})");
        putResource("s_candy_19_1.skel", R"({"format": "skeleton", "version": 1, "width": 90, "height": 90,
            "bones": [{"name": "root"}], "events": [], "animations": []})");
        putResource("s_candy_19.atlas", R"({"format": "atlas", "version": 1, "pages": [], "regions": []})");
        putParticleFiles({"pt_candy19_3_2.json", "pt_candy19_4_3.json", "pt_candy19_1_0.json", "pt_candy19_1_0_p1.json",
                          "pt_candy19_1_0_p1_1.json", "pt_candy19_1_0_p2.json", "pt_candy19_1_0_p2_1.json"});
        engine::SkeletonAnimation::clearPlayRecords();
    }
    // Layers above bit 0, skin in bit 0: three layers in skin 0 give 6, two layers in skin 1 give
    // 5.
    static int chainWord(int layers, int skin) { return encodeCandyWord(19, 0, layers * 2 + skin); }
    static auto* chain(int x, int y) { return static_cast<GameCandy19*>(candy(x, y)); }
    // Looks at direct children alone and returns an empty list for a null node.
    static std::vector<std::string> particlesOn(engine::Node* node) {
        std::vector<std::string> files;
        if (node == nullptr) return files;
        for (engine::Node* child : node->getChildren()) {
            if (auto* system = dynamic_cast<QuorParticleSystemQuad*>(child)) files.push_back(system->getJsonFile());
        }
        return files;
    }
    // Collects from the holders in the effect layer, where the break particles go; the particles
    // of a lost layer sit on the piece's own skeleton.
    std::vector<std::string> breakParticles() const {
        std::vector<std::string> files;
        for (engine::Node* holder : game->getLyEfx()->getChildren()) {
            for (const std::string& f : particlesOn(holder)) files.push_back(f);
        }
        return files;
    }
};

TEST_F(ChainTest, ThreeLayersGoOneAHitWithTheirParticles) {
    candyAt(4, 5) = chainWord(3, 0);
    start();
    GameCandy19* piece = chain(4, 5);
    EXPECT_EQ(piece->getData(), 3);
    EXPECT_EQ(piece->getSkinNum(), 0);
    EXPECT_EQ(skeletonPlays(""), std::vector<std::string>{"3~"});
    hit(4, 5);
    frames(kQuarter + 1);
    hit(4, 5);
    EXPECT_EQ(particlesOn(piece->getSkeleton()),
              (std::vector<std::string>{"pt_candy19_3_2.json", "pt_candy19_3_2.json"}));
    frames(kQuarter + 1);
    hit(4, 5);
    // No loop is started between the steps: after "3~" the list goes straight through the three
    // steps.
    EXPECT_EQ(skeletonPlays(""), (std::vector<std::string>{"3~", "3_2", "2_1", "1_0"}));
    EXPECT_EQ(breakParticles(),
              (std::vector<std::string>{"pt_candy19_1_0.json", "pt_candy19_1_0_p2.json", "pt_candy19_1_0_p2_1.json"}));
    frames(kQuarter);
    EXPECT_EQ(candy(4, 5), nullptr);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
}

TEST_F(ChainTest, ALinkBelongsToTheLeftPieceAndStaysUntilItIsChainedAway) {
    // Same skin and side by side, so these two are linked although their layers differ.
    candyAt(3, 5) = chainWord(2, 1);
    candyAt(4, 5) = chainWord(1, 1);
    candyAt(4, 6) = chainWord(1, 0);  // another skin below: no link, no chain
    start();
    GameCandy19* left = chain(3, 5);
    ASSERT_EQ(left->getLinks().size(), 1u);
    EXPECT_TRUE(chain(4, 5)->getLinks().empty());
    hit(4, 5);
    // The chain delay is 4 frames, 4 / 60 = 1/15 s. At frame 3 the neighbour is untouched; at
    // frame 4 both its layers are gone together.
    frames(3);
    EXPECT_EQ(left->getData(), 2);
    frames(1);
    EXPECT_EQ(left->getData(), 0) << "chained 1/15 s later, whatever its layers";
    // The piece and its link outlast the chain by a full quarter second: still there 14 frames
    // after it, gone at the 15th.
    frames(kQuarter - 1);
    EXPECT_TRUE(left->getLinks().front()->isVisible());
    EXPECT_EQ(candy(3, 5), left);
    frames(1);
    EXPECT_FALSE(left->getLinks().front()->isVisible());
    EXPECT_EQ(candy(3, 5), nullptr);
    EXPECT_EQ(chain(4, 6)->getData(), 1);
}

TEST_F(ChainTest, AChainOfFiveGoesOnePieceEveryFifteenthBothWays) {
    for (int x = 2; x <= 6; ++x) candyAt(x, 5) = chainWord(1, 0);
    start();
    // Hit in the middle, the chain runs to both sides at equal pace: columns 3 and 5 go at frame
    // 4, columns 2 and 6 at frame 8.
    hit(4, 5);
    for (int step = 1; step <= 2; ++step) {
        frames(3);
        EXPECT_EQ(chain(4 - step, 5)->getData(), 1) << step;
        frames(1);
        EXPECT_EQ(chain(4 - step, 5)->getData(), 0) << step;
        EXPECT_EQ(chain(4 + step, 5)->getData(), 0) << step;
    }
}

TEST_F(ChainTest, AChainedPieceShowsItsLastLayerThenTheBreak) {
    candyAt(3, 5) = chainWord(3, 0);
    candyAt(4, 5) = chainWord(1, 0);
    start();
    GameCandy19* big = chain(3, 5);
    hit(4, 5);
    frames(4);
    EXPECT_EQ(particlesOn(big->getSkeleton()), std::vector<std::string>{"pt_candy19_3_2.json"});
    // Taken here because the piece that was hit has already added its own break particles. The
    // comparison below looks for the three that the chained piece adds, two frames after its layer
    // particles.
    const size_t before = breakParticles().size();
    frames(1);
    EXPECT_EQ(breakParticles().size(), before);
    frames(1);
    EXPECT_EQ(breakParticles().size(), before + 3);
}

}  // namespace
