/*
 * Writes small map tables to disk, lets CtlMapParse read them as map 1 and checks what its lookups
 * answer. Most of the evidence comes from the side: bus_ collects the report lines that lookups
 * send, log_ holds the warnings about bad entries, and reads() counts how often a file was opened.
 * The touch tests also depend on two things outside the tables, the build records in PlayerData
 * and the static flag _lyMapDebugOpen.
 */
#include "Building-Class/Map/BICtlMapParse.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "MapFilesFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace game_test {
namespace {

using building::MAP_IDX_1;

class BICtlMapParseTest : public MapFilesFixture {
protected:
    // An item takes touches once its record has buildFinish set; the other fields keep their
    // defaults.
    static void build(const std::string& itemName) {
        building::s_play_item_data data;
        data.buildFinish = 1;
        building::PlayerData::getInstance()->saveItemData(itemName, data);
    }
    // Compares whole paths, with or without a closing slash, so "roomF" would not pass for
    // "roomF.v2".
    bool onSearchPaths(const std::string& baseName) const {
        const std::vector<std::string> paths = files().getSearchPaths();
        const std::string wanted = files().getWritablePath() + baseName;
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
            return p == wanted || p == wanted + "/";
        });
    }
    // rfind with start 0 is a prefix test. It counts the search paths below the writable directory
    // and ignores those of the resources.
    size_t writableSearchPaths() const {
        const std::vector<std::string> paths = files().getSearchPaths();
        return std::count_if(paths.begin(), paths.end(),
                             [&](const std::string& p) { return p.rfind(files().getWritablePath(), 0) == 0; });
    }

    // Constructed with the fixture object, so it is already capturing when SetUp runs.
    engine::CapturingLog log_;
};

// Two squares of 100 by 100 points: "low" at (0, 0), "high" placed later at (50, 50).
const std::string kSquare = "[[0, 0], [100, 0], [100, 100], [0, 100]]";

TEST_F(BICtlMapParseTest, ReadsTheMapOnceAndReportsEveryLookup) {
    // Two placements share one configuration. Positions are written as texts, since a number in
    // their place would read as 0, and inApk is 1.9 to show that the fraction is cut off.
    putMap("{" + cfgWithPolygon("sq", kSquare) + "}",
           itemInfos({placement("low", "sq", "0", "0"), placement("high", "sq", "50.5", "-50")}),
           R"({"kitchen": {"md5": "v2", "zipUrl": "http://h/p/kitchen.zip"}})",
           R"({"kitchen": {"tasks": ["t1", "t2"], "tipTask": "t1", "inApk": 1.9}})",
           R"({"kitchen": ["low", "high"]})");
    map()->parseMap(MAP_IDX_1);

    EXPECT_EQ(map()->getMapSize(), engine::Size(4000, 3000));
    EXPECT_EQ(map()->getMapItemNames(), (std::vector<std::string>{"low", "high"}));
    // These counts come from parsing alone. They have to be checked before the lookups below,
    // because getMapItemInfo and getMapItemCfg add a line per call.
    EXPECT_EQ(bus_.count("CtlMapParse::getMapItemInfo: size:"), 4u) << "two per placement";
    EXPECT_EQ(bus_.count("CtlMapParse::getMapItemCfg: size:"), 2u);
    EXPECT_EQ(bus_.lines.back(), "CtlMapParse::getMapItemInfo: size:2itemName:high");
    const building::s_map_item_info* high = map()->getMapItemInfo("high");
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->pos, engine::Vec2(50.5f, -50));
    // The stacking order follows the order of placement: the second item gets 2.
    EXPECT_EQ(high->zOrder, 2);
    EXPECT_EQ(map()->getMapItemCfg("high")->cfgKey, "sq");
    EXPECT_EQ(map()->getMapMd5Cfg("kitchen")->md5, "v2");
    EXPECT_EQ(bus_.lines.back(), "CtlMapParse::getMapMd5Cfg: size:1roomName:kitchen");
    const auto rooms = map()->getMapRoomTask();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms.at("kitchen")->tasks, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(rooms.at("kitchen")->inApk, 1);
    EXPECT_EQ(map()->getMapRoomItems("kitchen"), (std::vector<std::string>{"low", "high"}));
    EXPECT_TRUE(onSearchPaths("kitchen"));

    for (const char* name : {"map1_itemCfgs.json", "map1_itemInfos.json", "map1_zipMd5Map.json",
                             "map1_roomTaskMap.json", "map1_roomItemsMap.json"})
        EXPECT_EQ(reads(name), 1) << name;
    // Emptied so that the check below sees the second parseMap alone, which must neither open a
    // file nor send a line.
    bus_.lines.clear();
    map()->parseMap(MAP_IDX_1);
    EXPECT_EQ(reads("map1_itemInfos.json"), 1) << "the same map is not read again";
    EXPECT_TRUE(bus_.lines.empty());
    EXPECT_TRUE(log_.contains("[加载时间] initItemInfos-3 耗时: "));
}

