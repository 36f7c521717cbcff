#include "Match3-Class/Controller/CtlMoveLimit.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "engine/base/Clock.h"

namespace {

constexpr int32_t kContinueMoves = 5;

// Ids above 1600 replay earlier levels with fewer moves.
int32_t replayMovePenalty(int32_t lvId) {
    if (lvId <= 1600) return 0;
    const int32_t q = lvId / 1600;
    if (q == 1) return 1;
    if (q <= 3) return 2;
    return 3;
}

}  // namespace

CtlMoveLimit* CtlMoveLimit::getInstance() {
    static CtlMoveLimit instance;
    return &instance;
}

void CtlMoveLimit::init() {
    moveLimit_ = CtlLevelData::getInstance()->getMoveLimit() - replayMovePenalty(M3GVar::_lvId);
    unreservedMoves_ = moveLimit_;
    usedMoves_ = 0;
    startTime_ = engine::Clock::wallSeconds();
}

int64_t CtlMoveLimit::getPlayTime() const { return engine::Clock::wallSeconds() - startTime_; }

void CtlMoveLimit::reduceMoveNum() {
    --moveLimit_;
    ++usedMoves_;
}

void CtlMoveLimit::changeFakeMoveNum(int32_t delta) {
    unreservedMoves_ += delta;
    CtlGameInput::getInstance()->enableInput(unreservedMoves_ > 0, INPUT_CONTROL_GAME_LOSE_MOVELIMIT);
}

void CtlMoveLimit::addMoveLimit() {
    unreservedMoves_ = kContinueMoves;
    moveLimit_ = kContinueMoves;
    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_LOSE_MOVELIMIT);
}
