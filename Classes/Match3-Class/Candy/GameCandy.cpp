/*
 * Runs the shared life of a board piece from setup through hits to removal. A hit enters at beat,
 * which does the common booking and passes on to the kind's beatSelf; a kind can then end the
 * piece through playStandardDeath, which chains dead, optional neighbour damage and
 * vacateCellAndRemove. Marks such as merging_, touchMerge_, needBeatNaber_ and beatEfxType_ are
 * set beforehand and take effect only in those later steps. logicPos_ ties the piece to its cell,
 * tile and board point, so it must be current whenever one of these steps runs.
 */
#include "Match3-Class/Candy/GameCandy.h"

#include <cstdlib>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy30.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObj.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"

uint32_t GameCandy::_count = 0;

namespace {

// Kinds that a dying neighbour with the damages-neighbours mark hits; kind 30 only when its
// colour rule lets it (GameCandy30::canBeatColor).
bool isBeatByNeighbourKind(int32_t type) {
    switch (type) {
        case 7: case 8: case 9: case 10: case 12: case 13: case 15: case 16: case 17: case 18:
        case 19: case 20: case 25: case 26: case 27: case 28: case 29:
            return true;
        default:
            return false;
    }
}

}  // namespace

GameCandy::GameCandy() { ++_count; }

GameCandy::~GameCandy() { --_count; }

// The order matters: cell, colour and data are stored before initUI, because a kind's view reads
// them and may even rewrite data_, as the bottle box does when it splits off its corner number. A
// kind without colour drops whatever colour it was given.
void GameCandy::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                          bool uncounted) {
    type_ = type;
    color_ = color;
    data_ = data;
    logicPos_ = cell;
    uncounted_ = uncounted;
    savedZOrder_ = getLocalZOrder();
    if (!hasColor_) {
        color_ = CANDY_COLOR_NONE;
    } else if (color_ == CANDY_COLOR_NONE) {
        auto colors = CtlSpawnRate::getInstance()->getInitColorArray();
        if (colors.empty()) {
            // Nothing to draw from: the piece keeps colour 0 rather than dividing by zero.
            engine::Log::format(engine::LogLevel::Warning, "GameCandy",
                                "no initial colours for a kind-%d piece; colour 0 kept", type);
        } else {
            // The draw is uniform over list entries, not over colours: in a list 1, 1, 3 colour 1
            // comes up two times in three.
            color_ = static_cast<CANDY_COLOR>(colors[std::rand() % colors.size()]);
        }
    }
    beatEfxType_ = EFX_TYPE_NONE;
    initUI();
    // Must mirror the test in dead, which takes the same colour off again; if the two conditions
    // differed, the count of existing colours would drift.
    if (!uncounted_ && hasColor_) CtlSpawnRate::getInstance()->addExistColor(color_);
}

bool GameCandy::isNormalCandyType() { return normalKind_; }
int32_t GameCandy::getMergeType() { return mergeType_; }
engine::Vec2 GameCandy::getLogicPos() { return logicPos_; }
void GameCandy::setSpe(bool spent) { spe_ = spent; }

// A kind worth 100 on a tile worth 50 gives 150 when beatsTile_ is set and 100 when it is not. A
// cell without a tile adds nothing.
int32_t GameCandy::getBeatScore() {
    GameTile* tile = CtlGridMap::getInstance()->getTile(logicPos_);
    if (tile && tile->isLock()) return 0;
    int32_t score = getMyBeatScore();
    if (tile && beatsTile_) score += tile->getBeatScore();
    return score;
}

void GameCandy::beat(bool ignoreChangeState) {
    ignoreChangeState_ = ignoreChangeState;
    CtlGridMap* map = CtlGridMap::getInstance();
    // The score is worked out before beatSelf, since the kind's reaction may hit the tile or take
    // the piece out of its cell and so change the result.
    CtlGameScore::getInstance()->popScoreEfx(getBeatScore(), cellCentre(), color_);
    map->setState(logicPos_, GRID_STATE_STAND);
    // Analytics ask the board which piece is in the cell instead of using this one, so an empty
    // cell counts nothing. Rainbow pieces are left out of this count.
    if (GameCandy* inCell = map->getCandy(logicPos_)) {
        int32_t kind = inCell->getType();
        if (kind != CANDY_TYPE_RAINBOW) building::CtlSdkEvent::getInstance()->addUseSepCandyNum(kind);
    }
    beatSelf();
}

void GameCandy::setEfxLevel(EFX_LEVEL level) { efxLevel_ = level; }
void GameCandy::updateLogicPos(const engine::Vec2& cell) { logicPos_ = cell; }

void GameCandy::playInAni(float delay) {
    // Hidden at once, not when the fade starts, so the piece stays invisible during the delay.
    // Cascading makes the child nodes that form the picture fade with it.
    setOpacity(0);
    setCascadeOpacityEnabled(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.5f)));
}

void GameCandy::playOutAni(float delay) {
    setCascadeOpacityEnabled(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(0.5f)));
    for (engine::ParticleSystem* particle : particles_) particle->stopSystem();
}

void GameCandy::spawnDropAni() {
    setOpacity(0);
    setCascadeOpacityEnabled(true);
    runAction(engine::EaseIn::create(engine::FadeIn::create(0.1f), 3.0f));
}

void GameCandy::playIdelAni() {
    CtlGridMap* map = CtlGridMap::getInstance();
    GameTile* tile = map->getTile(logicPos_);
    if (tile && tile->isLock()) map->playLockIdelAni(logicPos_);
}