// "low" covers 0 to 100 and "high" 50 to 150 on both axes, so (25, 25) hits low alone, (75, 75)
// lies in both and (125, 125) in high alone. The search stops at the topmost polygon: if that item
// is unbuilt the answer is empty, and the item below is not tried.
TEST_F(BICtlMapParseTest, TheTopmostPolygonTakesTheTouchAndAnUnbuiltOneHidesThoseBelow) {
    putMap("{" + cfgWithPolygon("sq", kSquare) + "}",
           itemInfos({placement("low", "sq", "0", "0"), placement("high", "sq", "50", "50")}));
    map()->parseMap(MAP_IDX_1);
    build("low");

    EXPECT_EQ(map()->getItemNameByPoint({25, 25}), "low");
    EXPECT_EQ(map()->getItemNameByPoint({75, 75}), "") << "high is not built and lies on top";
    EXPECT_EQ(map()->getItemNameByPoint({125, 125}), "");
    // With the flag on, an item takes touches without a build record.
    building::GVar::_lyMapDebugOpen = true;
    EXPECT_EQ(map()->getItemNameByPoint({75, 75}), "high");
    // Switched off again before high is built, so the next hit is due to the build record and not
    // to the flag.
    building::GVar::_lyMapDebugOpen = false;
    build("high");
    EXPECT_EQ(map()->getItemNameByPoint({75, 75}), "high");
    EXPECT_EQ(map()->getItemNameByPoint({300, 300}), "");
}

// A point is inside when a ray to its right crosses an odd number of edges. The cases sit on
// corners and edges, where counting one edge too many or too few turns the answer round.
TEST_F(BICtlMapParseTest, TheCrossingCountCountsBoxEdgesInsideAndNeverAHorizontalEdge) {
    // A triangle whose bottom edge is horizontal, a line and a single point.
    putMap("{" + cfgWithPolygon("tri", "[[0, 0], [100, 0], [0, 100]]") + ", " +
               cfgWithPolygon("line", "[[200, 0], [300, 100]]") + ", " + cfgWithPolygon("dot", "[[400, 50]]") + ", " +
               cfgWithPolygon("sq", kSquare) + "}",
           itemInfos({placement("tri", "tri", "0", "0"), placement("line", "line", "0", "0"),
                      placement("dot", "dot", "0", "0"), placement("sq", "sq", "500", "0")}));
    map()->parseMap(MAP_IDX_1);
    // Saves writing build records for the four items.
    building::GVar::_lyMapDebugOpen = true;

    const std::vector<building::s_item_touch_info>& touches = map()->getTouchInfos();
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].maxX, 100);
    // At y = 50 the slope is met at x = 50, one crossing. The left edge at x = 0 must not count as
    // well, or two crossings would mean outside.
    EXPECT_EQ(map()->getItemNameByPoint({0, 50}), "tri") << "the box's left edge is inside";
    EXPECT_EQ(map()->getItemNameByPoint({10, 0}), "tri") << "on the horizontal edge: one crossing, the slope's";
    // At y = 90 the slope is at x = 10, left of the point, so nothing is crossed.
    EXPECT_EQ(map()->getItemNameByPoint({90, 90}), "") << "inside the box, outside the triangle";
    EXPECT_EQ(map()->getItemNameByPoint({250, 50}), "") << "a two-point polygon never hits";
    // A line closes back on itself, so its single slope counts twice: at y = 50 it is met at x =
    // 250, right of 230, and two crossings mean outside.
    EXPECT_EQ(map()->getItemNameByPoint({230, 50}), "");
    // The one edge of a single point joins it to itself. It is horizontal and is not counted.
    EXPECT_EQ(map()->getItemNameByPoint({400, 50}), "");
    // An edge holds its lower end, not its upper one: the bottom of a square is inside, its top not.
    EXPECT_EQ(map()->getItemNameByPoint({550, 0}), "sq");
    EXPECT_EQ(map()->getItemNameByPoint({550, 100}), "");
}

TEST_F(BICtlMapParseTest, CentresAnItemInTheWindow) {
    putMap("{" + cfgWithPolygon("sq", "[]") + "}",
           R"({"mapSize": {"width": 10, "height": 10}, "itemInfos": [
               {"itemName": "numbers", "cfgKey": "sq", "pos": {"x": 40, "y": 60}, "scale": 1},
               {"itemName": "far", "cfgKey": "sq", "pos": {"x": "100", "y": "200"}, "scale": "0.5"}]})");
    map()->parseMap(MAP_IDX_1);
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    EXPECT_EQ(map()->getMapItemInfo("numbers")->pos, engine::Vec2(0, 0)) << "numbers where texts belong read 0";
    EXPECT_EQ(map()->getMapItemInfo("numbers")->scale, 0.0f);
    EXPECT_EQ(map()->getItemCenterPosition("numbers", 1), engine::Vec2(window.width / 2, window.height / 2));
    EXPECT_EQ(map()->getItemCenterPosition("far", 0.5f),
              engine::Vec2(window.width / 2 - 50, window.height / 2 - 100));
    EXPECT_TRUE(map()->getTouchInfos().empty()) << "no touch points, no polygon";
}

