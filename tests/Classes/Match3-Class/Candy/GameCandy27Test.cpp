// The puzzle carrier: its controller decides from the pieces still needed and the carriers on the
// board whether the spawner must, may or must not make one; a cleared carrier delivers its piece.
#include "Match3-Class/Candy/GameCandy27.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardText.h"
#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandy27.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"
#include "Match3-Class/Controller/CtlWinCondition.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kCarrier = 27;
constexpr int kTileSpawn = 0x8;
constexpr int kTilePuzzle = 0x1000;

class GameCandy27Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        tileAt(0, 0) |= kTileSpawn;
        spawnTiles.push_back(json11::Json::object{{"x", 0}, {"y", 0}, {"rule", "Carriers"}});
    }
    // Puzzle slots on the first n cells from the bottom row up.
    void puzzleSlots(int n) {
        for (int i = 0; i < n; ++i) tileAt(i % 9, 9 - i / 9) |= kTilePuzzle;
    }
    // The kinds of n pieces spawned at the spawn cell, carriers as 'C', others as '.'.
    static std::string spawned(int n) {
        std::string kinds;
        for (int i = 0; i < n; ++i) {
            kinds += CtlSpawnRate::getInstance()->spawnDropCandy(engine::Vec2(0, 0))->getType() == kCarrier ? 'C' : '.';
        }
        return kinds;
    }
    static CtlCandy27* carriers() { return CtlCandy27::getInstance(); }
};

struct SpawnCase {
    const char* name;
    int pieces;        // puzzle slots of the level
    int weight;        // of the carrier in the spawn rule (the plain candy weighs 1)
    const char* kinds;  // of twelve spawns in a row
};

class GameCandy27SpawnTest : public GameCandy27Test, public ::testing::WithParamInterface<SpawnCase> {};

// Weight 0 shows the forced spawns alone; a heavy weight shows the most the rules allow.
TEST_P(GameCandy27SpawnTest, CarriersComeAsTheRulesForTheirCountsSay) {
    const SpawnCase& c = GetParam();
    puzzleSlots(c.pieces);
    rules["Carriers"] = board_text::rule({{kCarrier, 0, 0, c.weight}, {1, 1, 0, 1}});
    start();
    EXPECT_EQ(spawned(12), c.kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GameCandy27SpawnTest,
    ::testing::Values(SpawnCase{"MoreThanTwentyForcesTwoThenOnlyByWeight", 21, 0, "CC.........."},
                      SpawnCase{"FourteenToTwentyAllowFourOnTheBoard", 21, 100000, "CCCC........"},
                      SpawnCase{"ThirteenForcesOneWhenNoneIsOnTheBoard", 13, 0, "C..........."},
                      SpawnCase{"ThirteenAllowThree", 13, 100000, "CCC........."},
                      SpawnCase{"NoneWhenEveryPieceIsAssigned", 0, 100000, "............"}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

TEST_F(GameCandy27Test, AClearedCarrierDeliversExactlyOnePieceAndItsGoalCountsOnArrival) {
    puzzleSlots(5);
    candyAt(4, 2) = encodeCandyWord(kCarrier, 0, 0);
    goals = {{30, 3}};
    start();
    EXPECT_EQ(carriers()->getCarrierCount(), 1);
    EXPECT_EQ(carriers()->getPiecesNeeded(), 4);
    engine::RefPtr<GameCandy> carrier(candy(4, 2));

    map()->beat(engine::Vec2(4, 2), false);
    EXPECT_EQ(CtlTileObjPuzzle::getInstance()->getPuzzleNum(), 4);
    EXPECT_EQ(carriers()->getCarrierCount(), 0);
    EXPECT_EQ(carriers()->getPiecesNeeded(), 4);  // delivered, not given back
    EXPECT_EQ(candy(4, 2), nullptr);
    EXPECT_EQ(state(4, 2), GRID_STATE_BUSY);
    frames(16);
    EXPECT_EQ(state(4, 2), GRID_STATE_EMPTY);
    EXPECT_EQ(carrier->getParent(), nullptr);
    EXPECT_EQ(carriers()->getPiecesNeeded(), 4);  // leaving after the hit gives nothing back
    frames(180);  // the piece has reached its slot
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray().at(0), 2);
}

TEST_F(GameCandy27Test, ACarrierThatLeavesUnhitGivesItsPieceBack) {
    puzzleSlots(5);
    candyAt(4, 2) = encodeCandyWord(kCarrier, 0, 5);
    start();
    EXPECT_EQ(candy(4, 2)->getData(), 3);  // capped
    EXPECT_EQ(carriers()->getPiecesNeeded(), 4);
    candy(4, 2)->removeSelf();
    EXPECT_EQ(carriers()->getCarrierCount(), 0);
    EXPECT_EQ(carriers()->getPiecesNeeded(), 5);
}

}  // namespace
