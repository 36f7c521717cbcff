#pragma once
// Milestone conversion events: in-game time, install days, login days, interstitial counts and
// the accumulated worth turned into one-time (and a few repeating) milestones, reported to the
// Java side as event indexes (queued, stored, one per tick), to the conversion senders and to
// analytics. A 3 s tick does the work while a network is there; every counted ad show feeds the
// six worth accumulators; level ends set the retention flags. Engine thread only.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace ad {

class AdWorthEventUtils : public engine::Ref {
public:
    static constexpr const char* kTickKey = "AdWorthDataUtils_ScheduleCountTimeInGameForEvent";
    static constexpr const char* kEventQueueKey = "eventIndexVectorSaveKey_list";
    static constexpr const char* kValueQueueKey = "eventSendWorthFloatSaveKey_list";
    static constexpr const char* kInterCheckKey = "ud_key_adShowInter_total5";
    static constexpr const char* kInterHighKey = "ud_key_adShowInter_totalx8";
    static constexpr const char* kInterHighMiddleKey = "ud_key_adShowInter_totalx3";
    static constexpr const char* kLogin5DaysKey = "event_sign_login5days_levelover";
    static constexpr float kTickInterval = 3.0f;
    static constexpr int kDefaultEventInterval = 300;

    static AdWorthEventUtils* _AdWorthEventUtils;
    static AdWorthEventUtils* getInstance();
    // Stops the tick, then deletes the singleton.
    static void destroyInstance();

    void _init();
    void setScheduleForEventAboutTime();
    void sendTotalWorthForEventByGame();
    void AddUserOldTotalAdWorthNum(float worth);
    void countAdshowNumForEvent();
    void setUserRetainInHoursByLevelOver();

    // Accumulators 1 to 6; the setters store and flush.
    float getUserOldTotalAdWorth() const { return worth_[0]; }
    float getUserOldTotalAdWorth2() const { return worth_[1]; }
    float getUserOldTotalAdWorth3() const { return worth_[2]; }
    float getUserOldTotalAdWorth4() const { return worth_[3]; }
    float getUserOldTotalAdWorth5() const { return worth_[4]; }
    float getUserOldTotalAdWorth6() const { return worth_[5]; }
    void setUserOldTotalAdWorth(float value) { setWorth(0, value); }
    void setUserOldTotalAdWorth2(float value) { setWorth(1, value); }
    void setUserOldTotalAdWorth3(float value) { setWorth(2, value); }
    void setUserOldTotalAdWorth4(float value) { setWorth(3, value); }
    void setUserOldTotalAdWorth5(float value) { setWorth(4, value); }
    void setUserOldTotalAdWorth6(float value) { setWorth(5, value); }

    void readEventIndexVector();
    void saveEventIndexVector();

    static bool _20210510_isSendFirebaseCommonEvents();
    static bool _20210629_isSend48H5DaysLoginEvents();
    static bool _20210716_isSendOnlyDay0Mins20Events();

    // One tick's work (the scheduler calls it every 3 s).
    void tick(float dt);

    const std::vector<int>& getEventQueue() const { return eventQueue_; }
    const std::vector<float>& getValueQueue() const { return valueQueue_; }
    int getEventInterval() const { return eventInterval_; }
    bool is24HourFlag() const { return retain24Hours_; }
    bool is48HourFlag() const { return retain48Hours_; }
    bool isTicking() const;

    // The revenue threshold in dollars of a country of the table; -1 for any other.
    float countryThreshold(const std::string& country) const;

private:
    AdWorthEventUtils();
    ~AdWorthEventUtils() override;

    struct Moment;
    Moment moment() const;
    void setWorth(int index, float value);
    void queue(int index) { eventQueue_.push_back(index); }
    void sendFirstQueued();

    void stepTimeAndInterstitials(const Moment& m);
    void stepTimeMarks(const Moment& m);
    void stepWorth(const Moment& m);
    void stepIntervalReports(const Moment& m);
    void stepLoginDays(const Moment& m);
    void stepFirstVideo(const Moment& m);
    void stepFirstDays(const Moment& m);
    void stepCountry();
    void stepRetention(const Moment& m);
    void stepWorthPurchases();
    void reportAccumulator3(int inGameTotal);
    void reportAccumulator4(int inGameTotal);

    std::array<float, 6> worth_{};
    std::vector<int> eventQueue_;
    std::vector<float> valueQueue_;
    bool queuesLoaded_ = false;
    int interCheck_ = 0;
    int login5Days_ = 0;
    int eventInterval_ = kDefaultEventInterval;
    bool retain24Hours_ = false;
    bool retain48Hours_ = false;
    std::map<std::string, float> countryThresholds_;
};

}  // namespace ad
