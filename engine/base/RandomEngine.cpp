/*
 * Draws uniform numbers from one generator shared by the process; a reversed range returns low
 * without advancing it.
 */
#include "engine/base/RandomEngine.h"

namespace engine {

RandomEngine& RandomEngine::shared() {
    static RandomEngine instance;
    return instance;
}

int32_t RandomEngine::uniformInt(int32_t low, int32_t high) {
    if (high < low) return low;
    return std::uniform_int_distribution<int32_t>(low, high)(generator_);
}

float RandomEngine::uniformReal(float low, float high) {
    // Negated so that a NaN bound also returns low.
    if (!(high > low)) return low;
    return std::uniform_real_distribution<float>(low, high)(generator_);
}

}  // namespace engine
