/*
 * Loads levels through CtlLevelData and checks the record that comes out, from JSON files and from
 * packed files, which are a pair of data and index. A test writes its files into a temporary
 * folder that serves as the resource root, loads by level id and reads the singleton's getters.
 * The packed tests first turn JSON levels into a set with level_encode_files, then switch
 * M3GVar::_useZipFloor on so that the next load reads that set. Guide spawns come from a JSON file
 * of their own in both modes.
 */
#include "Match3-Class/Controller/CtlLevelData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Level/LevelCodec.h"
#include "Match3-Class/Level/LevelFiles.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "json/Json.h"

namespace {

using json11::Json;

// Everything a load fills, as text, so that whole records compare in one assertion.
std::string snapshot(const CtlLevelData& level) {
    std::ostringstream out;
    out << "id " << level.getLvId() << " drop " << level.isDropLevel() << " time " << level.isTimeLevel() << " moves "
        << level.getMoveLimit() << "\ntargets";
    for (float t : *level.getScoreTargets()) out << ' ' << t;
    out << "\ntiles";
    // The board has 10 rows of 9 columns, stored row by row, so a cell is found at row x 9 +
    // column.
    for (int i = 0; i < 90; ++i) out << ' ' << level.getTileMap()[i];
    out << "\ncandies";
    for (int i = 0; i < 90; ++i) out << ' ' << level.getTileCandy()[i];
    out << "\ngoals";
    for (const s_win_condition& g : *level.getWinCondition()) out << " (" << g.kind << ',' << g.count << ')';
    out << "\nportals";
    for (const s_portal& p : *level.getPortals()) {
        out << " (" << p.beginRow << ',' << p.beginColumn << "->" << p.endRow << ',' << p.endColumn << ' '
            << p.teleport << ')';
    }
    out << "\nspawns";
    for (const s_spawn_tile& s : *level.getSpawnTiles()) out << " (" << s.row << ',' << s.column << ' ' << s.rule << ')';
    out << "\nrules";
    // The rules are kept in name order, so the text does not depend on the order in which the file
    // lists them.
    for (const auto& [name, entries] : *level.getAllRules()) {
        out << ' ' << name << ':';
        for (const s_drop_candy_mes& e : entries) out << " [" << e.type << ',' << e.color << ',' << e.data << ',' << e.weight << ']';
    }
    out << "\nguides";
    for (const s_guide_spawn& g : *level.getguideSpawn()) {
        out << " (" << g.row << ',' << g.column << ':';
        for (const s_drop_candy_mes& e : g.candys) out << " [" << e.type << ',' << e.color << ',' << e.data << ']';
        out << ')';
    }
    const s_filbert_mes& f = *level.getFilbertMes();
    const s_ginger_mes& g = *level.getGingerMes();
    out << "\nfilbert " << f.minExist << ' ' << f.maxExist << ' ' << f.minStep << " ginger " << g.maxExist << ' '
        << g.bornRate;
    return out.str();
}

Json rows(std::vector<std::vector<int>> values) {
    // Rows may be shorter or longer than the board, or empty; the tests use this to see how the
    // loader treats incomplete and oversized maps.
    Json::array list;
    for (const auto& row : values) list.push_back(Json(row));
    return list;
}

Json fullRows(int word) { return rows(std::vector<std::vector<int>>(10, std::vector<int>(9, word))); }

// A level that uses every member and survives packing unchanged.
Json::object richLevel() {
    // The values are small enough for the packed fields, which is what lets the same level be
    // compared before and after packing. A candy word has its first field in the low six bits, its
    // second in the next three and its data above them, so 65 is 1 | (1 << 6).
    return Json::object{
        {"drop", "false"},
        {"isTime", "1"},
        {"moveLimit", 27},
        {"scoreTargets", Json::array{1200, 2400, 3600}},
        {"ruleDefinitions",
         Json::object{
             {"Initialization1", Json::array{Json::object{{"type", 1}, {"color", 2}, {"data", 0}, {"weight", 50}},
                                             Json::object{{"type", 24}, {"color", 0}, {"data", 3}, {"weight", 7}}}},
             {"Initialization", Json::array{Json::object{{"type", 1}, {"color", 1}, {"data", 0}, {"weight", 30}}}},
         }},
        {"spawnTiles", Json::array{Json::object{{"x", 3}, {"y", 0}, {"rule", "Initialization1"}},
                                   Json::object{{"x", 4}, {"y", 1}, {"rule", "Initialization"}}}},
        {"gingerMes", Json::object{{"maxExist", 4}, {"bornRate", 0.5}}},
        {"filbertMes", Json::object{{"minExist", 1}, {"maxExist", 3}, {"minStep", 5}}},
        {"winCondition", Json::array{Json::array{0, 20}, Json::array{13, 4}}},
        {"tileMap", rows({{1, 9, 9, 9, 1, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0x21, 0x21}})},
        {"tileCandy", rows({{0, 0, 65, 0, 0, 0, 0, 0, 7 | (2 << 9)}, {}, {1 | (3 << 6) | (-1 * (1 << 9))}})},
        {"portals", Json::array{Json::array{Json::array{2, 1}, Json::array{7, 8}, "1"},
                                Json::array{Json::array{0, 0}, Json::array{9, 0}, "0"}}},
    };
}

// Gives each test an empty resource folder and a known level set, and restores the global settings
// that it changes.
class LevelDataTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X characters, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/level_data_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The slash at the end lets file names be appended directly, as the helpers below do.
        dir_ = std::string(pattern) + "/";
        savedType_ = M3GVar::_levelType;
        savedZipFloor_ = M3GVar::_useZipFloor;
        savedStderrLevel_ = engine::Log::stderrLevel();
        // The reset comes first, so that no path set by another test remains beside the new root.
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(dir_);
        // The level type goes into the file names: with 24 the guide file is guide24.json, and
        // packSet writes set 24.
        M3GVar::_levelType = 24;
        M3GVar::_useZipFloor = false;
    }

    void TearDown() override {
        M3GVar::_levelType = savedType_;
        M3GVar::_useZipFloor = savedZipFloor_;
        engine::Log::setStderrLevel(savedStderrLevel_);
        engine::UserDefault::getInstance().reset();
        engine::FileUtils::getInstance().reset();
        // The level record is a singleton too; without this the next test would start with the
        // data of the last load.
        CtlLevelData::getInstance()->freeMemory();
        std::filesystem::remove_all(dir_);
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ + name, std::ios::binary) << text;
    }
    void writeLevel(int id, const Json& level) { write(CtlLevelData::levelFileName(id), level.dump()); }

    // Packs levels 1..last of the JSON files in the folder as set 24, then reads packed files.
    void packSet(int last) {
        // The levels are read from JSON, so they must have been written before this call. From
        // here on loads use the packed set, and a test that wants JSON again has to turn the flag
        // off itself.
        ASSERT_EQ(level_encode_files(dir_ + levelDataFileName(24), dir_ + levelIndexFileName(24), last), 0);
        M3GVar::_useZipFloor = true;
    }

    std::vector<uint8_t> fileBytes(const std::string& name) {
        // A file that cannot be opened gives an empty vector, not an error, so callers check the
        // size or the contents.
        std::ifstream in(dir_ + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CtlLevelData& level = *CtlLevelData::getInstance();
    std::string dir_;
    int savedType_ = 0;
    bool savedZipFloor_ = true;
    engine::LogLevel savedStderrLevel_ = engine::LogLevel::Warning;
};

// Ids up to 1600 play themselves; above that a fixed shuffled order takes over, for example 1601
// plays 309. Ids 2900 and 4200 lie 1300 apart and both play 303, so the order comes round again.
TEST(LevelIdMapping, IdsAbove1600ReplayAShuffledLevel) {
    const std::pair<int, int> cases[] = {{1, 1},       {1599, 1599}, {1600, 1600}, {1601, 309},
                                         {1602, 304},  {1609, 308},  {1610, 313},  {2899, 1598},
                                         {2900, 303},  {4200, 303}};
    for (auto [id, played] : cases) EXPECT_EQ(CtlLevelData::mapLevelId(id), played) << id;
}

TEST(LevelIdMapping, LevelFileNamesHaveFourDigits) {
    EXPECT_EQ(CtlLevelData::levelFileName(7), "level0007.json");
    EXPECT_EQ(CtlLevelData::levelFileName(1234), "level1234.json");
}

TEST_F(LevelDataTest, ReadsEveryMemberOfALevelFile) {
    writeLevel(12, richLevel());
    ASSERT_TRUE(level.initLvMesById(12));
    EXPECT_EQ(level.getLvId(), 12);
    EXPECT_FALSE(level.isDropLevel());
    EXPECT_TRUE(level.isTimeLevel());
    EXPECT_EQ(level.getMoveLimit(), 27);
    EXPECT_EQ(*level.getScoreTargets(), (std::vector<float>{1200, 2400, 3600}));
    // Cell 1 is row 0, column 1, and cell 18 below is row 2, column 0. Row 2 lists only two cells,
    // so cell 20 falls in the part left out and reads 0.
    EXPECT_EQ(level.getTileMap()[1], 9);
    EXPECT_EQ(level.getTileMap()[8], 1);
    EXPECT_EQ(level.getTileMap()[18], 0x21);
    EXPECT_EQ(level.getTileMap()[20], 0);
    EXPECT_EQ(level.getTileCandy()[2], 65);
    // The word is 1 + 192 - 512 = -319. Shifting right by 9 gives back -1, while the masks still
    // find 1 and 3 in the low fields.
    EXPECT_EQ(level.getTileCandy()[18] >> 9, -1);  // data keeps its sign
    EXPECT_EQ(level.getTileCandy()[18] & 0x3F, 1);
    EXPECT_EQ((level.getTileCandy()[18] >> 6) & 7, 3);

    const auto& rules = *level.getAllRules();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules.begin()->first, "Initialization");  // name order
    ASSERT_EQ(rules.at("Initialization1").size(), 2u);
    EXPECT_EQ(rules.at("Initialization1")[1].type, 24);
    EXPECT_EQ(rules.at("Initialization1")[1].data, 3);
    EXPECT_EQ(rules.at("Initialization1")[1].weight, 7);

    ASSERT_EQ(level.getSpawnTiles()->size(), 2u);
    // In a spawn tile x is the column and y the row, so x 4, y 1 is row 1, column 4.
    EXPECT_EQ((*level.getSpawnTiles())[1].row, 1);
    EXPECT_EQ((*level.getSpawnTiles())[1].column, 4);
    EXPECT_EQ((*level.getSpawnTiles())[1].rule, "Initialization");
    EXPECT_EQ(level.getGingerMes()->maxExist, 4);
    EXPECT_FLOAT_EQ(level.getGingerMes()->bornRate, 0.5f);
    EXPECT_EQ(level.getFilbertMes()->minStep, 5);
    ASSERT_EQ(level.getWinCondition()->size(), 2u);
    EXPECT_EQ((*level.getWinCondition())[1].kind, 13);
    EXPECT_EQ((*level.getWinCondition())[1].count, 4);

    ASSERT_EQ(level.getPortals()->size(), 2u);
    const s_portal& first = (*level.getPortals())[0];
    // Portal ends are plain arrays with the row first, the reverse of the x and y of spawn tiles:
    // [2, 1] is row 2, column 1.
    EXPECT_EQ(first.beginRow, 2);
    EXPECT_EQ(first.beginColumn, 1);
    EXPECT_EQ(first.endRow, 7);
    EXPECT_EQ(first.endColumn, 8);
    EXPECT_TRUE(first.teleport);
    EXPECT_FALSE((*level.getPortals())[1].teleport);
}

