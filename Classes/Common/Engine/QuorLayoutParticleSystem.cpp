/*
 * Simulates a point emitter as a scene node: settings come from a property list or the setters,
 * and particles live in parallel arrays whose first particleCount_ entries are the live ones. An
 * update runs in a fixed order: emit, age, remove the dead, move, then call the hooks
 * updateParticleQuads and postStep, which do nothing in this class. Emission turns the settings
 * into start values and rates stored per particle, so a later change of colour, size or speed
 * reaches new particles alone, while gravity_ and yCoordFlipped_ are read at each move. Between
 * onEnter and onExit an emitter is held in a shared list, and one file-wide factor scales the
 * capacity used by per-frame emission.
 */
#include "Common/Engine/QuorLayoutParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Common/Engine/EngineSwitches.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleBatchNode.h"

namespace {

using engine::BlendFunc;
using engine::Color4F;
using engine::ValueMap;
using engine::Vec2;

constexpr const char* kTag = "QuorLayoutParticleSystem";
constexpr float kDegreesToRadians = 0.01745329252f;
constexpr float kRadiansToDegrees = 57.29577951f;

// Shared by the emitters and read at each emission, so a change takes effect on the next update.
// Lowering it kills nothing: emission waits until enough particles have died.
float totalParticleCountFactor = 1.0f;

// A function-local static is built on first use, so the list exists whenever an emitter needs it.
// It holds plain pointers; the retain in onEnter is what keeps them valid.
std::vector<QuorLayoutParticleSystem*>& registry() {
    static std::vector<QuorLayoutParticleSystem*> running;
    return running;
}

// A missing key reads as 0 and is not reported, so a sparse property list loads with zeros for the
// settings it leaves out.
float readFloat(const ValueMap& dictionary, const char* key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? 0.f : it->second.asFloat();
}

int readInt(const ValueMap& dictionary, const char* key, int fallback = 0) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? fallback : it->second.asInt();
}

std::string readString(const ValueMap& dictionary, const char* key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? std::string() : it->second.asString();
}

// Builds four keys from the prefix: "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
Color4F readColor(const ValueMap& dictionary, const std::string& prefix) {
    return Color4F(readFloat(dictionary, (prefix + "Red").c_str()), readFloat(dictionary, (prefix + "Green").c_str()),
                   readFloat(dictionary, (prefix + "Blue").c_str()), readFloat(dictionary, (prefix + "Alpha").c_str()));
}

float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Alpha is left as it is; the displayed-opacity mode fades by darkening the colour channels.
Color4F scaledRGB(const Color4F& color, float factor) {
    return Color4F(color.r * factor, color.g * factor, color.b * factor, color.a);
}

}  // namespace

// The object joins the autorelease pool only after a successful init. On failure it is in no pool
// yet, so it is deleted directly; deleting null after a failed allocation does nothing.
QuorLayoutParticleSystem* QuorLayoutParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) QuorLayoutParticleSystem();
    if (system != nullptr && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

QuorLayoutParticleSystem* QuorLayoutParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new (std::nothrow) QuorLayoutParticleSystem();
    if (system != nullptr && system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

// The reference is to the live list, which onEnter and onExit change. Code that can add or remove
// emitters while looping must loop over a copy.
const std::vector<QuorLayoutParticleSystem*>& QuorLayoutParticleSystem::getAllQuorLayoutParticleSystems() {
    return registry();
}

void QuorLayoutParticleSystem::setTotalParticleCountFactor(float factor) { totalParticleCountFactor = factor; }

float QuorLayoutParticleSystem::getTotalParticleCountFactor() { return totalParticleCountFactor; }

QuorLayoutParticleSystem::~QuorLayoutParticleSystem() {
    if (texture_ != nullptr) texture_->release();
}

bool QuorLayoutParticleSystem::init() { return initWithTotalParticles(150); }

// Zero is accepted and gives an emitter with no room for particles; a negative count fails. Blend
// function, position type and mode are set back to defaults here, so settings of one's own must be
// applied after this call, as initWithDictionary does.
bool QuorLayoutParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init() || numberOfParticles < 0) return false;
    if (!particleData_.init(numberOfParticles)) {
        engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d particles", numberOfParticles);
        return false;
    }
    totalParticles_ = allocatedParticles_ = numberOfParticles;
    // Each particle starts with the batch slot of its own number. Removal later shuffles these
    // numbers along with the particles.
    for (int i = 0; i < numberOfParticles; ++i) particleData_.atlasIndex[i] = i;
    isActive_ = true;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    positionType_ = PositionType::FREE;
    emitterMode_ = Mode::GRAVITY;
    autoRemoveOnFinish_ = false;
    transformSystemDirty_ = false;
    return true;
}

