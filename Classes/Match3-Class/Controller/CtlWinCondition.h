#pragma once
// The level's goals: what is still needed of each, the count-down as pieces and tile objects are
// collected (at once or by a flight to the goal counter), and the win flow once every goal is met:
// when the board has settled and no flight is in the air, the bonus time starts (the board leaves,
// a banner plays, each move left turns into 1125 points, one per frame) and the win popup
// follows. Engine thread only.
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

class GameCandy;
class QCoreLayer;
class TileObj;

class CtlWinCondition {
public:
    static constexpr int32_t kMoveScore = 1125;
    // Flights that never land hold the win back this long at most.
    static constexpr float kFlightWait = 3.5f;
    static constexpr const char* kFlightResetKey = "resetEfxCount1";
    static constexpr const char* kAddMoveScoreKey = "SCHEDULE_KEY_ADDMOVESCORE";
    static constexpr const char* kShowWinKey = "SCHEDULE_KEY_ONCE_SHOWGAMEWINLAYER";

    // Inline: the board update asks for it on every frame.
    static CtlWinCondition* getInstance() {
        static CtlWinCondition instance;
        return &instance;
    }

    // Level start: the remaining counts from the level's goal list, nothing won. The skip flag
    // stays: the level scene clears it when it goes.
    void init();
    void exit() {}

    // Index of the first goal of that kind, -1 when none.
    int32_t getConditionIndex(WIN_CANDY kind) const;
    // The goal kind a piece counts for; -1 when none.
    int32_t getCandyConditionName(GameCandy* candy) const;
    // A dying piece: counts one for its goal while the goal still needs it, by a flight or at
    // once. Returns whether it counted.
    bool checkCandyCondition(GameCandy* candy, bool fly);
    // An item a tile object released; it always flies.
    bool checkTileCondition(TileObj* obj, WIN_CANDY kind);
    // One item of that kind, counted on its counter at once.
    bool checkWinCandyCondition(WIN_CANDY kind);
    // When every goal is met: won, and input locked until the next level.
    void checkAllConditionDone();
    // The sum of the remaining counts that are not negative.
    int32_t getConditionNum() const;
    const std::vector<int32_t>& getConditionNumArray() const { return remaining_; }
    // The goal kinds, in level order, that still need items.
    std::vector<WIN_CANDY> getNeedColWinType() const;
    // Where the counter of the goal index stands, in world space; (0, 0) without a counter.
    engine::Vec2 getGoalPosition(int32_t index) const;
    // Per goal, the flights of that goal in the air; the flights keep it.
    std::vector<float>& getAnimTimeArray() { return animTimes_; }
    // The horse level's rainbow layer, played when its bonus time starts.
    void setCaiHongWinEfx(QCoreLayer* layer) { rainbowWinEfx_ = layer; }

    bool isGameWin() const { return gameWin_; }
    bool isPopGameWinLy() const { return winFlowStarted_; }
    bool isSkip() const { return skip_; }
    void skipReset() { skip_ = false; }
    // From the settled-board check: starts the bonus time once the level is won and no flight is
    // in the air. Returns whether the win flow runs.
    bool checkPopGameWinLy();
    void playBonusTime();
    // The player skipped the bonus time: the moves left turn into points at once and the win
    // popup opens.
    void skipBonusTime();
    void showGameWinLayer();
    // One frame of the bonus time: a move left becomes 1125 points; none left ends the schedule.
    void addMoveScore();
    // With n moves left, 1125 x i points for i = 0 .. n - 1, and the moves are gone.
    void skipAddScore();
    QCoreLayer* getBonusLayer() const { return bonusLayer_; }

private:
    CtlWinCondition() = default;

    // Lowers the goal's count when it still needs items; the index, or -1 when nothing counted.
    int32_t countDown(int32_t kind);
    void countOnCellAtOnce(int32_t index) const;
    void scheduleFlightReset() const;
    bool isHorseLevel() const { return getConditionIndex(static_cast<WIN_CANDY>(25)) >= 0; }
    void playHorseFinale() const;

    std::vector<int32_t> remaining_;
    std::vector<float> animTimes_ = std::vector<float>(4, 0.0f);
    bool gameWin_ = false;
    bool winFlowStarted_ = false;
    QCoreLayer* rainbowWinEfx_ = nullptr;  // lives in the level scene
    bool skip_ = false;
    QCoreLayer* bonusLayer_ = nullptr;  // lives in the level scene
};