TEST_F(LevelDataTest, OnlyTheTextsZeroAndFalseAreFalse) {
    // Only text is compared. A JSON false or a number 0 is not one of the two texts and therefore
    // counts as true, and so does a member that is absent.
    const std::pair<Json, bool> cases[] = {
        {Json("0"), false}, {Json("false"), false}, {Json("true"), true}, {Json("1"), true},
        {Json(""), true},   {Json(false), true},    {Json(0), true},      {Json(), true},
    };
    for (const auto& [value, expected] : cases) {
        Json::object file{{"moveLimit", 5}};
        // Null in the table means that the member is left out altogether; the portal then has two
        // elements instead of three.
        if (!value.is_null()) {
            file["drop"] = value;
            file["isTime"] = value;
            file["portals"] = Json::array{Json::array{Json::array{0, 0}, Json::array{1, 1}, value}};
        } else {
            file["portals"] = Json::array{Json::array{Json::array{0, 0}, Json::array{1, 1}}};
        }
        writeLevel(3, file);
        ASSERT_TRUE(level.initLvMesById(3)) << value.dump();
        EXPECT_EQ(level.isDropLevel(), expected) << value.dump();
        EXPECT_EQ(level.isTimeLevel(), expected) << value.dump();
        ASSERT_EQ(level.getPortals()->size(), 1u);
        EXPECT_EQ(level.getPortals()->front().teleport, expected) << value.dump();
    }
}

