/*
 * Pins down the constant tables that the match-3 code looks up by goal kind, piece kind, rule slot
 * or level. The tables are compared with literal values, so an entry that is added, removed or
 * moved shows up here. Positions matter as much as content, because a table index is itself the
 * kind or slot.
 */
#include "Match3-Class/Common/M3Define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Copies a raw array using the length its own function reports, so a length that is too short or
// an order that changed both fail the comparison. The length must not exceed the array.
template <class T>
std::vector<int> asVector(const T* array, int length) {
    return std::vector<int>(array, array + length);
}

bool contains(const std::vector<int>& set, int kind) { return std::find(set.begin(), set.end(), kind) != set.end(); }

TEST(M3Define, GoalLayoutTablesHaveAnEntryPerGoalKind) {
    // Goal kinds run from 0 to 32 and index both tables directly, hence 33 entries in each.
    EXPECT_EQ(GOAL_MATCH_LAYOUT.size(), 33u);
    EXPECT_EQ(FLY_MATCH_LAYOUT.size(), 33u);
    EXPECT_EQ(FLY_MATCH_LAYOUT[0], "Candy_1_1_Fly.ccbi");
    EXPECT_EQ(FLY_MATCH_LAYOUT[5], "Candy_1_6_Fly.ccbi");
    EXPECT_EQ(FLY_MATCH_LAYOUT[6], "");
    // Kinds 8 to 12 share a single fly layout.
    for (int kind = 8; kind <= 12; ++kind) {
        EXPECT_EQ(FLY_MATCH_LAYOUT[kind], "Candy_11_1_Fly.ccbi") << kind;
    }
    for (int kind = 9; kind <= 12; ++kind) EXPECT_EQ(GOAL_MATCH_LAYOUT[kind], "") << kind;
    EXPECT_EQ(GOAL_MATCH_LAYOUT[8], "Candy_11_1_Goal.ccbi");
    EXPECT_EQ(GOAL_MATCH_LAYOUT[32], "Tile_Pet_Goal.ccbi");
    EXPECT_EQ(FLY_MATCH_LAYOUT[31], "Candy_29_Fly.ccbi");
    for (int kind : {15, 17, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32}) {
        EXPECT_EQ(FLY_MATCH_LAYOUT[kind], "") << kind;
    }
    for (int kind : {17, 20, 22, 28, 29}) EXPECT_EQ(GOAL_MATCH_LAYOUT[kind], "") << kind;
}

TEST(M3Define, PieceKindSetsAndTheirLengths) {
    const auto hasColor = asVector(HASCOLOR_CANDY_ARRAY, hascolor_candy_array_len());
    const auto reroll = asVector(REROLL_CANDY_TYPE_ARRAY, reroll_candy_type_array_len());
    const auto speMerge = asVector(CANDY_SPE_MERGE_TYPE_ARRAY, candy_spe_merge_type_array_len());
    const auto rainbowMatch = asVector(CANDY_RAINBOW_MATH_ARRAY, candy_rainbow_math_array_len());
    const auto shine = asVector(RAINBOW_MATH_CANDYSHINE_ARRAY, rainbow_math_candyshine_array_len());
    const auto boostBox = asVector(BOOST_CANDY_BOX_ARRAY, boost_candy_box_array_len());
    EXPECT_EQ(hasColor, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(reroll, (std::vector<int>{1, 2, 3, 4, 5, 6, 24}));
    EXPECT_EQ(speMerge, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(rainbowMatch, (std::vector<int>{1, 2, 3, 4, 5, 6, 24}));
    EXPECT_EQ(shine, (std::vector<int>{1, 2, 3, 4, 5, 24}));
    EXPECT_EQ(boostBox, (std::vector<int>{4, 1, 2, 3}));  // drawn by position

    // A rainbow fires with a rainbow, but its light does not strike one.
    std::vector<int> onlyInMatch;
    // Takes the match set {1, 2, 3, 4, 5, 6, 24} minus the shine set {1, 2, 3, 4, 5, 24}, which
    // leaves kind 6.
    for (int kind : rainbowMatch) {
        if (!contains(shine, kind)) onlyInMatch.push_back(kind);
    }
    EXPECT_EQ(onlyInMatch, std::vector<int>{6});
}

// Slot 0 carries no number and the later slots append their index, so slot 3 is "Initialization3".
TEST(M3Define, RuleNamesNameTheEightSpawnRuleSlots) {
    EXPECT_EQ(RULE_NAME[0], "Initialization");
    for (int slot = 1; slot < RULE_NAME_COUNT; ++slot) {
        EXPECT_EQ(RULE_NAME[slot], "Initialization" + std::to_string(slot));
    }
}

TEST(M3Define, GuideTableListsItsLevelsInOrder) {
    // The guide of a level is the last entry for it.
    auto findGuide = [](int lvId) -> const s_guide_lv_infos* {
        const s_guide_lv_infos* found = nullptr;
        // The scan runs to the end without a break, which is what lets a later entry for the same
        // level win. A level without an entry, such as 2, gives null.
        for (const s_guide_lv_infos& info : GAME_GUIDE_INFO) {
            if (info.lvId == lvId) found = &info;
        }
        return found;
    };
    ASSERT_EQ(GAME_GUIDE_INFO.size(), 3u);
    EXPECT_EQ(findGuide(2), nullptr);
    // ASSERT stops the test before the null pointer or an empty layout list would be read below.
    ASSERT_NE(findGuide(5), nullptr);
    ASSERT_EQ(findGuide(5)->layouts.size(), 1u);
    EXPECT_EQ(findGuide(5)->layouts[0].layout, "guide_candy_rainbowHV");
    EXPECT_EQ(findGuide(1)->layouts[0].layout, "guide_candy_normal");
    EXPECT_EQ(findGuide(7)->layouts[0].layout, "guide_candy_drop");
}

}  // namespace
