#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSwitches.h"

namespace engine {

namespace {

constexpr const char* kTag = "particles";
constexpr float kDegreesToRadians = 0.01745329252f;
constexpr float kRadiansToDegrees = 57.29577951f;

float totalParticleCountFactor = 1.0f;

float readFloat(const ValueMap& dictionary, const char* key, float fallback = 0) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? fallback : it->second.asFloat();
}

int readInt(const ValueMap& dictionary, const char* key, int fallback = 0) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? fallback : it->second.asInt();
}

std::string readString(const ValueMap& dictionary, const char* key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? std::string() : it->second.asString();
}

Color4F readColor(const ValueMap& dictionary, const std::string& prefix) {
    return Color4F(readFloat(dictionary, (prefix + "Red").c_str()), readFloat(dictionary, (prefix + "Green").c_str()),
                   readFloat(dictionary, (prefix + "Blue").c_str()), readFloat(dictionary, (prefix + "Alpha").c_str()));
}

float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// The colour with its red, green and blue scaled; alpha stays.
Color4F scaledRGB(const Color4F& color, float factor) {
    return Color4F(color.r * factor, color.g * factor, color.b * factor, color.a);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystem();
    if (system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    if (texture_ != nullptr) texture_->release();
}

bool ParticleSystem::init() { return initWithTotalParticles(150); }

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    wakeUpdates();
    if (!Node::init() || numberOfParticles < 0) return false;
    if (!particleData_.init(numberOfParticles)) {
        Log::format(LogLevel::Error, kTag, "no memory for %d particles", numberOfParticles);
        return false;
    }
    totalParticles_ = allocatedParticles_ = numberOfParticles;
    for (int i = 0; i < numberOfParticles; ++i) particleData_.atlasIndex[i] = i;
    isActive_ = true;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    positionType_ = PositionType::FREE;
    emitterMode_ = Mode::GRAVITY;
    isAutoRemoveOnFinish_ = false;
    transformSystemDirty_ = false;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    fileName_ = plistFile;
    ValueMap dictionary = PropertyList::readDictionary(plistFile);
    if (dictionary.empty()) {
        Log::format(LogLevel::Error, kTag, "particle file \"%s\" is missing or empty", plistFile.c_str());
        return false;
    }
    size_t slash = plistFile.rfind('/');
    std::string directory = slash == std::string::npos ? "" : plistFile.substr(0, slash + 1);
    return initWithDictionary(dictionary, directory);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& directory) {
    if (!initWithTotalParticles(readInt(dictionary, "maxParticles"))) return false;

    angle_ = readFloat(dictionary, "angle");
    angleVar_ = readFloat(dictionary, "angleVariance");
    duration_ = readFloat(dictionary, "duration");
    blendFunc_.src = static_cast<GLenum>(readInt(dictionary, "blendFuncSource"));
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

    int emitterType = readInt(dictionary, "emitterType");
    if (emitterType == 0) {
        emitterMode_ = Mode::GRAVITY;
        modeA_.gravity = Vec2(readFloat(dictionary, "gravityx"), readFloat(dictionary, "gravityy"));
        modeA_.speed = readFloat(dictionary, "speed");
        modeA_.speedVar = readFloat(dictionary, "speedVariance");
        modeA_.radialAccel = readFloat(dictionary, "radialAcceleration");
        modeA_.radialAccelVar = readFloat(dictionary, "radialAccelVariance");
        modeA_.tangentialAccel = readFloat(dictionary, "tangentialAcceleration");
        modeA_.tangentialAccelVar = readFloat(dictionary, "tangentialAccelVariance");
        auto it = dictionary.find("rotationIsDir");
        modeA_.rotationIsDir = it != dictionary.end() && it->second.asBool();
    } else if (emitterType == 1) {
        emitterMode_ = Mode::RADIUS;
        modeB_.startRadius = readFloat(dictionary, "maxRadius");
        modeB_.startRadiusVar = readFloat(dictionary, "maxRadiusVariance");
        modeB_.endRadius = readFloat(dictionary, "minRadius");
        modeB_.endRadiusVar = readFloat(dictionary, "minRadiusVariance");
        modeB_.rotatePerSecond = readFloat(dictionary, "rotatePerSecond");
        modeB_.rotatePerSecondVar = readFloat(dictionary, "rotatePerSecondVariance");
    } else {
        Log::format(LogLevel::Error, kTag, "particle file \"%s\": unknown emitterType %d", fileName_.c_str(),
                    emitterType);
        return false;
    }

    life_ = readFloat(dictionary, "particleLifespan");
    lifeVar_ = readFloat(dictionary, "particleLifespanVariance");
    emissionRate_ = life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0.f;
    yCoordFlipped_ = readInt(dictionary, "yCoordFlipped", 1);

    if (batchNode_ == nullptr) readTexture(dictionary, directory);
    else opacityModifyRGB_ = false;
    return true;
}

