// Change stamps: the play record trusts a reading while the stamps of what it read stay put, so a
// write that changes a value must move its stamp, and one that leaves it alone must not (a settled
// board would otherwise be read in full every frame).
#include "Match3-Class/Common/RecordStamp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Watched {
    RecordStamp stamp;
    Recorded<int32_t> count{stamp, 4};
    Recorded<bool> flag{stamp, false};
    Recorded<const char*> name{stamp, nullptr};
};

TEST(RecordStampTest, AWriteMovesTheStampOnlyWhenItChangesTheValue) {
    static const char* const kName = "piece";
    struct Case {
        const char* what;
        std::function<void(Watched&)> write;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"assign another value", [](Watched& w) { w.count = 5; }, true},
        {"assign the same value", [](Watched& w) { w.count = 4; }, false},
        {"pre-increment", [](Watched& w) { ++w.count; }, true},
        {"post-decrement", [](Watched& w) { w.count--; }, true},
        {"add", [](Watched& w) { w.count += 2; }, true},
        {"add nothing", [](Watched& w) { w.count += 0; }, false},
        {"subtract", [](Watched& w) { w.count -= 1; }, true},
        {"shift", [](Watched& w) { w.count >>= 1; }, true},
        {"set a flag", [](Watched& w) { w.flag = true; }, true},
        {"clear a clear flag", [](Watched& w) { w.flag = false; }, false},
        {"point elsewhere", [](Watched& w) { w.name = kName; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watched watched;
        const uint64_t before = RecordStamp::latest();
        c.write(watched);
        EXPECT_EQ(watched.stamp.value() > before, c.moves);
        EXPECT_EQ(RecordStamp::latest() > before, c.moves);
    }
}

TEST(RecordStampTest, ReadsGiveTheValueAndLeaveTheStamp) {
    Watched watched;
    watched.count = 9;
    const uint64_t stamp = watched.stamp.value();
    const int32_t read = watched.count;
    EXPECT_EQ(read, 9);
    EXPECT_EQ(watched.count.get() * 2, 18);
    EXPECT_EQ(watched.count++, 9);
    EXPECT_EQ(watched.count, 10);
    EXPECT_GT(watched.stamp.value(), stamp);
}

TEST(RecordStampTest, MakingOrDestroyingAnObjectMovesTheCounter) {
    // A new object at a freed one's address must not pass for the old one.
    const uint64_t before = RecordStamp::latest();
    auto made = std::make_unique<Watched>();
    EXPECT_GT(made->stamp.value(), before);
    const uint64_t afterMaking = RecordStamp::latest();
    made.reset();
    EXPECT_GT(RecordStamp::latest(), afterMaking);
}

}  // namespace
