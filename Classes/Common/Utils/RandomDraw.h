#pragma once
// Draws from the process-wide standard generator (rand, seeded once at start-up), shared by the
// utility classes of both sides.
#include <cstdint>
#include <vector>

namespace common {

class RandomDraw {
public:
    // a + (rand() mod (b - a + 1)); a when b < a (logged).
    static int32_t randomInt(int32_t a, int32_t b);
    // Draws r in [1, sum of weights] and gives the first index whose running sum reaches r.
    // 0 without a draw for an empty list or a sum that is not positive; 0 when no running sum
    // reaches r.
    static int32_t randomIndexByRatio(const std::vector<int32_t>& weights);
};

}  // namespace common