// --- Property lists -----------------------------------------------------------------------------

bool QuorLayoutParticleSystem::initWithFile(const std::string& plistFile) {
    // Stored before reading, because the error messages further down the load and the exit
    // callback use it.
    fileName_ = plistFile;
    const ValueMap dictionary = engine::PropertyList::readDictionary(plistFile);
    if (dictionary.empty()) {
        engine::Log::format(engine::LogLevel::Error, kTag, "particle file \"%s\" is missing or empty", plistFile.c_str());
        return false;
    }
    // The directory keeps its trailing slash: "fx/smoke.plist" gives "fx/", and a bare
    // "smoke.plist" gives an empty directory, which leaves the texture name untouched.
    const size_t slash = plistFile.rfind('/');
    return initWithDictionary(dictionary, slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

bool QuorLayoutParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& directory) {
    if (!initWithTotalParticles(readInt(dictionary, "maxParticles"))) return false;
    // Files of the designer's newer format carry these as other number types.
    const bool configured = !readString(dictionary, "configName").empty();
    angle_ = readFloat(dictionary, "angle");
    angleVar_ = readFloat(dictionary, "angleVariance");
    duration_ = readFloat(dictionary, "duration");
    // The blend function has to be read before the texture: setTexture calls updateBlendFunc,
    // which may replace the value according to the texture's alpha format.
    blendFunc_.src = static_cast<GLenum>(configured ? static_cast<int>(readFloat(dictionary, "blendFuncSource"))
                                                    : readInt(dictionary, "blendFuncSource"));
    blendFunc_.dst = static_cast<GLenum>(readInt(dictionary, "blendFuncDestination"));
    startColor_ = readColor(dictionary, "startColor");
    startColorVar_ = readColor(dictionary, "startColorVariance");
    endColor_ = readColor(dictionary, "finishColor");
    endColorVar_ = readColor(dictionary, "finishColorVariance");
    startSize_ = readFloat(dictionary, "startParticleSize");
    startSizeVar_ = readFloat(dictionary, "startParticleSizeVariance");
    endSize_ = readFloat(dictionary, "finishParticleSize");
    endSizeVar_ = readFloat(dictionary, "finishParticleSizeVariance");
    setPosition(readFloat(dictionary, "sourcePositionx"), readFloat(dictionary, "sourcePositiony"));
    posVar_ = Vec2(readFloat(dictionary, "sourcePositionVariancex"), readFloat(dictionary, "sourcePositionVariancey"));
    startSpin_ = readFloat(dictionary, "rotationStart");
    startSpinVar_ = readFloat(dictionary, "rotationStartVariance");
    endSpin_ = readFloat(dictionary, "rotationEnd");
    endSpinVar_ = readFloat(dictionary, "rotationEndVariance");

    // Just the settings of the chosen mode are read; those of the other mode keep the values they
    // had.
    const int emitterType = readInt(dictionary, "emitterType");
    if (emitterType == 0) {
        emitterMode_ = Mode::GRAVITY;
        gravity_ = Vec2(readFloat(dictionary, "gravityx"), readFloat(dictionary, "gravityy"));
        speed_ = readFloat(dictionary, "speed");
        speedVar_ = readFloat(dictionary, "speedVariance");
        radialAccel_ = readFloat(dictionary, "radialAcceleration");
        radialAccelVar_ = readFloat(dictionary, "radialAccelVariance");
        tangentialAccel_ = readFloat(dictionary, "tangentialAcceleration");
        tangentialAccelVar_ = readFloat(dictionary, "tangentialAccelVariance");
        auto it = dictionary.find("rotationIsDir");
        rotationIsDir_ = it != dictionary.end() && it->second.asBool();
    } else if (emitterType == 1) {
        emitterMode_ = Mode::RADIUS;
        auto number = [&](const char* key) {
            return configured ? static_cast<float>(readInt(dictionary, key)) : readFloat(dictionary, key);
        };
        startRadius_ = number("maxRadius");
        startRadiusVar_ = readFloat(dictionary, "maxRadiusVariance");
        endRadius_ = number("minRadius");
        endRadiusVar_ = readFloat(dictionary, "minRadiusVariance");
        rotatePerSecond_ = number("rotatePerSecond");
        rotatePerSecondVar_ = readFloat(dictionary, "rotatePerSecondVariance");
    } else {
        engine::Log::format(engine::LogLevel::Error, kTag, "particle file \"%s\": unknown emitterType %d",
                            fileName_.c_str(), emitterType);
        return false;
    }

    life_ = readFloat(dictionary, "particleLifespan");
    lifeVar_ = readFloat(dictionary, "particleLifespanVariance");
    // Chosen so that a steady emitter stays about full: 150 particles living 3 seconds give 50 per
    // second. A life of 0 gives rate 0, and emitForFrame then emits nothing. setLife and
    // setTotalParticles do not recompute this here, so change the rate with them where needed.
    emissionRate_ = life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0.f;
    // The value multiplies vertical movement, so the fallback is 1; the usual fallback of 0 would
    // hold the particles at a fixed height.
    yCoordFlipped_ = readInt(dictionary, "yCoordFlipped", 1);
    if (batchNode_ == nullptr) {
        // The result is ignored on purpose of loading: an emitter without a texture still
        // initialises, and one can be set later.
        readTexture(dictionary, directory);
    } else {
        opacityModifyRGB_ = false;
    }
    return true;
}

// A frame of the texture's name first, then the picture; the texture cache gives the default
// empty picture for a name naming no file, so embedded image data is not reached then.
bool QuorLayoutParticleSystem::readTexture(const ValueMap& dictionary, const std::string& directory) {
    std::string name = readString(dictionary, "textureFileName");
    if (!directory.empty()) {
        const size_t slash = name.rfind('/');
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        const std::string own = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        // The picture is looked for beside the property list. With directory "fx/", both "dot.png"
        // and "img/dot.png" become "fx/dot.png", while "fx/dot.png" stays. The sprite frame lookup
        // below uses the rewritten name as well.
        if (own != directory) name = directory + base;
    }
    if (!name.empty()) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            // The call is virtual, so a subclass that draws part of a texture receives the frame's
            // rectangle, rotation and offset, although this class uses the texture alone.
            setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                               frame->getOriginalSize());
            return true;
        }
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name)) {
            setTexture(texture);
            return true;
        }
    }
    if (!readString(dictionary, "textureImageData").empty()) {
        engine::Log::format(engine::LogLevel::Info, kTag, "particle file \"%s\": embedded image data is not read",
                            fileName_.c_str());
    }
    return false;
}

