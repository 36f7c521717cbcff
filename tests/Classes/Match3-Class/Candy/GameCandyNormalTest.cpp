/*
 * Checks what a plain candy shows at rest, when hinted, when hit and when merged into a special.
 * The fixture fills the board with '#' cells and starts the level; each test then puts in its own
 * candies with place(), hits them with beat() and steps time with frames(). Results are read from
 * the children of the effect layers and from the recorded timelines, looked up by layout file.
 * Sixty frames make one second, so the 0.1 s wait before the bursts is 6 frames and their 4 s stay
 * is 240.
 */
#include "Match3-Class/Candy/GameCandyNormal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"

namespace {

using game_test::BoardViewFixture;

class GameCandyNormalTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // Both files serve every colour: the 3 in their names is not the candy's colour, which
        // reaches the bursts through their sprite frames. They have to be in place before a test
        // breaks a candy.
        putParticleFiles({"pt_s_candy_3_1.json", "pt_s_candy_3_2.json"});
        setBoard({"#########", "#########", "#########", "#########", "#########",
                  "#########", "#########", "#########", "#########", "#########"});
        // Only colour 1 is a goal, so a hit on a candy of colour 1 plays "collect", while the
        // other colours break with "impact" and particles. The list is filled before start()
        // builds the level.
        goals = {{0, 5}};  // plain candies of colour 1
        start();
        CtlWinCondition::getInstance()->init();
    }

    // A resting plain candy of that colour in the cell.
    GameCandyNormal* place(int x, int y, int color) {
        // The cast is unchecked and holds because the type passed is CANDY_TYPE_NORMAL; another
        // type here would need another class.
        auto* piece = static_cast<GameCandyNormal*>(
            view->createCandy(engine::Vec2(x, y), CANDY_TYPE_NORMAL, static_cast<CANDY_COLOR>(color), 0));
        map()->setState(engine::Vec2(x, y), GRID_STATE_STAND);
        return piece;
    }
    static std::string viewFile(int color) { return "Candy_Init_1_" + std::to_string(color) + ".ccbi"; }
    // Returned by value, so the list keeps its size while later frames remove nodes from the
    // layer. The pointers in it do not keep those nodes alive.
    static std::vector<engine::Node*> children(engine::Node* layer) { return layer->getChildren(); }
    static engine::Vec2 centre(int x, int y) { return map()->getGridPosition(engine::Vec2(x, y)); }
};

TEST_F(GameCandyNormalTest, TheViewLoopsRestAndHint) {
    GameCandyNormal* piece = place(0, 0, 6);
    ASSERT_NE(piece->getView(), nullptr);
    EXPECT_EQ(piece->getView()->getParent(), piece);
    EXPECT_EQ(piece->getView()->getLayoutName(), viewFile(6));
    EXPECT_EQ(timelinesOf(viewFile(6)), std::vector<std::string>{"init"});
    frames(1);  // the timeline ends and the resting loop starts again
    EXPECT_EQ(timelinesOf(viewFile(6)).back(), "init");

    // Clearing the records drops the "init" plays from above, so that every entry counted below
    // was started by the hint.
    engine::AnimationManager::clearPlayRecords();
    piece->playIdelAni();
    EXPECT_FALSE(piece->checkMoveLight());
    frames(1);
    // Hinted, every completion starts the hint again.
    const std::vector<std::string> hinted = timelinesOf(viewFile(6));
    // At least two plays: one from playIdelAni() itself and one from a completion during the
    // single frame. With just one, the hint would have played without looping.
    EXPECT_GE(hinted.size(), 2u);
    EXPECT_EQ(std::count(hinted.begin(), hinted.end(), "tishi"), static_cast<long>(hinted.size()));

    piece->stopIdelAni();
    EXPECT_TRUE(piece->checkMoveLight());
    frames(1);
    EXPECT_EQ(timelinesOf(viewFile(6)).back(), "init");
}