bool ParticleSystem::readTexture(const ValueMap& dictionary, const std::string& directory) {
    std::string name = readString(dictionary, "textureFileName");
    if (!directory.empty()) {
        size_t slash = name.rfind('/');
        std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        std::string own = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        if (own != directory) name = directory + base;
    }
    if (name.empty()) {
        if (!readString(dictionary, "textureImageData").empty())
            Log::format(LogLevel::Info, kTag, "particle file \"%s\": embedded image data is not read",
                        fileName_.c_str());
        return false;
    }
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                           frame->getOriginalSize());
        return true;
    }
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
        setTexture(texture);
        return true;
    }
    Log::format(LogLevel::Warning, kTag, "particle file \"%s\": no picture \"%s\"", fileName_.c_str(), name.c_str());
    return false;
}

// --- Run control ------------------------------------------------------------------------------

float ParticleSystem::random11() {
    randomSeed_ = randomSeed_ * 134775813u + 1u;
    return static_cast<float>(randomSeed_ & 32767u) / 16384.0f - 1.0f;
}

int ParticleSystem::effectiveCapacity() const {
    return static_cast<int>(static_cast<float>(totalParticles_) * totalParticleCountFactor);
}

Vec2 ParticleSystem::emitterPositionForNewParticles() const {
    switch (positionType_) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2::ZERO);
    case PositionType::RELATIVE:
        return getPosition();
    case PositionType::GROUPED:
        break;
    }
    return Vec2::ZERO;
}

void ParticleSystem::addParticles(int count) {
    wakeUpdates();
    if (paused_) return;
    // Seeded on every call, even one that emits nothing: the game's random stream does not
    // depend on how many particles a device lets a system show.
    seedRandom(static_cast<uint32_t>(std::rand()));
    count = std::min(count, totalParticles_ - particleCount_);
    if (count <= 0) return;
    ParticleData& d = particleData_;
    const int start = particleCount_;
    const int end = start + count;

    for (int i = start; i < end; ++i) d.timeToLive[i] = std::max(0.f, life_ + lifeVar_ * random11());
    for (int i = start; i < end; ++i) d.posx[i] = sourcePosition_.x + posVar_.x * random11();
    for (int i = start; i < end; ++i) d.posy[i] = sourcePosition_.y + posVar_.y * random11();

    emitColours(start, end);
    for (int i = start; i < end; ++i) {
        float life = d.timeToLive[i];
        d.deltaColorR[i] = (d.deltaColorR[i] - d.colorR[i]) / life;
        d.deltaColorG[i] = (d.deltaColorG[i] - d.colorG[i]) / life;
        d.deltaColorB[i] = (d.deltaColorB[i] - d.colorB[i]) / life;
        d.deltaColorA[i] = (d.deltaColorA[i] - d.colorA[i]) / life;
    }

    for (int i = start; i < end; ++i) d.size[i] = std::max(0.f, startSize_ + startSizeVar_ * random11());
    if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
        for (int i = start; i < end; ++i) d.deltaSize[i] = 0;
    } else {
        for (int i = start; i < end; ++i) {
            float endSize = std::max(0.f, endSize_ + endSizeVar_ * random11());
            d.deltaSize[i] = (endSize - d.size[i]) / d.timeToLive[i];
        }
    }

    for (int i = start; i < end; ++i) d.rotation[i] = startSpin_ + startSpinVar_ * random11();
    for (int i = start; i < end; ++i) {
        float endSpin = endSpin_ + endSpinVar_ * random11();
        d.deltaRotation[i] = (endSpin - d.rotation[i]) / d.timeToLive[i];
    }

    Vec2 emitter = emitterPositionForNewParticles();
    for (int i = start; i < end; ++i) {
        d.startPosX[i] = emitter.x;
        d.startPosY[i] = emitter.y;
    }

    if (emitterMode_ == Mode::GRAVITY) {
        for (int i = start; i < end; ++i) d.radialAccel[i] = modeA_.radialAccel + modeA_.radialAccelVar * random11();
        for (int i = start; i < end; ++i)
            d.tangentialAccel[i] = modeA_.tangentialAccel + modeA_.tangentialAccelVar * random11();
        for (int i = start; i < end; ++i) {
            float a = (angle_ + angleVar_ * random11()) * kDegreesToRadians;
            float s = modeA_.speed + modeA_.speedVar * random11();
            d.dirX[i] = std::cos(a) * s;
            d.dirY[i] = std::sin(a) * s;
            if (modeA_.rotationIsDir) d.rotation[i] = -std::atan2(d.dirY[i], d.dirX[i]) * kRadiansToDegrees;
        }
    } else {
        for (int i = start; i < end; ++i) d.radius[i] = modeB_.startRadius + modeB_.startRadiusVar * random11();
        for (int i = start; i < end; ++i) d.angle[i] = (angle_ + angleVar_ * random11()) * kDegreesToRadians;
        for (int i = start; i < end; ++i)
            d.degreesPerSecond[i] =
                (modeB_.rotatePerSecond + modeB_.rotatePerSecondVar * random11()) * kDegreesToRadians;
        if (modeB_.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS) {
            for (int i = start; i < end; ++i) d.deltaRadius[i] = 0;
        } else {
            for (int i = start; i < end; ++i) {
                float endRadius = modeB_.endRadius + modeB_.endRadiusVar * random11();
                d.deltaRadius[i] = (endRadius - d.radius[i]) / d.timeToLive[i];
            }
        }
    }
    particleCount_ = end;
}