// --- Emission -----------------------------------------------------------------------------------

float QuorLayoutParticleSystem::random11() {
    randomSeed_ = randomSeed_ * 134775813u + 1u;
    // The 15 low bits of the seed go into the top of the mantissa of a float between 2 and 4,
    // giving 32768 evenly spaced values. From seed 0 the next seed is 1, the bits are 0x40000100,
    // the float is about 2.000061 and the result about -0.999939.
    const uint32_t bits = ((randomSeed_ & 0x7FFFu) << 8) | 0x40000000u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value - 3.0f;
}

int QuorLayoutParticleSystem::effectiveCapacity() const {
    // The product is cut down to a whole number: 5 particles at factor 0.5 give 2.
    return static_cast<int>(static_cast<float>(totalParticles_) * totalParticleCountFactor);
}

void QuorLayoutParticleSystem::addParticles(int count) {
    if (paused_) return;
    // The limit here is totalParticles_, not the scaled capacity, which emitForFrame applies
    // before calling. The particle arrays must hold at least totalParticles_ entries.
    count = std::min(count, totalParticles_ - particleCount_);
    if (count <= 0) return;
    randomSeed_ = static_cast<uint32_t>(std::rand());
    QuorParticleData& d = particleData_;
    const int start = particleCount_;
    const int end = start + count;

    // Each property is filled in a loop of its own, and the random terms are drawn in that order.
    // Moving or merging loops changes which term goes to which property, and so the look for a
    // given seed.
    for (int i = start; i < end; ++i) d.timeToLive[i] = std::max(0.f, life_ + lifeVar_ * random11());
    for (int i = start; i < end; ++i) d.posx[i] = sourcePosition_.x + posVar_.x * random11();
    for (int i = start; i < end; ++i) d.posy[i] = sourcePosition_.y + posVar_.y * random11();
    auto fill = [&](std::span<float> out, float value, float variance) {
        for (int i = start; i < end; ++i) out[i] = clamp01(value + variance * random11());
    };
    fill(d.colorR, startColor_.r, startColorVar_.r);
    fill(d.colorG, startColor_.g, startColorVar_.g);
    fill(d.colorB, startColor_.b, startColorVar_.b);
    fill(d.colorA, startColor_.a, startColorVar_.a);
    // The end colours go into the change arrays first and become rates below.
    fill(d.deltaColorR, endColor_.r, endColorVar_.r);
    fill(d.deltaColorG, endColor_.g, endColorVar_.g);
    fill(d.deltaColorB, endColor_.b, endColorVar_.b);
    fill(d.deltaColorA, endColor_.a, endColorVar_.a);
    // Change per second over the particle's life: red from 0.2 to 1.0 in 2 seconds gives 0.4. A
    // life clamped to 0 makes the division yield infinity or NaN, but update removes such a
    // particle before moveParticles reads its rates.
    for (int i = start; i < end; ++i) {
        const float life = d.timeToLive[i];
        d.deltaColorR[i] = (d.deltaColorR[i] - d.colorR[i]) / life;
        d.deltaColorG[i] = (d.deltaColorG[i] - d.colorG[i]) / life;
        d.deltaColorB[i] = (d.deltaColorB[i] - d.colorB[i]) / life;
        d.deltaColorA[i] = (d.deltaColorA[i] - d.colorA[i]) / life;
    }
    for (int i = start; i < end; ++i) d.size[i] = std::max(0.f, startSize_ + startSizeVar_ * random11());
    for (int i = start; i < end; ++i) {
        // The marker -1 keeps the size constant. The comparison is exact, which holds because -1
        // has an exact float form. No random term is drawn in this case.
        if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
            d.deltaSize[i] = 0;
        } else {
            const float endSize = std::max(0.f, endSize_ + endSizeVar_ * random11());
            d.deltaSize[i] = (endSize - d.size[i]) / d.timeToLive[i];
        }
    }
    for (int i = start; i < end; ++i) d.rotation[i] = startSpin_ + startSpinVar_ * random11();
    for (int i = start; i < end; ++i) {
        const float endSpin = endSpin_ + endSpinVar_ * random11();
        d.deltaRotation[i] = (endSpin - d.rotation[i]) / d.timeToLive[i];
    }

    // Where the emitter stood at birth: the world position for FREE, the position in the parent
    // for RELATIVE, and zero for GROUPED. Particle positions themselves stay relative to the
    // emitter, so these values are kept apart from posx and posy.
    Vec2 emitter;
    float rotation = 0;
    if (positionType_ == PositionType::FREE) {
        emitter = convertToWorldSpace(Vec2::ZERO);
        rotation = getWordRoation();
    } else if (positionType_ == PositionType::RELATIVE) {
        emitter = getPosition();
    }
    for (int i = start; i < end; ++i) {
        d.startPosX[i] = emitter.x;
        d.startPosY[i] = emitter.y;
        d.emitterRotation[i] = rotation;
    }

    if (emitterMode_ == Mode::GRAVITY) {
        for (int i = start; i < end; ++i) d.radialAccel[i] = radialAccel_ + radialAccelVar_ * random11();
        for (int i = start; i < end; ++i) d.tangentialAccel[i] = tangentialAccel_ + tangentialAccelVar_ * random11();
        // Angle and speed become a velocity: 90 degrees at speed 100 gives about (0, 100). With
        // rotationIsDir_ the start spin is replaced by the negated direction, here -90 degrees.
        for (int i = start; i < end; ++i) {
            const float a = (angle_ + angleVar_ * random11()) * kDegreesToRadians;
            const float s = speed_ + speedVar_ * random11();
            d.dirX[i] = std::cos(a) * s;
            d.dirY[i] = std::sin(a) * s;
            if (rotationIsDir_) d.rotation[i] = -std::atan2(d.dirY[i], d.dirX[i]) * kRadiansToDegrees;
        }
    } else {
        for (int i = start; i < end; ++i) d.radius[i] = startRadius_ + startRadiusVar_ * random11();
        for (int i = start; i < end; ++i) d.angle[i] = (angle_ + angleVar_ * random11()) * kDegreesToRadians;
        // Despite its name, the array holds radians per second, to match the angle array that
        // moveParticles adds it to.
        for (int i = start; i < end; ++i) {
            d.degreesPerSecond[i] = (rotatePerSecond_ + rotatePerSecondVar_ * random11()) * kDegreesToRadians;
        }
        for (int i = start; i < end; ++i) {
            // As with the size, -1 marks a radius that stays constant through the particle's life.
            if (endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS) {
                d.deltaRadius[i] = 0;
            } else {
                const float endRadius = endRadius_ + endRadiusVar_ * random11();
                d.deltaRadius[i] = (endRadius - d.radius[i]) / d.timeToLive[i];
            }
        }
    }
    // Raised last, once every array is filled for the new entries.
    particleCount_ = end;
}

