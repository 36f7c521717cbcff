#pragma once
// The level's goals: what is still needed of each, the count-down as pieces and tile objects are
// collected, and the start of the win flow once every goal is met. Engine thread only.
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

class GameCandy;
class TileObj;

namespace engine {
class Node;
}

class CtlWinCondition {
public:
    static CtlWinCondition* getInstance();

    // Level start: the remaining counts from the level's goal list, nothing won.
    void init();
    void exit() {}

    // Index of the first goal of that kind, -1 when none.
    int32_t getConditionIndex(WIN_CANDY kind) const;
    // The goal kind a piece counts for; -1 when none.
    int32_t getCandyConditionName(GameCandy* candy) const;
    // A dying piece: counts one for its goal while the goal still needs it. Returns whether it
    // counted.
    bool checkCandyCondition(GameCandy* candy, bool fly);
    // An item a tile object released.
    bool checkTileCondition(TileObj* obj, WIN_CANDY kind);
    // One item of that kind, counted at once.
    bool checkWinCandyCondition(WIN_CANDY kind);
    // When every goal is met: won, and input locked.
    void checkAllConditionDone();
    // The sum of the remaining counts that are not negative.
    int32_t getConditionNum() const;
    const std::vector<int32_t>& getConditionNumArray() const { return remaining_; }
    // The goal kinds, in level order, that still need items.
    std::vector<WIN_CANDY> getNeedColWinType() const;
    std::vector<float>& getAnimTimeArray() { return animTimes_; }
    // Where the counter of the goal index stands, in world space; (0, 0) without a counter.
    engine::Vec2 getGoalPosition(int32_t index) const;
    void setCaiHongWinEfx(engine::Node* layer) { rainbowWinEfx_ = layer; }

    bool isGameWin() const { return gameWin_; }
    bool isPopGameWinLy() const { return winFlowStarted_; }
    bool isSkip() const { return skip_; }
    void skipReset() { skip_ = false; }
    // From the settled-board check: starts the win flow once the level is won. Returns whether
    // the win flow runs.
    bool checkPopGameWinLy();
    void playBonusTime() {}
    void skipBonusTime() { skip_ = true; }

private:
    CtlWinCondition() = default;

    // Lowers the goal's count when it still needs items; true when it did.
    bool countOne(int32_t kind);

    std::vector<int32_t> remaining_;
    std::vector<float> animTimes_ = std::vector<float>(4, 0.0f);
    bool gameWin_ = false;
    bool winFlowStarted_ = false;
    engine::Node* rainbowWinEfx_ = nullptr;
    bool skip_ = false;
};
