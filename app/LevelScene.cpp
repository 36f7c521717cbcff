#include "LevelScene.h"

#include <iterator>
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

enum class ChildKind { Other, WinDialog, LosePopup };

// Asked every frame of every child of the level scene: the kind is looked up by the address of
// the child's class record, and that class is compared with the dialogs' exact classes (neither
// has subclasses) only the first time it shows up.
ChildKind kindOf(const engine::Node& child) {
    struct Known {
        const std::type_info* type;
        ChildKind kind;
    };
    static Known known[16];
    static size_t knownCount = 0;
    const std::type_info* type = &typeid(child);
    for (size_t i = 0; i < knownCount; ++i) {
        if (known[i].type == type) return known[i].kind;
    }
    const ChildKind kind = *type == typeid(LyGameWin)    ? ChildKind::WinDialog
                           : *type == typeid(LyGameLose) ? ChildKind::LosePopup
                                                         : ChildKind::Other;
    if (knownCount < std::size(known)) known[knownCount++] = {type, kind};
    return kind;
}

// One pass over the scene's children: the first win dialog shown (it is built hidden and shown
// once the scene's closing timeline has run), and whether a lose popup is open.
struct EndDialogs {
    const LyGameWin* win = nullptr;
    bool lose = false;
};

EndDialogs endDialogsOf(const LyGame& game) {
    EndDialogs dialogs;
    for (const engine::Node* child : game.getChildren()) {
        switch (kindOf(*child)) {
            case ChildKind::WinDialog:
                if (dialogs.win == nullptr && child->isVisible()) dialogs.win = static_cast<const LyGameWin*>(child);
                break;
            case ChildKind::LosePopup:
                dialogs.lose = true;
                break;
            case ChildKind::Other:
                break;
        }
    }
    return dialogs;
}

}  // namespace

LevelEnd levelEnd() {
    const LyGame* game = M3GVar::_lyGame;
    if (game == nullptr) return LevelEnd::Playing;
    const EndDialogs dialogs = endDialogsOf(*game);
    if (dialogs.win != nullptr) return LevelEnd::Won;
    return dialogs.lose ? LevelEnd::Lost : LevelEnd::Playing;
}

int winDialogStars() {
    const LyGameWin* win = M3GVar::_lyGame != nullptr ? endDialogsOf(*M3GVar::_lyGame).win : nullptr;
    return win != nullptr ? win->getStars() : 0;
}

}  // namespace marlowen
