#pragma once
// The per-particle state of a particle system, one array per value. Slots 0 to count - 1 hold the
// live particles, packed: a dying particle's slot takes the last live particle's values.
#include <vector>

namespace engine {

struct ParticleData {
    std::vector<float> posx, posy;            // relative to the emitter's origin
    std::vector<float> startPosX, startPosY;  // where the emitter was when the particle was born
    std::vector<float> colorR, colorG, colorB, colorA;
    std::vector<float> deltaColorR, deltaColorG, deltaColorB, deltaColorA;  // per second
    std::vector<float> size, deltaSize;                                     // points, per second
    std::vector<float> rotation, deltaRotation;                             // degrees, per second
    std::vector<float> timeToLive;                                          // seconds
    std::vector<int> atlasIndex;                                            // quad in a batch node

    // Gravity mode.
    std::vector<float> dirX, dirY;  // velocity, points per second
    std::vector<float> radialAccel, tangentialAccel;

    // Radius mode.
    std::vector<float> angle, degreesPerSecond;  // radians, radians per second
    std::vector<float> radius, deltaRadius;      // points, per second

    int maxCount = 0;

    // Sizes every array for the count, all values 0. False when the memory cannot be had.
    bool init(int count);
    void release();
    // Slot `to` takes every value of slot `from`.
    void copyParticle(int to, int from);
};

}  // namespace engine
