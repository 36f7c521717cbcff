#pragma once
// The shared vocabulary of the match-three side: piece kinds, colours and goal kinds, the piece-kind
// sets the board rules test against, the per-goal layout tables, the spawn-rule slot names and the
// level guide table. Everything here is built during static initialisation and never changes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Piece kinds 1 to 30; 14, 21 and 22 name no piece. Only the kinds the shared tables name are
// spelled out; the blockers and collectibles are known by number.
enum CANDY_TYPE : int32_t {
    CANDY_TYPE_NONE = 0,
    CANDY_TYPE_NORMAL = 1,
    CANDY_TYPE_HOR = 2,
    CANDY_TYPE_VER = 3,
    CANDY_TYPE_X = 4,
    CANDY_TYPE_BOMB = 5,
    CANDY_TYPE_RAINBOW = 6,
    CANDY_TYPE_DOUGHNUT = 7,
    CANDY_TYPE_FILBERT = 11,
    CANDY_TYPE_24 = 24,
};

// Plain candies have colours 1 to 6; 0 means no colour.
enum CANDY_COLOR : int32_t {
    CANDY_COLOR_NONE = 0,
    CANDY_COLOR_1 = 1,
    CANDY_COLOR_2,
    CANDY_COLOR_3,
    CANDY_COLOR_4,
    CANDY_COLOR_5,
    CANDY_COLOR_6,
};

// Goal kinds 0 to 32; they index GOAL_MATCH_LAYOUT and FLY_MATCH_LAYOUT. Kinds 0 to 5 count plain
// candies of colours 1 to 6.
enum WIN_CANDY : int32_t {
    WIN_CANDY_COLOR_1 = 0,
    WIN_CANDY_COLOR_6 = 5,
    WIN_CANDY_PAPER = 7,
    WIN_CANDY_FILBERT = 8,
    WIN_CANDY_DOUGHNUT = 13,
    WIN_CANDY_LOCK = 16,
    WIN_CANDY_PET = 32,
};
inline constexpr int WIN_CANDY_KIND_COUNT = 33;

// Boost kinds of the free boosts placed on the starting board.
enum BOOST_TYPE : int32_t {
    BOOST_TYPE_NONE = 0,
    BOOST_TYPE_HOR = 1,
    BOOST_TYPE_VER = 2,
    BOOST_TYPE_X = 3,
    BOOST_TYPE_BOMB = 4,
};

// One boost request: a boost kind and the colour of the candy it turns (0: any colour).
struct s_boost_mes {
    BOOST_TYPE type;
    CANDY_COLOR color;
};

// Layout file names by goal kind: the goal-bar icon and the node that flies to the goal bar. An
// empty name means the goal has no layout of that kind.
extern const std::array<std::string, WIN_CANDY_KIND_COUNT> GOAL_MATCH_LAYOUT;
extern const std::array<std::string, WIN_CANDY_KIND_COUNT> FLY_MATCH_LAYOUT;

// Piece-kind sets. Readers scan them first to last and treat them as sets; the stored order only
// matters to BOOST_CANDY_BOX_ARRAY, which is drawn from by position.
extern const CANDY_TYPE HASCOLOR_CANDY_ARRAY[];
extern const CANDY_TYPE REROLL_CANDY_TYPE_ARRAY[];
extern const CANDY_TYPE CANDY_SPE_MERGE_TYPE_ARRAY[];
extern const CANDY_TYPE CANDY_RAINBOW_MATH_ARRAY[];
extern const CANDY_TYPE RAINBOW_MATH_CANDYSHINE_ARRAY[];
extern const BOOST_TYPE BOOST_CANDY_BOX_ARRAY[];

int32_t hascolor_candy_array_len();
int32_t reroll_candy_type_array_len();
int32_t candy_spe_merge_type_array_len();
int32_t candy_rainbow_math_array_len();
int32_t rainbow_math_candyshine_array_len();
int32_t boost_candy_box_array_len();

// Names of the eight spawn-rule slots of a level: slot n is filed under RULE_NAME[n].
inline constexpr int RULE_NAME_COUNT = 8;
extern const std::array<std::string, RULE_NAME_COUNT> RULE_NAME;

// One guide popup of a level.
struct s_guide_layout {
    int32_t unused;
    std::string layout;
};

// One level's guide popups, in showing order.
struct s_guide_lv_infos {
    int32_t lvId;
    std::vector<s_guide_layout> layouts;
};

extern const std::vector<s_guide_lv_infos> GAME_GUIDE_INFO;
