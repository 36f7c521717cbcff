#pragma once
// A level scene from the shipped layouts (SceneFixture) with the helpers the tests of moves,
// score, goals, win and loss share: the scene's labels, its dialogs, and play started without
// waiting for the goal tip.
#include <string>

#include "Classes/Match3-Class/UI/SceneFixture.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"

namespace game_test {

class PlayFixture : public SceneFixture {
protected:
    // The level scene with its board, play started (the goal tip's close skipped), the opening
    // over.
    LyGame* enterAndPlay() {
        LyGame* game = enterLevel();
        if (!game || !M3GVar::_IG_TileMap) return game;
        M3GVar::_IG_TileMap->lyGameTipFinish();
        for (int i = 0; i < 600 && !M3GVar::_IG_TileMap->isStarted(); ++i) frames(1);
        return game;
    }

    static std::string moveText(LyGame* game) {
        auto* counter = dynamic_cast<QCoreLayer*>(game->getByName("moveLimitNd"));
        engine::Label* label = counter ? counter->getLabel("lbMoveLimit1") : nullptr;
        return label ? label->getString() : "";
    }
    static std::string scoreText(LyGame* game) {
        return game->getScoreLabel() ? game->getScoreLabel()->getString() : "";
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        }
        return nullptr;
    }
    template <class T>
    static int childrenOf(engine::Node* parent) {
        int n = 0;
        for (engine::Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    static bool holds(const std::string& key) {
        for (const std::string& held : CtlGameInput::getInstance()->getKeys()) {
            if (held == key) return true;
        }
        return false;
    }
    static engine::Vec2 worldOf(const engine::Vec2& cell) {
        return M3GVar::_IG_TileMap->getLyTouch()->convertToWorldSpace(CtlGridMap::getInstance()->getGridPosition(cell));
    }
    // A finger drags the piece of the cell toward a neighbour, in three moves of 10 board units.
    static void dragToward(const engine::Vec2& cell, const engine::Vec2& direction) {
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        const engine::Vec2 start = worldOf(cell);
        const float scale = M3GVar::_tileMapScale;
        touches->touchBegan(1, start);
        for (int step = 1; step <= 3; ++step) {
            touches->touchMoved(1, start + direction * (10.0f * step * scale));
            frames(1);
        }
        touches->touchEnded(1, start + direction * (30.0f * scale));
    }

    static void frameOf(float seconds) { engine::Director::getInstance()->stepFrames(1, seconds); }
};

}  // namespace game_test