void QuorLayoutParticleSystem::resetSystem() {
    isActive_ = true;
    elapsed_ = 0;
    // The dead are not dropped at once, so that removeDeadParticles can also disable their slots
    // in a batch node. Until then they still count against the capacity, and the emission of the
    // next update gets only the room left over.
    for (int i = 0; i < particleCount_; ++i) particleData_.timeToLive[i] = 0;
}

void QuorLayoutParticleSystem::stopSystem() {
    isActive_ = false;
    elapsed_ = duration_;
    // Clears the time saved up for emission, including a head start from setEmitFirstFrameEnabled.
    emitCounter_ = 0;
}

void QuorLayoutParticleSystem::setEmitFirstFrameEnabled(bool enabled) {
    emitFirstFrame_ = enabled;
    // The counter is in seconds, so a rate of 50 stores 50 seconds, worth 2500 particles; the next
    // emission is then limited by the free capacity. Set the rate first, since a later change is
    // not carried over.
    if (enabled) emitCounter_ = emissionRate_;
}

// --- Frame --------------------------------------------------------------------------------------

void QuorLayoutParticleSystem::update(float dt) {
    // With the switch on, a hidden emitter stands still: nothing is emitted, aged or removed until
    // it is shown again.
    if (EngineSwitches::isParticleUpdateOptimize() && !isVisible()) return;
    emitForFrame(dt);
    // Particles born in this update are aged by the same dt, so one whose life is no longer than
    // the frame is removed without being moved.
    for (int i = 0; i < particleCount_; ++i) particleData_.timeToLive[i] -= dt;
    // After removing itself the emitter must not go on with the frame, so update leaves at once.
    if (!removeDeadParticles()) return;
    moveParticles(dt);
    updateParticleQuads();
    transformSystemDirty_ = false;
    if (isVisible() && batchNode_ == nullptr) postStep();
}

