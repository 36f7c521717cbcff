/*
 * Pins two lookup tables: the capability mask for each grid state, and the bounce frames for the
 * number of cells a piece has passed.
 */
#include "Match3-Class/Grid/GridState.h"

#include <gtest/gtest.h>

#include "Match3-Class/Grid/DropJumpConf.h"

namespace {

TEST(GridStateMask, EveryStateCarriesItsCapabilities) {
    struct Case {
        int32_t state;
        uint32_t mask;
    };
    // The second argument is the earlier mask; 0xFFFF matches no row, so a state that fell through
    // to it would show.
    const Case cases[] = {{0, 0x404}, {1, 0x63B}, {2, 0x001}, {3, 0x0E1}, {4, 0x023}, {5, 0x33B}, {6, 0x005},
                          {7, 0x001}, {8, 0x001}, {9, 0x031}, {10, 0x211}, {11, 0x011}, {12, 0x401}};
    for (const Case& c : cases) EXPECT_EQ(gridStateMask(c.state, 0xFFFF), c.mask) << "state " << c.state;
}

TEST(GridStateMask, UnknownStatesKeepTheMaskTheyHad) {
    EXPECT_EQ(gridStateMask(13, 0x33B), 0x33Bu);
    EXPECT_EQ(gridStateMask(-1, 0x404), 0x404u);
}

TEST(DropJumpConf, TheBounceGrowsWithTheCellsPassed) {
    const size_t frames[] = {6, 6, 7, 7, 9, 9, 9, 9, 9};
    // The count is clamped at both ends: from 4 up the nine-frame list is used, and -3 behaves
    // like 0.
    for (int passed = 0; passed <= 8; ++passed) EXPECT_EQ(dropJumpFrames(passed).size(), frames[passed]) << passed;
    EXPECT_EQ(dropJumpFrames(40).size(), 9u);
    EXPECT_EQ(dropJumpFrames(-3).size(), 6u);

    const std::span<const s_drop_jump_conf> longest = dropJumpFrames(4);
    const float offsets[] = {1, 2, 2.5f, 2, 1.5f, 0.5f, 0, 0.5f, 0};
    for (size_t i = 0; i < longest.size(); ++i) {
        EXPECT_FLOAT_EQ(longest[i].offsetY, offsets[i]);
        EXPECT_FLOAT_EQ(longest[i].offsetX, 0);
        EXPECT_FLOAT_EQ(longest[i].scaleX, 1);
        EXPECT_FLOAT_EQ(longest[i].scaleY, 1);
    }
    EXPECT_FLOAT_EQ(dropJumpFrames(0)[1].offsetY, 1.5f);
    EXPECT_FLOAT_EQ(dropJumpFrames(3)[2].offsetY, 1.5f);
}

}  // namespace