void GameCandy::stopIdelAni() {
    idelStopped_ = true;
    CtlGridMap::getInstance()->stopLockIdelAni(logicPos_);
}

void GameCandy::rerollResetAniToInit() {}
void GameCandy::playBigBombJump() {}
void GameCandy::playMergeAni() {}

void GameCandy::removeSelf() {
    removeAllChildren();
    removeFromParent();
}

// Only leaves marks; the hit itself comes separately through beat. dead later reads the effect
// type to choose the sound, so this call has to come before the hit.
void GameCandy::beatBySpe(EFX_TYPE type, const engine::Vec2& origin) {
    building::CtlSdkEvent::getInstance()->addPropObjs();
    beatEfxType_ = type;
    beatEfxPos_ = origin;
}

// Changes nothing but the cell's state: no score is given and beatSelf does not run.
void GameCandy::fakeBeat() { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_FAKE_BEAT); }

void GameCandy::playTouchAni() {}
void GameCandy::playFailureMoveAni() {}
bool GameCandy::canBeatByX() { return true; }
bool GameCandy::canBeatTile() { return beatsTile_; }
void GameCandy::setIsMerge(bool merging) { merging_ = merging; }
void GameCandy::setMoveTarPos(const engine::Vec2& cell) { moveTarPos_ = cell; }
engine::Vec2 GameCandy::getCurPos() { return curPos_; }
void GameCandy::setCurPos(const engine::Vec2& offset) { curPos_ = offset; }
void GameCandy::setIceAni(bool) {}

// Does the booking only: the piece stays in its cell and in the scene. It must run once per piece,
// as each call lowers the colour count, asks the goal check and may hit the tile again.
void GameCandy::dead() {
    if (hasColor_ && !uncounted_) CtlSpawnRate::getInstance()->reduceExistColor(color_);

    // A piece cleared by an effect sounds the swap combo; one cleared by a match sounds the
    // cascade, and the swap combo too when the player's own swap moved it.
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    if (beatEfxType_ != EFX_TYPE_NONE) {
        audio->playTouchMergeAudio();
        touchMerge_ = false;
    } else {
        audio->playFallAudio();
        if (touchMerge_) {
            audio->playTouchMergeAudio();
            touchMerge_ = false;
        }
    }

    goalCounted_ = CtlWinCondition::getInstance()->checkCandyCondition(this, true);
    // A merging piece shows its move effect in place of the death effect; both are empty here and
    // filled in by kinds.
    if (merging_) {
        showMoveEfx();
    } else {
        showDeadEfx();
    }
    if (beatsTile_) {
        if (GameTile* tile = CtlGridMap::getInstance()->getTile(logicPos_)) tile->beat();
    }
    building::CtlSdkEvent::getInstance()->addTotalBeatItemNum();
}

// The hits go through the board, so a neighbour goes through its own hit handling and can in turn
// set off further damage.
void GameCandy::beatNaberByDead() {
    if (!needBeatNaber_) return;
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 neighbours[] = {
        {logicPos_.x, logicPos_.y - 1},  // up
        {logicPos_.x, logicPos_.y + 1},  // down
        {logicPos_.x - 1, logicPos_.y},  // left
        {logicPos_.x + 1, logicPos_.y},  // right
    };
    for (const engine::Vec2& cell : neighbours) {
        CtlGrid* grid = map->getCtlGrid(cell);
        if (!grid) continue;
        GameTile* tile = grid->getTile();
        // A curtain takes the hit before the lock and piece tests, so a curtained cell is hit even
        // when it is locked or empty.
        if (tile && tile->getObjCurtain()) {
            map->beat(cell, false);
            continue;
        }
        GameCandy* piece = grid->getCandy();
        if (grid->isTileLock() || !piece) continue;
        int32_t kind = piece->getType();
        bool hit = isBeatByNeighbourKind(kind);
        // Kind 30 is not in the list above, so its answer comes from the colour rule alone. The
        // cast is valid only behind this kind test.
        if (kind == 30) hit = static_cast<GameCandy30*>(piece)->canBeatColor(color_);
        if (hit) map->beat(cell, false);
    }
}

void GameCandy::showDeadEfx() {}
void GameCandy::showMoveEfx() {}

void GameCandy::resetDropMes() {
    initSpeed_ = 0;
    dropTotalTime_ = 0;
}

void GameCandy::resetJumpCount() {
    jumpCount_ = 0;
    setPosition(cellCentre());
    setScale(1.0f);
}

// dead and the neighbour damage run while the piece still holds its cell; only then is the cell
// vacated. The piece is hidden at once, but the node lives on for the delay because it carries the
// timer.
void GameCandy::playStandardDeath(float delay, bool damageNeighbours) {
    dead();
    setVisible(false);
    if (damageNeighbours) beatNaberByDead();
    vacateCellAndRemove(delay);
}

void GameCandy::vacateCellAndRemove(float delay, const char* key) {
    CtlGridMap* map = CtlGridMap::getInstance();
    // The cell may already hold the piece that replaces this one; only this piece leaves it.
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    // Busy keeps the cell apart from an empty one until the timer fires, so the delay decides when
    // it is given back.
    map->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce(
        [this](float) {
            // The flag is read when the timer fires, not when it is set, so it holds the value of
            // the latest beat. With it set, the cell's state is left to whoever asked for that.
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            // Has to be the last step, since leaving the parent may destroy the piece that the
            // lambda points to.
            removeSelf();
        },
        delay, key);
}

engine::Vec2 GameCandy::cellCentre() const { return CtlGridMap::getInstance()->getGridPosition(logicPos_); }
