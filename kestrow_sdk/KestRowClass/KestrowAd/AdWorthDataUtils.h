#pragma once
// The user's accumulated ad worth. For now only what the per-user record reads: the totals,
// 0 until the ad-revenue tracking stands. Engine thread only.
namespace ad {

class AdWorthDataUtils {
public:
    static AdWorthDataUtils* getInstance();

    int getUserTotalAdShow() const { return 0; }
    float getUserTotalAdWorth() const { return 0.0f; }

private:
    AdWorthDataUtils() = default;
};

}  // namespace ad
