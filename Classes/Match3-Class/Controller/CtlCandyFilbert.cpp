/*
 * Decides when a penguin is due from the board count, the moves counted and what the goal still
 * wants. Level data sets the bounds at init; the create, collect and step calls then move the
 * counters that checkNeedCreateFilbert reads.
 */
#include "Match3-Class/Controller/CtlCandyFilbert.h"

#include <algorithm>

#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/LevelGoals.h"

namespace {

// With this few moves left a penguin comes whatever the bounds, so the goal stays reachable.
constexpr int32_t kLastMoves = 5;

}  // namespace

CtlCandyFilbert* CtlCandyFilbert::getInstance() {
    static CtlCandyFilbert instance;
    return &instance;
}

void CtlCandyFilbert::init() {
    const s_filbert_mes* numbers = CtlLevelData::getInstance()->getFilbertMes();
    lowerBound_ = numbers->minExist;
    upperBound_ = numbers->maxExist;
    stepInterval_ = numbers->minStep;
    onBoard_ = 0;
    stepCount_ = 0;
    remaining_ = firstGoalCount(WIN_CANDY_FILBERT);
}

void CtlCandyFilbert::createFilbert(GameCandyFilbert*) {
    ++onBoard_;
    --remaining_;
}

void CtlCandyFilbert::collectFilbert() { onBoard_ = std::max(0, onBoard_ - 1); }

void CtlCandyFilbert::addFilbertStep() {
    if (onBoard_ < upperBound_) ++stepCount_;
}

// With bounds 1 and 3 and interval 4, two penguins on the board bring a third only after four
// counted moves, or once five or fewer moves remain.
bool CtlCandyFilbert::checkNeedCreateFilbert() {
    if (remaining_ <= 0) return false;
    bool spawn = onBoard_ < lowerBound_ || (onBoard_ < upperBound_ && stepCount_ >= stepInterval_) ||
                 CtlMoveLimit::getInstance()->getMoveLimit() <= kLastMoves;
    if (spawn) stepCount_ = 0;
    return spawn;
}
