/*
 * Turns a level tile word into tile objects and flags, then keeps them in step as hits, portals,
 * honey and spawn signs change the cell. tileInit fills two lists: tileObjs_ holds a reference to
 * each listed object, beatTileObjs_ raw pointers to the hit-absorbing ones in creation order.
 * beat() works on the front of the second list, and a broken object leaves that list before it
 * leaves the first, so the raw pointer goes before the reference does. Breaking an object does not
 * lower the lock count; that takes a separate reduceLockCount call, as the curtain makes.
 */
#include "Match3-Class/Tile/GameTile.h"

#include <algorithm>
#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlTileObjHoney.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Tile/TileObj.h"
#include "Match3-Class/Tile/TileObjFactory.h"
#include "Match3-Class/Tile/TileObjHorseRoad.h"
#include "Match3-Class/Tile/TileObjPetMask.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "App-Class/CtlSdkEvent.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/DrawNode.h"

namespace {

constexpr float kHalfCell = 45.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kHoneyZOrder = 20;
constexpr WIN_CANDY kHoneyGoal = static_cast<WIN_CANDY>(24);
const engine::Color4F kBgEven(engine::Color4B(57, 86, 111, 224));
const engine::Color4F kBgOdd(engine::Color4B(57, 95, 120, 224));

// Reads count bits upward from bit from: bits(word, 27, 2) takes bits 27 and 28, a value from 0 to
// 3. count has to stay below 32, or the shift of 1u is undefined.
uint32_t bits(uint32_t word, int from, int count) { return (word >> from) & ((1u << count) - 1); }

// Opacity drops to 0 at once, so the node stays hidden through the delay as well. Stopping all
// actions first keeps an earlier fade from working against this one.
void fadeIn(engine::Node* node, float delay) {
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kFadeSeconds)));
}

void fadeOut(engine::Node* node, float delay) {
    node->stopAllActions();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFadeSeconds)));
}

}  // namespace

GameTile::~GameTile() = default;

void GameTile::tileInit(const engine::Vec2& logicPos, int32_t tileAttr) {
    tileAttr_ = static_cast<uint32_t>(tileAttr);
    fakeTile_ = (tileAttr_ & TileAttr::FAKE) != 0;
    logicPos_ = logicPos;

    // Creation order is hit order: puzzle, lock, paper, pet mask, curtain.
    if (tileAttr_ & TileAttr::FILBERT_EXIT) addTileObj(TileAttr::FILBERT_EXIT, 0, false);
    if (tileAttr_ & TileAttr::PUZZLE) {
        objPuzzle_ = addTileObj(TileAttr::PUZZLE, 0, true);
        ++lockCount_;
    }
    if (tileAttr_ & TileAttr::LOCK) {
        addTileObj(TileAttr::LOCK, 0, true);
        // A cell with both a lock and a curtain starts at count 2, and isLock() stays true until
        // reduceLockCount has run twice.
        ++lockCount_;
    }
    if (tileAttr_ & TileAttr::PAPER) {
        addTileObj(TileAttr::PAPER, bits(tileAttr_, 23, 1), true);
        hasPaper_ = true;
    }
    if (tileAttr_ & TileAttr::PET_MASK) {
        auto* mask = static_cast<TileObjPetMask*>(addTileObj(TileAttr::PET_MASK, bits(tileAttr_, 27, 2), true));
        hasPet_ = mask != nullptr && mask->hasPet();
    }
    if (tileAttr_ & TileAttr::PET) addTileObj(TileAttr::PET, bits(tileAttr_, 29, 3), false);
    // Honey from the level counts as finished at once; honey that spreads later goes through
    // honeyEffect, which sets the second flag only after its animation.
    if (tileAttr_ & TileAttr::HONEY) hasHoney_ = honeyFinish_ = true;
    if (tileAttr_ & TileAttr::HORSE_ROAD) {
        // The direction comes from bits 29 to 31, the same three the pet above reads as its data.
        // A word whose top bits are 010 gives direction 2.
        horseRoadDir_ = static_cast<int32_t>(bits(tileAttr_, 29, 3));
        horseRoad_ = static_cast<TileObjHorseRoad*>(addTileObj(TileAttr::HORSE_ROAD, horseRoadDir_, false));
    }
    if (tileAttr_ & TileAttr::CURTAIN) {
        objCurtain_ = addTileObj(TileAttr::CURTAIN, bits(tileAttr_, 25, 1), true);
        ++lockCount_;
    }
    if (!fakeTile_) drawBg();
}

