/*
 * Feeds single configuration entries to ItemCfgReader as JSON text and checks both results, the
 * record and the list of faults. The reader is strict about structure and lenient about values: a
 * missing required key drops the whole configuration, while an unknown word or template falls back
 * to a neutral value and an unknown key is merely reported. The tests build their input from
 * kBare, the smallest entry that is accepted, plus the part they vary.
 */
#include "Building-Class/Map/BIItemCfgReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using building::ItemCfgReader;
using building::MapFileFaults;
using building::MapJson;
using building::s_map_item_cfg;

// Reads one configuration "c" from the text of its entry.
struct Read {
    std::map<std::string, s_map_item_cfg> cfgs;
    MapFileFaults faults{false};

    explicit Read(const std::string& entry) {
        // Wrapped under the key "c", so every place in a fault starts with "c.", as in
        // "c.build[0].idle". json refers to faults, which is initialised before this body runs.
        MapJson json(ItemCfgReader::kFile, faults);
        cfgs = ItemCfgReader::read(json.parseObject("{\"c\": " + entry + "}"), json);
    }
    // Points into this object's own map, so it is valid as long as the Read lives. Null means that
    // the entry was left out.
    const s_map_item_cfg* cfg() const { return cfgs.count("c") ? &cfgs.at("c") : nullptr; }
    // Matches the full place, so a fault elsewhere in the entry does not count.
    bool faultAt(const std::string& place) const {
        for (const auto& fault : faults.all())
            if (fault.place == place) return true;
        return false;
    }
};

// The three required keys, without braces so that entry() can append more.
const std::string kBare = R"("anims": {}, "initAnim": "init", "build": [])";

// An extra key may repeat one of kBare. The tests that pass "build" or "anims" rely on the later
// value winning over the empty one.
std::string entry(const std::string& extra) { return "{" + kBare + (extra.empty() ? "" : ", " + extra) + "}"; }

// The two animations cover the ways to write a flag: loop is 2 and then a JSON true, randomTl is 0
// and then 3.
const std::string kVisual = R"({"mat": {"type": "SPINE", "name1": "bed", "name2": "bed_atlas", "width": 120,
    "height": 80}, "animCfgs": [{"tlsNames": ["a", "b"], "tlsRatios": [0, 1], "type": "TimeLine",
    "loop": 2, "randomTl": 0, "delay": 1.5},
    {"tlsNames": [], "tlsRatios": [], "type": "TimeLine", "loop": true, "randomTl": 3, "delay": 0}]})";