TEST_F(LevelDataTest, CellsLeftOutAreEmptyAfterAFullerLevel) {
    writeLevel(1, Json::object{{"tileMap", fullRows(1)}, {"tileCandy", fullRows(65)}, {"moveLimit", 9}});
    // The lists fill cells 0, 1 and 18 only. The other cells must read 0 rather than keep the 1
    // and 65 of the level loaded before.
    writeLevel(2, Json::object{{"tileMap", rows({{3, 3}, {}, {5}})}});
    ASSERT_TRUE(level.initLvMesById(1));
    ASSERT_TRUE(level.initLvMesById(2));
    std::vector<int32_t> tiles(90, 0);
    tiles[0] = tiles[1] = 3;
    tiles[18] = 5;
    EXPECT_EQ(std::vector<int32_t>(level.getTileMap(), level.getTileMap() + 90), tiles);
    EXPECT_EQ(std::vector<int32_t>(level.getTileCandy(), level.getTileCandy() + 90), std::vector<int32_t>(90, 0));
    // The second file has no moveLimit, so the value is 0 and not the 9 of the first level.
    EXPECT_EQ(level.getMoveLimit(), 0);
}

TEST_F(LevelDataTest, MapEntriesPastTheBoardAreLeftOut) {
    // Two rows too many, and two entries too many in the first row. The 90 cells must all read 1,
    // with no 77 among them.
    std::vector<std::vector<int>> long_rows(12, std::vector<int>(9, 1));
    long_rows[0] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 77, 77};
    engine::CapturingLog log;
    writeLevel(4, Json::object{{"tileMap", rows(long_rows)}});
    ASSERT_TRUE(level.initLvMesById(4));
    EXPECT_EQ(std::vector<int32_t>(level.getTileMap(), level.getTileMap() + 90), std::vector<int32_t>(90, 1));
    EXPECT_TRUE(log.contains("left out"));
}

