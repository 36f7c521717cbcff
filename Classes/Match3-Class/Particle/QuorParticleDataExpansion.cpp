/*
 * Keeps the extra per-particle values in two owned blocks, one of floats and one of ints, with
 * each public span a view of its own stretch. Two member tables fix the order of the stretches,
 * and forEachArray walks them for sizing, moving, clearing and slot copies. Blocks come from a
 * spare storage in init and go back on release or destruction, with their sizes worked out from
 * maxCount.
 */
#include "Match3-Class/Particle/QuorParticleDataExpansion.h"

#include <cstddef>
#include <iterator>
#include <new>
#include <utility>

#include "engine/particles/SpareParticleStorage.h"

namespace {

// Every array, in block order: tables, so a pass over them builds no list of its own.
using Expansion = QuorParticleDataExpansion;
// A new float array must be listed here as well as declared, or init gives it no memory and
// copyParticle leaves its values behind.
constexpr std::span<float> Expansion::*kFloatMembers[] = {
    &Expansion::startAlpha, &Expansion::deltaAlpha, &Expansion::width, &Expansion::startWidth,
    &Expansion::deltaWidth, &Expansion::height, &Expansion::startHeight, &Expansion::deltaHeight,
    &Expansion::startRotation, &Expansion::deltaRotation, &Expansion::ageRate, &Expansion::age, &Expansion::depth,
    &Expansion::depthSpeed, &Expansion::speedBoost, &Expansion::lifeAtBirth};
constexpr std::span<int> Expansion::*kIntMembers[] = {&Expansion::frame, &Expansion::startFrame};

// The block sizes follow from the tables: for 100 particles, 16 float arrays take 1600 floats and
// 2 int arrays take 200 ints.
constexpr std::size_t kFloatArrays = std::size(kFloatMembers);
constexpr std::size_t kIntArrays = std::size(kIntMembers);

template <class FloatArray, class IntArray>
void forEachArray(QuorParticleDataExpansion& d, FloatArray&& onFloats, IntArray&& onInts) {
    for (std::span<float> Expansion::*array : kFloatMembers) onFloats(d.*array);
    for (std::span<int> Expansion::*array : kIntMembers) onInts(d.*array);
}

}  // namespace

QuorParticleDataExpansion::QuorParticleDataExpansion(QuorParticleDataExpansion&& other) noexcept {
    *this = std::move(other);
}

// The arrays go back to the spare storage; the views die with the value and need no clearing.
QuorParticleDataExpansion::~QuorParticleDataExpansion() { giveArraysBack(); }

void QuorParticleDataExpansion::giveArraysBack() {
    // The sizes come from maxCount, so it must still hold the old capacity here.
    const auto size = static_cast<std::size_t>(maxCount);
    engine::SpareArrays<float>::give(std::move(floats_), size * kFloatArrays);
    engine::SpareArrays<int>::give(std::move(ints_), size * kIntArrays);
}

QuorParticleDataExpansion& QuorParticleDataExpansion::operator=(QuorParticleDataExpansion&& other) noexcept {
    if (this == &other) return *this;
    // The current blocks go back first; otherwise the assignments below would free them instead of
    // handing them to the spare storage.
    release();
    floats_ = std::move(other.floats_);
    ints_ = std::move(other.ints_);
    std::span<float>* floats[kFloatArrays];
    std::span<int>* ints[kIntArrays];
    std::size_t f = 0, i = 0;
    // Collects the addresses of this object's views in table order, so that the second pass can
    // pair each with the same view of the other object.
    forEachArray(
        *this, [&](std::span<float>& v) { floats[f++] = &v; }, [&](std::span<int>& v) { ints[i++] = &v; });
    f = i = 0;
    // The moved views stay valid because the blocks themselves do not move; the source is left
    // with empty views and a capacity of 0.
    forEachArray(
        other, [&](std::span<float>& v) { *floats[f++] = std::exchange(v, {}); },
        [&](std::span<int>& v) { *ints[i++] = std::exchange(v, {}); });
    maxCount = std::exchange(other.maxCount, 0);
    return *this;
}

bool QuorParticleDataExpansion::init(int count) {
    if (count < 0) return false;
    release();
    // A capacity of 0 succeeds and holds no memory.
    if (count == 0) return true;
    const auto size = static_cast<std::size_t>(count);
    try {
        floats_ = engine::SpareArrays<float>::take(size * kFloatArrays);
        ints_ = engine::SpareArrays<int>::take(size * kIntArrays);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    float* nextFloat = floats_.get();
    int* nextInt = ints_.get();
    // Cuts the blocks into consecutive stretches: with 100 particles startAlpha gets floats 0 to
    // 99, deltaAlpha 100 to 199, and so on.
    forEachArray(
        *this,
        [&](std::span<float>& v) {
            v = std::span<float>(nextFloat, size);
            nextFloat += size;
        },
        [&](std::span<int>& v) {
            v = std::span<int>(nextInt, size);
            nextInt += size;
        });
    maxCount = count;
    return true;
}

void QuorParticleDataExpansion::release() {
    if (floats_ == nullptr && ints_ == nullptr) return;  // holds nothing: every array is empty
    forEachArray(
        *this, [](std::span<float>& v) { v = {}; }, [](std::span<int>& v) { v = {}; });
    // This must come before maxCount is reset, as the sizes given back are computed from it.
    giveArraysBack();
    maxCount = 0;
}

void QuorParticleDataExpansion::copyParticle(int to, int from) {
    const auto t = static_cast<std::size_t>(to), f = static_cast<std::size_t>(from);
    forEachArray(
        *this, [t, f](std::span<float>& v) { v[t] = v[f]; }, [t, f](std::span<int>& v) { v[t] = v[f]; });
}
