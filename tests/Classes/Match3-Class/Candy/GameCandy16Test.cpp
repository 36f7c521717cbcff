// The pearl: its budget against the goal, and the shell that turns after every move.
#include "Match3-Class/Candy/GameCandy16.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/BoardText.h"
#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandy16.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kPearl = 16;
constexpr int kTileSpawn = 0x8;
// Data 0 is a bare pearl. Both shell values have bit 0 set, and bit 1 tells the open shell from
// the closed one.
constexpr int kClosedShell = 1;
constexpr int kOpenShell = 3;

class GameCandy16Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        tileAt(0, 0) |= kTileSpawn;
        spawnTiles.push_back(json11::Json::object{{"x", 0}, {"y", 0}, {"rule", "Pearls"}});
        // Weights of 1000 to 1 make nearly every draw a pearl while the allowance lasts, so a low
        // count shows the budget and not chance. The plain candy is what remains to spawn once
        // pearls are barred.
        rules["Pearls"] = board_text::rule({{kPearl, 0, 0, 1000}, {1, 1, 0, 1}});
    }
    void pearl(int x, int y, int data = 0) { candyAt(x, y) = encodeCandyWord(kPearl, 0, data); }
    static int pearlsSpawned(int n) {
        int made = 0;
        // Asks the spawner directly, so no piece has to drop; the comparison adds 0 or 1.
        for (int i = 0; i < n; ++i) made += CtlSpawnRate::getInstance()->spawnDropCandy(engine::Vec2(0, 0))->getType() == kPearl;
        return made;
    }
    static GameCandy16* pearlAt(int x, int y) { return static_cast<GameCandy16*>(candy(x, y)); }
    static CtlCandy16* pearls() { return CtlCandy16::getInstance(); }
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
};

TEST_F(GameCandy16Test, TheSpawnerMakesPearlsUpToTheGoalAndAgainForOneThatLeftUncollected) {
    for (int x = 2; x < 5; ++x) pearl(x, 4);
    goals = {{18, 5}};
    start();
    // Goal 5 less the three pearls on the board leaves 2 to spawn.
    EXPECT_EQ(pearlsSpawned(10), 2);
    EXPECT_EQ(pearlsSpawned(10), 0);
    pearlAt(2, 4)->removeSelf();  // leaves the board uncollected
    EXPECT_EQ(pearlsSpawned(10), 1);
    map()->beat(engine::Vec2(3, 4), false);  // collected: no allowance back
    frames(20);
    EXPECT_EQ(pearlsSpawned(10), 0);
}

TEST_F(GameCandy16Test, ALevelWithoutThePearlGoalNeverSpawnsOne) {
    pearl(4, 4);
    // The goal kind is 1 and not 18, under which the other tests count pearls, so the allowance
    // starts at 0.
    goals = {{1, 10}};
    start();
    EXPECT_EQ(pearlsSpawned(10), 0);
    pearlAt(4, 4)->removeSelf();
    EXPECT_EQ(pearls()->getAllowance(), 0);  // given back to where it started, no higher
    EXPECT_EQ(pearlsSpawned(10), 0);
}

TEST_F(GameCandy16Test, AClosedShellKeepsItsPearlUntilTheNextMoveOpensIt) {
    pearl(4, 4, kClosedShell);
    goals = {{18, 3}};
    start();
    GameCandy16* shell = pearlAt(4, 4);
    EXPECT_FALSE(shell->isOpen());
    const int before = CtlGameScore::getInstance()->getScore();

    map()->beat(engine::Vec2(4, 4), false);
    // A hit on a closed shell still pays 100 points, but changes neither the piece nor the goal.
    EXPECT_EQ(CtlGameScore::getInstance()->getScore() - before, 100);
    EXPECT_EQ(candy(4, 4), shell);
    EXPECT_EQ(goalLeft(), 3);

    pearls()->candy16Run();  // the first move
    EXPECT_TRUE(shell->isOpen());
    EXPECT_EQ(timelinesOf("Candy_Init_16_1.ccbi").back(), "c_o");
    map()->beat(engine::Vec2(4, 4), false);
    EXPECT_EQ(goalLeft(), 2);
    // The pearl leaves the grid within the hit while its cell stays busy for the crush, so a null
    // candy does not yet mean a free cell.
    EXPECT_EQ(candy(4, 4), nullptr);
    EXPECT_EQ(state(4, 4), GRID_STATE_BUSY);
    EXPECT_EQ(timelinesOf("Candy_Init_16_1.ccbi").back(), "crush");
    frames(16);
    EXPECT_EQ(state(4, 4), GRID_STATE_EMPTY);
}

TEST_F(GameCandy16Test, ShellsTurnEveryMoveAndOnlyShellsAreListed) {
    pearl(2, 4, kClosedShell);
    pearl(4, 4, kOpenShell);
    pearl(6, 4);
    goals = {{18, 9}};
    start();
    ASSERT_EQ(pearls()->getShells().size(), 2u);
    EXPECT_EQ(pearls()->getOnBoardCount(), 3);
    GameCandy16* closed = pearlAt(2, 4);
    GameCandy16* open = pearlAt(4, 4);
    EXPECT_TRUE(open->isOpen());
    // One run turns both listed shells, so the closed and the open one swap states; the second run
    // brings them back.
    pearls()->candy16Run();
    EXPECT_TRUE(closed->isOpen());
    EXPECT_FALSE(open->isOpen());
    pearls()->candy16Run();
    EXPECT_FALSE(closed->isOpen());
    EXPECT_TRUE(open->isOpen());

    map()->beat(engine::Vec2(6, 4), false);  // the bare pearl goes at once
    EXPECT_EQ(goalLeft(), 8);
    // Five deletions exceed the three pearls the board began with, so the count has to stop at 0
    // and not go negative. They name no piece, so a null pointer must be accepted.
    for (int i = 0; i < 5; ++i) pearls()->deleteCandy(nullptr, false);
    EXPECT_EQ(pearls()->getOnBoardCount(), 0);
}

}  // namespace
