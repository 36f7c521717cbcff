/*
 * Shows the goals of the current level and releases the board when the panel ends. The panel
 * listens for the enter-game event from construction to destruction, fills its goal places when it
 * enters the scene, and then closes either at the end of its entrance or after a tap. Both paths
 * meet in finish, where a flag lets the board be started only once.
 */
#include "Match3-Class/UI/LyGameTip.h"

#include <new>
#include <vector>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyGameTipLoader.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

namespace {
constexpr int kSoundGateMs = 100;
// Must match the places getGoalNode knows: index 0 and 1.
constexpr int kGoalPlaces = 2;
constexpr int32_t kHighLevel = 6;
}  // namespace

LyGameTip::LyGameTip() {
    // The callback captures this, so the listener is held in a member for the destructor to
    // unregister. Left registered, it would call into a destroyed tip at the next event.
    enterGameListener_ =
        engine::EventListenerCustom::create(kEnterGameEvent, [this](engine::EventCustom*) { onEnterGame(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(enterGameListener_.get(), 1);
}

LyGameTip::~LyGameTip() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(enterGameListener_.get());
}

LyGameTip* LyGameTip::create() {
    auto* tip = new (std::nothrow) LyGameTip();
    if (tip && tip->init()) {
        tip->autorelease();
        return tip;
    }
    delete tip;
    return nullptr;
}

// Examples as (level, maxLevel): (1, 1) and (3, 5) give "lyGameTip1"; (5, 5) gives "lyGameTip" as
// the newest level; (3, 7) and even (1, 7) give "lyGameTip" because 7 is above 6.
std::string LyGameTip::layoutFileFor(int32_t level, int32_t maxLevel) {
    return (level != 1 && level >= maxLevel) || maxLevel > kHighLevel ? "lyGameTip" : "lyGameTip1";
}

LyGameTip* LyGameTip::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyGameTip", LyGameTipLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    const std::string file = layoutFileFor(M3GVar::_lvId, PlayerData::getInstance()->getMaxLevel());
    return readLayerOrEmpty<LyGameTip>(file, library, "LyGameTip");
}

// The chain stops at the first name that binds. Its result is dropped, so a name unknown here is
// still accepted.
bool LyGameTip::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("ndGoal1", ndGoal1_) || BIND_LAYOUT_MEMBER("ndGoal2", ndGoal2_) ||
           BIND_LAYOUT_MEMBER("lyTouch1", lyTouch1_));
    return true;
}

void LyGameTip::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Only the tip's own first load passes; nodes inside the layout are ignored.
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    CHECK_LAYOUT_MEMBER(ndGoal1_, "ndGoal1");
    CHECK_LAYOUT_MEMBER(ndGoal2_, "ndGoal2");
    CHECK_LAYOUT_MEMBER(lyTouch1_, "lyTouch1");
    if (lyTouch1_) lyTouch1_->clickCallback = [this](QCoreBtn*, int32_t) { onTap(); };
}

int LyGameTip::goalCount() const {
    return static_cast<int>(CtlLevelData::getInstance()->getWinCondition()->size());
}

void LyGameTip::onEnter() {
    QCoreLayer::onEnter();
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    for (size_t i = 0; i < goals.size(); ++i) {
        // Tested before the place is looked up, so a water goal in third position or later still
        // creates the water although no cell is shown for it.
        if (goals[i].kind == WIN_CANDY_FILBERT && M3GVar::_lyGame) M3GVar::_lyGame->waterInit();
        engine::Node* place = i < kGoalPlaces ? getGoalNode(static_cast<int>(i)) : nullptr;
        if (!place) continue;
        // Clears what the place held, so entering again replaces the cell instead of stacking a
        // second one.
        place->removeAllChildren();
        CellGoal* cell = CellGoal::Layer(goals[i].kind);
        if (!cell) continue;
        cell->initLevelGoalInfo(goals[i].count);
        place->addChild(cell);
        cell->setTag(static_cast<int>(i));
        cell->iPlayAnim("tip");
    }
}

void LyGameTip::onEnterGame() {
    if (finished_) return;
    CtlAudioMgr::getInstance()->playEffect("sound_game_targetTip_start.mp3", kSoundGateMs);
    // Any count other than 2 uses "in1".
    iPlayAnim(goalCount() == 2 ? "in2" : "in1", [this](float) { finish(); }, "LyGameTip_onEnter");
}

void LyGameTip::onTap() {
    if (finished_) return;
    // With one goal this builds "in1 out", with two "in2 out". A tap is also accepted before the
    // enter-game event arrives.
    iPlayAnim("in" + std::to_string(goalCount()) + " out", [this](float) { finish(); }, "gametip_playout1");
}

void LyGameTip::finish() {
    if (finished_) return;
    // Set before the board is called, so a nested call to finish returns at once. Removal comes
    // last because it can release the tip, after which no member may be touched.
    finished_ = true;
    if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->lyGameTipFinish();
    removeFromParent();
}
