#pragma once
// Moves the gravity-mode particles of its system along a curl-noise field every frame: the
// displacement is the curl at the particle's position times the strength, not scaled by the
// frame time.
#include "Match3-Class/Particle/CurlNoise.h"
#include "Match3-Class/Particle/ParticleSystemModule.h"

class NoiseModule : public ParticleSystemModule {
public:
    NoiseModule() : ParticleSystemModule(PARTICLE_MODULE_NOISE) {}

    void init() override {}
    void onEnable(bool) override {}
    // Sets the process-wide curl settings to this module's, then the displacement at the point.
    CurlNoise::Vector3 generateNoise(const CurlNoise::Vector3& point) const;

    float frequency = 1.0f;
    int octaves = 2;
    float lacunarity = 2.0f;
    float persistence = 0.5f;
    float strength = 1.0f;
};