// Returns null with both lists unchanged when the factory makes nothing. The reference stored in
// tileObjs_ outlasts the autorelease pool, which is what lets tileInit keep the returned raw
// pointer as a member.
TileObj* GameTile::addTileObj(uint32_t bit, int32_t data, bool absorbsHits) {
    TileObj* obj = TileObjFactory::creatTileObj(logicPos_, bit, static_cast<int>(data));
    if (obj == nullptr) return nullptr;
    tileObjs_.emplace_back(obj);
    if (!obj->canMergeBase()) ++mergeBlockers_;
    if (absorbsHits) {
        beatTileObjs_.push_back(obj);
        recordStamp_.touch();
    }
    return obj;
}

int GameTile::getBeatScore() const { return beatTileObjs_.empty() ? 0 : beatTileObjs_.front()->getBeatScore(); }

std::vector<TileObj*> GameTile::getBeatTileObjArr() const { return beatTileObjs_; }

// Only the front object takes the hit. If it answers that it is not broken, the lists and flags
// stay as they are and the next hit goes to it again.
void GameTile::beat() {
    if (beatTileObjs_.empty()) return;
    // Held while its break runs: the object may leave its parent inside beat().
    engine::RefPtr<TileObj> top = beatTileObjs_.front();
    const int type = top->getObjType();
    if (!top->beat()) return;

    building::CtlSdkEvent::getInstance()->addTotalBeatItemNum();
    // Erasing by position relies on the object's own beat() having left the front of this list in
    // place.
    beatTileObjs_.erase(beatTileObjs_.begin());
    recordStamp_.touch();
    removeTileObj(top);
    // Undoes what tileInit stored for the kind. For a puzzle or curtain this clears a raw pointer
    // to an object the tile no longer keeps alive.
    switch (type) {
        case TileObj::TYPE_PET_MASK: hasPet_ = false; break;
        case TileObj::TYPE_PAPER: hasPaper_ = false; break;
        case TileObj::TYPE_PUZZLE: objPuzzle_ = nullptr; break;
        case TileObj::TYPE_CURTAIN: objCurtain_ = nullptr; break;
        default: break;
    }
}

// Leaves the count alone for an object that is not listed, so one object cannot lower
// mergeBlockers_ twice. canMergeBase is asked before the erase, which may release the last
// reference. The hit list is not touched here; beat() has already taken the object off it.
void GameTile::removeTileObj(TileObj* obj) {
    auto it = std::find_if(tileObjs_.begin(), tileObjs_.end(),
                           [obj](const engine::RefPtr<TileObj>& listed) { return listed.get() == obj; });
    if (it == tileObjs_.end()) return;
    if (!obj->canMergeBase()) --mergeBlockers_;
    tileObjs_.erase(it);
}

bool GameTile::playTouchAni() {
    // The loop runs over a copy whose references keep the objects alive, so an object may change
    // tileObjs_ during its call without breaking the iteration. The first object that plays
    // something ends the walk.
    for (const auto& obj : std::vector<engine::RefPtr<TileObj>>(tileObjs_)) {
        if (obj->playTouchAni()) return true;
    }
    return false;
}

bool GameTile::playLockIdelAni() {
    bool played = false;
    // The call stands to the left of ||, so each object gets asked; with the operands swapped, the
    // first true would silence the rest.
    for (const auto& obj : std::vector<engine::RefPtr<TileObj>>(tileObjs_)) played = obj->playLockIdelAni() || played;
    return played;
}

bool GameTile::stopLockIdelAni() {
    bool stopped = false;
    for (const auto& obj : std::vector<engine::RefPtr<TileObj>>(tileObjs_)) stopped = obj->stopLockIdelAni() || stopped;
    return stopped;
}

void GameTile::playHorseRoadLight() {
    if (horseRoad_ != nullptr) horseRoad_->playHorseRoadLight();
}

void GameTile::playInAni(float delay) {
    for (engine::Node* node : {portalNodeA_.get(), portalNodeB_.get(), static_cast<engine::Node*>(spawnSignNode_.get())}) {
        if (node != nullptr) fadeIn(node, delay);
    }
    for (const auto& obj : std::vector<engine::RefPtr<TileObj>>(tileObjs_)) obj->playInAni(delay);
}

void GameTile::playOutAni(float delay) {
    for (engine::Node* node : {portalNodeA_.get(), portalNodeB_.get(), static_cast<engine::Node*>(spawnSignNode_.get())}) {
        if (node != nullptr) fadeOut(node, delay);
    }
    for (const auto& obj : std::vector<engine::RefPtr<TileObj>>(tileObjs_)) obj->playOutAni(delay);
}