TEST(BIItemCfgReaderTest, ReadsAWholeConfiguration) {
    Read read(entry(R"("itemType": "PLAYABLE", "anims": {"idle": )" + kVisual + R"(},
        "build": [{"process": "p1", "idle": "i1"}],
        "playable": {"playableTempl": "R1W1", "icons": ["ic0", "ic1"], "displayBitPosArr": [1, 2],
                     "animGps": {"0_1": {"process": "p", "idle": "i"}}},
        "styles": [{"animGp": {"swop": "s", "process": "p", "idle": "i"}, "icon": "st0", "delayDel": 0.5}],
        "touchPoints": [[10, 20, 30], [10.7, 20.2], [0, 5]])"));
    ASSERT_NE(read.cfg(), nullptr);
    const s_map_item_cfg& cfg = *read.cfg();
    EXPECT_EQ(cfg.cfgKey, "c");
    EXPECT_EQ(cfg.itemType, building::ITEM_TYPE_PLAYABLE);
    EXPECT_EQ(cfg.initAnim, "init");
    const building::s_item_ui_anim& idle = cfg.anims.at("idle");
    EXPECT_EQ(idle.type, "SPINE");
    EXPECT_EQ(idle.name2, "bed_atlas");
    EXPECT_EQ(idle.width, 120);
    ASSERT_EQ(idle.animCfgs.size(), 2u);
    EXPECT_EQ(idle.animCfgs[0].tlsNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(idle.animCfgs[0].tlsRatios, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(idle.animCfgs[0].loop) << "\"loop\": 2 is true";
    EXPECT_FALSE(idle.animCfgs[0].randomTl);
    EXPECT_FALSE(idle.animCfgs[1].loop) << "a JSON true reads as the integer 0";
    EXPECT_TRUE(idle.animCfgs[1].randomTl);
    EXPECT_FLOAT_EQ(idle.animCfgs[0].delay, 1.5f);
    ASSERT_EQ(cfg.build.size(), 1u);
    // A build step may omit "swop" and reads as empty. In the animGp of a style the same key is
    // required.
    EXPECT_EQ(cfg.build[0].swop, "");
    EXPECT_EQ(cfg.build[0].process, "p1");
    EXPECT_EQ(cfg.playableTempl, 1);
    EXPECT_EQ(cfg.icons, (std::vector<std::string>{"ic0", "ic1"}));
    EXPECT_EQ(cfg.displayBitPosArr, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(cfg.animGps.at("0_1").idle, "i");
    ASSERT_EQ(cfg.styles.size(), 1u);
    EXPECT_EQ(cfg.styles[0].animGp.swop, "s");
    EXPECT_FLOAT_EQ(cfg.styles[0].delayDel, 0.5f);
    // Coordinates lose their fraction, 10.7 and 20.2 becoming 10 and 20, and a third number is
    // ignored without a fault.
    const std::vector<engine::Vec2> points{{10, 20}, {10, 20}, {0, 5}};
    ASSERT_EQ(cfg.touchPoints.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(cfg.touchPoints[i], points[i]) << i;
    EXPECT_TRUE(read.faults.all().empty());
}

// The style here has no icon or delayDel, and the playable block and the touch points are absent
// altogether. None of this drops the configuration.
TEST(BIItemCfgReaderTest, OptionalKeysReadAsEmptyOrZero) {
    Read read(entry(R"("styles": [{"animGp": {"swop": "s", "process": "p", "idle": "i"}}])"));
    ASSERT_NE(read.cfg(), nullptr);
    const s_map_item_cfg& cfg = *read.cfg();
    EXPECT_EQ(cfg.itemType, building::ITEM_TYPE_NONE);
    EXPECT_EQ(cfg.playableTempl, 0);
    EXPECT_TRUE(cfg.icons.empty());
    EXPECT_TRUE(cfg.animGps.empty());
    EXPECT_TRUE(cfg.displayBitPosArr.empty());
    EXPECT_TRUE(cfg.touchPoints.empty());
    EXPECT_EQ(cfg.styles.at(0).icon, "");
    EXPECT_EQ(cfg.styles.at(0).delayDel, 0.0f);
    // The temporary Read lives until the end of this statement, so the pointer from cfg() is still
    // valid here.
    EXPECT_TRUE(Read(entry("")).cfg()->styles.empty());
}

// Lower case, a trailing space, an unknown word and a number in place of a text each miss the
// match. The result is then NONE or 0, and the configuration is still kept.
TEST(BIItemCfgReaderTest, WordsAndTemplatesMatchExactly) {
    struct Case {
        const char* extra;
        building::ItemType type;
        int32_t templ;
    };
    // The remaining required keys of a playable block, so that the template is the one thing that
    // varies.
    const std::string playable = R"("icons": [], "animGps": {}, "displayBitPosArr": [])";
    const Case cases[] = {
        {R"("itemType": "SHADE")", building::ITEM_TYPE_SHADE, 0},
        {R"("itemType": "shade")", building::ITEM_TYPE_NONE, 0},
        {R"("itemType": "BRIDGE")", building::ITEM_TYPE_NONE, 0},
        {R"("itemType": 4)", building::ITEM_TYPE_NONE, 0},
    };
    for (const Case& c : cases) {
        Read read(entry(c.extra));
        ASSERT_NE(read.cfg(), nullptr) << c.extra;
        EXPECT_EQ(read.cfg()->itemType, c.type) << c.extra;
    }
    for (const char* templ : {"\"r1w1\"", "\"R1W1 \"", "\"R1W2\"", "1"}) {
        Read read(entry(std::string(R"("playable": {"playableTempl": )") + templ + ", " + playable + "}"));
        ASSERT_NE(read.cfg(), nullptr) << templ;
        EXPECT_EQ(read.cfg()->playableTempl, 0) << templ;
    }
}

TEST(BIItemCfgReaderTest, AMissingRequiredKeyOrAShortTouchPointLeavesTheConfigurationOut) {
    struct Case {
        std::string entry;
        std::string place;
    };
    // Each row breaks one thing and names the exact place, down to the list index: in [[1, 2],
    // [3]] the second point is the short one, hence touchPoints[1].
    const Case cases[] = {
        {R"({"anims": {}, "build": []})", "c.initAnim"},
        {R"({"anims": {"idle": {"mat": {"type": "IMG", "name1": "a", "name2": "b", "width": 1}, "animCfgs": []}},
             "initAnim": "", "build": []})",
         "c.anims.idle.mat.height"},
        {entry(R"("build": [{"process": "p"}])"), "c.build[0].idle"},
        {entry(R"("playable": {"playableTempl": "R1W1"})"), "c.playable.icons"},
        {entry(R"("styles": [{"animGp": {"process": "p", "idle": "i"}}])"), "c.styles[0].animGp.swop"},
        {entry(R"("touchPoints": [[1, 2], [3]])"), "c.touchPoints[1]"},
    };
    for (const Case& c : cases) {
        Read read(c.entry);
        EXPECT_EQ(read.cfg(), nullptr) << c.entry;
        EXPECT_TRUE(read.faultAt(c.place)) << c.place;
    }
}

// A surplus key is a fault that does not cost the entry, unlike a missing required one.
TEST(BIItemCfgReaderTest, UnknownKeysAreReportedAndTheRestIsRead) {
    Read read(entry(R"("colour": "red")"));
    EXPECT_NE(read.cfg(), nullptr);
    EXPECT_TRUE(read.faultAt("c.colour"));
}

}  // namespace
