#include "engine/base/PointerMap.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

using engine::PointerMap;

namespace {

struct Record {
    int id = 0;
};

}  // namespace

// Keys come and go in a random order at every fill level, across growths: after each step the map
// answers for every key as a plain map does. Erasing is where an open table goes wrong (an entry
// left behind a freed slot becomes unreachable), so the mix erases often.
TEST(PointerMapTest, AnswersLikeAPlainMapWhileKeysComeAndGo) {
    std::vector<Record> records(600);
    std::vector<char> addresses(records.size() * 16);  // keys of every alignment, densely packed
    std::unordered_map<const void*, Record*> expected;
    PointerMap<Record> map;
    std::mt19937 random(7);
    for (int step = 0; step < 40000; ++step) {
        // Phases of growth and shrinkage, so the map passes through every fill level of its tables.
        const bool growing = (step / 5000) % 2 == 0;
        const size_t pick = random() % records.size();
        const void* key = random() % 2 ? static_cast<const void*>(&records[pick]) : &addresses[pick * 16 + pick % 16];
        const bool insert = random() % 100 < (growing ? 70u : 30u);
        if (insert && !expected.count(key)) {
            map.insert(key, &records[pick]);
            expected[key] = &records[pick];
        } else if (!insert) {
            EXPECT_EQ(map.erase(key), expected.erase(key) == 1) << "step " << step;
        }
        ASSERT_EQ(map.size(), expected.size()) << "step " << step;
        if (step % 97 == 0) {
            for (size_t i = 0; i < records.size(); ++i) {
                for (const void* probe : {static_cast<const void*>(&records[i]), static_cast<const void*>(&addresses[i * 16 + i % 16])}) {
                    const auto it = expected.find(probe);
                    ASSERT_EQ(map.find(probe), it == expected.end() ? nullptr : it->second) << "step " << step;
                }
            }
        }
    }
}

TEST(PointerMapTest, AnEmptyMapHoldsNothingAndErasesNothing) {
    PointerMap<Record> map;
    Record record;
    EXPECT_EQ(map.find(&record), nullptr);
    EXPECT_FALSE(map.erase(&record));
    map.insert(&record, &record);
    EXPECT_TRUE(map.erase(&record));
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(&record), nullptr);
    EXPECT_FALSE(map.erase(&record));
}
