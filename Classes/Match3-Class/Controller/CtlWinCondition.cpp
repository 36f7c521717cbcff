#include "Match3-Class/Controller/CtlWinCondition.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandy20.h"
#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

CtlWinCondition* CtlWinCondition::getInstance() {
    static CtlWinCondition instance;
    return &instance;
}

void CtlWinCondition::init() {
    remaining_.clear();
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        remaining_.push_back(goal.count);
    }
    animTimes_.assign(4, 0.0f);
    gameWin_ = false;
    winFlowStarted_ = false;
    rainbowWinEfx_ = nullptr;
}

int32_t CtlWinCondition::getConditionIndex(WIN_CANDY kind) const {
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].kind == kind) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t CtlWinCondition::getCandyConditionName(GameCandy* candy) const {
    switch (static_cast<int32_t>(candy->getType())) {
        case 1: {
            const int32_t color = candy->getColor();
            return color >= 1 && color <= 6 ? color - 1 : -1;
        }
        case 2: case 3: return 15;
        case 4: return 20;
        case 5: return 19;
        case 6: return 17;
        case 7: return 13;
        case 11: return 8;
        case 12: return 6;
        case 15: return 26;
        case 16: return 18;
        case 17: case 18: return 21;
        case 20: return static_cast<GameCandy20*>(candy)->getTurkey() && candy->getData() == 1 ? 23 : -1;
        case 25: return static_cast<GameCandy25*>(candy)->hasSeal() ? 14 : -1;
        case 29: return 31;
        case 30: return 27;
        default: return -1;
    }
}

bool CtlWinCondition::countOne(int32_t kind) {
    if (kind < 0) return false;
    const int32_t index = getConditionIndex(static_cast<WIN_CANDY>(kind));
    if (index < 0 || index >= static_cast<int32_t>(remaining_.size()) || remaining_[index] <= 0) return false;
    if (--remaining_[index] == 0) checkAllConditionDone();
    return true;
}

bool CtlWinCondition::checkCandyCondition(GameCandy* candy, bool) { return countOne(getCandyConditionName(candy)); }

bool CtlWinCondition::checkTileCondition(TileObj*, WIN_CANDY kind) { return countOne(kind); }

bool CtlWinCondition::checkWinCandyCondition(WIN_CANDY kind) { return countOne(kind); }

void CtlWinCondition::checkAllConditionDone() {
    for (int32_t count : remaining_) {
        if (count > 0) return;
    }
    gameWin_ = true;
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_WIN);
}

int32_t CtlWinCondition::getConditionNum() const {
    int32_t sum = 0;
    for (int32_t count : remaining_) {
        if (count > 0) sum += count;
    }
    return sum;
}

std::vector<WIN_CANDY> CtlWinCondition::getNeedColWinType() const {
    std::vector<WIN_CANDY> kinds;
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    for (size_t i = 0; i < goals.size() && i < remaining_.size(); ++i) {
        if (remaining_[i] > 0) kinds.push_back(goals[i].kind);
    }
    return kinds;
}

bool CtlWinCondition::checkPopGameWinLy() {
    if (M3GVar::_skipGameMode) gameWin_ = true;
    if (!gameWin_ || winFlowStarted_) return winFlowStarted_;
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    CtlCandyIdel::getInstance()->stopTip();
    winFlowStarted_ = true;
    playBonusTime();
    return winFlowStarted_;
}

engine::Vec2 CtlWinCondition::getGoalPosition(int32_t index) const {
    if (M3GVar::_lyGame == nullptr) return engine::Vec2(0, 0);
    CellGoal* goal = M3GVar::_lyGame->getCellGoal(index);
    return goal ? goal->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
}
