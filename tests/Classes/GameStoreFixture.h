#pragma once
// A fresh settings store, resource root and writable directory under a temporary folder for each
// test, a reset director on virtual clocks, and the player-data singletons dropped before and
// after, so that each test starts as a fresh install. restart() reads everything back from the
// store file as a new run of the app would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Common/Engine/EngineSwitches.h"
#include "Match3-Class/Common/Utils/LocalizationStr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EngineThreadQueue.h"

namespace game_test {

class GameStoreFixture : public ::testing::Test {
protected:
    // 2024-03-01 00:00:00 UTC.
    static constexpr int64_t kStartMillis = 1709251200000;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = std::filesystem::temp_directory_path() /
                ("marlowen-game-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_ / "res");
        std::filesystem::create_directories(base_ / "data");
        engine::Director::getInstance()->reset();
        EngineSwitches::reset();
        engine::Clock::reset();
        engine::Clock::useVirtual(kStartMillis);
        files().reset();
        files().setResourceRoot((base_ / "res").string());
        files().setWritablePath((base_ / "data").string());
        engine::UserDefault::getInstance().setDirectory((base_ / "data").string());
        dropPlayerData();
    }

    void TearDown() override {
        dropPlayerData();
        engine::Director::getInstance()->reset();
        engine::EngineThreadQueue::shared().clear();
        // A task stage the map started goes with the map.
        building::CtlTaskPlot::getInstance()->clearVar();
        // What was read from the test's folders goes with them: the house map (parsed once per
        // map, so a later test's parse would keep this one), the pictures and frames, the language
        // tables.
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_NONE);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_NONE);
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        LocalizationStr::destroyInstance();
        building::LocalizationStr::destroyInstance();
        engine::UserDefault::getInstance().reset();
        EngineSwitches::reset();
        files().reset();
        engine::Clock::reset();
        std::filesystem::remove_all(base_);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

    // What a new run sees: the store file as last flushed, and singletons made afresh.
    void restart() {
        store().flush();  // the app's exit writes what its last frame changed
        store().reload();
        dropPlayerData();
    }

    // The folder served as "assets/" and the writable folder.
    std::filesystem::path resourceRoot() const { return base_ / "res"; }
    std::filesystem::path writableRoot() const { return base_ / "data"; }

    // Writes a shipped file under the resource root.
    void putResource(const std::string& name, const std::string& bytes) const {
        std::ofstream(base_ / "res" / name, std::ios::binary) << bytes;
    }

private:
    static void dropPlayerData() {
        PlayerData::destroyInstance();
        building::PlayerData::destroyInstance();
    }

    std::filesystem::path base_;
};

}  // namespace game_test
