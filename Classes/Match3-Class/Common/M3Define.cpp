/*
 * Holds the data behind the shared match-three tables. The layout tables are read by goal kind, so
 * a row's position is its meaning, while the piece-kind arrays are plain lists with a length
 * function each. The tables of strings and vectors are filled at run time during static
 * initialisation, so static initialisers in other source files must not read them.
 */
#include "Match3-Class/Common/M3Define.h"

#include <iterator>

namespace {
// The layout format's file extension, appended to every stem of the two goal tables.
std::string layoutFile(const char* stem) { return std::string(stem) + ".ccbi"; }
}  // namespace

// A row's index must equal its goal kind: entry 7 is "Tile_Paper_Goal.ccbi". Leaving a row out
// still compiles, because std::array fills the end with empty strings, but every later kind would
// then get its neighbour's layout.
const std::array<std::string, WIN_CANDY_KIND_COUNT> GOAL_MATCH_LAYOUT = {
    layoutFile("Candy_1_1_Goal"),   // 0
    layoutFile("Candy_1_2_Goal"),   // 1
    layoutFile("Candy_1_3_Goal"),   // 2
    layoutFile("Candy_1_4_Goal"),   // 3
    layoutFile("Candy_1_5_Goal"),   // 4
    layoutFile("Candy_1_6_Goal"),   // 5
    layoutFile("Candy_12_Goal"),    // 6
    layoutFile("Tile_Paper_Goal"),  // 7
    layoutFile("Candy_11_1_Goal"),  // 8
    "",                             // 9
    "",                             // 10
    "",                             // 11
    "",                             // 12
    layoutFile("Candy_7_Goal"),     // 13
    layoutFile("Candy_25_Goal"),    // 14
    layoutFile("Candy_HV_Goal"),    // 15
    layoutFile("Tile_Lock_Goal"),   // 16
    "",                             // 17
    layoutFile("Candy_16_Goal"),    // 18
    layoutFile("Candy_5_Goal"),     // 19
    "",                             // 20
    layoutFile("Candy_17_Goal"),    // 21
    "",                             // 22
    layoutFile("Candy_20_Goal"),    // 23
    layoutFile("Tile_Honey_Goal"),  // 24
    layoutFile("Candy_23_Goal"),    // 25
    layoutFile("Candy_15_Goal"),    // 26
    layoutFile("Candy_30_Goal"),    // 27
    "",                             // 28
    "",                             // 29
    layoutFile("Candy_27_Goal"),    // 30
    layoutFile("Candy_29_Goal"),    // 31
    layoutFile("Tile_Pet_Goal"),    // 32
};

// Kinds 8 to 12 share one flying layout, though only 8 has a goal icon. The reverse also occurs:
// kinds such as 6, 15 and 32 have an icon but no layout here, and the pet of kind 32 flies as a
// skeleton instead.
const std::array<std::string, WIN_CANDY_KIND_COUNT> FLY_MATCH_LAYOUT = {
    layoutFile("Candy_1_1_Fly"),   // 0
    layoutFile("Candy_1_2_Fly"),   // 1
    layoutFile("Candy_1_3_Fly"),   // 2
    layoutFile("Candy_1_4_Fly"),   // 3
    layoutFile("Candy_1_5_Fly"),   // 4
    layoutFile("Candy_1_6_Fly"),   // 5
    "",                            // 6
    layoutFile("Tile_Paper_Fly"),  // 7
    layoutFile("Candy_11_1_Fly"),  // 8
    layoutFile("Candy_11_1_Fly"),  // 9
    layoutFile("Candy_11_1_Fly"),  // 10
    layoutFile("Candy_11_1_Fly"),  // 11
    layoutFile("Candy_11_1_Fly"),  // 12
    layoutFile("Candy_7_Fly"),     // 13
    layoutFile("Candy_25_Fly"),    // 14
    "",                            // 15
    layoutFile("Tile_Lock_Fly"),   // 16
    "",                            // 17
    layoutFile("Candy_16_Fly"),    // 18
    "",                            // 19
    "",                            // 20
    layoutFile("Candy_17_Fly"),    // 21
    "",                            // 22
    "",                            // 23
    "",                            // 24
    "",                            // 25
    "",                            // 26
    "",                            // 27
    "",                            // 28
    "",                            // 29
    "",                            // 30
    layoutFile("Candy_29_Fly"),    // 31
    "",                            // 32
};

