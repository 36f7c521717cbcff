/*
 * Checks how a history at its limit of 8 makes room: the ninth append drops 0 to 3.
 */
#include "engine/base/RecordHistory.h"

#include <gtest/gtest.h>

TEST(RecordHistoryTest, FullHistoryDropsItsOlderHalfAndKeepsTheNewest) {
    std::vector<int> history;
    for (int i = 0; i < 8; ++i) engine::appendRecord(history, i, 8);
    EXPECT_EQ(history.size(), 8u);
    engine::appendRecord(history, 8, 8);
    EXPECT_EQ(history, (std::vector<int>{4, 5, 6, 7, 8}));
}
