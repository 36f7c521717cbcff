/*
 * Samples the curl-noise field with the module's own settings and scales it by the strength.
 */
#include "Match3-Class/Particle/NoiseModule.h"

CurlNoise::Vector3 NoiseModule::generateNoise(const CurlNoise::Vector3& point) const {
    CurlNoise::SetCurlSettings({true, frequency, octaves, lacunarity, persistence});
    return CurlNoise::ComputeCurlWithoutObstacles(point) * strength;
}
