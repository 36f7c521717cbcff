#pragma once
// What a new player does in the first levels, and the three behaviour reports to the
// miscellaneous statistics service: the user report, the out-of-game report and the in-level
// report. They go out only while the service facade's behaviour switch is on and the level type
// is 6; the counters change either way. Engine thread only.
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Geometry.h"

class UserBehaviorData {
public:
    static constexpr int kReportedLevelType = 6;
    // Out-of-game and in-level reports stop above this level.
    static constexpr int kLastReportedLevel = 10;

    static UserBehaviorData* getInstance();
    // Tests: forget the collector, as a restart of the process would.
    static void destroyInstance();

    // The reports. sendGameOutInfo with true is the start-up call.
    void sendUserInfo();
    void sendGameOutInfo(bool atStartup);
    void sendPlayLevelInfo();

    // The move records of a level's play, keyed by level + play count * 10000.
    void addLevelInfoForShootStep(int level, int playCount, const std::string& text);
    // The record followed by "@".
    std::string getLevelInfoForShootStep(int level, int playCount);

    void addCurMoveTimeMsecString(int milliseconds);
    const std::string& getCurMoveTimeMsecString() const { return moveTimes_; }
    void resetCurMoveTimeMsecString() { moveTimes_.clear(); }

    // Kept once per process; clicks count only until then.
    void setStartButtonTimeMsec(int milliseconds);
    void addClickNumBeforeStartButton();
    void setSkipStartAnimPosition(int position);

    // The touched area of the move grows to hold the point.
    void setCurAreaVec2(const engine::Vec2& point);
    void resetCurAreaVer2();
    engine::Vec2 getCurAreaMinVec2() const { return areaMin_; }
    engine::Vec2 getCurAreaMaxVec2() const { return areaMax_; }

    int getSrartButtonTimeMsec() const { return startButtonMs_; }
    int getClickNumBeforeStartButton() const { return clicksBeforeStart_; }
    int getSkipStartAnimPosition() const { return skipPosition_; }
    int getSkipStartAnimTimeMsec() const { return skipMs_; }
    void setSkipStartAnimTimeMsec(int milliseconds) { skipMs_ = milliseconds; }
    void resetCurShootStepNum() { moveCount_ = 0; }
    int getCurShootStepNum() const { return moveCount_; }
    void addCurShootStepNum() { ++moveCount_; }
    void resetCurClickSwapNum() { swapClicks_ = 0; }
    int getCurClickSwapNum() const { return swapClicks_; }
    void addCurClickSwapNum() { ++swapClicks_; }
    void resetCurShootCollisionNum() { collisions_ = 0; }
    int getCurShootCollisionNum() const { return collisions_; }
    void setCurShootCollisionNum(int value) { collisions_ = value; }
    void resetCurShootExplodeNum() { explosions_ = 0; }
    int getCurShootExplodeNum() const { return explosions_; }
    void setCurShootExplodeNum(int value) { explosions_ = value; }
    void resetCurShootDropNum() { drops_ = 0; }
    int getCurShootDropNum() const { return drops_; }
    void setCurShootDropNum(int value) { drops_ = value; }
    void resetCurContinueShootNum() { chainedMoves_ = 0; }
    int getCurContinueShootNum() const { return chainedMoves_; }
    void setCurContinueShootNum(int value) { chainedMoves_ = value; }
    void resetCurShootScoreNum() { moveScore_ = 0; }
    int getCurShootScoreNum() const { return moveScore_; }
    void setCurShootScoreNum(int value) { moveScore_ = value; }
    void resetCurGameState() { gameState_ = 0; }
    int getCurGameState() const { return gameState_; }
    void setCurGameState(int value) { gameState_ = value; }
    int getCurPlayLevelTimeSec() const { return levelPlaySeconds_; }
    void setCurPlayLevelTimeSec(int value) { levelPlaySeconds_ = value; }
    int getCurLevelStar() const { return levelStars_; }
    void setCurLevelStar(int value) { levelStars_ = value; }
    int getCurShootBubbleNum() const { return shots_; }
    void setCurShootBubbleNum(int value) { shots_ = value; }
    int getCurRemainShootBubbleNum() const { return remainingShots_; }
    void setCurRemainShootBubbleNum(int value) { remainingShots_ = value; }
    int getGameLevelType() const { return levelType_; }
    void setGameLevelType(int value) { levelType_ = value; }

    // The record of one move as the move-end hook appends it.
    std::string buildShootStepRecord() const;

private:
    UserBehaviorData() { resetCurAreaVer2(); }

    bool reportsEnabled() const;
    // The second-day flag, stored once it is known.
    static int secondDayFlag();

    bool startupReported_ = false;
    int startButtonMs_ = -1;
    int clicksBeforeStart_ = 0;
    int skipPosition_ = 0;
    int skipMs_ = 0;
    int moveCount_ = 0;
    int swapClicks_ = 0;
    int collisions_ = 0;
    int explosions_ = 0;
    int drops_ = 0;
    int chainedMoves_ = 0;
    int moveScore_ = 0;
    int gameState_ = 0;
    int levelPlaySeconds_ = 0;
    int levelStars_ = 0;
    int shots_ = 0;
    int remainingShots_ = 0;
    int levelType_ = kReportedLevelType;
    std::string moveTimes_;
    engine::Vec2 areaMin_;
    engine::Vec2 areaMax_;
    std::map<int, std::string> levelRecords_;
};
