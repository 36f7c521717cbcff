/*
 * Both draws pass through drawFromOne, whose span must be at least 1 because it is a divisor; each
 * caller rules out smaller values first.
 */
#include "Common/Utils/RandomDraw.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace common {

namespace {

// 1 + (rand() mod span) for span >= 1; 64-bit so that wide ranges and weight sums cannot overflow.
int64_t drawFromOne(int64_t span) { return 1 + static_cast<int64_t>(std::rand()) % span; }

}  // namespace

int32_t RandomDraw::randomInt(int32_t a, int32_t b) {
    if (b < a) {
        engine::Log::format(engine::LogLevel::Warning, "ZelUtil", "randomInt: empty range [%d, %d], giving %d", a, b, a);
        return a;
    }
    // Widened before subtracting, since the full int32_t range has 2^32 values.
    const int64_t span = static_cast<int64_t>(b) - a + 1;
    return static_cast<int32_t>(a + drawFromOne(span) - 1);
}

int32_t RandomDraw::randomIndexByRatio(const std::vector<int32_t>& weights) {
    int64_t sum = 0;
    for (int32_t weight : weights) sum += weight;
    if (sum <= 0) return 0;
    const int64_t r = drawFromOne(sum);
    int64_t running = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        running += weights[index];
        // With weights {2, 0, 3}, r of 1 or 2 gives index 0 and 3 to 5 gives index 2; the zero
        // weight adds nothing and is never picked.
        if (running >= r) return static_cast<int32_t>(index);
    }
    return 0;
}

}  // namespace common
