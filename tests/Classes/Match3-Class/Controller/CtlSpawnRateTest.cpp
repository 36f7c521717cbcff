/*
 * Checks how the kind and colour of a new piece are chosen from a rule, a list of entries with
 * type, colour, data and weight. A draw follows the weights, but the most frequent colour on a
 * balanced board weighs three times as much. The colour counts behind this are shared state of the
 * one spawner and follow the pieces on the board, so tests that need certain counts set them after
 * building. Guided queues, kinds held back by their controllers and matches in the starting fill
 * each change what a draw may give.
 */
#include "Match3-Class/Controller/CtlSpawnRate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "Classes/Match3-Class/BoardFixture.h"

namespace game_test {
namespace {

using Rule = CtlSpawnRate::Rule;

class CtlSpawnRateTest : public BoardFixture {
protected:
    static CtlSpawnRate* spawn() { return CtlSpawnRate::getInstance(); }

    // Counts the pieces of each colour as the board would: n1 of colour 1, n2 of colour 2 ...
    static void setCounts(std::initializer_list<int> counts) {
        // init() clears the counts left by the board just built, so this helper has to run after
        // build(). An empty list leaves every counter at zero.
        spawn()->init();
        int color = 1;
        for (int n : counts) {
            for (int i = 0; i < n; ++i) spawn()->addExistColor(color);
            ++color;
        }
    }

    // The share of draws that give the first entry.
    static double firstShare(const Rule& rule, bool balance, int draws = 4000) {
        int first = 0;
        // Draws are compared by colour, so the first entry must not share its colour with another
        // entry of the rule. With 4000 draws the standard deviation is below 0.01, which leaves
        // the tolerance of 0.03 wide enough.
        for (int i = 0; i < draws; ++i) first += spawn()->getSpawnCandyMes(rule, balance).color == rule[0].color;
        return static_cast<double>(first) / draws;
    }

