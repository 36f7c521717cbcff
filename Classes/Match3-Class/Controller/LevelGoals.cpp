/*
 * Scans the level's goal list in order and returns the first matching goal's count.
 */
#include "Match3-Class/Controller/LevelGoals.h"

#include "Match3-Class/Controller/CtlLevelData.h"

int32_t firstGoalCount(WIN_CANDY kind) {
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        if (goal.kind == kind) return goal.count;
    }
    return 0;
}
