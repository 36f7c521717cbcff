#pragma once
// A level written as a small text board, loaded through the level record and built by a board
// view inside a level scene, on the virtual clock and with no content files: every layout the
// pieces ask for is an empty layer. Sounds exist (as empty files) so their plays are recorded.
//
// Board text: 10 rows of 9 characters, row 0 at the top. '.' no cell, '#' a cell with no piece,
// '1' to '6' a plain candy of that colour, '0' a plain candy of colour 0 (coloured at start).
// Further tile bits and candy words are set with tileAt / candyAt before start().
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Classes/AudioFixture.h"
#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/QuorParticleSystem.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/layout/AnimationManager.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace game_test {

class BoardViewFixture : public AudioFixture {
protected:
    static constexpr int kTileExist = 0x1;
    static constexpr int kTilePaper = 0x2;
    static constexpr int kTileLock = 0x4;

    void SetUp() override {
        AudioFixture::SetUp();
        // Particle files are cached by name for the process; every test has files of its own.
        QuorParticleSystem::s_mapJson.clear();
        savedZipFloor_ = M3GVar::_useZipFloor;
        M3GVar::_useZipFloor = false;
        M3GVar::_levelType = 24;
        M3GVar::_lvId = 1;
        // The analytics sender draws random numbers when it is made: made before the seed, the
        // first level event cannot change the board's draws.
        zelAnalytics::ZelGoogleAnalytics::getInstance();
        std::srand(7);
        engine::Director::getInstance()->setDesignResolutionSize(680, 1200, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setWindowSize(engine::Size(680, 1200));
        engine::AnimationManager::clearPlayRecords();
        putSounds({"sound_play_moveOk.mp3", "sound_play_moveWrong.mp3"});
        for (int i = 1; i <= 12; ++i) putSounds({"sound_play_combo" + std::to_string(i) + ".mp3"});
        for (int i = 1; i <= 5; ++i) putSounds({"sound_play_combo0_" + std::to_string(i) + ".mp3"});
        // The swap-combo gate measures the monotonic clock from 0.
        engine::Clock::setMonotonicSeconds(10);
        tiles.fill(0);
        candies.fill(0);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        CtlLevelData::getInstance()->freeMemory();
        M3GVar::_useZipFloor = savedZipFloor_;
        AudioFixture::TearDown();
    }

    void setBoard(const std::vector<std::string>& rows) {
        for (int y = 0; y < 10 && y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < 9 && x < static_cast<int>(rows[y].size()); ++x) {
                const char c = rows[y][x];
                const int index = y * 9 + x;
                tiles[index] = c == '.' ? 0 : kTileExist;
                candies[index] = (c >= '0' && c <= '6') ? encodeCandyWord(1, c - '0', 0) : 0;
            }
        }
    }
    int32_t& tileAt(int x, int y) { return tiles[y * 9 + x]; }
    int32_t& candyAt(int x, int y) { return candies[y * 9 + x]; }

    // Writes the level, loads it, and builds it in a level scene with a board view.
    void start() {
        using json11::Json;
        Json::array tileRows;
        Json::array candyRows;
        for (int y = 0; y < 10; ++y) {
            tileRows.push_back(Json(std::vector<int>(tiles.begin() + y * 9, tiles.begin() + y * 9 + 9)));
            candyRows.push_back(Json(std::vector<int>(candies.begin() + y * 9, candies.begin() + y * 9 + 9)));
        }
        Json::array init;
        for (int color : initColors) {
            init.push_back(Json::object{{"type", 1}, {"color", color}, {"data", 0}, {"weight", 10}});
        }
        Json::array goalList;
        for (const auto& [kind, count] : goals) goalList.push_back(Json::array{kind, count});
        Json::object ruleDefinitions = rules;
        ruleDefinitions["Initialization"] = init;
        const Json level = Json::object{
            {"drop", dropLevel ? "1" : "0"},
            {"isTime", "0"},
            {"moveLimit", moves},
            {"scoreTargets", Json::array{1000, 2000, 3000}},
            {"ruleDefinitions", ruleDefinitions},
            {"winCondition", goalList},
            {"tileMap", tileRows},
            {"tileCandy", candyRows},
            {"filbertMes", Json::object{{"minExist", 1}, {"maxExist", 2}, {"minStep", 3}}},
            {"portals", portals},
            {"spawnTiles", spawnTiles},
        };
        putResource(CtlLevelData::levelFileName(1), level.dump());
        ASSERT_TRUE(CtlLevelData::getInstance()->initLvMesById(1));
        game = LyGame::create();
        runningScene()->addChild(game);
        view = IG_TileMap::create();
        game->addChild(view);
    }

    // Small burst particle files under the names, so the pieces' particle systems can be made.
    void putParticleFiles(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            putResource(name, R"({"maxParticles": 4, "particleLifespan": 0.5, "duration": 0.1,
                "explosiveness_ratio": 1, "startParticleSizeWidth": 8, "startParticleSizeHeight": 8})");
        }
    }

    static CtlGridMap* map() { return CtlGridMap::getInstance(); }
    static GameCandy* candy(int x, int y) { return map()->getCandy(engine::Vec2(x, y)); }
    static GRID_STATE state(int x, int y) { return map()->getState(engine::Vec2(x, y)); }

    // The timelines played on layers of that layout file, in order.
    static std::vector<std::string> timelinesOf(const std::string& file) {
        std::vector<std::string> names;
        for (const auto& record : engine::AnimationManager::playRecords()) {
            if (record.file == file) names.push_back(record.timeline);
        }
        return names;
    }

    std::array<int32_t, 90> tiles{};
    std::array<int32_t, 90> candies{};
    std::vector<int> initColors{1, 2, 3, 4};
    // Named spawn rules beside "Initialization" (made from initColors).
    json11::Json::object rules;
    std::vector<std::pair<int, int>> goals;
    bool dropLevel = false;
    // [[row, column], [row, column], "teleport flag"] entries; {"x", "y", "rule"} entries.
    json11::Json::array portals;
    json11::Json::array spawnTiles;
    int moves = 20;
    LyGame* game = nullptr;
    IG_TileMap* view = nullptr;

private:
    bool savedZipFloor_ = true;
};

}  // namespace game_test
