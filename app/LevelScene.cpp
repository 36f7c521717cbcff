#include "LevelScene.h"

#include <cstdint>
#include <iterator>
#include <typeinfo>
#include <vector>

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

// Asked of every child of the level scene whenever its children change: the kind is looked up by the address of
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

// The end dialogs among the level scene's children: the win dialogs in draw order (one is built
// hidden and shown once the scene's closing timeline has run), and whether a lose popup is open.
struct EndDialogs {
    std::vector<const LyGameWin*> wins;
    bool lose = false;
};

// Walks the children into `dialogs`, reusing its storage.
void walkEndDialogs(const LyGame& game, EndDialogs& dialogs) {
    dialogs.wins.clear();
    dialogs.lose = false;
    for (const engine::Node* child : game.getChildren()) {
        switch (kindOf(*child)) {
            case ChildKind::WinDialog:
                dialogs.wins.push_back(static_cast<const LyGameWin*>(child));
                break;
            case ChildKind::LosePopup:
                dialogs.lose = true;
                break;
            case ChildKind::Other:
                break;
        }
    }
}

// The end dialogs of the level scene, asked every frame: its children are walked again only when
// their list has changed since the last walk (the layer's children stamp moved, or it is another
// layer). A win dialog's visibility is read each time, as it is shown and hidden in place.
const EndDialogs& endDialogsOf(const LyGame& game) {
    static const LyGame* walkedGame = nullptr;
    static uint64_t walkedStamp = 0;
    static EndDialogs walked;
    if (&game != walkedGame || game.getChildrenStamp() != walkedStamp) {
        walkEndDialogs(game, walked);
        walkedGame = &game;
        walkedStamp = game.getChildrenStamp();
    }
    return walked;
}

// The first win dialog shown, or null.
const LyGameWin* shownWinDialog(const EndDialogs& dialogs) {
    for (const LyGameWin* win : dialogs.wins) {
        if (win->isVisible()) return win;
    }
    return nullptr;
}

}  // namespace

LevelEnd levelEnd() {
    const LyGame* game = M3GVar::_lyGame;
    if (game == nullptr) return LevelEnd::Playing;
    const EndDialogs& dialogs = endDialogsOf(*game);
    if (shownWinDialog(dialogs) != nullptr) return LevelEnd::Won;
    return dialogs.lose ? LevelEnd::Lost : LevelEnd::Playing;
}

int winDialogStars() {
    const LyGameWin* win = M3GVar::_lyGame != nullptr ? shownWinDialog(endDialogsOf(*M3GVar::_lyGame)) : nullptr;
    return win != nullptr ? win->getStars() : 0;
}

}  // namespace marlowen
