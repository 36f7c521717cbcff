#include "engine/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/skeleton/SkeletonAtlas.h"

namespace engine {
namespace {

const char* kSkeleton = R"({
  "format": "skeleton", "version": 1, "width": 240, "height": 320,
  "bones": [ { "name": "root", "x": 10, "y": 5 }, { "name": "center", "parent": "root", "x": 0, "y": 120 } ],
  "skins": [ "you", "wu" ],
  "events": [ { "name": "pop", "audio": "sfx_pop.mp3" }, { "name": "hit", "int": 2 } ],
  "animations": [
    { "name": "in", "duration": 1.2,
      "events": [ { "time": 0.8, "name": "hit" }, { "time": 0.4, "name": "pop", "audio": "sfx_big.mp3" } ] },
    { "name": "idle", "duration": 2 }
  ]
})";

TEST(SkeletonData, ParsesSizeBonesSkinsAndAnimationsInFileOrder) {
    auto result = SkeletonData::parse(kSkeleton);
    ASSERT_TRUE(result.errors.empty()) << result.errors[0].message;
    const SkeletonData& data = *result.data;
    EXPECT_EQ(data.getWidth(), 240);
    EXPECT_EQ(data.getHeight(), 320);
    const SkeletonBone* center = data.findBone("center");
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->worldX, 10);
    EXPECT_EQ(center->worldY, 125);
    EXPECT_TRUE(data.hasSkin("default"));
    EXPECT_TRUE(data.hasSkin("wu"));
    ASSERT_EQ(data.getAnimations().size(), 2u);
    EXPECT_EQ(data.getAnimations()[0].name, "in");
    EXPECT_FLOAT_EQ(data.getAnimationDuration("idle"), 2);
    EXPECT_EQ(data.getAnimationDuration("missing"), 0);
}

TEST(SkeletonData, TimedEventsAreSortedAndOverrideTheirKind) {
    auto result = SkeletonData::parse(kSkeleton);
    const auto& events = result.data->findAnimation("in")->events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "pop");
    EXPECT_EQ(events[0].audioPath, "sfx_big.mp3");
    EXPECT_FLOAT_EQ(events[0].time, 0.4f);
    EXPECT_EQ(events[1].name, "hit");
    EXPECT_EQ(events[1].intValue, 2);
    EXPECT_EQ(events[1].audioPath, "");
}

struct FaultCase {
    const char* name;
    const char* text;
    const char* place;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SkeletonDataFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SkeletonDataFaults, NamesThePlace) {
    auto result = SkeletonData::parse(GetParam().text);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors[0].place, GetParam().place) << result.errors[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    All, SkeletonDataFaults,
    ::testing::Values(
        FaultCase{"NotJson", "{", ""},
        FaultCase{"WrongFormat", R"({"format": "layout", "version": 1, "animations": []})", "format"},
        FaultCase{"NoAnimations", R"({"format": "skeleton", "version": 1})", "animations"},
        FaultCase{"DuplicateAnimation",
                  R"({"format": "skeleton", "version": 1, "animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 1}]})",
                  "animations[1]"},
        FaultCase{"NegativeDuration",
                  R"({"format": "skeleton", "version": 1, "animations": [{"name": "a", "duration": -1}]})",
                  "animations[0]"},
        FaultCase{"EventAfterEnd",
                  R"({"format": "skeleton", "version": 1, "events": [{"name": "e"}], "animations": [{"name": "a", "duration": 1, "events": [{"time": 2, "name": "e"}]}]})",
                  "animations[0].events[0]"},
        FaultCase{"UnknownEventKind",
                  R"({"format": "skeleton", "version": 1, "animations": [{"name": "a", "duration": 1, "events": [{"time": 0, "name": "e"}]}]})",
                  "animations[0].events[0]"},
        FaultCase{"ParentNotEarlier",
                  R"({"format": "skeleton", "version": 1, "bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "animations": []})",
                  "bones[0]"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(SkeletonData, KeepsTheSoundPartsOfAFaultyFile) {
    auto result = SkeletonData::parse(
        R"({"format": "skeleton", "version": 1, "animations": [{"name": "a", "duration": -1}, {"name": "b", "duration": 1}]})");
    ASSERT_EQ(result.errors.size(), 1u);
    ASSERT_NE(result.data, nullptr);
    EXPECT_NE(result.data->findAnimation("b"), nullptr);
}

TEST(SkeletonAtlas, ParsesPagesAndRegionsAndRejectsAStrayPage) {
    auto good = SkeletonAtlas::parse(R"({"format": "atlas", "version": 1, "pages": [{"file": "a.png", "size": [64, 32]}],
        "regions": [{"name": "body", "page": 0, "rect": [1, 2, 3, 4], "rotated": true}]})");
    ASSERT_TRUE(good.errors.empty());
    EXPECT_EQ(good.atlas->getPages()[0].width, 64);
    ASSERT_NE(good.atlas->findRegion("body"), nullptr);
    EXPECT_TRUE(good.atlas->findRegion("body")->rotated);

    auto bad = SkeletonAtlas::parse(R"({"format": "atlas", "version": 1, "pages": [{"file": "a.png"}],
        "regions": [{"name": "body", "page": 1, "rect": [1, 2, 3, 4]}]})");
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_EQ(bad.errors[0].place, "regions[0]");

    EXPECT_EQ(SkeletonAtlas::parse(R"({"format": "atlas", "version": 1, "pages": []})").errors[0].place, "pages");
}

}  // namespace
}  // namespace engine