void QuorLayoutParticleSystem::emitForFrame(float dt) {
    // The rate is a divisor below. With rate 0 elapsed_ stands still too, so the duration does not
    // run out.
    if (!isActive_ || emissionRate_ == 0) return;
    const int capacity = effectiveCapacity();
    // Time is saved up only while there is room; otherwise a full emitter would release a burst as
    // soon as particles died.
    if (particleCount_ < capacity) emitCounter_ = std::max(0.f, emitCounter_ + dt);
    // The fraction carries over. At rate 50 with frames of 0.016 seconds, the first gives 0.8, so
    // none; the second has 0.032 seconds, giving 1.6, so one particle, and 0.012 seconds remain.
    const int count =
        static_cast<int>(std::min(static_cast<float>(capacity - particleCount_), emitCounter_ * emissionRate_));
    addParticles(count);
    // A lowered capacity factor can make the count negative; the clamp stops that from adding
    // time. While paused, addParticles adds nothing but the time is still spent, so resuming
    // brings no burst.
    emitCounter_ -= static_cast<float>(std::max(count, 0)) / emissionRate_;
    elapsed_ = std::max(0.f, elapsed_ + dt);
    // Tested after emission, so the frame that passes the end of the duration still emits.
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
}

// Keeps the live particles packed at the front by moving the last one into each gap, so their
// order changes. With five particles and number 1 dead, number 4 moves to place 1 and the count
// becomes 4.
bool QuorLayoutParticleSystem::removeDeadParticles() {
    QuorParticleData& d = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        if (d.timeToLive[i] > 0) continue;
        // Dead particles at the top go first, so the one moved down is alive.
        while (particleCount_ - 1 > i && d.timeToLive[particleCount_ - 1] <= 0) {
            if (batchNode_ != nullptr) batchNode_->disableParticle(atlasIndex_ + d.atlasIndex[particleCount_ - 1]);
            --particleCount_;
        }
        const int last = particleCount_ - 1;
        if (batchNode_ != nullptr) batchNode_->disableParticle(atlasIndex_ + d.atlasIndex[i]);
        if (last != i) {
            // The freed batch slot is read before the copy and parked just past the live range,
            // where the next particle emitted takes it up. Without this, two particles could end
            // up sharing a slot.
            const int freedAtlasIndex = d.atlasIndex[i];
            d.copyParticle(i, last);
            d.atlasIndex[last] = freedAtlasIndex;
        }
        --particleCount_;
        // Reached only when a death empties the range. Whether the emitter is still active is not
        // asked, so a pause between particles also ends it.
        if (particleCount_ == 0 && autoRemoveOnFinish_) {
            unscheduleUpdate();
            if (getParent() != nullptr) getParent()->removeChild(this, true);
            return false;
        }
    }
    return true;
}