// Leaves out the rainbow and kind 24, which the reroll set below includes.
const CANDY_TYPE HASCOLOR_CANDY_ARRAY[] = {CANDY_TYPE_NORMAL, CANDY_TYPE_HOR, CANDY_TYPE_VER,
                                           CANDY_TYPE_X, CANDY_TYPE_BOMB};
const CANDY_TYPE REROLL_CANDY_TYPE_ARRAY[] = {CANDY_TYPE_NORMAL, CANDY_TYPE_HOR,     CANDY_TYPE_VER,
                                              CANDY_TYPE_X,      CANDY_TYPE_BOMB,    CANDY_TYPE_RAINBOW,
                                              CANDY_TYPE_24};
// The coloured set without the plain candy.
const CANDY_TYPE CANDY_SPE_MERGE_TYPE_ARRAY[] = {CANDY_TYPE_HOR, CANDY_TYPE_VER, CANDY_TYPE_X,
                                                 CANDY_TYPE_BOMB};
// Has the same members as the reroll set but is a table of its own, so a change to one rule does
// not carry over to the other.
const CANDY_TYPE CANDY_RAINBOW_MATH_ARRAY[] = {CANDY_TYPE_NORMAL, CANDY_TYPE_HOR,     CANDY_TYPE_VER,
                                               CANDY_TYPE_X,      CANDY_TYPE_BOMB,    CANDY_TYPE_RAINBOW,
                                               CANDY_TYPE_24};
// The rainbow set above without the rainbow itself.
const CANDY_TYPE RAINBOW_MATH_CANDYSHINE_ARRAY[] = {CANDY_TYPE_NORMAL, CANDY_TYPE_HOR,  CANDY_TYPE_VER,
                                                    CANDY_TYPE_X,      CANDY_TYPE_BOMB, CANDY_TYPE_24};
// Holds boost kinds, whose numbers differ from piece kinds: BOOST_TYPE_HOR is 1, CANDY_TYPE_HOR is
// 2. Position 0 yields BOOST_TYPE_BOMB, so positions are not boost numbers either.
const BOOST_TYPE BOOST_CANDY_BOX_ARRAY[] = {BOOST_TYPE_BOMB, BOOST_TYPE_HOR, BOOST_TYPE_VER, BOOST_TYPE_X};

// The header declares these arrays without a size, so std::size works only here, where the
// initialisers are visible. Other files must ask these functions, which follow when an array
// grows.
int32_t hascolor_candy_array_len() { return static_cast<int32_t>(std::size(HASCOLOR_CANDY_ARRAY)); }
int32_t reroll_candy_type_array_len() { return static_cast<int32_t>(std::size(REROLL_CANDY_TYPE_ARRAY)); }
int32_t candy_spe_merge_type_array_len() { return static_cast<int32_t>(std::size(CANDY_SPE_MERGE_TYPE_ARRAY)); }
int32_t candy_rainbow_math_array_len() { return static_cast<int32_t>(std::size(CANDY_RAINBOW_MATH_ARRAY)); }
int32_t rainbow_math_candyshine_array_len() {
    return static_cast<int32_t>(std::size(RAINBOW_MATH_CANDYSHINE_ARRAY));
}
int32_t boost_candy_box_array_len() { return static_cast<int32_t>(std::size(BOOST_CANDY_BOX_ARRAY)); }

// Slot 0 carries no number, so slot 3 is "Initialization3".
const std::array<std::string, RULE_NAME_COUNT> RULE_NAME = {
    "Initialization",  "Initialization1", "Initialization2", "Initialization3",
    "Initialization4", "Initialization5", "Initialization6", "Initialization7",
};

// Levels 1, 5 and 7 have one popup each; a level without a guide has no row, so a lookup must cope
// with finding none.
const std::vector<s_guide_lv_infos> GAME_GUIDE_INFO = {
    {1, {{0, "guide_candy_normal"}}},
    {5, {{0, "guide_candy_rainbowHV"}}},
    {7, {{0, "guide_candy_drop"}}},
};