TEST_F(GameCandyNormalTest, ReshuffleJumpAndMoveLightTimelines) {
    GameCandyNormal* piece = place(1, 1, 5);
    engine::AnimationManager::clearPlayRecords();
    piece->rerollResetAniToInit();
    piece->playBigBombJump();
    piece->playMoveLight();
    const std::vector<std::string> played = timelinesOf(viewFile(5));
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], "init");
    EXPECT_EQ(played[1], "tiao");
    // playMoveLight() may pick any of three timelines, so the test accepts each of them and fixes
    // only its place after "init" and "tiao".
    EXPECT_TRUE(played[2] == "1" || played[2] == "2" || played[2] == "3") << played[2];
}

TEST_F(GameCandyNormalTest, ACandyForAGoalCollectsAndShowsNoParticles) {
    place(2, 2, 1)->beat(false);
    ASSERT_EQ(children(game->getLyEfxDown()).size(), 1u);
    ASSERT_EQ(children(game->getLyEfxDownOne()).size(), 1u);
    EXPECT_EQ(game->getLyEfxDown()->getChildren()[0]->getPosition(), centre(2, 2));
    EXPECT_EQ(timelinesOf("Candy_Die_1_1_0.ccbi"), std::vector<std::string>{"collect"});
    EXPECT_EQ(timelinesOf("Candy_Die_1_1_1.ccbi"), std::vector<std::string>{"collect"});
    // Seven frames go one past the 6 after which a breaking candy shows its bursts. An empty layer
    // therefore means that none are coming, not that it is too early to see them.
    frames(7);
    EXPECT_TRUE(children(game->getLyEfxUpOne()).empty());
    // The break layers leave when their timeline ends.
    EXPECT_TRUE(children(game->getLyEfxDown()).empty());
    EXPECT_TRUE(children(game->getLyEfxDownOne()).empty());
}

