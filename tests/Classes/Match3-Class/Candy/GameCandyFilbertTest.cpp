// The penguin on the board: hits leave it standing, an exit cell collects it, penguin spawn cells
// create it when its controller says so.
#include "Match3-Class/Candy/GameCandyFilbert.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/CellGoal.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kPenguin = 11;
constexpr int kTileExit = 0x20;
constexpr int kTileSpawn = 0x8;
constexpr int kTilePenguinSpawn = 0x10;

class GameCandyFilbertTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
    }
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
    static CtlCandyFilbert* penguins() { return CtlCandyFilbert::getInstance(); }
};

TEST_F(GameCandyFilbertTest, AHitScoresButLeavesThePenguinInPlace) {
    candyAt(4, 4) = encodeCandyWord(kPenguin, 0, 2);
    goals = {{8, 5}};
    start();
    GameCandy* penguin = candy(4, 4);
    ASSERT_NE(penguin, nullptr);
    EXPECT_EQ(penguin->getData(), 2);
    const int before = CtlGameScore::getInstance()->getScore();

    map()->beat(engine::Vec2(4, 4), false);
    frames(60);
    EXPECT_EQ(CtlGameScore::getInstance()->getScore() - before, 1000);
    EXPECT_EQ(candy(4, 4), penguin);
    EXPECT_TRUE(penguin->isVisible());
    EXPECT_EQ(goalLeft(), 5);
}

TEST_F(GameCandyFilbertTest, APenguinOnAnExitIsCollectedOnceAndLeavesTheBoardAtTheWaterLine) {
    candyAt(4, 9) = encodeCandyWord(kPenguin, 0, 1);
    tileAt(4, 9) |= kTileExit;
    goals = {{8, 5}};
    start();
    ASSERT_EQ(penguins()->getOnBoardCount(), 1);
    GameCandy* penguin = candy(4, 9);
    engine::RefPtr<GameCandy> held(penguin);
    view->startUpdate();

    frames(1);
    EXPECT_EQ(goalLeft(), 4);
    EXPECT_EQ(candy(4, 9), nullptr);
    EXPECT_EQ(state(4, 9), GRID_STATE_BUSY);
    EXPECT_FALSE(penguin->isVisible());
    EXPECT_EQ(ColEfx::getEfxCount(), 1);
    EXPECT_EQ(penguins()->getOnBoardCount(), 1);  // still counted while it jumps

    frames(75);  // 1.25 s after the collection
    EXPECT_NE(state(4, 9), GRID_STATE_BUSY);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(goalLeft(), 4);  // counted once, not once per frame on the exit
    EXPECT_EQ(penguins()->getOnBoardCount(), 1);

    // After 1.6 s and the rise to the water line it counts and swims off; the flight holds the
    // win until the penguin has left the screen.
    int frame = 0;
    while (penguins()->getOnBoardCount() == 1 && frame < 600) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(penguins()->getOnBoardCount(), 0);
    EXPECT_GT(frame, 96 - 76);  // 1.6 s from the start at least
    EXPECT_EQ(ColEfx::getEfxCount(), 1);
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 1);
    frames(60 * 5);
    EXPECT_EQ(ColEfx::getEfxCount(), 0);
}

TEST_F(GameCandyFilbertTest, APenguinSpawnCellAsksItsControllerBeforeItsRules) {
    tileAt(4, 0) |= kTileSpawn | kTilePenguinSpawn;
    tileAt(5, 0) |= kTileSpawn;
    goals = {{8, 5}};
    start();
    CtlSpawnRate* spawner = CtlSpawnRate::getInstance();
    // None on the board, below the lower bound of 1: the penguin cell makes one, the other never.
    EXPECT_NE(spawner->spawnDropCandy(engine::Vec2(5, 0))->getType(), kPenguin);
    EXPECT_EQ(spawner->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    // One on the board: three moves must be counted first.
    EXPECT_NE(spawner->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    for (int i = 0; i < 3; ++i) penguins()->addFilbertStep();
    EXPECT_EQ(spawner->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    // Two, the upper bound: none until five moves or fewer are left, then at every spawn.
    for (int i = 0; i < 9; ++i) penguins()->addFilbertStep();
    EXPECT_NE(spawner->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    while (CtlMoveLimit::getInstance()->getMoveLimit() > 5) CtlMoveLimit::getInstance()->reduceMoveNum();
    EXPECT_EQ(spawner->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    EXPECT_EQ(spawner->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    EXPECT_EQ(penguins()->getRemaining(), 1);
}

TEST_F(GameCandyFilbertTest, PenguinsPlacedByTheLevelUseUpTheGoal) {
    for (int x = 0; x < 3; ++x) candyAt(x, 5) = encodeCandyWord(kPenguin, 0, 0);
    tileAt(4, 0) |= kTileSpawn | kTilePenguinSpawn;
    goals = {{8, 3}};
    moves = 3;  // the last moves would force one if the goal still wanted any
    start();
    EXPECT_EQ(penguins()->getRemaining(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(CtlSpawnRate::getInstance()->spawnDropCandy(engine::Vec2(4, 0))->getType(), kPenguin);
    }
    for (int x = 0; x < 3; ++x) {
        const int look = candy(x, 5)->getData();
        EXPECT_TRUE(look >= 1 && look <= 3) << look;  // data 0 draws one of the three looks
    }
}

}  // namespace
