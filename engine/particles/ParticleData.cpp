#include "engine/particles/ParticleData.h"

#include <cstddef>
#include <iterator>
#include <new>
#include <utility>

#include "engine/particles/SpareParticleStorage.h"

namespace engine {

namespace {

// Every float array, in block order: a table, so a pass over them builds no list of its own.
constexpr std::span<float> ParticleData::*kFloatMembers[] = {
    &ParticleData::posx, &ParticleData::posy, &ParticleData::startPosX, &ParticleData::startPosY,
    &ParticleData::colorR, &ParticleData::colorG, &ParticleData::colorB, &ParticleData::colorA,
    &ParticleData::deltaColorR, &ParticleData::deltaColorG, &ParticleData::deltaColorB, &ParticleData::deltaColorA,
    &ParticleData::size, &ParticleData::deltaSize, &ParticleData::rotation, &ParticleData::deltaRotation,
    &ParticleData::timeToLive, &ParticleData::dirX, &ParticleData::dirY, &ParticleData::radialAccel,
    &ParticleData::tangentialAccel, &ParticleData::angle, &ParticleData::degreesPerSecond, &ParticleData::radius,
    &ParticleData::deltaRadius};

template <class F>
void forEachFloatArray(ParticleData& d, F&& f) {
    for (std::span<float> ParticleData::*array : kFloatMembers) f(d.*array);
}

constexpr std::size_t kFloatArrays = std::size(kFloatMembers);

}  // namespace

ParticleData::ParticleData(ParticleData&& other) noexcept { *this = std::move(other); }

// The arrays go back to the spare storage; the views die with the value and need no clearing.
ParticleData::~ParticleData() { giveArraysBack(); }

void ParticleData::giveArraysBack() {
    const auto size = static_cast<std::size_t>(maxCount);
    SpareArrays<float>::give(std::move(floats_), size * kFloatArrays);
    SpareArrays<int>::give(std::move(ints_), size);
}

ParticleData& ParticleData::operator=(ParticleData&& other) noexcept {
    if (this == &other) return *this;
    release();
    floats_ = std::move(other.floats_);
    ints_ = std::move(other.ints_);
    std::span<float>* mine[kFloatArrays];
    std::size_t n = 0;
    forEachFloatArray(*this, [&](std::span<float>& v) { mine[n++] = &v; });
    n = 0;
    forEachFloatArray(other, [&](std::span<float>& v) {
        *mine[n++] = v;
        v = {};
    });
    atlasIndex = std::exchange(other.atlasIndex, {});
    maxCount = std::exchange(other.maxCount, 0);
    return *this;
}

bool ParticleData::init(int count) {
    if (count < 0) return false;
    release();
    if (count == 0) return true;
    const auto size = static_cast<std::size_t>(count);
    try {
        floats_ = SpareArrays<float>::take(size * kFloatArrays);
        ints_ = SpareArrays<int>::take(size);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    float* next = floats_.get();
    forEachFloatArray(*this, [&](std::span<float>& v) {
        v = std::span<float>(next, size);
        next += size;
    });
    atlasIndex = std::span<int>(ints_.get(), size);
    maxCount = count;
    return true;
}

void ParticleData::release() {
    if (floats_ == nullptr && ints_ == nullptr) return;  // holds nothing: every array is empty
    forEachFloatArray(*this, [](std::span<float>& v) { v = {}; });
    atlasIndex = {};
    giveArraysBack();
    maxCount = 0;
}

void ParticleData::copyParticle(int to, int from) {
    const auto t = static_cast<std::size_t>(to), f = static_cast<std::size_t>(from);
    forEachFloatArray(*this, [t, f](std::span<float>& v) { v[t] = v[f]; });
    atlasIndex[t] = atlasIndex[f];
}

}  // namespace engine