void QuorLayoutParticleSystem::moveParticles(float dt) {
    QuorParticleData& d = particleData_;
    const float flip = static_cast<float>(yCoordFlipped_);
    if (emitterMode_ == Mode::GRAVITY) {
        for (int i = 0; i < particleCount_; ++i) {
            Vec2 radial;
            const float length = std::sqrt(d.posx[i] * d.posx[i] + d.posy[i] * d.posy[i]);
            // Kept as the emitter always had it: a position of exact length 1 gets no radial push.
            if (length != 1.0f && length >= 2e-37f) radial = Vec2(d.posx[i] / length, d.posy[i] / length);
            // The radial direction turned by a quarter: a particle at (3, 4) has radial (0.6, 0.8)
            // and tangential (-0.8, 0.6).
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 accel = radial * d.radialAccel[i] + tangential * d.tangentialAccel[i] + gravity_;
            d.dirX[i] += accel.x * dt;
            d.dirY[i] += accel.y * dt;
            // Uses the velocity just updated. The flip applies to the position alone, so dirY
            // keeps its unflipped sign from frame to frame.
            d.posx[i] += d.dirX[i] * dt;
            d.posy[i] += d.dirY[i] * dt * flip;
        }
    } else {
        for (int i = 0; i < particleCount_; ++i) {
            d.angle[i] += d.degreesPerSecond[i] * dt;
            d.radius[i] += d.deltaRadius[i] * dt;
            // The position is computed afresh from angle and radius, so the source position and
            // its variance given at birth have no effect in this mode. Angle 0 with radius 10 lies
            // at (-10, 0).
            d.posx[i] = -std::cos(d.angle[i]) * d.radius[i];
            d.posy[i] = -std::sin(d.angle[i]) * d.radius[i] * flip;
        }
    }
    for (int i = 0; i < particleCount_; ++i) {
        // No clamp is needed beyond rounding: a particle is moved only while it has time left, so
        // the colour stays between its start and end values.
        d.colorR[i] += d.deltaColorR[i] * dt;
        d.colorG[i] += d.deltaColorG[i] * dt;
        d.colorB[i] += d.deltaColorB[i] * dt;
        d.colorA[i] += d.deltaColorA[i] * dt;
        d.size[i] = std::max(0.f, d.size[i] + d.deltaSize[i] * dt);
        d.rotation[i] += d.deltaRotation[i] * dt;
    }
}

void QuorLayoutParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
    // Keeps the emitter alive while it is listed; onExit gives this reference back.
    retain();
    registry().push_back(this);
}

void QuorLayoutParticleSystem::onExit() {
    // Runs first, while the emitter is still listed and scheduled. Emitters not loaded from a file
    // have no name and are not reported.
    if (exitCallback_ && !fileName_.empty()) exitCallback_(fileName_, this);
    unscheduleUpdate();
    Node::onExit();
    auto& running = registry();
    const auto it = std::find(running.begin(), running.end(), this);
    // The reference is given back only if the emitter was listed, so it is matched to the one
    // taken in onEnter.
    if (it != running.end()) {
        running.erase(it);
        autorelease();  // the caller may still be using it within this frame
    }
}

void QuorLayoutParticleSystem::setVisible(bool visible) {
    // Only a real change counts, so showing a visible emitter does not restart it. The test must
    // come before Node::setVisible, which changes the state it compares with. setVisibleOnly goes
    // round this.
    if (EngineSwitches::getParticleVisibleReset() && visible != isVisible()) {
        if (visible) {
            resetSystem();
        } else {
            stopSystem();
        }
    }
    Node::setVisible(visible);
}

