#pragma once
// The level and task analytics collector: counters of the current level that the game-event
// reports send at its end. Only the counting lives here so far; the reports come with the app
// shell, and until then a sent report is only noted by name. Engine thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Match3-Class/Common/M3Define.h"

namespace building {

// How the task board's offer of a level ended, as the TaskBoard report gives it.
enum BoardEndType : int32_t {
    BOARD_END_TYPE_PLAY = 2,   // the offered level was started
    BOARD_END_TYPE_CLOSE = 3,  // its popup was closed
};

class CtlSdkEvent {
public:
    static CtlSdkEvent* getInstance();

    // Zeroes the level's counters; how the level was entered and the sent reports stay.
    void resetLevelCounters();

    // A level was entered: counters cleared, start stamped, "LevelStart" sent.
    void lyGameOnEnter();
    // One goal of the level.
    void addWinTypeAndGoalNum(int32_t kind, int32_t count);
    // The level's reports, sent from the counters (no guard against repeats).
    void eventLevelEnd() { sent_.push_back("LevelEnd"); }
    void eventLevelEvaluate1() { sent_.push_back("LevelEvaluate1"); }
    void eventLevelEvaluate2() { sent_.push_back("LevelEvaluate2"); }
    // Wall-clock stamps of the end-of-level interstitial and of the continue offer.
    void lyGameFinishAdTimeSt();
    void lyGameFinishAdTimeEt();
    void lyContinueTimeSt();
    void lyContinueTimeEt();
    // One more continue bought with a rewarded video.
    void resurgeByVideo() { ++resurgeByVideo_; }
    // The TaskBoard report with how the offer ended.
    void eventTaskBoard(BoardEndType endType) {
        sent_.push_back("TaskBoard");
        taskBoardEndTypes_.push_back(endType);
    }
    // How the next level is entered: 0 short of stars for a house task, 1 map play button, 2 story.
    int32_t getLvEntry() const { return lvEntry_; }
    void setLvEntry(int32_t entry) { lvEntry_ = entry; }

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

    int32_t getLvEndType() const { return lvEndType_; }
    int32_t getResurgeByVideo() const { return resurgeByVideo_; }
    int64_t getAdTimeSt() const { return adTimeSt_; }
    int64_t getAdTimeEt() const { return adTimeEt_; }
    int64_t getContinueTimeSt() const { return continueTimeSt_; }
    int64_t getContinueTimeEt() const { return continueTimeEt_; }
    // The goals of the level as (kind, count), in the order reported.
    const std::vector<std::pair<int32_t, int32_t>>& getWinTypes() const { return winTypes_; }
    // The reports sent so far, by name, oldest first.
    const std::vector<std::string>& getSentEvents() const { return sent_; }
    void clearSentEvents() {
        sent_.clear();
        taskBoardEndTypes_.clear();
    }
    // The end types of the TaskBoard reports sent so far, oldest first.
    const std::vector<BoardEndType>& getTaskBoardEndTypes() const { return taskBoardEndTypes_; }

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
    int64_t levelStart_ = 0;
    std::vector<std::pair<int32_t, int32_t>> winTypes_;
    int64_t adTimeSt_ = 0;
    int64_t adTimeEt_ = 0;
    int64_t continueTimeSt_ = 0;
    int64_t continueTimeEt_ = 0;
    int32_t resurgeByVideo_ = 0;
    int32_t lvEntry_ = 1;
    std::vector<std::string> sent_;
    std::vector<BoardEndType> taskBoardEndTypes_;
};

}  // namespace building
