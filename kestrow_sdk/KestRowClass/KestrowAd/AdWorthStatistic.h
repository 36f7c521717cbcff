#pragma once
// Shows and worth summed by ad key, show type, network and pool level. For now only the counts
// the milestone events read, 0 until the statistics by ad key stand. Engine thread only.
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

// One of three groups of interstitial keys ranked by priority: 2 the highest, 0 the lowest.
enum AdWorthLevel { AdWorthLevel_Low = 0, AdWorthLevel_Middle = 1, AdWorthLevel_High = 2 };

class AdWorthStatistic {
public:
    static AdWorthStatistic* getInstance();

    // Shows of the keys of a show type.
    int adShow(AdShowType showType) const { return (void)showType, 0; }
    // The same without the in-house network's keys.
    int adShowExceptKestrow(AdShowType showType) const { return (void)showType, 0; }
    // Shows of the interstitial keys of a level.
    int adInterstitialShowNum(AdWorthLevel level) const { return (void)level, 0; }

private:
    AdWorthStatistic() = default;
};

}  // namespace ad
