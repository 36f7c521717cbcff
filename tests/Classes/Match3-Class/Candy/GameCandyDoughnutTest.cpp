// The doughnut: one hit collects it for its goal, and its controller keeps the spawner from
// making more doughnuts than the goal asks for.
#include "Match3-Class/Candy/GameCandyDoughnut.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/BoardText.h"
#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kDoughnut = 7;
constexpr int kTileSpawn = 0x8;

class GameCandyDoughnutTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        // The top-left cell spawns from a rule that offers doughnuts almost always.
        tileAt(0, 0) |= kTileSpawn;
        // The name links this cell to the entry in rules below, so both strings must be the same.
        spawnTiles.push_back(json11::Json::object{{"x", 0}, {"y", 0}, {"rule", "Doughnuts"}});
        // Weights of 1000 to 1: nearly every free draw is a doughnut, so the low counts in the
        // tests come from the controller and not from chance.
        rules["Doughnuts"] = board_text::rule({{kDoughnut, 0, 0, 1000}, {1, 1, 0, 1}});
    }
    // Spawns n pieces at the spawn cell and counts the doughnuts among them.
    static int doughnutsSpawned(int n) {
        // The pieces are not placed in a cell by this test, but the controller counts each
        // doughnut as soon as it is made.
        int made = 0;
        for (int i = 0; i < n; ++i) made += CtlSpawnRate::getInstance()->spawnDropCandy(engine::Vec2(0, 0))->getType() == kDoughnut;
        return made;
    }
    static CtlCandyDoughnut* doughnuts() { return CtlCandyDoughnut::getInstance(); }
};

TEST_F(GameCandyDoughnutTest, ALevelWithoutTheGoalSpawnsNoneButKeepsItsStartingDoughnuts) {
    candyAt(4, 4) = encodeCandyWord(kDoughnut, 0, 0);
    goals = {{0, 20}};
    start();
    EXPECT_EQ(candy(4, 4)->getType(), kDoughnut);
    // Without a doughnut goal the allowance is -1, which is not the same as a goal whose allowance
    // has been used up.
    EXPECT_EQ(doughnuts()->getAllowance(), -1);
    EXPECT_EQ(doughnutsSpawned(10), 0);
}

TEST_F(GameCandyDoughnutTest, TheSpawnerStopsOnceTheGoalCountIsMadeEvenAfterTheyAreCollected) {
    candyAt(4, 4) = encodeCandyWord(kDoughnut, 0, 0);
    goals = {{13, 3}};
    start();
    // The goal is 3 and the starting doughnut uses one of them, so only two of the ten spawns can
    // be doughnuts.
    EXPECT_EQ(doughnutsSpawned(10), 2);
    map()->beat(engine::Vec2(4, 4), false);
    frames(120);
    // One at the start plus two spawned, less the one collected, leaves 2. That is below the goal
    // of 3, yet nothing more is spawned, because the allowance follows the doughnuts made and not
    // those present.
    EXPECT_EQ(doughnuts()->getOnBoardCount(), 2);
    EXPECT_EQ(doughnutsSpawned(10), 0);
}

TEST_F(GameCandyDoughnutTest, OneHitCollectsItAndASecondHitInTheSameQuarterSecondFindsNothing) {
    candyAt(4, 4) = encodeCandyWord(kDoughnut, 0, 0);
    goals = {{13, 3}};
    start();
    GameCandy* doughnut = candy(4, 4);
    // The hit removes the doughnut from the scene, and this reference keeps it valid for the
    // parent check at the end.
    engine::RefPtr<GameCandy> held(doughnut);

    map()->beat(engine::Vec2(4, 4), false);
    // The goal drops in the same call as the hit, without waiting for the collecting effect to
    // finish.
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray().at(0), 2);
    EXPECT_EQ(ColEfx::getEfxCount(), 1);
    EXPECT_EQ(candy(4, 4), nullptr);
    EXPECT_EQ(state(4, 4), GRID_STATE_BUSY);
    EXPECT_EQ(timelinesOf("Candy_Die_7.ccbi"), std::vector<std::string>{"impact"});
    EXPECT_EQ(doughnuts()->getOnBoardCount(), 0);
    EXPECT_EQ(doughnuts()->getAllowance(), 2);  // a hit gives no allowance back

    frames(10);
    // Ten frames in, the cell is still busy but holds no piece, so the goal stays at 2. The second
    // hit does not restart the wait either: 10 + 6 = 16 frames after the first one the cell is
    // empty.
    map()->beat(engine::Vec2(4, 4), false);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray().at(0), 2);
    frames(6);  // 0.25 s after the hit
    EXPECT_EQ(state(4, 4), GRID_STATE_EMPTY);
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(GameCandyDoughnutTest, LeavingTheSceneChangesNoCount) {
    candyAt(4, 4) = encodeCandyWord(kDoughnut, 0, 0);
    goals = {{13, 3}};
    start();
    // Removal without a hit. A puzzle carrier gives its piece back in this case; a doughnut
    // changes neither the board count nor the allowance.
    candy(4, 4)->removeSelf();
    frames(1);
    EXPECT_EQ(doughnuts()->getOnBoardCount(), 1);
    EXPECT_EQ(doughnuts()->getAllowance(), 2);
}

}  // namespace