void GameTile::drawBg() {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    if (view == nullptr) return;
    engine::DrawNode* bg = view->getTileBg();
    if (bg == nullptr) return;
    const engine::Vec2 centre = CtlGridMap::getInstance()->getGridPosition(logicPos_);
    // Colours alternate like a chessboard: cell (2, 3) sums to 5 and takes the odd colour, cell
    // (2, 4) the even one.
    const bool even = (static_cast<int>(logicPos_.x) + static_cast<int>(logicPos_.y)) % 2 == 0;
    bg->drawSolidRect(centre - engine::Vec2(kHalfCell, kHalfCell), centre + engine::Vec2(kHalfCell, kHalfCell),
                      even ? kBgEven : kBgOdd);
}

// With no view up, the layer is still returned, positioned but without a parent; the RefPtr
// members that receive it then keep it alive.
QCoreLayer* GameTile::addStaticEffect(const char* layoutName) {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    QCoreLayer* layer = QCoreLayer::Layer(layoutName);
    if (layer == nullptr) return nullptr;
    if (view != nullptr && view->getLyStaticObj() != nullptr) view->getLyStaticObj()->addChild(layer);
    layer->setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
    return layer;
}

// The board's fill checks read locks and portals of the cells they look at.
void GameTile::reduceLockCount() {
    --lockCount_;
    CtlGridMap::getInstance()->forgetFillChecks();
}

// Each tile compares the portal with its own cell: one from (2, 3) to (5, 6) sets portalBegin_ on
// the first tile, portalEnd_ on the second and nothing elsewhere. The pointer is stored as it is,
// so the portal data has to stay valid while the tile may hand it out.
void GameTile::initPortal(const s_portal* portal) {
    if (portal == nullptr) return;
    CtlGridMap::getInstance()->forgetFillChecks();
    if (portal->beginColumn == static_cast<int32_t>(logicPos_.x) && portal->beginRow == static_cast<int32_t>(logicPos_.y)) {
        portalBegin_ = portal;
        if (portal->teleport) portalNodeA_ = addStaticEffect("efx_portal_A");
    }
    if (portal->endColumn == static_cast<int32_t>(logicPos_.x) && portal->endRow == static_cast<int32_t>(logicPos_.y)) {
        portalEnd_ = portal;
        if (portal->teleport) portalNodeB_ = addStaticEffect("efx_portal_B");
    }
    // The board's cell keeps its tile's portals.
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(logicPos_);
    // The refresh comes after both ends are set, and only if the cell already holds this tile, so
    // a cell with another tile is left alone.
    if (grid != nullptr && grid->getTile() == this) grid->readTilePortals();
}

void GameTile::initSpawnNd(int n) {
    // The number also names the animation: n = 2 on a filbert spawn cell becomes 3 and plays
    // "3_init". There n = 0 becomes 1, while on other cells 0 means no sign at all.
    spawnSign_ = (tileAttr_ & TileAttr::FILBERT_SPAWN) ? (n | 1) : n;
    if (spawnSign_ <= 0) return;
    spawnSignNode_ = addStaticEffect("efx_signs");
    if (spawnSignNode_) spawnSignNode_->iPlayAnim(std::to_string(spawnSign_) + "_init");
}

void GameTile::playDropAni() {
    if (spawnSignNode_ && spawnSign_ > 0) spawnSignNode_->iPlayAnim(std::to_string(spawnSign_) + "_drop");
}

void GameTile::honeyEffect() {
    if (isLock() || hasHoney_) return;
    // Set before the animation starts, so a second call while the honey is still spreading returns
    // early.
    hasHoney_ = true;

    QCoreLayer* honey = QCoreLayer::Layer("honey_build");
    if (honey != nullptr) {
        if (M3GVar::_IG_TileMap != nullptr) M3GVar::_IG_TileMap->addChildToLyCandy(honey, kHoneyZOrder);
        honey->setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
    }
    const std::string timeline = "impact" + std::to_string(ZelUtil::randomInt(1, 2));
    // A missing layout counts as 0 seconds, so the delay below falls to its floor of 0.05 and the
    // honey still finishes. A timeline of 0.6 seconds gives a delay of 0.5.
    const float duration = honey != nullptr ? honey->iAnimTime(timeline) : 0.0f;
    if (honey != nullptr) honey->iPlayAnimOnce(timeline);

    // The honey outline takes the cell in only when the spreading animation ends.
    scheduleOnce(
        [this](float) {
            honeyFinish_ = true;
            CtlTileObjHoney::getInstance()->reBuild();
            CtlWinCondition::getInstance()->checkWinCandyCondition(kHoneyGoal);
        },
        std::max(duration - 0.1f, 0.05f), "honey_reBuild");
}