TEST_F(LevelDataTest, CellsOffTheBoardAreLeftOutOfTheLists) {
    // Column 9 is one past the last, while column 8 in row 9 is the last cell of the board and
    // must stay. The portals start in rows 10 and -1, so both are left out, although their ends
    // are on the board.
    writeLevel(5, Json::object{
                      {"spawnTiles", Json::array{Json::object{{"x", 9}, {"y", 0}, {"rule", "Initialization"}},
                                                 Json::object{{"x", 8}, {"y", 9}, {"rule", "Initialization"}}}},
                      {"portals", Json::array{Json::array{Json::array{10, 0}, Json::array{1, 1}, "1"},
                                              Json::array{Json::array{-1, 0}, Json::array{1, 1}, "1"}}},
                  });
    write("guide24.json", Json(Json::object{{"lv5", Json::array{Json::object{{"x", 0}, {"y", 12}}}}}).dump());
    engine::CapturingLog log;
    ASSERT_TRUE(level.initLvMesById(5));
    ASSERT_EQ(level.getSpawnTiles()->size(), 1u);
    EXPECT_EQ(level.getSpawnTiles()->front().row, 9);
    EXPECT_TRUE(level.getPortals()->empty());
    EXPECT_TRUE(level.getguideSpawn()->empty());
    // One spawn tile, two portals and one guide spawn, each reported once.
    EXPECT_EQ(log.count("off the board"), 4u);
}