    // Entry of an ordinary piece, so that a rule in these tests differs only in colour and weight.
    static s_drop_candy_mes plain(int color, int weight) {
        return {CANDY_TYPE_NORMAL, static_cast<CANDY_COLOR>(color), 0, weight};
    }
};

TEST_F(CtlSpawnRateTest, ABalancedBoardFavoursItsMostFrequentColour) {
    build({"."});
    std::srand(11);
    const Rule oneAndTwo = {plain(1, 1), plain(2, 1)};

    // The weights 1 and 1 become 3 and 1, so the first entry gets 3 / 4 of the draws. Without
    // balancing they stay equal and give one half.
    setCounts({10, 10, 10, 10, 10, 10});  // 16.7 % each: colour 1, the lowest, weighs three times
    EXPECT_NEAR(firstShare(oneAndTwo, true), 0.75, 0.03);
    EXPECT_NEAR(firstShare(oneAndTwo, false), 0.5, 0.03);

    // 10 of 40 pieces is 25 %, the highest share that still counts as balanced.
    setCounts({10, 10, 10, 10});  // exactly a quarter is still balanced
    EXPECT_NEAR(firstShare(oneAndTwo, true), 0.75, 0.03);

    // 20 of 70 pieces is above a quarter, so the weights stay 1 and 1 although colour 1 leads.
    setCounts({20, 10, 10, 10, 10, 10});  // 28.6 %: nothing is favoured
    EXPECT_NEAR(firstShare(oneAndTwo, true), 0.5, 0.03);

    // Colours 2 and 3 have 11 of 62 pieces each, about 17.7 %. Colour 2 gets the triple weight,
    // and being the first entry it shows as 0.75.
    setCounts({10, 11, 11, 10, 10, 10});  // a tie goes to the lower colour
    EXPECT_NEAR(firstShare({plain(2, 1), plain(3, 1)}, true), 0.75, 0.03);

    setCounts({});  // nothing counted: nothing favoured
    EXPECT_NEAR(firstShare(oneAndTwo, true), 0.5, 0.03);
}

TEST_F(CtlSpawnRateTest, WeightsDecideAndZeroSumsFallBackToTheFirstEntry) {
    build({"."});
    setCounts({});
    std::srand(3);
    // A weight of zero takes an entry out of the draw as long as another entry has weight.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(spawn()->getSpawnCandyMes({plain(1, 0), plain(2, 5)}, true).color, 2);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(spawn()->getSpawnCandyMes({plain(3, 0), plain(4, 0)}, false).color, 3);
    // The sum is -4 + 2 = -2. There is nothing to draw from, so the first entry is returned even
    // though its own weight is negative.
    EXPECT_EQ(spawn()->getSpawnCandyMes({plain(5, -4), plain(6, 2)}, false).color, 5);  // sum below 1
    // An empty rule has no first entry to fall back to. The result is an entry of type and colour
    // none, which callers can tell from a real piece.
    const s_drop_candy_mes none = spawn()->getSpawnCandyMes({}, true);
    EXPECT_EQ(none.type, CANDY_TYPE_NONE);
    EXPECT_EQ(none.color, CANDY_COLOR_NONE);
}

TEST_F(CtlSpawnRateTest, RuleTypesCollectTheSpecialKindsOfARule) {
    json11::Json::object level = board_text::level({".S"});
    level["ruleDefinitions"] = json11::Json::object{
        {"Initialization", board_text::fourColours()},
        {"Initialization1", board_text::rule({{7, 0, 0, 5}, {1, 2, 0, 5}, {27, 0, 0, 1}})},
        {"Initialization2", board_text::rule({{11, 0, 0, 1}, {16, 0, 0, 1}, {26, 0, 0, 1}, {17, 0, 0, 1}})},
    };
    buildLevel(level);
    // One bit is set per special kind found in the rule, so 7 and 27 together give 0x12. The
    // ordinary piece between them adds no bit.
    EXPECT_EQ(spawn()->getRuleType("Initialization1"), 0x12);
    EXPECT_EQ(spawn()->getRuleType("Initialization2"), 0x01 | 0x04 | 0x08 | 0x20);
    EXPECT_EQ(spawn()->getRuleType("Initialization"), 0);
    EXPECT_EQ(spawn()->getRuleType("Initialization7"), 0);  // not defined: as "Initialization"
    // The starting colours are those of the "Initialization" rule, here the four ordinary ones.
    EXPECT_EQ(spawn()->getInitColorArray(), (std::vector<CANDY_COLOR>{CANDY_COLOR_1, CANDY_COLOR_2, CANDY_COLOR_3,
                                                                       CANDY_COLOR_4}));
}

TEST_F(CtlSpawnRateTest, AGuidedCellSpawnsItsQueueInOrderFirst) {
    putResource("guide.json", json11::Json(json11::Json::object{
                                  {"lv1", json11::Json::array{json11::Json::object{
                                              {"x", 0},
                                              {"y", 0},
                                              {"candys", json11::Json::array{
                                                             json11::Json::object{{"type", 1}, {"color", 5}, {"data", 0}},
                                                             json11::Json::object{{"type", 1}, {"color", 6}, {"data", 0}},
                                                             json11::Json::object{{"type", 1}, {"color", 5}, {"data", 0}},
                                                         }}}}}})
                                  .dump());
    build({".S"});
    std::vector<int> colors;
    // Colours 5 and 6 are not in the cell's own rule, so seeing them proves that the queue was
    // used. Three entries serve the first three spawns, and the remaining three spawns draw from
    // the rule.
    for (int i = 0; i < 6; ++i) colors.push_back(spawn()->spawnDropCandy(pos(0, 0))->getColor());
    EXPECT_EQ(std::vector<int>(colors.begin(), colors.begin() + 3), (std::vector<int>{5, 6, 5}));
    for (size_t i = 3; i < colors.size(); ++i) {
        EXPECT_GE(colors[i], 1);
        EXPECT_LE(colors[i], 4);  // then the cell's own rule
    }
}

TEST_F(CtlSpawnRateTest, KindsHeldBackByTheirControllersAreSkipped) {
    json11::Json::object level = board_text::level({".SS"});
    // The held-back kinds weigh 1000 against 1. If one of them took part in a draw, ordinary
    // pieces would almost never appear, so 30 ordinary results in a row cannot be luck.
    level["ruleDefinitions"] = json11::Json::object{
        {"Initialization", board_text::rule({{1, 3, 0, 1}})},
        {"Initialization1", board_text::rule({{7, 0, 0, 1000}, {16, 0, 0, 1000}, {17, 0, 0, 1000}, {1, 1, 0, 1}})},
        {"Initialization2", board_text::rule({{7, 0, 0, 1}, {27, 0, 0, 1}})},
        {"Initialization3", board_text::rule({{1, 2, 0, 1}, {7, 0, 0, 1000}, {1, 4, 0, 1}})},
    };
    // Each of the three cells has its own rule: one with a single usable entry at the end, one
    // with no usable entry, and one with a held-back entry in the middle.
    level["spawnTiles"] = json11::Json::array{json11::Json::object{{"x", 0}, {"y", 0}, {"rule", "Initialization1"}},
                                              json11::Json::object{{"x", 1}, {"y", 0}, {"rule", "Initialization2"}},
                                              json11::Json::object{{"x", 2}, {"y", 0}, {"rule", "Initialization3"}}};
    level["tileMap"] = json11::Json::array{json11::Json::array{0x9, 0x9, 0x9}};
    // No goal asks for doughnuts, pearls, ice cubes or puzzles.
    level["winCondition"] = json11::Json::array{json11::Json::array{0, 9}};
    buildLevel(level);
    for (int i = 0; i < 30; ++i) {
        GameCandy* piece = spawn()->spawnDropCandy(pos(0, 0));
        EXPECT_EQ(piece->getType(), CANDY_TYPE_NORMAL);
        EXPECT_EQ(piece->getColor(), CANDY_COLOR_1);
        // Every entry of the second rule is held back: the level's first rule serves.
        GameCandy* fallback = spawn()->spawnDropCandy(pos(1, 0));
        EXPECT_EQ(fallback->getType(), CANDY_TYPE_NORMAL);
        EXPECT_EQ(fallback->getColor(), CANDY_COLOR_3);
    }
    // Held back in the middle of its rule: the entries before and after it still draw.
    std::map<int, int> drawn;
    for (int i = 0; i < 40; ++i) {
        GameCandy* piece = spawn()->spawnDropCandy(pos(2, 0));
        EXPECT_EQ(piece->getType(), CANDY_TYPE_NORMAL);
        ++drawn[piece->getColor()];
    }
    // Read before the lookups below, because operator[] on a map would insert a missing colour and
    // raise the size.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[2], 0);
    EXPECT_GT(drawn[4], 0);
}

TEST_F(CtlSpawnRateTest, AStartingCellNeverGetsAColourThatCompletesAMatch) {
    // The last row always offers a move, so the start-up fill keeps its first draw.
    json11::Json::object level =
        board_text::level({"2 2 * 1 3 4 5 6", "2 1 3 4 5 6", "# # #", "# 1 1", "# 1 *", "#", "4 4 5 4"});
    level["ruleDefinitions"] = json11::Json::object{{"Initialization", board_text::rule({{1, 1, 0, 1}, {1, 2, 0, 1}, {1, 3, 0, 1}})}};
    std::map<int, int> seen;
    // The fill draws while the level is being built, so the seed is set before each build. Thirty
    // seeds give thirty different fills of the same layout.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        buildLevel(level);
        // Colour 2 is the board's most frequent colour and therefore favoured, yet it would
        // complete the row; colour 1 would complete the square.
        ++seen[candy(2, 0)->getColor()];
        // Cell (2, 0) has two pieces of colour 2 on its left. Cell (2, 4) is the open corner of a
        // two by two square whose other three cells have colour 1.
        EXPECT_NE(candy(2, 0)->getColor(), CANDY_COLOR_2) << "seed " << seed;
        EXPECT_NE(candy(2, 4)->getColor(), CANDY_COLOR_1) << "seed " << seed;
    }
    // Both remaining colours must turn up, so leaving out the matching one does not tie the cell
    // to a single replacement.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(CtlSpawnRateTest, AStartingCellWhereEveryColourMatchesStillGetsAPiece) {
    // Colour 1 would complete the left three and colour 2 the right three, and the rule has no
    // other colour. A match is accepted here rather than a cell left empty.
    json11::Json::object level = board_text::level({"1 1 * 2 2"});
    level["ruleDefinitions"] = json11::Json::object{{"Initialization", board_text::rule({{1, 1, 0, 1}, {1, 2, 0, 1}})}};
    buildLevel(level);
    ASSERT_NE(candy(2, 0), nullptr);
    EXPECT_TRUE(candy(2, 0)->getColor() == CANDY_COLOR_1 || candy(2, 0)->getColor() == CANDY_COLOR_2);
}

TEST_F(CtlSpawnRateTest, TheColourCountsFollowThePiecesOnTheBoard) {
    build({"1 1 2", "3 . ."});
    EXPECT_EQ(spawn()->getExistColor(1), 2);
    EXPECT_EQ(spawn()->getExistColor(2), 1);
    EXPECT_EQ(spawn()->getExistColor(3), 1);
    // Adding to 7 and taking from 9 must not touch memory past the counters, and reading 7 gives
    // 0.
    spawn()->addExistColor(7);  // beyond the counters: ignored
    spawn()->reduceExistColor(9);
    EXPECT_EQ(spawn()->getExistColor(7), 0);
}

}  // namespace
}  // namespace game_test
