#pragma once
// Passes from the minimum install day on (day 1 is the first 24 hours after the first launch).
#include <cstdint>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdChecker.h"

namespace ad {

class AdLaunchDayChecker : public AdChecker {
public:
    // Autoreleased; null only when memory runs out.
    static AdLaunchDayChecker* create(int32_t day);
    void init(int32_t day) { day_ = day; }
    bool check() override;

private:
    AdLaunchDayChecker() = default;
    int32_t day_ = 0;
};

}  // namespace ad
