#include "engine/particles/ParticleData.h"

#include <cstddef>
#include <new>
#include <utility>

#include "engine/particles/SpareParticleStorage.h"

namespace engine {

namespace {

template <class F>
void forEachFloatArray(ParticleData& d, F&& f) {
    for (std::span<float>* v : {&d.posx, &d.posy, &d.startPosX, &d.startPosY, &d.colorR, &d.colorG, &d.colorB,
                                &d.colorA, &d.deltaColorR, &d.deltaColorG, &d.deltaColorB, &d.deltaColorA, &d.size,
                                &d.deltaSize, &d.rotation, &d.deltaRotation, &d.timeToLive, &d.dirX, &d.dirY,
                                &d.radialAccel, &d.tangentialAccel, &d.angle, &d.degreesPerSecond, &d.radius,
                                &d.deltaRadius})
        f(*v);
}

constexpr std::size_t kFloatArrays = 25;

}  // namespace

ParticleData::ParticleData(ParticleData&& other) noexcept { *this = std::move(other); }

ParticleData::~ParticleData() { release(); }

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
    const auto size = static_cast<std::size_t>(maxCount);
    SpareArrays<float>::give(std::move(floats_), size * kFloatArrays);
    SpareArrays<int>::give(std::move(ints_), size);
    maxCount = 0;
}

void ParticleData::copyParticle(int to, int from) {
    const auto t = static_cast<std::size_t>(to), f = static_cast<std::size_t>(from);
    forEachFloatArray(*this, [t, f](std::span<float>& v) { v[t] = v[f]; });
    atlasIndex[t] = atlasIndex[f];
}

}  // namespace engine
