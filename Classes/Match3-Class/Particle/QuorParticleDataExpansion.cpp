#include "Match3-Class/Particle/QuorParticleDataExpansion.h"

#include <cstddef>
#include <new>

namespace {

template <class FloatArray, class IntArray>
void forEachArray(QuorParticleDataExpansion& d, FloatArray&& onFloats, IntArray&& onInts) {
    for (std::vector<float>* v :
         {&d.startAlpha, &d.deltaAlpha, &d.width, &d.startWidth, &d.deltaWidth, &d.height, &d.startHeight,
          &d.deltaHeight, &d.startRotation, &d.deltaRotation, &d.ageRate, &d.age, &d.depth, &d.depthSpeed,
          &d.speedBoost, &d.lifeAtBirth})
        onFloats(*v);
    for (std::vector<int>* v : {&d.frame, &d.startFrame}) onInts(*v);
}

}  // namespace

bool QuorParticleDataExpansion::init(int count) {
    if (count < 0) return false;
    const auto size = static_cast<std::size_t>(count);
    try {
        forEachArray(
            *this, [size](std::vector<float>& v) { v.assign(size, 0.f); },
            [size](std::vector<int>& v) { v.assign(size, 0); });
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    maxCount = count;
    return true;
}

void QuorParticleDataExpansion::release() {
    forEachArray(
        *this, [](std::vector<float>& v) { std::vector<float>().swap(v); },
        [](std::vector<int>& v) { std::vector<int>().swap(v); });
    maxCount = 0;
}

void QuorParticleDataExpansion::copyParticle(int to, int from) {
    forEachArray(
        *this, [to, from](std::vector<float>& v) { v[to] = v[from]; },
        [to, from](std::vector<int>& v) { v[to] = v[from]; });
}
