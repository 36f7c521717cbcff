#pragma once
// The JSON particle system's own per-particle values, beside the engine's arrays: one array per
// value, one slot per particle, sized once for the capacity. Slots follow the engine's packing.
#include <vector>

struct QuorParticleDataExpansion {
    std::vector<float> startAlpha, deltaAlpha;              // alpha at birth; end minus start
    std::vector<float> width, startWidth, deltaWidth;       // points
    std::vector<float> height, startHeight, deltaHeight;    // points
    std::vector<float> startRotation, deltaRotation;        // degrees
    std::vector<float> ageRate;                             // percent of the life per second
    std::vector<float> age;                                 // percent of the life passed, 0 to 100
    std::vector<int> frame, startFrame;                     // indices into the frame list
    std::vector<float> depth, depthSpeed;                   // z and its speed
    std::vector<float> speedBoost;                          // points per second
    std::vector<float> lifeAtBirth;                         // seconds

    int maxCount = 0;

    // Sizes every array for the count, all values 0. False when the memory cannot be had.
    bool init(int count);
    void release();
    // Slot `to` takes every value of slot `from`.
    void copyParticle(int to, int from);
};
