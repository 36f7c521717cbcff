/*
 * Checks the text form of one day's statistics in both directions, and the placement counters that
 * feed it. A day is parsed from comma-separated pieces whose last three are lists, with "|"
 * between items and "*" inside them. Damage to the whole string empties the day, while damage to
 * one list item costs that item alone.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTDataDay.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

using gtuser2::GTDataDay;

// Days are handed out autoreleased; the pool is drained after each test as a frame would.
class GTDataDayTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().clear(); }
};

// Fourteen pieces: eleven plain values, then levels, ad placements and interrupted levels. "N"
// marks an empty list, and "7*1*20" is level 7, ending 1, 20 seconds.
constexpr const char* kSample = "1,95,1,2,1,0,0,1,0.000,0,0,7*1*20|8*4*15,Before*3*3*2*1*1,N";

TEST_F(GTDataDayTest, TheSampleDayStringReadsBackAndWritesBackByteForByte) {
    engine::RefPtr<GTDataDay> day(GTDataDay::create(kSample));
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->loggedIn);
    EXPECT_EQ(day->playSeconds, 95);
    EXPECT_EQ(day->uses, 1);
    EXPECT_EQ(day->levelStarts, 2);
    EXPECT_EQ(day->levelWins, 1);
    EXPECT_EQ(day->levelQuits, 1);
    EXPECT_EQ(day->levels, (std::vector<GTDataDay::LevelInfo>{{7, 1, 20}, {8, 4, 15}}));
    ASSERT_EQ(day->placements.size(), 1u);
    EXPECT_EQ(day->placements.at("Before"), (GTDataDay::AdPlacement{"Before", 3, 3, 2, 1, 1}));
    EXPECT_TRUE(day->interruptedLevels.empty());
    EXPECT_EQ(day->toJsonString(), kSample);
}

TEST_F(GTDataDayTest, AllListsAndThePaymentRoundTrip) {
    // Interrupted levels have two parts, so "3*0" reads back as {3, 0, 0}; level -1 is a legal
    // entry and must survive.
    const std::string text = "1,0,2,0,0,0,0,0,1.990,1,5,N,After*1*0*1*0*0|Before*0*0*0*0*0,3*0|-1*0";
    engine::RefPtr<GTDataDay> day(GTDataDay::create(text));
    EXPECT_FLOAT_EQ(day->paySum, 1.99f);
    EXPECT_EQ(day->interruptedLevels, (std::vector<GTDataDay::LevelInfo>{{3, 0, 0}, {-1, 0, 0}}));
    EXPECT_EQ(day->toJsonString(), text);
}

TEST_F(GTDataDayTest, ADayStringOfAnotherPieceCountIsAnEmptyDay) {
    // Thirteen, fifteen and one piece instead of fourteen. Such a day is not logged in, and a day
    // not logged in is written as an empty string.
    for (const char* text : {"1,95,1,2,1,0,0,1,0.000,0,0,N,N", "1,95,1,2,1,0,0,1,0.000,0,0,N,N,N,N", ""}) {
        engine::RefPtr<GTDataDay> day(GTDataDay::create(text));
        EXPECT_FALSE(day->loggedIn) << text;
        EXPECT_EQ(day->playSeconds, 0) << text;
        EXPECT_EQ(day->toJsonString(), "") << text;
    }
}

TEST_F(GTDataDayTest, DamagedListItemsAreSkipped) {
    // "7" has too few parts and is dropped. "8*1" and "9*2*3*4" keep level and ending but get 0
    // seconds, as these are read from exactly three parts. "Bad" lacks counters, and the lone "5"
    // is no interrupted level.
    engine::RefPtr<GTDataDay> day(GTDataDay::create("1,1,1,1,0,0,0,0,0.000,0,0,7|8*1|9*2*3*4,Bad*1*2|Ok*1*2*3*4*5,5"));
    EXPECT_EQ(day->levels, (std::vector<GTDataDay::LevelInfo>{{8, 1, 0}, {9, 2, 0}}));
    ASSERT_EQ(day->placements.size(), 1u);
    EXPECT_EQ(day->placements.count("Ok"), 1u);
    EXPECT_TRUE(day->interruptedLevels.empty());
}

TEST_F(GTDataDayTest, PlacementNamesLoseTheSeparatorsAndCountersStayAboveZero) {
    engine::RefPtr<GTDataDay> day(GTDataDay::create());
    EXPECT_EQ(day->toJsonString(), "") << "a new day is not logged in";
    // Cancelling a placement never seen before creates it with its counters at 0 instead of -1,
    // and also marks the day as logged in.
    day->cancelDisplayPlacement("Before");
    EXPECT_TRUE(day->loggedIn);
    EXPECT_EQ(day->placements.at("Before"), (GTDataDay::AdPlacement{"Before", 0, 0, 0, 0, 0}));
    // The characters "|", "*" and "," would break the day string, so the name is stored as
    // "hometop12" and later calls under that name reach the same entry.
    day->shouldDisplayPlacement("home|top*1,2");
    day->netShouldDisplayPlacement("home|top*1,2");
    day->hasDisplayPlacement("hometop12");
    day->clickPlacement("hometop12");
    day->kestrowDisplayPlacement("hometop12");
    // This second display request and the cancel after it balance out, so the counter ends at 1.
    day->shouldDisplayPlacement("hometop12");
    day->cancelDisplayPlacement("hometop12");
    EXPECT_EQ(day->placements.at("hometop12"), (GTDataDay::AdPlacement{"hometop12", 1, 1, 1, 1, 1}));
    EXPECT_EQ(day->_placementMapToString(), "Before*0*0*0*0*0|hometop12*1*1*1*1*1");
}

}  // namespace
