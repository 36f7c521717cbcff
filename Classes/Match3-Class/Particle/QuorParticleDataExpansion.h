#pragma once
// The JSON particle system's own per-particle values, beside the engine's arrays: one array per
// value, one slot per particle, sized once for the capacity (the float arrays in one block, the
// integer arrays in another). Slots follow the engine's packing.
#include <memory>
#include <span>

struct QuorParticleDataExpansion {
    std::span<float> startAlpha, deltaAlpha;            // alpha at birth; end minus start
    std::span<float> width, startWidth, deltaWidth;     // points
    std::span<float> height, startHeight, deltaHeight;  // points
    std::span<float> startRotation, deltaRotation;      // degrees
    std::span<float> ageRate;                           // percent of the life per second
    std::span<float> age;                               // percent of the life passed, 0 to 100
    std::span<int> frame, startFrame;                   // indices into the frame list
    std::span<float> depth, depthSpeed;                 // z and its speed
    std::span<float> speedBoost;                        // points per second
    std::span<float> lifeAtBirth;                       // seconds

    int maxCount = 0;

    QuorParticleDataExpansion() = default;
    QuorParticleDataExpansion(QuorParticleDataExpansion&& other) noexcept;
    // The arrays go to the spare storage for the next system of this capacity.
    ~QuorParticleDataExpansion();
    QuorParticleDataExpansion& operator=(QuorParticleDataExpansion&& other) noexcept;
    QuorParticleDataExpansion(const QuorParticleDataExpansion&) = delete;
    QuorParticleDataExpansion& operator=(const QuorParticleDataExpansion&) = delete;

    // Sizes every array for the count, all values 0. False when the memory cannot be had.
    bool init(int count);
    void release();
    // Slot `to` takes every value of slot `from`.
    void copyParticle(int to, int from);

private:
    // Hands the owned arrays to the spare storage; the views are left as they are.
    void giveArraysBack();
    std::unique_ptr<float[]> floats_;
    std::unique_ptr<int[]> ints_;
};