void ParticleSystem::emitColours(int start, int end) {
    ParticleData& d = particleData_;
    auto fill = [&](std::span<float> out, float value, float variance) {
        for (int i = start; i < end; ++i) out[i] = clamp01(value + variance * random11());
    };
    fill(d.colorR, startColor_.r, startColorVar_.r);
    fill(d.colorG, startColor_.g, startColorVar_.g);
    fill(d.colorB, startColor_.b, startColorVar_.b);
    fill(d.colorA, startColor_.a, startColorVar_.a);
    fill(d.deltaColorR, endColor_.r, endColorVar_.r);
    fill(d.deltaColorG, endColor_.g, endColorVar_.g);
    fill(d.deltaColorB, endColor_.b, endColorVar_.b);
    fill(d.deltaColorA, endColor_.a, endColorVar_.a);
}

void ParticleSystem::resetSystem() {
    wakeUpdates();
    isActive_ = true;
    elapsed_ = 0;
    for (int i = 0; i < particleCount_; ++i) particleData_.timeToLive[i] = 0;
}

void ParticleSystem::stopSystem() {
    isActive_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::setEmitFirstFrameEnabled(bool enabled) {
    emitFirstFrame_ = enabled;
    if (enabled) emitCounter_ = emissionRate_;
}

// --- Frame ------------------------------------------------------------------------------------

void ParticleSystem::update(float dt) {
    if (ParticleSwitches::on(ParticleSwitches::shared().skipInvisibleUpdate) && !isVisible()) return;
    emitForFrame(dt);
    for (int i = 0; i < particleCount_; ++i) particleData_.timeToLive[i] -= dt;
    if (!removeDeadParticles()) return;
    moveParticles(dt);
    finishFrame();
}

void ParticleSystem::emitForFrame(float dt) {
    if (!isActive_ || emissionRate_ == 0) return;
    const int capacity = effectiveCapacity();
    if (particleCount_ < capacity) emitCounter_ = std::max(0.f, emitCounter_ + dt);
    const int count =
        std::max(0, static_cast<int>(std::min(static_cast<float>(capacity - particleCount_), emitCounter_ * emissionRate_)));
    addParticles(count);
    emitCounter_ -= static_cast<float>(count) / emissionRate_;
    elapsed_ = std::max(0.f, elapsed_ + dt);
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
}

bool ParticleSystem::removeDeadParticles() {
    ParticleData& d = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        if (d.timeToLive[i] > 0) continue;
        // Dead particles at the top go first, so the one moved down is alive.
        while (particleCount_ - 1 > i && d.timeToLive[particleCount_ - 1] <= 0) {
            if (batchNode_ != nullptr) batchNode_->disableParticle(atlasIndex_ + d.atlasIndex[particleCount_ - 1]);
            --particleCount_;
        }
        int last = particleCount_ - 1;
        if (batchNode_ != nullptr) batchNode_->disableParticle(atlasIndex_ + d.atlasIndex[i]);
        if (last != i) {
            int freedAtlasIndex = d.atlasIndex[i];
            d.copyParticle(i, last);
            moveParticleExtras(i, last);
            d.atlasIndex[last] = freedAtlasIndex;
        }
        --particleCount_;
        if (particleCount_ == 0 && isAutoRemoveOnFinish_) {
            unscheduleUpdate();
            if (getParent() != nullptr) getParent()->removeChild(this, true);
            return false;
        }
    }
    return true;
}

