#pragma once
// The per-particle state of a particle system, one array per value. Slots 0 to count - 1 hold the
// live particles, packed: a dying particle's slot takes the last live particle's values.
// The float arrays share one block and the integer array has another, both made once per
// capacity: a system costs two allocations, not one per value.
#include <memory>
#include <span>

namespace engine {

struct ParticleData {
    std::span<float> posx, posy;            // relative to the emitter's origin
    std::span<float> startPosX, startPosY;  // where the emitter was when the particle was born
    std::span<float> colorR, colorG, colorB, colorA;
    std::span<float> deltaColorR, deltaColorG, deltaColorB, deltaColorA;  // per second
    std::span<float> size, deltaSize;                                     // points, per second
    std::span<float> rotation, deltaRotation;                             // degrees, per second
    std::span<float> timeToLive;                                          // seconds
    std::span<int> atlasIndex;                                            // quad in a batch node

    // Gravity mode.
    std::span<float> dirX, dirY;  // velocity, points per second
    std::span<float> radialAccel, tangentialAccel;

    // Radius mode.
    std::span<float> angle, degreesPerSecond;  // radians, radians per second
    std::span<float> radius, deltaRadius;      // points, per second

    int maxCount = 0;

    ParticleData() = default;
    ParticleData(ParticleData&& other) noexcept;
    // The arrays go to the spare storage for the next system of this capacity.
    ~ParticleData();
    ParticleData& operator=(ParticleData&& other) noexcept;
    ParticleData(const ParticleData&) = delete;
    ParticleData& operator=(const ParticleData&) = delete;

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

}  // namespace engine
