// The ice cube: one layer per hit, collected on the last, within its budget against the goal.
#include "Match3-Class/Candy/GameCandy17.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardText.h"
#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kCube = 17;
constexpr int kTileSpawn = 0x8;
// 0.25 s is 15 frames at 60 a second; the extra frame lets the delay run out.
constexpr int kQuarterSecond = 16;

class GameCandy17Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        putSounds({"sound_die_candy_17_ice.mp3", "sound_die_candy_17_18_show.mp3"});
        goals = {{21, 4}};
    }
    void cube(int x, int y, int layers) { candyAt(x, y) = encodeCandyWord(kCube, 0, layers); }
    static long plays(const std::string& file) {
        // Kept in a local so that begin and end come from one vector even if played() returns a
        // new one per call.
        const std::vector<std::string> files = played();
        return std::count(files.begin(), files.end(), file);
    }
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
    // Hits the cell and lets its quarter second pass.
    static void hit(int x, int y) {
        map()->beat(engine::Vec2(x, y), false);
        frames(kQuarterSecond);
    }
};

TEST_F(GameCandy17Test, ACubeOfMoreThanThreeLayersShowsThreeAndTakesThreeHits) {
    cube(4, 4, 5);
    start();
    // The 5 layers are capped at 3, so two hits leave one layer and the third collects the cube;
    // uncapped, it would still stand with two.
    EXPECT_EQ(timelinesOf("Candy_Init_17.ccbi"), std::vector<std::string>{"init_3"});
    hit(4, 4);
    hit(4, 4);
    EXPECT_NE(candy(4, 4), nullptr);
    EXPECT_EQ(goalLeft(), 4);
    hit(4, 4);
    EXPECT_EQ(candy(4, 4), nullptr);
    EXPECT_EQ(goalLeft(), 3);
    EXPECT_EQ(state(4, 4), GRID_STATE_EMPTY);
}

TEST_F(GameCandy17Test, EachHitShowsItsBreakAndTheLastSoundsTheShow) {
    cube(4, 4, 2);
    start();
    // Calls beat() and not hit(), because the busy state has to be seen before the quarter second
    // passes.
    map()->beat(engine::Vec2(4, 4), false);
    EXPECT_EQ(state(4, 4), GRID_STATE_BUSY);
    EXPECT_EQ(timelinesOf("Candy_Init_17.ccbi"), (std::vector<std::string>{"init_2", "init_1"}));
    // The break is named from the old layer count to the new one, here 2 to 1. The last hit plays
    // impact1_0 and, unlike this one, the show sound.
    EXPECT_EQ(timelinesOf("Candy_Die_17.ccbi"), std::vector<std::string>{"impact2_1"});
    EXPECT_EQ(plays("sound_die_candy_17_18_show.mp3"), 0);
    // A second hit before the quarter second is out cannot reach the cube.
    map()->beat(engine::Vec2(4, 4), false);
    EXPECT_EQ(timelinesOf("Candy_Die_17.ccbi").size(), 1u);
    frames(kQuarterSecond);
    EXPECT_EQ(state(4, 4), GRID_STATE_STAND);

    hit(4, 4);
    EXPECT_EQ(timelinesOf("Candy_Die_17.ccbi"), (std::vector<std::string>{"impact2_1", "impact1_0"}));
    EXPECT_EQ(plays("sound_die_candy_17_18_show.mp3"), 1);
    EXPECT_EQ(goalLeft(), 3);
}

TEST_F(GameCandy17Test, NoCubeSpawnsWhileTheBoardHoldsTheGoalCount) {
    for (int x = 2; x < 6; ++x) cube(x, 4, 1);
    tileAt(0, 0) |= kTileSpawn;
    spawnTiles.push_back(json11::Json::object{{"x", 0}, {"y", 0}, {"rule", "Cubes"}});
    // The cube outweighs the plain candy 1000 to 1, so ten draws without one mean that the budget
    // bars it. The third value gives a spawned cube one layer.
    rules["Cubes"] = board_text::rule({{kCube, 0, 1, 1000}, {1, 1, 0, 1}});
    start();
    auto cubesSpawned = [] {
        int made = 0;
        for (int i = 0; i < 10; ++i) made += CtlSpawnRate::getInstance()->spawnDropCandy(engine::Vec2(0, 0))->getType() == kCube;
        return made;
    };
    // Goal 4 less the four cubes on the board leaves no room.
    EXPECT_EQ(cubesSpawned(), 0);
    hit(2, 4);  // collected: uses its place up
    EXPECT_EQ(cubesSpawned(), 0);
    // Collecting a cube lowered the goal and the board count together, 3 against 3, so no place
    // opened. A cube that leaves unbroken gives its place back: 3 still wanted, 2 on the board, 1
    // to spawn.
    candy(3, 4)->removeSelf();  // leaves unbroken
    EXPECT_EQ(cubesSpawned(), 1);
}

}  // namespace
