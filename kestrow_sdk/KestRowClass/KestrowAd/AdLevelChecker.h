#pragma once
// Passes once the highest level reached is at least the minimum level.
#include <cstdint>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdChecker.h"

namespace ad {

class AdLevelChecker : public AdChecker {
public:
    // Autoreleased; null only when memory runs out.
    static AdLevelChecker* create(int32_t level);
    void init(int32_t level) { level_ = level; }
    bool check() override;

private:
    AdLevelChecker() = default;
    int32_t level_ = 0;
};

}  // namespace ad