// The pack name is what follows the last slash, or the whole text without one, less its last
// extension. "roomF.v2.zip" gives "roomF.v2", while "..." gives "..", which would lead out of the
// writable directory. Names that are empty, are dots or hold a backslash are reported and add no
// path.
TEST_F(BICtlMapParseTest, PackNamesBecomeSearchPathsOnlyWhenTheyArePlainFileNames) {
    putMap("{}", "{}", R"({
        "a_whole": {"zipUrl": "roomA"},
        "b_dir": {"zipUrl": "http://h/packs/"},
        "c_up": {"zipUrl": "http://h/packs/.."},
        "d_dots": {"zipUrl": "http://h/packs/..."},
        "e_back": {"zipUrl": "http://h/..\\evil.zip"},
        "f_dot": {"zipUrl": "http://h/p/roomF.v2.zip"},
        "g_none": {}
    })");
    map()->parseMap(MAP_IDX_1);

    EXPECT_TRUE(onSearchPaths("roomA"));
    EXPECT_TRUE(onSearchPaths("roomF.v2"));
    EXPECT_EQ(writableSearchPaths(), 2u);
    for (const char* room : {"b_dir", "c_up", "d_dots", "e_back", "g_none"})
        EXPECT_TRUE(log_.contains(std::string("map1_zipMd5Map.json: ") + room + ": ")) << room;
    // A rejected pack name costs the room its search path, not its record.
    EXPECT_EQ(map()->getMapMd5Cfg("g_none")->zipUrl, "");
}

TEST_F(BICtlMapParseTest, UnknownNamesAnswerNullAfterTheirReportLine) {
    // "lost" points to a configuration that does not exist and is dropped. The second "low" stays
    // in the name list but not in the lookup table, which is why the report line below says
    // size:1.
    putMap("{" + cfgWithPolygon("sq", kSquare) + "}",
           itemInfos({placement("low", "sq", "0", "0"), placement("lost", "nowhere", "0", "0"),
                      placement("low", "sq", "500", "500")}));
    map()->parseMap(MAP_IDX_1);

    EXPECT_EQ(map()->getMapItemNames(), (std::vector<std::string>{"low", "low"})) << "lost has no configuration";
    EXPECT_EQ(map()->getMapItemInfo("low")->pos, engine::Vec2(0, 0)) << "a repeated name keeps the first record";
    EXPECT_TRUE(log_.contains("names no configuration \"nowhere\""));
    bus_.lines.clear();
    EXPECT_EQ(map()->getMapItemInfo("ghost"), nullptr);
    // A failed lookup sends two lines, the usual one with the table size and then the miss.
    EXPECT_EQ(bus_.lines, (std::vector<std::string>{"CtlMapParse::getMapItemInfo: size:1itemName:ghost",
                                                    "getMapItemInfo not find itemName:ghost"}));
    EXPECT_EQ(map()->getMapItemCfg("ghost"), nullptr);
    EXPECT_EQ(bus_.lines.back(), "getMapItemCfg not find itemName:ghost");
    EXPECT_EQ(map()->getMapMd5Cfg("attic"), nullptr);
    EXPECT_EQ(bus_.lines.back(), "getMapMd5Cfg not find roomName:attic");
    EXPECT_TRUE(map()->getMapRoomItems("attic").empty());
    // An index outside the list, 0 with no styles or -1, answers an empty text instead of reading
    // past the icons.
    EXPECT_EQ(map()->getStyleIcon("low", 0), "");
    EXPECT_EQ(map()->getPlayableIcon("low", -1), "");
    EXPECT_TRUE(log_.contains("getStyleIcon: low has no style 0"));
}

// Three kinds of damage: a file cut off in the middle, files that are not written at all, and an
// entry without a required key. The placement is sound but is lost too, because its configuration
// file could not be parsed.
TEST_F(BICtlMapParseTest, MissingOrBrokenFilesLeaveTheirTablesEmpty) {
    putResource("map1_itemCfgs.json", "{\"sq\": ");
    putResource("map1_itemInfos.json", itemInfos({placement("low", "sq", "0", "0")}));
    putResource("map1_roomTaskMap.json", R"({"kitchen": {"tasks": []}, "hall": {"tasks": [], "tipTask": "", "inApk": 0}})");
    map()->parseMap(MAP_IDX_1);

    EXPECT_TRUE(map()->getMapItemNames().empty());
    EXPECT_TRUE(log_.contains("map1_itemCfgs.json: not JSON"));
    EXPECT_TRUE(log_.contains("map1_zipMd5Map.json: missing or unreadable"));
    EXPECT_TRUE(log_.contains("map1_roomTaskMap.json: kitchen.tipTask: required key is missing"));
    // kitchen is left out for its missing tipTask; hall has empty values but all its keys, so it
    // stays.
    EXPECT_EQ(map()->getMapRoomTask().size(), 1u);
}

}  // namespace
}  // namespace game_test
