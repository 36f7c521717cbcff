/*
 * Gives the boosts their two shared steps: finding a random target candy on the visible map and
 * replacing a candy with a special one, with sound and effect. Subclasses call findPlainCandyCell
 * to aim and changeCandy to act. Both work on the map view in M3GVar and the CtlGridMap singleton,
 * and do nothing without a view.
 */
#include "Match3-Class/Boost/GameBoost.h"

#include <algorithm>
#include <cstdlib>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/Action.h"

namespace {

// Stands for "no target"; callers of findEffectPos have to test for it before using the cell.
const engine::Vec2 kNoCell(-1, -1);
constexpr int kChangeSoundGuardMs = 100;
constexpr int32_t kChangeEffectZ = 0;

}  // namespace

engine::Vec2 GameBoost::findEffectPos() { return kNoCell; }

void GameBoost::useBoostInPos(const engine::Vec2&) {}

GameCandy* GameBoost::randomFindCandy(const std::vector<CANDY_TYPE>& types, CANDY_COLOR color) {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    if (view == nullptr) return nullptr;
    CtlGridMap* map = CtlGridMap::getInstance();
    std::vector<GameCandy*> found;
    // Both bounds are inclusive: a range from 0 to 8 covers nine rows.
    for (int y = view->getMapMinY(); y <= view->getMapMaxY(); ++y) {
        for (int x = view->getMapMinX(); x <= view->getMapMaxX(); ++x) {
            const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            CtlGrid* grid = map->getCtlGrid(cell);
            GameCandy* candy = grid ? grid->getCandy() : nullptr;
            if (candy == nullptr || grid->isTileLock()) continue;
            if (std::find(types.begin(), types.end(), candy->getType()) == types.end()) continue;
            // CANDY_COLOR_NONE as the wanted colour accepts every colour.
            if (color != CANDY_COLOR_NONE && candy->getColor() != color) continue;
            found.push_back(candy);
        }
    }
    // Also keeps the modulo below from dividing by zero. With 5 candidates, a random 17 picks
    // index 2.
    if (found.empty()) return nullptr;
    return found[static_cast<size_t>(std::rand()) % found.size()];
}

engine::Vec2 GameBoost::findPlainCandyCell() const {
    // A candy of the boost's own colour is preferred; any other plain candy serves when there is
    // none.
    GameCandy* candy = randomFindCandy({CANDY_TYPE_NORMAL}, color_);
    if (candy == nullptr) candy = randomFindCandy({CANDY_TYPE_NORMAL}, CANDY_COLOR_NONE);
    return candy ? candy->getLogicPos() : kNoCell;
}

void GameBoost::changeCandy(const engine::Vec2& cell, CANDY_TYPE special, const char* timeline) {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    GameCandy* old = CtlGridMap::getInstance()->getCandy(cell);
    if (view == nullptr || old == nullptr) return;
    // The new piece takes its colour from the old one, which therefore has to be removed
    // afterwards.
    GameCandy* created = view->createCandy(cell, special, old->getColor(), 0);
    old->removeSelf();  // the cell already holds the new piece

    QCoreLayer* effect = layoutLayerOrEmpty("efxChange.ccbi");
    CtlAudioMgr::getInstance()->playEffect("sound_boost_candyChange.mp3", kChangeSoundGuardMs);
    // Without the effect layer the candy is still changed and the sound played; only the animation
    // is skipped.
    if (effect == nullptr) return;
    if (M3GVar::_lyGame) M3GVar::_lyGame->addChildToLyEfx(effect, kChangeEffectZ);
    effect->setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
    effect->iPlayAnimOnce(timeline);
    if (created == nullptr) return;
    if (engine::Action* action = effect->getNodeAniByName(timeline, "aniNode", created->getPosition()))
        created->runAction(action);
}