TEST_F(LevelDataTest, ScoreTargetsArePaddedToThree) {
    // Each missing target is filled from its own place in 3000, 5000, 8000, so a single 100
    // becomes 100, 5000, 8000. A fourth target is dropped and fractions are cut off, so 100.9
    // becomes 100.
    const std::pair<Json, std::vector<float>> cases[] = {
        {Json::array{}, {3000, 5000, 8000}},
        {Json::array{100}, {100, 5000, 8000}},
        {Json::array{100, 200, 300, 400}, {100, 200, 300}},
        {Json::array{100.9, 200, 300}, {100, 200, 300}},
    };
    for (const auto& [targets, expected] : cases) {
        writeLevel(6, Json::object{{"scoreTargets", targets}});
        ASSERT_TRUE(level.initLvMesById(6));
        EXPECT_EQ(*level.getScoreTargets(), expected) << targets.dump();
    }
}

TEST_F(LevelDataTest, AMissingOrBrokenLevelFileGivesTheDefaults) {
    // The text breaks off inside the object, so level 8 has a file that does not parse, while
    // level 7 has no file at all.
    write(CtlLevelData::levelFileName(8), "{\"moveLimit\": 5,");
    engine::CapturingLog log;
    for (int id : {7, 8}) {
        EXPECT_FALSE(level.initLvMesById(id));
        // The id is still set after a failed JSON load, unlike after a failed packed load, which
        // leaves -1.
        EXPECT_EQ(level.getLvId(), id);
        EXPECT_EQ(level.getMoveLimit(), 0);
        // Both flags are true because an absent member counts as true; a failed load behaves like
        // a file without members.
        EXPECT_TRUE(level.isDropLevel());
        EXPECT_TRUE(level.isTimeLevel());
        EXPECT_EQ(*level.getScoreTargets(), (std::vector<float>{3000, 5000, 8000}));
        EXPECT_TRUE(level.getWinCondition()->empty());
    }
    EXPECT_TRUE(log.contains("level0007.json not read"));
    EXPECT_TRUE(log.contains("level0008.json does not parse"));
}

TEST_F(LevelDataTest, GuideSpawnsComeFromTheMappedLevelOfTheSetsGuideFile) {
    const Json guide = Json::object{
        {"lv309", Json::array{Json::object{{"x", 4}, {"y", 0},
                                           {"candys", Json::array{Json::object{{"type", 1}, {"color", 2}, {"data", 0}},
                                                                  Json::object{{"type", 6}, {"color", 0}, {"data", 1}}}}}}},
        {"lv1601", Json::array{Json::object{{"x", 1}, {"y", 1}}}},
    };
    write("guide24.json", guide.dump());
    write("guide.json", Json(Json::object{{"lv2", Json::array{Json::object{{"x", 2}, {"y", 3}}}}}).dump());

    // There is no file for level 309, so the load itself fails, yet the guide spawns are read all
    // the same. The entry lv1601 must be ignored, as the lookup uses the mapped id.
    level.initLvMesById(1601);
    EXPECT_EQ(level.getLvId(), 309);
    ASSERT_EQ(level.getguideSpawn()->size(), 1u);
    const s_guide_spawn& spawn = level.getguideSpawn()->front();
    EXPECT_EQ(spawn.row, 0);
    EXPECT_EQ(spawn.column, 4);
    ASSERT_EQ(spawn.candys.size(), 2u);
    EXPECT_EQ(spawn.candys[1].type, 6);
    EXPECT_EQ(spawn.candys[1].data, 1);
    // The guide file gives no weight, and a missing one reads as 0.
    EXPECT_EQ(spawn.candys[1].weight, 0);

    // guide.json does have lv2, but it is used only when the set has no guide file of its own. A
    // member missing from the set's file does not lead there.
    level.initLvMesById(2);  // the set's file has no member for it
    EXPECT_TRUE(level.getguideSpawn()->empty());

    M3GVar::_levelType = 25;  // no guide25.json: the shared file
    level.initLvMesById(2);
    ASSERT_EQ(level.getguideSpawn()->size(), 1u);
    EXPECT_EQ(level.getguideSpawn()->front().row, 3);
}

