#pragma once
// The per-user record of one install: totals over its whole life and one day record for each of
// its first 730 days, kept as one JSON text under "user_data_gt_214_201" in the settings store
// (members in byte order: "0".."729" day strings, "submit" flags, totals, ids and the two map
// texts). A missing or unreadable stored text starts a fresh record with now as its first
// login. Engine thread only.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataDay.h"

namespace gtuser2 {

class GTDataUser : public engine::Ref {
public:
    static constexpr const char* kStoreKey = "user_data_gt_214_201";
    static constexpr int kDayCount = 730;

    // Autoreleased; init has loaded the stored record.
    static GTDataUser* create();

    // Fills the facts that are not stored, clears the totals and loads the stored record.
    bool init();
    void loadAllLocalData();
    // The stored text.
    std::string toJsonString();
    // "key:value" items in key order joined by "|"; "" for an empty map.
    std::string getPropsString() const;
    // The same for the custom-integer map, after its ad-worth entries were refreshed.
    std::string getCustomIntsString();
    void _fillCustomIntDicWithAdWorthDatas();

    // Map text back into a map: items without ":" are skipped, the first of a key wins.
    static void readMapText(const std::string& text, std::map<int32_t, int32_t>& map);

    int32_t firstLoginTime = 0;
    std::string deviceId;
    std::string randomUUID;
    std::string language;
    std::string packageName;
    int32_t firstAppVersion = 0;
    std::string deviceName;
    std::string screen;
    std::string osVersion;
    int32_t curDayIndex = 0;
    int32_t maxLevel = 0;
    int32_t group = 0;
    int32_t appVersion = 0;
    int32_t totalPlaySeconds = 0;
    int32_t totalUseCount = 0;
    int32_t totalAdShow = 0;
    std::array<int32_t, 5> customInts{};
    std::string dbg;
    int32_t firstPayLevel = 0;
    float totalPay = 0.0f;
    int32_t totalPayCount = 0;
    int32_t gemCount = 0;
    int32_t totalCostGem = 0;
    std::map<int32_t, int32_t> props;
    std::map<int32_t, int32_t> customIntDic;
    std::array<engine::RefPtr<GTDataDay>, kDayCount> days;
    std::array<int32_t, kDayCount> submitted{};

private:
    GTDataUser() = default;

    void startFresh();
};

}  // namespace gtuser2