void ParticleSystem::moveParticles(float dt) {
    ParticleData& d = particleData_;
    const float flip = static_cast<float>(yCoordFlipped_);
    if (emitterMode_ == Mode::GRAVITY) {
        for (int i = 0; i < particleCount_; ++i) {
            Vec2 position(d.posx[i], d.posy[i]);
            Vec2 radial = position == Vec2::ZERO ? Vec2::ZERO : position.getNormalized();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * d.radialAccel[i] + tangential * d.tangentialAccel[i] + modeA_.gravity;
            d.dirX[i] += accel.x * dt;
            d.dirY[i] += accel.y * dt;
            d.posx[i] += d.dirX[i] * dt;
            d.posy[i] += d.dirY[i] * dt * flip;
        }
    } else {
        for (int i = 0; i < particleCount_; ++i) {
            d.angle[i] += d.degreesPerSecond[i] * dt;
            d.radius[i] += d.deltaRadius[i] * dt;
            d.posx[i] = -std::cos(d.angle[i]) * d.radius[i];
            d.posy[i] = -std::sin(d.angle[i]) * d.radius[i] * flip;
        }
    }
    for (int i = 0; i < particleCount_; ++i) {
        d.colorR[i] += d.deltaColorR[i] * dt;
        d.colorG[i] += d.deltaColorG[i] * dt;
        d.colorB[i] += d.deltaColorB[i] * dt;
        d.colorA[i] += d.deltaColorA[i] * dt;
        d.size[i] = std::max(0.f, d.size[i] + d.deltaSize[i] * dt);
        d.rotation[i] += d.deltaRotation[i] * dt;
    }
}

void ParticleSystem::restUpdates() {
    // A frame run while resting (by hand, or because the update was unscheduled and made again)
    // first settles the frames skipped so far.
    wakeUpdates();
    updatesResting_ = getScheduler()->restUpdate(static_cast<Node*>(this), &restedFrames_);
}

uint64_t ParticleSystem::restedFrames() const {
    // The scheduler adds the frames of a rest to the counter when the rest ends.
    const Scheduler* scheduler = getScheduler();
    const Node* self = this;
    return scheduler->isUpdateResting(self) ? scheduler->restedPasses(self) : restedFrames_;
}

void ParticleSystem::endRest() {
    updatesResting_ = false;
    getScheduler()->wakeUpdate(static_cast<Node*>(this));
    if (const uint64_t frames = std::exchange(restedFrames_, 0); frames > 0) catchUpRestedFrames(frames);
}

