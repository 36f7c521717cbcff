#pragma once
// A board built from a text level (BoardText.h) by the board view in a running scene, driven
// frame by frame on the virtual clock. The board update runs in the view's per-frame update, so it
// follows the scheduler's time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameStoreFixture.h"
#include "Classes/Match3-Class/BoardText.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game_test {

class BoardFixture : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        savedZipFloor_ = M3GVar::_useZipFloor;
        M3GVar::_useZipFloor = false;
        M3GVar::_lvId = 1;
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        layer_ = engine::Node::create();
        scene_->addChild(layer_);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();  // the view leaves the scene: the board ends
        CtlLevelData::getInstance()->freeMemory();
        // A won or lost level leaves its end flow started; a later test's outline would stay put.
        CtlWinCondition::getInstance()->init();
        CtlGameLose::getInstance()->init();
        M3GVar::_useZipFloor = savedZipFloor_;
        GameStoreFixture::TearDown();
    }

    // Loads the level and lets the board view build it, as it does when it enters the scene:
    // controllers reset, cells, tiles, starting pieces, spawn points and portals.
    void buildLevel(const json11::Json& level) {
        putResource(CtlLevelData::levelFileName(1), level.dump());
        ASSERT_TRUE(CtlLevelData::getInstance()->initLvMesById(1));
        CtlWinCondition::getInstance()->init();
        if (view_ != nullptr) view_->removeFromParent();  // the previous board ends
        view_ = IG_TileMap::create();
        scene_->addChild(view_);
    }
    void build(const std::vector<std::string>& rows) { buildLevel(board_text::level(rows)); }

    // A new piece in the cell, at rest at the cell's centre.
    GameCandy* place(const engine::Vec2& pos, CANDY_TYPE type, CANDY_COLOR color, int32_t data = 0) {
        GameCandy* candy = view_->createCandy(pos, type, color, data);
        if (candy != nullptr) map()->setState(pos, GRID_STATE_STAND);
        return candy;
    }

    // Takes the piece out of its cell and the scene, leaving the cell empty (state 0).
    void clearCell(const engine::Vec2& pos) {
        if (GameCandy* candy = map()->getCandy(pos)) candy->removeSelf();
        map()->setCandy(pos, nullptr);
        map()->setState(pos, GRID_STATE_EMPTY);
    }

    // Play starts: the board view runs the board update every frame.
    void startUpdate() { view_->startUpdate(); }
    static void frames(int n, float dt = engine::Director::DEFAULT_FRAME) {
        engine::Director::getInstance()->stepFrames(n, dt);
    }

    // The cell states as text rows, "#" where there is no cell.
    static std::vector<std::string> states() {
        std::vector<std::string> rows;
        for (int y = 0; y < 10; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) {
                CtlGrid* grid = map()->getCtlGrid(pos(x, y));
                if (!row.empty()) row += ' ';
                row += grid == nullptr ? "#" : std::to_string(grid->getState());
            }
            rows.push_back(row);
        }
        return rows;
    }
    static std::string stateRow(int y) { return states()[y]; }

    static CtlGridMap* map() { return CtlGridMap::getInstance(); }
    static CtlGrid* grid(int x, int y) { return map()->getCtlGrid(pos(x, y)); }
    static GameCandy* candy(int x, int y) { return map()->getCandy(pos(x, y)); }
    static engine::Vec2 pos(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    static engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

    engine::Scene* scene_ = nullptr;
    engine::Node* layer_ = nullptr;  // a parent for nodes a test adds
    IG_TileMap* view_ = nullptr;

private:
    bool savedZipFloor_ = true;
};

}  // namespace game_test
