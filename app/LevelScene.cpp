#include "LevelScene.h"

#include <typeinfo>

#include "App-Class/AppLoading.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace marlowen {

void openLevelScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The level-bound loading transition builds the level scene under its animation, tags it
    // 1987, and sends "EVENT_ENTER_GAME" when its closing animation ends.
    scene->addChild(AppLoading::Layer(RES_LOAD_TYPE_LEVEL), 0, AppLoading::kTransitionTag);
}

namespace {

// Asked every frame: the exact class is compared, which costs far less than a cast through the
// layers' class tree (neither dialog has subclasses).
template <class Dialog>
const Dialog* childOfClass(const engine::Node* child) {
    return typeid(*child) == typeid(Dialog) ? static_cast<const Dialog*>(child) : nullptr;
}

// The win dialog is built hidden and shown once the scene's closing timeline has run.
const LyGameWin* openWinDialog(const LyGame& game) {
    for (engine::Node* child : game.getChildren()) {
        if (const auto* win = childOfClass<LyGameWin>(child); win != nullptr && win->isVisible()) return win;
    }
    return nullptr;
}

bool losePopupOpen(const LyGame& game) {
    for (engine::Node* child : game.getChildren()) {
        if (childOfClass<LyGameLose>(child) != nullptr) return true;
    }
    return false;
}

}  // namespace

LevelEnd levelEnd() {
    const LyGame* game = M3GVar::_lyGame;
    if (game == nullptr) return LevelEnd::Playing;
    if (openWinDialog(*game) != nullptr) return LevelEnd::Won;
    return losePopupOpen(*game) ? LevelEnd::Lost : LevelEnd::Playing;
}

int winDialogStars() {
    const LyGameWin* win = M3GVar::_lyGame != nullptr ? openWinDialog(*M3GVar::_lyGame) : nullptr;
    return win != nullptr ? win->getStars() : 0;
}

}  // namespace marlowen
