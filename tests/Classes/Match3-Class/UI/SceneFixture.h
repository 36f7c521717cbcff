#pragma once
// A level scene read from the shipped layouts and skeletons, over a level record written as a
// full 9 x 10 board without matches, on the virtual clock. Sounds exist as empty files so their
// plays are recorded; the process-wide counters, the ad managers, the reports and the effect
// timings start afresh in every test. A test that plays ads reads the game's ad pages with
// useScriptedAds(); without it the managers hold no pages.
#include <string>
#include <utility>
#include <vector>

#include "App-Class/CtlSdkEvent.h"
#include "Classes/AudioFixture.h"
#include "ScriptedAdPages.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"

namespace game_test {

class SceneFixture : public AudioFixture {
protected:
    using strings = std::vector<std::string>;
    static constexpr int kTileLock = 0x4;

    void SetUp() override {
        AudioFixture::SetUp();
        savedZipFloor_ = M3GVar::_useZipFloor;
        M3GVar::_useZipFloor = false;
        M3GVar::_levelType = 24;
        M3GVar::_lvId = 1;
        M3GVar::_passLv = 0;
        M3GVar::_gameOverCount = 0;
        M3GVar::_rateCount = 0;
        M3GVar::_boostCandyFreeArray.clear();
        building::CtlSdkEvent::getInstance()->setLvEntry(1);
        // The analytics sender draws random numbers when it is made: made before the seed, the
        // first level event cannot change the board's draws.
        zelAnalytics::ZelGoogleAnalytics::getInstance();
        std::srand(7);
        setWindowHeight(1200);
        engine::Clock::setMonotonicSeconds(10);  // past the start of the sound gate
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
        engine::SkeletonAnimation::clearPlayRecords();
        files().addSearchPath(std::string(MARLOWEN_SOURCE_DIR) + "/assets/layouts");
        files().addSearchPath(std::string(MARLOWEN_SOURCE_DIR) + "/assets/skeletons");
        ad::AdUtils::destroyInstance();
        KestrowLevelStatistics::getInstance()->reset();
        statistics_.events.clear();
        KestrowLevelStatistics::getInstance()->setRecorder(&statistics_);
        building::CtlSdkEvent::getInstance()->resetLevelCounters();
        building::CtlSdkEvent::getInstance()->clearSentEvents();
        CtlWinCondition::getInstance()->skipReset();
        VeeConfig::_shake.clear();
        putSounds({"sound_ccb_lygame_out.mp3", "sound_game_win.mp3", "sound_game_targetTip_start.mp3",
                   "sound_ccb_matchNewStar3.mp3", "sound_game_buttonclick.mp3", "sound_lysetting_close.mp3",
                   "sound_die_candy_11_up.mp3", "sound_die_candy_11_loop.mp3", "sound_die_candy_11_down.mp3",
                   "sound_window_play.mp3", "sound_game_lose.mp3", "sound_lyRate.mp3"});
    }

    void TearDown() override {
        // The scene's nodes go while the dispatcher still knows their listeners.
        if (engine::Scene* scene = runningScene()) scene->removeAllChildren();
        frames(1);
        engine::Director::getInstance()->reset();
        CtlLevelData::getInstance()->freeMemory();
        CtlWinCondition::getInstance()->skipReset();
        // A won or lost level leaves its end flow started; a later test's outline would stay put.
        CtlWinCondition::getInstance()->init();
        CtlGameLose::getInstance()->init();
        if (adsStarted_) ads.stop();
        adsStarted_ = false;
        ad::AdUtils::destroyInstance();
        KestrowLevelStatistics::getInstance()->setRecorder(nullptr);
        LevelActionStatistics::destroyInstance();
        engine::LayoutReader::clearCache();
        M3GVar::_useZipFloor = savedZipFloor_;
        AudioFixture::TearDown();
    }

    // The design width stays 680; taller windows get more height.
    static void setWindowHeight(float height) {
        engine::Director* director = engine::Director::getInstance();
        director->setWindowSize(engine::Size(680, height));
        director->setDesignResolutionSize(680, height, engine::ResolutionPolicy::FIXED_WIDTH);
    }

    // Writes and loads level 1 with the goals (kind, count) and the move limit. Without a board
    // every cell holds a plain candy and nothing matches; a board is 10 rows of 9 characters:
    // '1' to '6' a plain candy of that colour, 'a' to 'f' the same on a locked tile, '#' an empty
    // cell.
    // A piece word placed over the board text, at (column, row).
    struct PlacedWord {
        int x, y, word;
    };

