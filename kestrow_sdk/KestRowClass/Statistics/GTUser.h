#pragma once
// The per-user statistics manager: the entry point every caller uses. The service facade sets it
// up at start and tells it about background and foreground; the level-event hub reports level
// starts and ends; the ad mediation reports placements; the app shell and the house side set
// custom integers. Every change is saved to the record at once and most are offered to the
// statistics service by the upload attempt. Before setup there is no record: every operation
// that needs it does nothing and every query answers 0. Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataDay.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataUser.h"

namespace gtuser2 {

class GTUser : public engine::Ref {
public:
    static constexpr int kCustomIntCount = 5;
    static constexpr const char* kLastStartLevelKey = "user_data_gt_last_startLevel_201";
    static constexpr const char* kLastStartLevelStateKey = "user_data_gt_last_startLevel_finishState_201";

    static GTUser* getInstance();
    // Tests: forget the manager, as a restart of the process would.
    static void destroyInstance();

    // Loads the record afresh, stores the group and counts the start as a use.
    void setup(int group);
    void onPause();
    void onResume();

    void addStartLevel(int level);
    void addWinLevel(int level, int moves);
    void addFailLevel(int level);
    void addReplayLevel(int level);
    void addQuitLevel(int level);
    void setMaxLv(int level);

    void shouldDisplayPlacement(const std::string& name);
    void cancelDisplayPlacement(const std::string& name);
    void hasDisplayPlacement(const std::string& name, bool inHouse, const std::string& adKey);
    void clickPlacement(const std::string& name);
    void kestrowDisplayPlacement(const std::string& name);

    // Custom integer number `index` (1 to 5) takes `value`.
    void customInt(int index, int value);
    void setCustomInt3(int value);
    void setCustomInt4(int value);
    void setCustomInt5(int value);
    void customInt3add(int amount);
    void customInt4add(int amount);
    void customInt5add(int amount);
    // A value of 0 changes nothing.
    void updateCustomIntDic(int key, int value);
    void updateCustomIntDic(const std::map<int32_t, int32_t>& values);
    void userCostGem(int gems);
    void userGotGem(int gems);
    void userAlterGem(int change);
    void dbgInfo(const std::string& text);

    // A change of the player's number of prop pid by pc, with the changes of the map: a prop
    // record per map entry (in key order), then one for pid grouping them, sent as one list.
    void updatePropNum(int pltid, int pid, int pc, int lsl, const std::map<int32_t, int32_t>& props, int ci1,
                       int ci2);
    // A payment of pm for item pid, granting the map's props: counted in the totals, and for
    // statistics users sent as a purchase record after the prop records it grouped.
    void purchase(int pltid, int pid, float pm, int lsl, const std::map<int32_t, int32_t>& props, int ci1, int ci2);
    // Stores the list as the unsent prop list and sends it (statistics users only).
    void _sendProps(const std::vector<json11::Json>& records);
    // The unsent lists; none for an empty or unreadable text.
    std::vector<json11::Json> _getUnsendProps();
    std::vector<json11::Json> _getUnsendPurchases();
    void _updateUnsendProps(const std::vector<json11::Json>& records);
    void _updateUnsendPurchases(const std::vector<json11::Json>& records);
    void _clearUnsendProps();
    void _clearUnsendPurchase();
    void appendDbgInfo(const std::string& text);

    int getUserGroup() const;
    int getUserTotalUseCount() const;
    int getUserTotalUseDays() const;
    int getUserTotalPayCount() const;
    int getUserTotalCostGems() const;
    int getUserTotalGotGems() const;
    float getUserTotalPaySum() const;
    int getTodayGameTime();
    int getTotalGameTime();
    bool isOneDayUserLoginAndPlay(int dayIndex) const;
    bool isInStatisticsBlacklist() const { return inBlacklist_; }
    void addStatisticsBlacklist(const std::string& deviceId) { blacklist_.push_back(deviceId); }

    // The stored custom integer number `index` (1 to 5), 0 for any other index or no record.
    int getCustomInt(int index) const;
    // The custom-integer map (empty without a record).
    std::map<int32_t, int32_t> getCustomIntDic() const;
    // The record (null before setup).
    GTDataUser* getRecord() const { return record_.get(); }
    int getCurrentDayIndex() const { return curDayIndex_; }

    // The upload attempt: counts play time, saves, and sends the record when the throttle and the
    // skip rule allow.
    void _sendDataToServer();
    // Sends the network probe; the callback gets the reply or "NETWORK_FAIL".
    void neworkIsOk(std::function<void(const std::string&)> callback);

    bool _isGTStatisticsUser();
    bool _loadCurrentDayIndex();
    void _saveToFile();
    void _checkUserTimeAndCount();
    void _addGameTime(int seconds);
    void _addGameCount();
    void _checkOnResumeTimeCount();
    int _getLevelSeconds();
    void _saveLastLevelInfo();

private:
    GTUser() = default;

    void endLevel(int level, int finishState, int moves, int32_t GTDataDay::*counter);
    // Appends a prop record per map entry to the list; answers their auto indexes.
    std::vector<int32_t> appendPropRecords(int pltid, const std::map<int32_t, int32_t>& props, int ci1, int ci2,
                                           int lsl, std::vector<json11::Json>& list);
    // The payload of an upload: the unsubmitted days up to today and the totals.
    std::string buildPayload();
    void onUploadReply(const std::string& reply, const std::string& payload, int32_t sentOnDay);

    engine::RefPtr<GTDataUser> record_;
    GTDataDay::LevelInfo lastStartLevel_{-1, 0, 0};
    std::string lastAcceptedText_;
    int32_t lastAcceptedTime_ = 0;
    std::vector<std::string> blacklist_;
    bool inBlacklist_ = false;
    int32_t lastBackgroundTime_ = 0;
    int32_t lastCountedTime_ = 0;
    int64_t levelStartMs_ = -1;
    int64_t pauseStartMs_ = -1;
    int64_t pausedMs_ = 0;
    GTDataDay* curDay_ = nullptr;
    int32_t curDayIndex_ = 0;
};

}  // namespace gtuser2
