// The per-kind controllers that the board's spawner asks before it creates a collectible.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Controller/CtlCandy16.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"

namespace {

using game_test::BoardViewFixture;

class PieceControllersTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"#########", "#########", "#########", "#########", "#########",
                  "#########", "#########", "#########", "#########", "#########"});
    }
};

TEST_F(PieceControllersTest, CollectiblesMayBeSpawnedUntilTheGoalCountIsMade) {
    goals = {{13, 2}, {18, 1}, {21, 0}};
    start();
    CtlCandyDoughnut* doughnuts = CtlCandyDoughnut::getInstance();
    EXPECT_TRUE(doughnuts->canCreateCandy());
    view->createCandy(engine::Vec2(0, 0), static_cast<CANDY_TYPE>(7), CANDY_COLOR_NONE, 0);
    EXPECT_TRUE(doughnuts->canCreateCandy());
    view->createCandy(engine::Vec2(1, 0), static_cast<CANDY_TYPE>(7), CANDY_COLOR_NONE, 0);
    EXPECT_FALSE(doughnuts->canCreateCandy());
    EXPECT_EQ(doughnuts->getOnBoardCount(), 2);
    // A hit doughnut leaves the board but gives no allowance back.
    doughnuts->deleteCandy(nullptr, false);
    EXPECT_EQ(doughnuts->getOnBoardCount(), 1);
    EXPECT_FALSE(doughnuts->canCreateCandy());
    doughnuts->deleteCandy(nullptr, false);
    doughnuts->deleteCandy(nullptr, false);
    EXPECT_EQ(doughnuts->getOnBoardCount(), 0);

    // A reshuffled copy is not registered again.
    GameCandyFactory::createCandy(engine::Vec2(2, 0), static_cast<CANDY_TYPE>(7), CANDY_COLOR_NONE, 0, true);
    EXPECT_EQ(doughnuts->getOnBoardCount(), 0);

    EXPECT_TRUE(CtlCandy16::getInstance()->canCreateCandy());
    EXPECT_FALSE(CtlCandy17::getInstance()->canCreateCandy());  // no such goal: never spawned
}

TEST_F(PieceControllersTest, APenguinComesBelowTheLowerBoundAfterEnoughMovesOrNearTheEnd) {
    // Penguin numbers of the fixture level: at least 1, at most 2, 3 moves between them.
    goals = {{8, 3}};
    moves = 20;
    start();
    CtlCandyFilbert* penguins = CtlCandyFilbert::getInstance();
    EXPECT_TRUE(penguins->checkNeedCreateFilbert());  // none on the board: below the lower bound
    view->createCandy(engine::Vec2(0, 0), static_cast<CANDY_TYPE>(11), CANDY_COLOR_NONE, 0);
    EXPECT_EQ(penguins->getOnBoardCount(), 1);
    EXPECT_EQ(penguins->getRemaining(), 2);
    EXPECT_FALSE(penguins->checkNeedCreateFilbert());  // at the lower bound, no moves counted
    penguins->addFilbertStep();
    penguins->addFilbertStep();
    EXPECT_FALSE(penguins->checkNeedCreateFilbert());
    penguins->addFilbertStep();
    EXPECT_TRUE(penguins->checkNeedCreateFilbert());
    EXPECT_EQ(penguins->getStepCount(), 0);  // a yes restarts the count

    view->createCandy(engine::Vec2(1, 0), static_cast<CANDY_TYPE>(11), CANDY_COLOR_NONE, 0);
    for (int i = 0; i < 5; ++i) penguins->addFilbertStep();
    EXPECT_EQ(penguins->getStepCount(), 0);  // at the upper bound moves are not counted
    EXPECT_FALSE(penguins->checkNeedCreateFilbert());
    // With five moves left one comes whatever the bounds, while the goal still wants one.
    while (CtlMoveLimit::getInstance()->getMoveLimit() > 5) CtlMoveLimit::getInstance()->reduceMoveNum();
    EXPECT_TRUE(penguins->checkNeedCreateFilbert());
    view->createCandy(engine::Vec2(2, 0), static_cast<CANDY_TYPE>(11), CANDY_COLOR_NONE, 0);
    EXPECT_EQ(penguins->getRemaining(), 0);
    EXPECT_FALSE(penguins->checkNeedCreateFilbert());

    penguins->collectFilbert();
    penguins->collectFilbert();
    penguins->collectFilbert();
    penguins->collectFilbert();
    EXPECT_EQ(penguins->getOnBoardCount(), 0);
}

TEST_F(PieceControllersTest, ALevelWithoutPenguinsNeverSpawnsOne) {
    start();
    EXPECT_FALSE(CtlCandyFilbert::getInstance()->checkNeedCreateFilbert());
}

}  // namespace
