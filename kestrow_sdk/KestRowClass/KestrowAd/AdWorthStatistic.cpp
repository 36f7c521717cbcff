#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <utility>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

AdWorthDataUtils* worth() { return AdWorthDataUtils::getInstance(); }

// Ranks of level 2 and level 1 for 0 to 20 keys; the first rows give the single best key to
// level 1 and rows 9 and 10 give level 2 two ranks only, as the reports have always counted.
constexpr std::array<AdWorthStatistic::LevelSplit, AdWorthStatistic::kMaxLevelKeys + 1> kLevelSplit = {{
    {0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 2}, {2, 3}, {2, 4},
    {3, 4}, {4, 4}, {4, 4}, {5, 4}, {5, 5}, {5, 5}, {5, 6}, {6, 6}, {6, 6}, {6, 7},
}};

int networkPart(const std::string& platform) {
    if (platform == "admob") return 1000;
    if (platform == "facebook" || platform == "kestrow") return 2000;
    return 0;
}

int showTypePart(int showType) {
    switch (showType) {
        case AdShowType_Banner: return 100;
        case AdShowType_Interstitial: return 200;
        case AdShowType_Video: return 300;
        default: return 0;
    }
}

// Toward zero, saturating at the ends of the range (a stored worth comes from outside).
int truncated(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

AdWorthStatistic* AdWorthStatistic::instance_ = nullptr;

AdWorthStatistic* AdWorthStatistic::getInstance() {
    if (!instance_) instance_ = new (std::nothrow) AdWorthStatistic();
    return instance_;
}

void AdWorthStatistic::destroyInstance() {
    AdWorthStatistic* dropped = instance_;
    instance_ = nullptr;
    if (dropped) dropped->release();
}

AdWorthStatistic::LevelSplit AdWorthStatistic::levelSplit(int keyCount) {
    return kLevelSplit[std::clamp(keyCount, 0, kMaxLevelKeys)];
}

void AdWorthStatistic::initWithAdJson(const json11::Json& adJson) {
    readSection(adJson["banners"], "banners", AdShowType_Banner);
    readSection(adJson["interstitials"], "interstitials", AdShowType_Interstitial);
    readSection(adJson["videos"], "videos", AdShowType_Video);
}

void AdWorthStatistic::readSection(const json11::Json& section, const char* name, AdShowType showType) {
    const json11::Json& strategies = section["pools_load_strategy"];
    const json11::Json& pools = section["pools"];
    if (!strategies.is_object() || !pools.is_object()) {
        KestrowTool::AdLog("AdWorthStatistic: section %s lacks pools_load_strategy or pools; skipped", name);
        return;
    }
    for (const auto& [strategyName, strategy] : strategies.object_items()) {
        for (const auto& [adKey, unit] : strategy["strategy"].object_items()) {
            const std::string& platform = unit["platform"].string_value();
            table_.try_emplace(adKey, AdIdInfo{adKey, showType, AdAdapterFactory::adTypeForPlatform(showType, platform),
                                               platform, 0});
        }
    }
    for (const auto& [poolName, pool] : pools.object_items()) {
        for (const auto& [adKey, number] : pool.object_items()) {
            auto found = table_.find(adKey);
            if (found != table_.end()) found->second.priority = number.int_value();
        }
    }
    for (const auto& [network, adKey] : section["bidders"].object_items()) {
        const std::string& key = adKey.string_value();
        table_.try_emplace(key, AdIdInfo{key, showType, AdBidderFactory::adTypeForPlatform(showType, network), network, 0});
    }
}

int AdWorthStatistic::getAdTypeByAdKey(const std::string& adKey) const {
    auto found = table_.find(adKey);
    return found == table_.end() ? AdType_Unknown : found->second.adType;
}

AdWorthStatistic::Table AdWorthStatistic::_filte(AdShowType showType) const {
    Table slice;
    for (const auto& [key, info] : table_) {
        if (info.showType == showType) slice.emplace(key, info);
    }
    return slice;
}

AdWorthStatistic::Table AdWorthStatistic::_filteExceptKestrow(AdShowType showType) const {
    Table slice;
    for (const auto& [key, info] : table_) {
        if (info.showType == showType && info.adType != AdType_Native_Kestrow) slice.emplace(key, info);
    }
    return slice;
}

AdWorthStatistic::Table AdWorthStatistic::_filte(const Table& from, const std::string& network) const {
    Table slice;
    for (const auto& [key, info] : from) {
        if (info.platform == network) slice.emplace(key, info);
    }
    return slice;
}

AdWorthStatistic::Table AdWorthStatistic::_filte(AdShowType showType, AdWorthLevel level) const {
    const Table candidates = _filteExceptKestrow(showType);
    std::vector<std::pair<std::string, int>> ranked;
    for (const auto& [key, info] : candidates) ranked.emplace_back(key, info.priority);
    // Stable, so equal numbers keep the table's key order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    const int count = std::min(static_cast<int>(ranked.size()), kMaxLevelKeys);
    const LevelSplit split = levelSplit(count);
    int first = 0;
    int last = 0;
    switch (level) {
        case AdWorthLevel_High: first = 0, last = split.high; break;
        case AdWorthLevel_Middle: first = split.high, last = split.high + split.middle; break;
        case AdWorthLevel_Low: first = split.high + split.middle, last = count; break;
    }
    Table slice;
    for (int rank = first; rank < last; ++rank) slice.emplace(ranked[rank].first, candidates.at(ranked[rank].first));
    return slice;
}

int AdWorthStatistic::_sumAdShowFromMap(const Table& slice) {
    int shows = 0;
    for (const auto& entry : slice) shows += worth()->getUserTotalAdShowForKey(entry.first);
    return shows;
}

float AdWorthStatistic::_sumAdWorthFromMap(const Table& slice) {
    float sum = 0.0f;
    for (const auto& entry : slice) sum += worth()->getUserTotalAdWorthForAdKey(entry.first);
    return sum;
}

std::string AdWorthStatistic::_maxPrioritySdkId(const Table& slice) {
    std::string chosen;
    int highest = INT_MIN;
    for (const auto& [key, info] : slice) {
        if (info.priority > highest) {
            chosen = key;
            highest = info.priority;
        }
    }
    return chosen;
}

int AdWorthStatistic::adShow_All() const { return worth()->getUserTotalAdShow(); }
float AdWorthStatistic::adWorth_All() const { return worth()->getUserTotalAdWorth(); }
int AdWorthStatistic::adShow(AdShowType showType) const { return _sumAdShowFromMap(_filte(showType)); }
float AdWorthStatistic::adWorth(AdShowType showType) const { return _sumAdWorthFromMap(_filte(showType)); }

int AdWorthStatistic::adShowExceptKestrow(AdShowType showType) const {
    return _sumAdShowFromMap(_filteExceptKestrow(showType));
}

int AdWorthStatistic::adShow(const std::string& network) const { return _sumAdShowFromMap(_filte(table_, network)); }

float AdWorthStatistic::adWorth(const std::string& network) const {
    return _sumAdWorthFromMap(_filte(table_, network));
}

int AdWorthStatistic::adShow(AdShowType showType, const std::string& network) const {
    return _sumAdShowFromMap(_filte(_filte(showType), network));
}

float AdWorthStatistic::adWorth(AdShowType showType, const std::string& network) const {
    return _sumAdWorthFromMap(_filte(_filte(showType), network));
}

int AdWorthStatistic::adShow_Max(AdShowType showType, const std::string& network) const {
    const std::string key = _maxPrioritySdkId(_filte(_filte(showType), network));
    return key.empty() ? 0 : worth()->getUserTotalAdShowForKey(key);
}

float AdWorthStatistic::adWorth_Max(AdShowType showType, const std::string& network) const {
    const std::string key = _maxPrioritySdkId(_filte(_filte(showType), network));
    return key.empty() ? 0.0f : worth()->getUserTotalAdWorthForAdKey(key);
}

int AdWorthStatistic::adInterstitialShowNum(AdWorthLevel level) const {
    return _sumAdShowFromMap(_filte(AdShowType_Interstitial, level));
}

int AdWorthStatistic::adInterstitialAdWorthLevel(const std::string& adKey) const {
    if (_filte(AdShowType_Interstitial, AdWorthLevel_Middle).count(adKey)) return 1;
    if (_filte(AdShowType_Interstitial, AdWorthLevel_High).count(adKey)) return 2;
    return 0;
}

int AdWorthStatistic::adInterstitialAdWorthType(const std::string& adKey, bool exceptKestrow) const {
    for (AdShowType showType : {AdShowType_Interstitial, AdShowType_Banner, AdShowType_Video}) {
        const Table slice = exceptKestrow ? _filteExceptKestrow(showType) : _filte(showType);
        if (slice.count(adKey)) return showType;
    }
    return AdShowType_None;
}

std::map<int, int> AdWorthStatistic::statisticMap() const {
    std::map<int, int> packed;
    for (const auto& [key, info] : table_) {
        const int code = networkPart(info.platform) + showTypePart(info.showType) + info.priority;
        packed[10000 + code] = worth()->getUserTotalAdShowForKey(key);
        packed[20000 + code] = truncated(worth()->getUserTotalAdWorthForAdKey(key) * 1000.0f);
    }
    return packed;
}

}  // namespace ad