void ParticleSystem::finishFrame() {
    updateParticleQuads();
    transformSystemDirty_ = false;
    if (isVisible() && batchNode_ == nullptr) postStep();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    wakeUpdates();
    if (exitCallback_ && !fileName_.empty()) exitCallback_(fileName_, this);
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::setVisible(bool visible) {
    wakeUpdates();
    if (ParticleSwitches::on(ParticleSwitches::shared().visibleReset) && visible != isVisible()) {
        if (visible)
            resetSystem();
        else
            stopSystem();
    }
    Node::setVisible(visible);
}

void ParticleSystem::saveColoursForDisplayedOpacity() {
    savedStartColor_ = startColor_;
    savedStartColorVar_ = startColorVar_;
    savedEndColor_ = endColor_;
    savedEndColorVar_ = endColorVar_;
    savedBlendFunc_ = blendFunc_;
    coloursSaved_ = true;
}

void ParticleSystem::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (!ParticleSwitches::on(ParticleSwitches::shared().displayedOpacity)) return;
    if (!coloursSaved_) saveColoursForDisplayedOpacity();
    uint8_t opacity = getDisplayedOpacity();
    blendFunc_ = opacity >= 100 ? savedBlendFunc_ : BlendFunc::ADDITIVE;
    float factor = static_cast<float>(opacity) / 255.f;
    startColor_ = scaledRGB(savedStartColor_, factor);
    startColorVar_ = scaledRGB(savedStartColorVar_, factor);
    endColor_ = scaledRGB(savedEndColor_, factor);
    endColorVar_ = scaledRGB(savedEndColorVar_, factor);
}

void ParticleSystem::setScale(float scale) {
    wakeUpdates();
    transformSystemDirty_ = true;
    Node::setScale(scale);
}

void ParticleSystem::setScale(float scaleX, float scaleY) {
    wakeUpdates();
    transformSystemDirty_ = true;
    Node::setScale(scaleX, scaleY);
}

void ParticleSystem::setScaleX(float scaleX) {
    wakeUpdates();
    transformSystemDirty_ = true;
    Node::setScaleX(scaleX);
}

void ParticleSystem::setScaleY(float scaleY) {
    wakeUpdates();
    transformSystemDirty_ = true;
    Node::setScaleY(scaleY);
}

void ParticleSystem::setRotation(float degrees) {
    wakeUpdates();
    transformSystemDirty_ = true;
    Node::setRotation(degrees);
}

// --- Texture and blending ---------------------------------------------------------------------

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
    updateBlendFunc();
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect&, bool, const Vec2&, const Size&) {
    setTexture(texture);
}

void ParticleSystem::updateBlendFunc() {
    if (texture_ == nullptr) return;
    bool premultiplied = texture_->hasPremultipliedAlpha();
    opacityModifyRGB_ = false;
    if (blendFunc_ == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (premultiplied)
            opacityModifyRGB_ = true;
        else
            blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

void ParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
    if (blendFunc == blendFunc_) return;
    blendFunc_ = blendFunc;
    updateBlendFunc();
}

void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive)
        blendFunc_ = BlendFunc::ADDITIVE;
    else if (texture_ == nullptr || texture_->hasPremultipliedAlpha())
        blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    else
        blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

bool ParticleSystem::isBlendAdditive() const { return blendFunc_ == BlendFunc::ADDITIVE; }

// --- Batch node and counts --------------------------------------------------------------------

void ParticleSystem::setBatchNode(ParticleBatchNode* batchNode) {
    if (batchNode == batchNode_) return;
    wakeUpdates();
    batchNode_ = batchNode;
    if (batchNode != nullptr)
        for (int i = 0; i < totalParticles_; ++i) particleData_.atlasIndex[i] = i;
}

void ParticleSystem::setTotalParticles(int total) {
    if (total < 0) return;
    wakeUpdates();
    if (total > allocatedParticles_) {
        ParticleData grown;
        if (!grown.init(total)) {
            Log::format(LogLevel::Error, kTag, "no memory for %d particles", total);
            return;
        }
        // Live particles die at the reset below, so their values need not move.
        particleData_ = std::move(grown);
        for (int i = 0; i < total; ++i) particleData_.atlasIndex[i] = i;
        allocatedParticles_ = total;
    }
    totalParticles_ = total;
    particleCount_ = std::min(particleCount_, total);
    if (!ParticleSwitches::on(ParticleSwitches::shared().keepEmissionRate) && life_ > 0)
        emissionRate_ = static_cast<float>(totalParticles_) / life_;
    resetSystem();
}

void ParticleSystem::setTotalParticleCountFactor(float factor) { totalParticleCountFactor = factor; }

float ParticleSystem::getTotalParticleCountFactor() { return totalParticleCountFactor; }

}  // namespace engine
