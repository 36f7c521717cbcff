#include "engine/particles/ParticleData.h"

#include <cstddef>
#include <new>

namespace engine {

namespace {

template <class F>
void forEachArray(ParticleData& d, F&& f) {
    for (std::vector<float>* v : {&d.posx, &d.posy, &d.startPosX, &d.startPosY, &d.colorR, &d.colorG, &d.colorB,
                                  &d.colorA, &d.deltaColorR, &d.deltaColorG, &d.deltaColorB, &d.deltaColorA, &d.size,
                                  &d.deltaSize, &d.rotation, &d.deltaRotation, &d.timeToLive, &d.dirX, &d.dirY,
                                  &d.radialAccel, &d.tangentialAccel, &d.angle, &d.degreesPerSecond, &d.radius,
                                  &d.deltaRadius})
        f(*v);
}

}  // namespace

bool ParticleData::init(int count) {
    if (count < 0) return false;
    try {
        forEachArray(*this, [count](std::vector<float>& v) { v.assign(static_cast<std::size_t>(count), 0.f); });
        atlasIndex.assign(static_cast<std::size_t>(count), 0);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    maxCount = count;
    return true;
}

void ParticleData::release() {
    forEachArray(*this, [](std::vector<float>& v) { std::vector<float>().swap(v); });
    std::vector<int>().swap(atlasIndex);
    maxCount = 0;
}

void ParticleData::copyParticle(int to, int from) {
    forEachArray(*this, [to, from](std::vector<float>& v) { v[to] = v[from]; });
    atlasIndex[to] = atlasIndex[from];
}

}  // namespace engine
