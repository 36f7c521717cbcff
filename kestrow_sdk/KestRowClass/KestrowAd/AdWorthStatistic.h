#pragma once
// Shows and worth summed by ad key, show type, network and pool level. Until the table is built
// from the "ad" configuration every key is unknown (type 999) and every sum the milestone events
// and the retention report read is 0. Engine thread only.
#include <string>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

// One of three groups of interstitial keys ranked by priority: 2 the highest, 0 the lowest.
enum AdWorthLevel { AdWorthLevel_Low = 0, AdWorthLevel_Middle = 1, AdWorthLevel_High = 2 };

class AdWorthStatistic {
public:
    static AdWorthStatistic* getInstance();

    void initWithAdJson(const json11::Json& adJson) { (void)adJson; }
    // The ad type recorded for the key, 999 for a key not in the table.
    int getAdTypeByAdKey(const std::string& adKey) const;

    // Shows of the keys of a show type.
    int adShow(AdShowType showType) const { return (void)showType, 0; }
    // The same without the in-house network's keys.
    int adShowExceptKestrow(AdShowType showType) const { return (void)showType, 0; }
    // Shows of the interstitial keys of a level.
    int adInterstitialShowNum(AdWorthLevel level) const { return (void)level, 0; }
    // Shows and worth of all keys, of one network, of a show type and network, and the shows of
    // the highest-priority key of a show type and network.
    int adShow_All() const { return 0; }
    float adWorth_All() const { return 0.0f; }
    int adShow(const std::string& network) const { return (void)network, 0; }
    float adWorth(const std::string& network) const { return (void)network, 0.0f; }
    float adWorth(AdShowType showType) const { return (void)showType, 0.0f; }
    int adShow(AdShowType showType, const std::string& network) const { return (void)showType, (void)network, 0; }
    float adWorth(AdShowType showType, const std::string& network) const {
        return (void)showType, (void)network, 0.0f;
    }
    int adShow_Max(AdShowType showType, const std::string& network) const {
        return (void)showType, (void)network, 0;
    }

private:
    AdWorthStatistic() = default;
};

}  // namespace ad
