#pragma once
// Flight times by distance bands: a speed up to the first bound, then each later band at its own
// speed, continuing from where the band before ended.
#include <cstdint>

struct ColEfxBands {
    float firstBound;   // distance where the first band ends
    float firstSpeed;   // points per second up to it
    float secondBound;  // distance where the second band ends
    float secondStart;  // seconds at the first bound
    float secondSpeed;
    float thirdStart;  // seconds at the second bound
    float thirdSpeed;

    float seconds(float distance) const {
        if (distance <= firstBound) return distance / firstSpeed;
        if (distance <= secondBound) return secondStart + (distance - firstBound) / secondSpeed;
        return thirdStart + (distance - secondBound) / thirdSpeed;
    }
};

// The pearl's and the turkey's bands, and the ice cube's.
inline constexpr ColEfxBands kPearlBands{400, 700, 600, 0.5714286f, 1200, 0.7380953f, 1700};
inline constexpr ColEfxBands kIceBands{400, 700, 600, 0.5714286f, 1100, 0.7532468f, 1500};
inline constexpr ColEfxBands kLollyBands{300, 600, 600, 0.5f, 1300, 0.7307692f, 1800};