TEST_F(LevelDataTest, LoadingALevelTwiceGivesEqualRecords) {
    writeLevel(9, richLevel());
    level.initLvMesById(9);
    const std::string first = snapshot(level);
    // A second load must replace the lists, not add to them; leftovers would show up as longer
    // lines in the snapshot.
    level.initLvMesById(9);
    EXPECT_EQ(snapshot(level), first);
}

TEST_F(LevelDataTest, FreeMemoryEmptiesTheRecord) {
    writeLevel(9, richLevel());
    level.initLvMesById(9);
    level.freeMemory();
    EXPECT_EQ(level.getLvId(), -1);
    // Both flags are false here, whereas a load from a missing file makes them true. An emptied
    // record can thus be told from a defaulted one.
    EXPECT_FALSE(level.isDropLevel());
    EXPECT_FALSE(level.isTimeLevel());
    EXPECT_TRUE(level.getScoreTargets()->empty());
    EXPECT_TRUE(level.getAllRules()->empty());
    EXPECT_EQ(std::vector<int32_t>(level.getTileMap(), level.getTileMap() + 90), std::vector<int32_t>(90, 0));
}

// ---- the packed files ---------------------------------------------------------------------

TEST_F(LevelDataTest, PackingAndReadingBackKeepsALevel) {
    write("guide24.json", Json(Json::object{{"lv2", Json::array{Json::object{{"x", 2}, {"y", 3}}}}}).dump());
    writeLevel(1, Json::object{{"moveLimit", 3}});
    writeLevel(2, richLevel());
    level.initLvMesById(2);
    // This snapshot of the JSON load is the yardstick for the packed load, guide spawns included.
    const std::string fromJson = snapshot(level);

    packSet(2);
    ASSERT_TRUE(level.initLvMesById(2));
    EXPECT_EQ(snapshot(level), fromJson);
    // Level 1 is read after level 2, which shows that records are found through the index whatever
    // the order of loading.
    ASSERT_TRUE(level.initLvMesById(1));
    EXPECT_EQ(level.getMoveLimit(), 3);
}

TEST_F(LevelDataTest, PackingTruncatesValuesToTheirFieldWidths) {
    writeLevel(1, Json::object{
                      {"moveLimit", 300},
                      {"scoreTargets", Json::array{70000, 2, 3}},
                      {"winCondition", Json::array{Json::array{1, 300}, Json::array{2, 2}, Json::array{3, 3},
                                                   Json::array{4, 4}, Json::array{5, 5}}},
                      {"ruleDefinitions", Json::object{{"myRule", Json::array{Json::object{{"type", 1}, {"weight", 256 + 9}}}},
                                                       {"Initialization7", Json::array{}}}},
                      {"spawnTiles", Json::array{Json::object{{"x", 1}, {"y", 1}, {"rule", "myRule"}}}},
                      {"gingerMes", Json::object{{"maxExist", 33}, {"bornRate", 0.337}}},
                      {"filbertMes", Json::object{{"minExist", 31}, {"maxExist", 32}, {"minStep", 64}}},
                  });
    packSet(1);
    ASSERT_TRUE(level.initLvMesById(1));
    // The field has 8 bits: 300 - 256 = 44. The score target below has 16 bits, so 70000 becomes
    // 70000 - 65536 = 4464.
    EXPECT_EQ(level.getMoveLimit(), 300 & 0xFF);
    EXPECT_EQ(*level.getScoreTargets(), (std::vector<float>{70000 & 0xFFFF, 2, 3}));
    ASSERT_EQ(level.getWinCondition()->size(), 4u);  // the fifth goal has no place
    EXPECT_EQ((*level.getWinCondition())[0].count, 300 & 0xFF);
    // A name outside the slots is filed under the first slot.
    ASSERT_EQ(level.getAllRules()->count("Initialization"), 1u);
    // The weight also has 8 bits, so 256 + 9 comes back as 9.
    EXPECT_EQ(level.getAllRules()->at("Initialization")[0].weight, 9);
    EXPECT_EQ(level.getAllRules()->count("Initialization7"), 1u);
    // The spawn tile's rule name goes to the same first slot, so the tile still points at the
    // candies of its rule.
    EXPECT_EQ(level.getSpawnTiles()->front().rule, "Initialization");
    // Counts are cut to five bits: 33 becomes 1 and 32 becomes 0, while 31 is the largest that
    // survives.
    EXPECT_EQ(level.getGingerMes()->maxExist, 1);
    // The rate is kept in whole hundredths and cut, not rounded, so 0.337 becomes 0.33.
    EXPECT_FLOAT_EQ(level.getGingerMes()->bornRate, 0.33f);
    EXPECT_EQ(level.getFilbertMes()->minExist, 31);
    EXPECT_EQ(level.getFilbertMes()->maxExist, 0);
    EXPECT_EQ(level.getFilbertMes()->minStep, 0);
}