    void loadLevel(const std::vector<std::pair<int, int>>& goals, int moves = 20, const strings& board = {},
                   const std::vector<PlacedWord>& words = {}, bool spawnTopRow = false) {
        using json11::Json;
        Json::array tileRows;
        Json::array candyRows;
        Json::array spawns;
        for (int y = 0; y < 10; ++y) {
            std::vector<int> tiles(9, y == 0 && spawnTopRow ? 9 : 1);
            std::vector<int> candies;
            for (int x = 0; x < 9; ++x) {
                int color = (x + 2 * y) % 4 + 1;
                if (!board.empty()) {
                    const char c = board[y][x];
                    const bool locked = c >= 'a' && c <= 'f';
                    color = c >= '1' && c <= '6' ? c - '0' : locked ? c - 'a' + 1 : 0;
                    if (locked) tiles[x] |= kTileLock;
                }
                candies.push_back(color == 0 ? 0 : 1 | color << 6);
                for (const PlacedWord& placed : words) {
                    if (placed.x == x && placed.y == y) candies.back() = placed.word;
                }
                if (y == 0 && spawnTopRow) spawns.push_back(Json::object{{"x", x}, {"y", y}, {"rule", "Initialization"}});
            }
            tileRows.push_back(Json(tiles));
            candyRows.push_back(Json(candies));
        }
        Json::array goalList;
        for (const auto& [kind, count] : goals) goalList.push_back(Json::array{kind, count});
        Json::array init;
        for (int color = 1; color <= 4; ++color) {
            init.push_back(Json::object{{"type", 1}, {"color", color}, {"data", 0}, {"weight", 10}});
        }
        const Json level = Json::object{
            {"drop", "0"},
            {"isTime", "0"},
            {"moveLimit", moves},
            {"scoreTargets", Json::array{1000, 2000, 3000}},
            {"ruleDefinitions", Json::object{{"Initialization", init}}},
            {"winCondition", goalList},
            {"tileMap", tileRows},
            {"tileCandy", candyRows},
            {"spawnTiles", spawns},
        };
        putResource(CtlLevelData::levelFileName(M3GVar::_lvId), level.dump());
        ASSERT_TRUE(CtlLevelData::getInstance()->initLvMesById(M3GVar::_lvId));
    }

    // The highest unlocked level, as a saved game would have it.
    static void setMaxLevel(int level) {
        store().setIntegerForKey("STORAGE_KEY_MAXLEVEL", level);
        PlayerData::destroyInstance();
    }

    // The level scene, read and added to the running scene as the transition adds it.
    LyGame* enterLevel() {
        LyGame* game = LyGame::Layer();
        EXPECT_NE(game, nullptr);
        if (game) runningScene()->addChild(game, 0, LyGame::kLayerTag);
        return game;
    }

    // The timelines played on layers of that layout file, in order.
    static strings timelinesOf(const std::string& file) {
        strings names;
        for (const auto& record : engine::AnimationManager::playRecords()) {
            if (record.file == file + ".ccbi" || record.file == file) names.push_back(record.timeline);
        }
        return names;
    }
    static size_t count(const strings& list, const std::string& item) {
        size_t n = 0;
        for (const std::string& entry : list) n += entry == item;
        return n;
    }
    static size_t playsOf(const std::string& sound) { return count(played(), sound); }
    // The ad managers over the game's pages, loads and closes in the test's hands.
    void useScriptedAds() {
        adsStarted_ = true;
        ads.start();
    }
    // The interstitial pages the Java side was asked to load, or to show, in order.
    strings interstitialRequests(const std::string& kind) const {
        strings pages;
        for (const std::string& page : kind == "show" ? ads.shows() : ads.preloads())
            if (page != "Video1" && page != "banner") pages.push_back(page);
        return pages;
    }
    // The same for the video page.
    strings videoRequests(const std::string& kind) const {
        strings pages;
        for (const std::string& page : kind == "show" ? ads.shows() : ads.preloads())
            if (page == "Video1") pages.push_back(page);
        return pages;
    }
    // The direct child of that class, or null.
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }

    // Steps whole frames until at least `seconds` have passed.
    static void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.999f)); }

    // The reports that reached the level-event hub, in order.
    const std::vector<KestrowLevelStatistics::LevelEvent>& statisticsEvents() const { return statistics_.events; }
    testsupport::ScriptedAdPages ads;

private:
    struct StatisticsRecorder : KestrowLevelStatistics::Recorder {
        std::vector<KestrowLevelStatistics::LevelEvent> events;
        void onReport(const KestrowLevelStatistics::LevelEvent& event) override { events.push_back(event); }
    };
    StatisticsRecorder statistics_;
    bool savedZipFloor_ = true;
    bool adsStarted_ = false;
};

}  // namespace game_test
