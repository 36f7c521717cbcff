#include "LevelScene.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace marlowen {
namespace {

constexpr int kLevelSceneTag = 1987;
constexpr const char* kEnterGameEvent = "EVENT_ENTER_GAME";

}  // namespace

void openLevelScene() {
    engine::Scene* scene = engine::Scene::create();
    LyGame* game = LyGame::create();
    // The board view joins the level scene before the scene enters, as the level layout holds it.
    game->addChild(IG_TileMap::Layer());
    scene->addChild(game, 0, kLevelSceneTag);
    engine::Director::getInstance()->runWithScene(scene);
}

void finishLoadingTransition() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEnterGameEvent, nullptr);
    // Without a goal tip listening, nothing else closes the opening.
    if (M3GVar::_IG_TileMap != nullptr && !M3GVar::_IG_TileMap->isStarted()) M3GVar::_IG_TileMap->lyGameTipFinish();
}

LevelEnd levelEnd() {
    if (CtlWinCondition::getInstance()->isPopGameWinLy()) return LevelEnd::Won;
    if (CtlGameLose::getInstance()->isPopGameLose()) return LevelEnd::Lost;
    return LevelEnd::Playing;
}

}  // namespace marlowen