TEST_F(LevelDataTest, UnusedGoalPairsAreWrittenAsZeros) {
    writeLevel(1, Json::object{{"winCondition", Json::array{Json::array{7, 9}, Json::array{2, 5}}}});
    packSet(1);
    const std::vector<uint8_t> data = fileBytes(levelDataFileName(24));
    ASSERT_GE(data.size(), 8u);
    // A record ends with four goal pairs of one byte for the kind and one for the count. Level 1
    // is the only level, so its goals are the last 8 bytes of the file, and the two unused pairs
    // are zeros.
    EXPECT_EQ(std::vector<uint8_t>(data.end() - 8, data.end()), (std::vector<uint8_t>{7, 9, 2, 5, 0, 0, 0, 0}));
}

TEST_F(LevelDataTest, ALevelThatCannotBePackedLeavesTheOldFiles) {
    writeLevel(1, Json::object{{"moveLimit", 4}});
    packSet(1);
    const std::vector<uint8_t> before = fileBytes(levelDataFileName(24));

    std::vector<std::vector<int>> many(10, std::vector<int>(9));
    // The words 1 to 90 are all different, which is more than the 63 that the packer takes for one
    // level.
    for (int i = 0; i < 90; ++i) many[i / 9][i % 9] = i + 1;  // 90 distinct words
    writeLevel(1, Json::object{{"tileCandy", rows(many)}});
    // packSet left packed reading on; it goes off again before the changed JSON level is packed.
    M3GVar::_useZipFloor = false;
    engine::CapturingLog log;
    EXPECT_EQ(level_encode_files(dir_ + levelDataFileName(24), dir_ + levelIndexFileName(24), 1), -1);
    EXPECT_TRUE(log.contains("more than 63"));
    // The failure must not cost the set that was there: the data file has the same bytes as
    // before, and no temporary file stays beside it.
    EXPECT_EQ(fileBytes(levelDataFileName(24)), before);
    EXPECT_FALSE(std::filesystem::exists(dir_ + levelDataFileName(24) + ".tmp"));
}