TEST_F(GameCandyNormalTest, AnyOtherCandyBreaksWithParticlesAfterATenthOfASecond) {
    place(3, 3, 2)->beat(false);
    EXPECT_EQ(timelinesOf("Candy_Die_1_2_0.ccbi"), std::vector<std::string>{"impact"});
    EXPECT_EQ(timelinesOf("Candy_Die_1_2_1.ccbi"), std::vector<std::string>{"impact"});
    // Five frames are still short of 0.1 s (6 / 60), so nothing may show yet; the next single
    // frame must bring both bursts at once.
    frames(5);
    EXPECT_TRUE(children(game->getLyEfxUpOne()).empty());
    frames(1);
    const std::vector<engine::Node*> bursts = children(game->getLyEfxUpOne());
    ASSERT_EQ(bursts.size(), 2u);
    auto* first = dynamic_cast<QuorParticleSystemQuad*>(bursts[0]);
    auto* second = dynamic_cast<QuorParticleSystemQuad*>(bursts[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getJsonFile(), "pt_s_candy_3_1.json");
    // A candy of colour 2 gives frames "pt_s_candy_2_1.png" and "pt_s_candy_2_2.png": first the
    // colour, then the number of the burst.
    EXPECT_EQ(first->getSpriteFrameNames(), std::vector<std::string>{"pt_s_candy_2_1.png"});
    EXPECT_EQ(second->getJsonFile(), "pt_s_candy_3_2.json");
    EXPECT_EQ(second->getSpriteFrameNames(), std::vector<std::string>{"pt_s_candy_2_2.png"});
    EXPECT_EQ(first->getPosition(), centre(3, 3));
    frames(240);  // the bursts are taken away after 4 s
    EXPECT_TRUE(children(game->getLyEfxUpOne()).empty());
}

TEST_F(GameCandyNormalTest, ALoneBurstStillLeavesAfterFourSeconds) {
    // The first burst's file cannot be read: the second is shown alone and taken away all the same.
    putResource("pt_s_candy_3_1.json", "not a particle file");
    place(3, 3, 2)->beat(false);
    frames(6);
    const std::vector<engine::Node*> bursts = children(game->getLyEfxUpOne());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(dynamic_cast<QuorParticleSystemQuad*>(bursts[0])->getJsonFile(), "pt_s_candy_3_2.json");
    // The burst appeared on frame 6. After 239 more frames it is still there, and the 240th takes
    // it away, so the 4 s run from its appearance and not from the hit.
    frames(239);
    EXPECT_EQ(children(game->getLyEfxUpOne()).size(), 1u);
    frames(1);
    EXPECT_TRUE(children(game->getLyEfxUpOne()).empty());
}

TEST_F(GameCandyNormalTest, CandiesOfTwoColoursDyingTogetherEachShowTheirOwnColour) {
    place(3, 3, 2)->beat(false);
    place(5, 5, 4)->beat(false);
    EXPECT_EQ(timelinesOf("Candy_Die_1_2_0.ccbi"), std::vector<std::string>{"impact"});
    EXPECT_EQ(timelinesOf("Candy_Die_1_4_1.ccbi"), std::vector<std::string>{"impact"});
    frames(6);
    // Both candies die in the same frame and their bursts come 6 frames later, so each death has
    // to carry its own colour through the wait. A colour shared between them would give four
    // frames of one colour.
    std::vector<std::string> burstFrames;
    for (engine::Node* node : children(game->getLyEfxUpOne())) {
        auto* burst = dynamic_cast<QuorParticleSystemQuad*>(node);
        ASSERT_NE(burst, nullptr);
        for (const std::string& frame : burst->getSpriteFrameNames()) burstFrames.push_back(frame);
    }
    EXPECT_EQ(burstFrames, (std::vector<std::string>{"pt_s_candy_2_1.png", "pt_s_candy_2_2.png", "pt_s_candy_4_1.png",
                                                     "pt_s_candy_4_2.png"}));
}

TEST_F(GameCandyNormalTest, PoorDeathsUseOnlyPooledBreakLayers) {
    // Whether a poor death shows its layers is drawn at random; when it does, they come from the
    // pool, which holds one of each up front and never makes more for them. Four deaths of one
    // colour in one frame so show at most one layer of each.
    for (auto [level, color] : {std::pair{EFX_LEVEL_0, 3}, std::pair{EFX_LEVEL_1, 4}}) {
        SCOPED_TRACE("effect level " + std::to_string(level));
        for (int x = 0; x < 4; ++x) {
            GameCandyNormal* piece = place(x, 4, color);
            piece->setEfxLevel(level);
            piece->beat(false);
        }
        // Zero layers is a valid outcome because of the random draw, hence an upper bound and not
        // an exact count.
        EXPECT_LE(children(game->getLyEfxDown()).size(), 1u);
        EXPECT_LE(children(game->getLyEfxDownOne()).size(), 1u);
        frames(6);
        // The bursts are not limited by the pool: four candies with two bursts each make 8 at both
        // levels.
        EXPECT_EQ(children(game->getLyEfxUpOne()).size(), 8u);
        // Lets the bursts run out, so that the second level starts from an empty layer and its
        // count is 8 again, not 16.
        frames(240);
    }
}

TEST_F(GameCandyNormalTest, MergingCandiesFlyToTheNewSpecialNearestOnTop) {
    const engine::Vec2 target(4, 2);
    for (int distance = 1; distance <= 3; ++distance) {
        // The candies stand 1, 2 and 3 cells below the target. The merge flag and the target are
        // set before beat(), which chooses between flying and breaking.
        GameCandyNormal* piece = place(4, 2 + distance, 3);
        piece->setIsMerge(true);
        piece->setMoveTarPos(target);
        piece->beat(false);
    }
    const std::vector<engine::Node*> flights = children(game->getLyEfxUpOne());
    ASSERT_EQ(flights.size(), 3u);
    std::vector<int> zOrders;
    for (engine::Node* flight : flights) {
        EXPECT_EQ(static_cast<QCoreLayer*>(flight)->getLayoutName(), "Candy_he_1_3.ccbi");
        zOrders.push_back(flight->getLocalZOrder());
    }
    // The z-order is 10 minus the distance: 9 for the candy one cell away, 8 for two and 7 for
    // three. They were placed nearest first, yet the layer lists its children by z-order, so the
    // farthest comes first.
    EXPECT_EQ(zOrders, (std::vector<int>{7, 8, 9}));  // drawn farthest first
    EXPECT_EQ(timelinesOf("Candy_he_1_3.ccbi"), (std::vector<std::string>{"1", "1", "1"}));
    // No break layers and no bursts for a merging candy.
    EXPECT_TRUE(children(game->getLyEfxDown()).empty());
    frames(1);  // the flight lasts as long as its timeline (0 s here) and then leaves
    EXPECT_TRUE(children(game->getLyEfxUpOne()).empty());
}

}  // namespace
