#pragma once
// The level and task analytics collector: counters of the current level that the game-event
// reports send at its end. Only the counting lives here so far; the reports come with the app
// shell. Engine thread only.
#include <cstdint>
#include <string>

#include "Match3-Class/Common/M3Define.h"

namespace building {

class CtlSdkEvent {
public:
    static CtlSdkEvent* getInstance();

    // Zeroes the level's counters.
    void resetLevelCounters();

    // A settled board.
    void updateMapStableTime() { ++stableCount_; }
    // The board-shape statistic of the level's 90 tile words.
    void setAvgConNum(const int32_t* tileWords);
    void addInitSpeCandy(int32_t kind);
    void addExchangeDuration() { ++exchangeCount_; }
    void addInvalidSteps() { ++invalidSteps_; }
    void setLvEndType(int32_t type) { lvEndType_ = type; }
    void addComboPropNum() { ++comboPropNum_; }
    // A special made: cascades and the player's own moves are counted apart.
    void addCreatSpeCandyNum(int32_t kind);
    // A special set off; only kinds 2 to 6 are recorded.
    void addUseSepCandyNum(int32_t kind);
    // One cleared item.
    void addTotalBeatItemNum() { ++totalBeatItemNum_; }
    // One piece hit by an effect.
    void addPropObjs() { ++propObjs_; }
    void addGiftSpeCandy(BOOST_TYPE type);

    int32_t getTotalBeatItemNum() const { return totalBeatItemNum_; }
    int32_t getPropObjs() const { return propObjs_; }
    int32_t getPlayerUseSpeNum() const { return playerUseSpeNum_; }
    const std::string& getUseSpeRecord() const { return useSpeRecord_; }
    const std::string& getCreateSpeRecord() const { return createSpeRecord_; }
    int32_t getAutoCreateSpeNum() const { return autoCreateSpeNum_; }
    int32_t getPlayerCreateSpeNum() const { return playerCreateSpeNum_; }

private:
    CtlSdkEvent() = default;

    int32_t stableCount_ = 0;
    int32_t avgConNum_ = 0;
    int32_t initSpeCandyNum_ = 0;
    int32_t exchangeCount_ = 0;
    int32_t invalidSteps_ = 0;
    int32_t lvEndType_ = 0;
    int32_t comboPropNum_ = 0;
    int32_t autoCreateSpeNum_ = 0;
    int32_t playerCreateSpeNum_ = 0;
    std::string createSpeRecord_;
    int32_t playerUseSpeNum_ = 0;
    std::string useSpeRecord_;
    int32_t totalBeatItemNum_ = 0;
    int32_t propObjs_ = 0;
    int32_t giftSpeCandyNum_ = 0;
};

}  // namespace building
