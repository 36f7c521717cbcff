#pragma once
// Shows and worth of the user's ad history summed by slices of the ad configuration's keys: by
// show type, network, pool level and the highest-numbered key, and the whole table packed into
// an integer map for upload. The table is built once from the "ad" configuration; the counts
// themselves are read from the accumulated worth at each query. Before the table is built every
// key is unknown (type 999) and every sum is 0. Engine thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdIdInfo.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

// One of three groups of interstitial keys ranked by pool number: 2 the highest, 0 the lowest.
enum AdWorthLevel { AdWorthLevel_Low = 0, AdWorthLevel_Middle = 1, AdWorthLevel_High = 2 };

class AdWorthStatistic : public engine::Ref {
public:
    using Table = std::map<std::string, AdIdInfo>;

    // At most this many keys of a show type are split into levels; the rest belong to none.
    static constexpr int kMaxLevelKeys = 20;

    static AdWorthStatistic* getInstance();
    // Tests: the next getInstance starts with an empty table.
    static void destroyInstance();

    void init() { table_.clear(); }
    // Fills the table from the sections "banners", "interstitials" and "videos" of the "ad"
    // object. A section that lacks its "pools_load_strategy" or "pools" object is skipped.
    void initWithAdJson(const json11::Json& adJson);
    const Table& getTable() const { return table_; }

    // The ad type recorded for the key, 999 for a key not in the table.
    int getAdTypeByAdKey(const std::string& adKey) const;

    int adShow_All() const;
    float adWorth_All() const;
    int adShow(AdShowType showType) const;
    float adWorth(AdShowType showType) const;
    // The same without the in-house network's keys.
    int adShowExceptKestrow(AdShowType showType) const;
    int adShow(const std::string& network) const;
    float adWorth(const std::string& network) const;
    int adShow(AdShowType showType, const std::string& network) const;
    float adWorth(AdShowType showType, const std::string& network) const;
    // Shows and worth of the key of that show type and network with the highest pool number.
    int adShow_Max(AdShowType showType, const std::string& network) const;
    float adWorth_Max(AdShowType showType, const std::string& network) const;

    // Shows of the interstitial keys of a level.
    int adInterstitialShowNum(AdWorthLevel level) const;
    // 1 for a key of the interstitial level 1, else 2 for one of level 2, else 0.
    int adInterstitialAdWorthLevel(const std::string& adKey) const;
    // The key's show type, 999 when the table lacks it (or, with the flag, when it is in-house).
    int adInterstitialAdWorthType(const std::string& adKey, bool exceptKestrow) const;

    // Under 10000 + code the key's shows, under 20000 + code its worth times 1000, where the
    // code sums the network part, the show-type part and the pool number.
    std::map<int, int> statisticMap() const;

    // The ranks that level 2 and level 1 take of n keys sorted by pool number (level 0 takes
    // the rest), for n up to kMaxLevelKeys.
    struct LevelSplit {
        int high;
        int middle;
    };
    static LevelSplit levelSplit(int keyCount);

private:
    AdWorthStatistic() { init(); }
    ~AdWorthStatistic() override = default;

    void readSection(const json11::Json& section, const char* name, AdShowType showType);

    Table _filte(AdShowType showType) const;
    Table _filteExceptKestrow(AdShowType showType) const;
    Table _filte(const Table& from, const std::string& network) const;
    Table _filte(AdShowType showType, AdWorthLevel level) const;
    static int _sumAdShowFromMap(const Table& slice);
    static float _sumAdWorthFromMap(const Table& slice);
    static std::string _maxPrioritySdkId(const Table& slice);

    static AdWorthStatistic* instance_;

    Table table_;
};

}  // namespace ad
