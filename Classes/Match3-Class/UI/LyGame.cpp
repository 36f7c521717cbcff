#include "Match3-Class/UI/LyGame.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/CellGoal.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLoopAudioKey = "LyGame_playLoopAudio";
constexpr int kLoopAudioGateMs = 100;

}  // namespace

LyGame::LyGame() { M3GVar::_lyGame = this; }

bool LyGame::init() {
    if (!engine::Layer::init()) return false;
    auto addLayer = [this](const char* name) {
        engine::Node* layer = engine::Node::create();
        layer->setName(name);
        addChild(layer);
        return layer;
    };
    lyEfxDownOne_ = addLayer("lyEfx_down_one");
    lyEfxDown_ = addLayer("lyEfx_down");
    lyEfx_ = addLayer("lyEfx");
    lyEfxUpOne_ = addLayer("lyEfx_up_one");
    lyCol_ = addLayer("lyCol");
    return true;
}

LyGame::~LyGame() {
    stopLoopAudio();
    if (M3GVar::_lyGame == this) M3GVar::_lyGame = nullptr;
}

void LyGame::playLoopAudio(const std::string& name, float interval) {
    if (!name.empty()) loopAudioName_ = name;
    if (interval != 0) loopAudioInterval_ = interval;
    if (M3GVar::_lyGame == nullptr || !isFilbertLevel()) return;
    if (loopAudioCount_ == 0) playLoopSoundOnce();
    ++loopAudioCount_;
    schedule([this](float) { playLoopSoundOnce(); }, loopAudioInterval_, kLoopAudioKey);
}

void LyGame::stopLoopAudio() {
    if (M3GVar::_lyGame == nullptr) return;
    if (loopAudioId_ != -1) CtlAudioMgr::getInstance()->stopEffect(loopAudioId_);
    // The replay is cancelled even when no sound is held (its last play was refused), or it would
    // go on sounding after the stop.
    loopAudioCount_ = 0;
    loopAudioId_ = -1;
    unschedule(kLoopAudioKey);
}

void LyGame::playLoopSoundOnce() { loopAudioId_ = CtlAudioMgr::getInstance()->playEffect(loopAudioName_, kLoopAudioGateMs); }

void LyGame::addChildToLyEfx(engine::Node* node, int32_t zOrder) { lyEfx_->addChild(node, zOrder); }

void LyGame::addChildToLyCol(engine::Node* node) { lyCol_->addChild(node); }

void LyGame::shakePlay(SHAKE_TYPE type) { shakeLog_.push_back(type); }

void LyGame::candyMoveActionBySpe(const engine::Vec2& cell, const engine::Vec2& offset, bool skip, bool noDelay) {
    if (skip) return;
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* grid = map->getCtlGrid(cell);
    if (grid == nullptr || !grid->canBeat() || grid->getState() != GRID_STATE_STAND || grid->isTileLock()) return;
    GameCandy* candy = grid->getCandy();
    if (candy == nullptr || !candy->canMoveBase()) return;
    if (candy->getCurPos() == offset && offset != engine::Vec2(0, 0)) return;
    candy->setCurPos(offset);
    const engine::Vec2 centre = map->getGridPosition(cell);
    std::vector<engine::FiniteTimeAction*> steps;
    if (!noDelay) steps.push_back(engine::DelayTime::create(0.0667f));
    steps.push_back(engine::MoveTo::create(0.1333f, centre + offset));
    steps.push_back(engine::MoveTo::create(0.0667f, centre));
    steps.push_back(engine::CallFunc::create([candy, cell, centre] {
        if (CtlGridMap::getInstance()->getState(cell) == GRID_STATE_STAND) candy->setPosition(centre);
        candy->setCurPos(engine::Vec2(0, 0));
    }));
    candy->runAction(engine::Sequence::create(steps));
}

CellGoal* LyGame::getCellGoal(int32_t index) {
    const auto* goals = CtlLevelData::getInstance()->getWinCondition();
    const int32_t goalCount = goals ? static_cast<int32_t>(goals->size()) : 0;
    if (index < 0 || index >= goalCount) {
        engine::Log::format(engine::LogLevel::Error, "LyGame", "no goal counter %d of %d", index, goalCount);
        return nullptr;
    }
    while (static_cast<int32_t>(cellGoals_.size()) <= index) {
        CellGoal* goal = CellGoal::create();
        addChild(goal);
        cellGoals_.push_back(goal);
    }
    return cellGoals_[index];
}