TEST_F(LevelDataTest, TheWriterPacksSixteenHundredLevelsWhereTheSettingsSay) {
    writeLevel(2, Json::object{{"moveLimit", 21}});
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    settings.setDirectory(dir_);
    engine::FileUtils::getInstance().setWritablePath(dir_ + "writable");
    // The writer is pointed at this folder in the first case, so it is created beforehand.
    std::filesystem::create_directories(dir_ + "resources/levelszip");
    const std::pair<std::string, std::string> cases[] = {{dir_ + "resources", "resources/levelszip/"},
                                                         {"", "writable/"}};
    engine::Log::setStderrLevel(engine::LogLevel::Error);  // 1,599 levels have no file here
    for (const auto& [resources, folder] : cases) {
        settings.setStringForKey("gameResourcesPath", resources);
        M3GVar::_useZipFloor = false;
        ASSERT_EQ(level_encode_process(), 0) << folder;
        // The index takes 3 bytes per level: 1600 x 3 = 4800.
        EXPECT_EQ(fileBytes(folder + "levelsIndex.png").size(), 4800u) << folder;

        const std::vector<uint8_t> data = fileBytes(folder + "levels.png");
        const std::vector<uint8_t> index = fileBytes(folder + "levelsIndex.png");
        // level_decode puts its result in the global g_level_cfg, so each decode overwrites the
        // one before and has to be checked first.
        ASSERT_EQ(level_decode(2, data.data(), data.size(), index.data(), index.size()), 0);
        EXPECT_EQ(g_level_cfg.moveLimit, 21);
        ASSERT_EQ(level_decode(1600, data.data(), data.size(), index.data(), index.size()), 0);
        // The low 13 bits of the header hold the level id. Level 1600 has no JSON file, yet it has
        // a record with its own id.
        EXPECT_EQ(g_level_cfg.header & 0x1FFF, 1600);
    }
}

TEST_F(LevelDataTest, ASetWithoutItsIndexReadsBothFallBackFiles) {
    writeLevel(1, Json::object{{"moveLimit", 11}});
    ASSERT_EQ(level_encode_files(dir_ + "levels.png", dir_ + "levelsIndex.png", 1), 0);
    // Data and index only make sense as a pair. With the index of set 24 missing, its data file
    // must be ignored too, or it would be read with an index that belongs to other data.
    write(levelDataFileName(24), "not a level set");  // the set's data file alone
    M3GVar::_useZipFloor = true;
    ASSERT_TRUE(level.initLvMesById(1));
    EXPECT_EQ(level.getMoveLimit(), 11);
}

TEST_F(LevelDataTest, APackedLevelThatFailsLeavesAnEmptyRecord) {
    // Both levels have guide spawns, so the empty guide list after a failure shows that these are
    // cleared as well.
    write("guide24.json", Json(Json::object{{"lv1", Json::array{Json::object{{"x", 2}, {"y", 3}}}},
                                            {"lv2", Json::array{Json::object{{"x", 2}, {"y", 3}}}}})
                              .dump());
    writeLevel(1, richLevel());
    packSet(1);
    std::vector<uint8_t> data = fileBytes(levelDataFileName(24));
    engine::CapturingLog log;

    struct Case {
        const char* name;
        int id;
        std::vector<uint8_t> data;
    };
    // The set holds one level, so cutting the last byte of the file shortens that level's record.
    std::vector<uint8_t> cut(data.begin(), data.end() - 1);
    std::vector<uint8_t> badCount = data;
    badCount[8] = 200;  // the parameter count
    const Case cases[] = {{"level 0", 0, data},
                          {"past the index", 2, data},
                          {"truncated record", 1, cut},
                          {"count past its buffer", 1, badCount}};
    for (const Case& c : cases) {
        // Good data goes back first and is loaded, so each failure has a full record to clear; the
        // faulty data is written only after that.
        write(levelDataFileName(24), std::string(data.begin(), data.end()));
        ASSERT_TRUE(level.initLvMesById(1));  // a full record first
        write(levelDataFileName(24), std::string(c.data.begin(), c.data.end()));
        EXPECT_FALSE(level.initLvMesById(c.id)) << c.name;
        // After a failed packed load the id is -1 and everything is empty, the same state that
        // freeMemory leaves.
        EXPECT_EQ(level.getLvId(), -1) << c.name;
        EXPECT_EQ(level.getMoveLimit(), 0) << c.name;
        EXPECT_TRUE(level.getguideSpawn()->empty()) << c.name;
        EXPECT_TRUE(level.getAllRules()->empty()) << c.name;
        EXPECT_EQ(std::vector<int32_t>(level.getTileMap(), level.getTileMap() + 90), std::vector<int32_t>(90, 0));
    }
    // At least one error per case, four in all; the good loads in between are asserted to succeed.
    EXPECT_GE(log.count("not loaded", engine::LogLevel::Error), std::size(cases));
}

}  // namespace