void QuorLayoutParticleSystem::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (!EngineSwitches::getParticleOpacity()) return;
    // Saved once, so that each call scales from the same base; scaling the current colours would
    // turn two calls at half opacity into a quarter. Colours set afterwards are replaced from the
    // saved ones at the next call.
    if (!coloursSaved_) {
        savedStartColor_ = startColor_;
        savedStartColorVar_ = startColorVar_;
        savedEndColor_ = endColor_;
        savedEndColorVar_ = endColorVar_;
        savedBlendFunc_ = blendFunc_;
        coloursSaved_ = true;
    }
    const uint8_t opacity = getDisplayedOpacity();
    // Below 100 the emitter blends additively, where darker colours add less light. At opacity 51
    // the factor is 0.2. Live particles keep the colours they were born with, but the blending
    // changes for them too.
    blendFunc_ = opacity >= 100 ? savedBlendFunc_ : BlendFunc::ADDITIVE;
    const float factor = static_cast<float>(opacity) / 255.f;
    startColor_ = scaledRGB(savedStartColor_, factor);
    startColorVar_ = scaledRGB(savedStartColorVar_, factor);
    endColor_ = scaledRGB(savedEndColor_, factor);
    endColorVar_ = scaledRGB(savedEndColorVar_, factor);
}

void QuorLayoutParticleSystem::setScale(float scale) {
    // The flag stays set until an update has passed updateParticleQuads, so a subclass can see
    // there that the transform changed. The other scale setters and setRotation do the same.
    transformSystemDirty_ = true;
    Node::setScale(scale);
}

void QuorLayoutParticleSystem::setScale(float scaleX, float scaleY) {
    transformSystemDirty_ = true;
    Node::setScale(scaleX, scaleY);
}

void QuorLayoutParticleSystem::setScaleX(float scaleX) {
    transformSystemDirty_ = true;
    Node::setScaleX(scaleX);
}

void QuorLayoutParticleSystem::setScaleY(float scaleY) {
    transformSystemDirty_ = true;
    Node::setScaleY(scaleY);
}

void QuorLayoutParticleSystem::setRotation(float degrees) {
    transformSystemDirty_ = true;
    Node::setRotation(degrees);
}

// --- Texture, blending, batch node --------------------------------------------------------------

void QuorLayoutParticleSystem::setTexture(engine::Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one is released, and the field is set before
    // updateBlendFunc, which reads it.
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
    updateBlendFunc();
}

void QuorLayoutParticleSystem::setTextureWithRect(engine::Texture2D* texture, const engine::Rect&, bool,
                                                  const Vec2&, const engine::Size&) {
    setTexture(texture);
}

void QuorLayoutParticleSystem::updateBlendFunc() {
    if (texture_ == nullptr) return;
    opacityModifyRGB_ = false;
    // Premultiplied blending suits only a texture whose colours already contain alpha; for others
    // it is swapped for the non-premultiplied form. Other blend functions are kept, with
    // opacityModifyRGB_ off.
    if (blendFunc_ == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (texture_->hasPremultipliedAlpha()) {
            opacityModifyRGB_ = true;
        } else {
            blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        }
    }
}

void QuorLayoutParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
    if (blendFunc == blendFunc_) return;
    blendFunc_ = blendFunc;
    // Without a texture this does nothing; the choice is then adjusted when setTexture brings one.
    updateBlendFunc();
}

void QuorLayoutParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        blendFunc_ = BlendFunc::ADDITIVE;
    } else if (texture_ == nullptr || texture_->hasPremultipliedAlpha()) {
        blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    } else {
        blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

bool QuorLayoutParticleSystem::isBlendAdditive() const { return blendFunc_ == BlendFunc::ADDITIVE; }

void QuorLayoutParticleSystem::setBatchNode(engine::ParticleBatchNode* batchNode) {
    if (batchNode == batchNode_) return;
    batchNode_ = batchNode;
    if (batchNode != nullptr) {
        // Slots are numbered afresh for the new batch node, dropping the order left by earlier
        // removals. They are relative to atlasIndex_, which is added when a slot is disabled.
        for (int i = 0; i < totalParticles_; ++i) particleData_.atlasIndex[i] = i;
    }
}
