#pragma once
// The engine's shared random generator: one process-wide 32-bit Mersenne twister (std::mt19937)
// with uniform integer and real draws. Callers that want reproducible draws (tests, replays)
// seed it; otherwise it starts from the standard default seed. Engine thread only.
#include <cstdint>
#include <random>

namespace engine {

class RandomEngine {
public:
    // The one generator of the process.
    static RandomEngine& shared();

    void seed(uint32_t value) { generator_.seed(value); }
    // Uniform over the integers low to high, both included; low when high < low.
    int32_t uniformInt(int32_t low, int32_t high);
    // Uniform over the reals [low, high); low when high <= low.
    float uniformReal(float low, float high);
    // The generator itself, for the standard distributions.
    std::mt19937& generator() { return generator_; }

private:
    RandomEngine() = default;
    std::mt19937 generator_;
};

}  // namespace engine
