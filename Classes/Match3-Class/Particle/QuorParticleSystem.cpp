#include "Match3-Class/Particle/QuorParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <set>

#include "Match3-Class/Particle/NoiseModule.h"
#include "Match3-Class/Particle/TextureSheetAnimationModule.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgramState.h"

std::map<std::string, json11::Json> QuorParticleSystem::s_mapJson;
std::string QuorParticleSystem::s_mainTexturePathInEditor;
std::string QuorParticleSystem::s_secondTexturePathInEditor;

namespace {

using json11::Json;

constexpr const char* kTag = "QuorParticleSystem";
constexpr float kEpsilon = 1.1920929e-07f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr int kCurveLength = 101;

// A member by key. The key goes through one reused string: many systems are made from one
// parsed file, and most keys are too long for a string's own small buffer.
const Json& member(const Json& data, const char* key) {
    static std::string buffer;
    buffer.assign(key);
    return data[buffer];
}
float number(const Json& data, const char* key) { return static_cast<float>(member(data, key).number_value()); }
int integer(const Json& data, const char* key) { return member(data, key).int_value(); }
bool flag(const Json& data, const char* key) { return member(data, key).bool_value(); }

QuorParticleSystem::Curve curve(const Json& data, const char* key) {
    QuorParticleSystem::Curve read;
    const Json::array& items = member(data, key).array_items();
    read.values.reserve(items.size());
    for (const Json& item : items) read.values.push_back(static_cast<float>(item.number_value()));
    return read;
}

// The four channels of a colour, "<prefix>Red" to "<prefix>Alpha".
engine::Color4F colour(const Json& data, const char* red, const char* green, const char* blue, const char* alpha) {
    return engine::Color4F(number(data, red), number(data, green), number(data, blue), number(data, alpha));
}

// A float truncated toward zero; NaN gives 0 and values beyond int's range saturate.
int truncated(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A particle's age in whole percent, the index of the lifetime curves.
int ageIndex(float age) { return std::clamp(static_cast<int>(age), 0, kCurveLength - 1); }

}  // namespace

// --- Creation and the file ---------------------------------------------------------------------

QuorParticleSystem* QuorParticleSystem::createWithJsonFile(const std::string& file) {
    auto* system = new (std::nothrow) QuorParticleSystem();
    if (system != nullptr && system->initWithJsonFile(file)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

QuorParticleSystem* QuorParticleSystem::createWithJsonString(const std::string& json) {
    auto* system = new (std::nothrow) QuorParticleSystem();
    if (system != nullptr && system->initWithJsonString(json)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

QuorParticleSystem::~QuorParticleSystem() = default;

bool QuorParticleSystem::parse(const std::string& text, Json& out, std::string& error) {
    out = Json::parse(text, error, json11::STANDARD);
    return error.empty();
}

bool QuorParticleSystem::initWithJsonFile(const std::string& file) {
    auto cached = s_mapJson.find(file);
    if (cached == s_mapJson.end()) {
        const engine::Data bytes = engine::FileUtils::getInstance().getDataFromFile(file);
        const std::string text(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize());
        Json parsed;
        std::string error;
        if (!parse(text, parsed, error)) {
            if (bytes.getSize() == 0 && !engine::FileUtils::getInstance().isFileExist(file)) {
                // Effects ask for their files again and again: one line per name is enough.
                static std::set<std::string> reported;
                if (reported.insert(file).second)
                    engine::Log::format(engine::LogLevel::Error, kTag, "particle file \"%s\" is missing", file.c_str());
            } else
                engine::Log::format(engine::LogLevel::Error, kTag, "particle file \"%s\" is malformed: %s",
                                    file.c_str(), error.c_str());
            return false;
        }
        cached = s_mapJson.emplace(file, std::move(parsed)).first;
    }
    fileName_ = file;
    if (initWithJsonData(cached->second)) return true;
    fileName_.clear();
    return false;
}

bool QuorParticleSystem::initWithJsonString(const std::string& json) {
    Json parsed;
    std::string error;
    if (!parse(json, parsed, error)) {
        engine::Log::format(engine::LogLevel::Error, kTag, "particle text is malformed: %s", error.c_str());
        return false;
    }
    return initWithJsonData(parsed);
}

bool QuorParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    expansion_.release();
    if (!expansion_.init(numberOfParticles)) {
        engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d particles", numberOfParticles);
        return false;
    }
    return true;
}

bool QuorParticleSystem::initWithJsonData(const Json& data) {
    readHeader(data);
    if (!initWithTotalParticles(integer(data, "maxParticles"))) return false;
    readEmitter(data);
    readSizes(data);
    if (emitterMode_ == Mode::GRAVITY)
        readGravityMode(data);
    else
        readRadiusMode(data);
    readModules(data);
    return true;
}

void QuorParticleSystem::readHeader(const Json& data) {
    mainTextureName_ = member(data, "mainTexture").string_value();
    alphaTextureName_ = member(data, "alphaTexture").string_value();
    colorPower_ = number(data, "colorPower");
    shaderType_ = integer(data, "shaderType");
    if (shaderType_ < SHADER_DEFAULT || shaderType_ > SHADER_NORMAL_MAPPED) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "particle file \"%s\": shader type %d is not 0 to 3, 0 used",
                            fileName_.c_str(), shaderType_);
        shaderType_ = SHADER_DEFAULT;
    }
}

void QuorParticleSystem::readEmitter(const Json& data) {
    angle_ = number(data, "angle");
    angleVar_ = number(data, "angleVariance");
    duration_ = number(data, "duration");
    burstRatio_ = number(data, "explosiveness_ratio");
    blendFunc_.src = static_cast<GLenum>(integer(data, "blendFuncSource"));
    blendFunc_.dst = static_cast<GLenum>(integer(data, "blendFuncDestination"));
    switch (integer(data, "positionType")) {
    case 1:
        positionType_ = PositionType::RELATIVE;
        break;
    case 2:
        positionType_ = PositionType::GROUPED;
        break;
    default:
        positionType_ = PositionType::FREE;
    }
    startColor_ = colour(data, "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha");
    startColorVar_ = colour(data, "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
                            "startColorVarianceAlpha");
    endColor_ = colour(data, "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha");
    endColorVar_ = colour(data, "finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue",
                          "finishColorVarianceAlpha");
    posVar_ = engine::Vec2(number(data, "sourcePositionVariancex"), number(data, "sourcePositionVariancey"));
    depthSpread_ = number(data, "sourcePositionVariancez");
    startSpin_ = number(data, "rotationStart");
    startSpinVar_ = number(data, "rotationStartVariance");
    endSpin_ = number(data, "rotationEnd");
    endSpinVar_ = number(data, "rotationEndVariance");
    frameRate_ = integer(data, "frameRate");
    life_ = number(data, "particleLifespan");
    lifeVar_ = number(data, "particleLifespanVariance");
    // The quotient in single precision, the share in double.
    const float perLife = static_cast<float>(totalParticles_) / life_;
    emissionRate_ = static_cast<float>(static_cast<double>(perLife) * 0.85);
    widthCurve_ = curve(data, "sizeWidthChangeLaw");
    heightCurve_ = curve(data, "sizeHeightChangeLaw");
    spinCurve_ = curve(data, "spinChangeLaw");
    alphaCurve_ = curve(data, "colorAChangeLaw");
    emitterMode_ = integer(data, "emitterMode") == 0 ? Mode::GRAVITY : Mode::RADIUS;
}

void QuorParticleSystem::readSizes(const Json& data) {
    startWidth_ = number(data, "startParticleSizeWidth");
    startWidthVar_ = number(data, "startParticleSizeWidthVariance");
    endWidth_ = number(data, "finishParticleSizeWidth");
    endWidthVar_ = number(data, "finishParticleSizeWidthVariance");
    lockAspectRatio_ = flag(data, "lockAspectRatio");
    startHeight_ = number(data, "startParticleSizeHeight");
    if (lockAspectRatio_) aspectRatio_ = startWidth_ == 0 ? 1.f : startHeight_ / startWidth_;
    startHeightVar_ = number(data, "startParticleSizeHeightVariance");
    endHeight_ = number(data, "finishParticleSizeHeight");
    endHeightVar_ = number(data, "finishParticleSizeHeightVariance");
}

void QuorParticleSystem::readGravityMode(const Json& data) {
    modeA_.gravity = engine::Vec2(number(data, "gravityx"), number(data, "gravityy"));
    modeA_.speed = number(data, "speed");
    modeA_.speedVar = number(data, "speedVariance");
    modeA_.radialAccel = number(data, "radialAcceleration");
    modeA_.radialAccelVar = number(data, "radialAccelVariance");
    modeA_.tangentialAccel = number(data, "tangentialAcceleration");
    modeA_.tangentialAccelVar = number(data, "tangentialAccelVariance");
    rotationIsDir_ = modeA_.rotationIsDir = flag(data, "rotationIsDir");
    speedXCurve_ = curve(data, "speedXOffset");
    speedYCurve_ = curve(data, "speedYOffset");
    depthSpeedRange_ = number(data, "maxSpeendZOffset");
    speedZCurve_ = curve(data, "speedZOffset");
    speedBoost_ = number(data, "velocityAcc");
    speedBoostDamping_ = number(data, "velocityAccDamping");
    windX_ = number(data, "maxWindX");
    windY_ = number(data, "maxWindY");
    windCycle_ = number(data, "windCycle");
    windCurve_ = curve(data, "windOffset");
    windRate_ = 100.f / (windCycle_ == 0 ? 1.f : windCycle_);
    windPhase_ = 0;
}

void QuorParticleSystem::readRadiusMode(const Json& data) {
    rotationIsDir_ = flag(data, "rotationIsDir");
    modeB_.startRadius = number(data, "startRadius");
    modeB_.startRadiusVar = number(data, "startRadiusVar");
    modeB_.endRadius = number(data, "endRadius");
    modeB_.endRadiusVar = number(data, "endRadiusVar");
    modeB_.rotatePerSecond = number(data, "rotatePerSecond");
    modeB_.rotatePerSecondVar = number(data, "rotatePerSecondVar");
}

void QuorParticleSystem::readModules(const Json& data) {
    engine::Texture2D* sheet = nullptr;
    if (!mainTextureName_.empty()) sheet = engine::TextureCache::getInstance()->addImage(s_mainTexturePathInEditor);
    moduleFlags_ = integer(data, "moduleFlag");
    if (moduleFlags_ & PARTICLE_MODULE_TEXTURE_SHEET) {
        auto module = std::make_unique<TextureSheetAnimationModule>();
        module->columns = static_cast<float>(integer(data, "tileX"));
        module->rows = static_cast<float>(integer(data, "tileY"));
        module->startFrame = integer(data, "startFrame");
        module->frameCount = integer(data, "frameCount");
        module->cycles = integer(data, "sheetCycles");
        module->rowOrder = integer(data, "flipTileY");
        module->randomStartFrame = flag(data, "useRandomStartFrame");
        module->sheet = sheet;
        addModule(std::move(module));
    }
    if (moduleFlags_ & PARTICLE_MODULE_NOISE) {
        auto module = std::make_unique<NoiseModule>();
        module->frequency = number(data, "noise_frequency");
        module->octaves = integer(data, "noise_octaves");
        module->lacunarity = number(data, "noise_lacunarity");
        module->persistence = number(data, "noise_persistence");
        module->strength = number(data, "noise_strength");
        addModule(std::move(module));
    }
    // In ascending kind order: the sheet's frames come before any the creator adds.
    for (auto& [kind, module] : modules_) {
        module->setEnabled(true);
        module->onEnable(true);
    }
}

ParticleSystemModule* QuorParticleSystem::getModule(ParticleSystemModuleFlag kind) const {
    auto it = modules_.find(kind);
    return it == modules_.end() ? nullptr : it->second.get();
}

bool QuorParticleSystem::addModule(std::unique_ptr<ParticleSystemModule> module) {
    if (module == nullptr || modules_.count(module->getKind()) != 0) return false;
    module->setOwner(this);
    const ParticleSystemModuleFlag kind = module->getKind();
    modules_.emplace(kind, std::move(module));
    return true;
}

void QuorParticleSystem::SetColorPower(float power) {
    colorPower_ = power;
    if (engine::GLProgramState* state = currentProgramState()) state->setUniformFloat("color_power", power);
}

void QuorParticleSystem::moveParticleExtras(int to, int from) { expansion_.copyParticle(to, from); }

// --- Emission ----------------------------------------------------------------------------------

void QuorParticleSystem::addParticles(int count) {
    if (paused_) return;
    seedRandom(static_cast<uint32_t>(std::rand()));
    // A burst never holds more than the free capacity.
    count = std::min(count, totalParticles_ - particleCount_);
    if (count <= 0) return;
    const int start = particleCount_;
    const int end = start + count;
    particleCount_ = end;
    emitLife(start, end);
    emitFrames(start, end);
    emitPositions(start, end);
    emitColours(start, end);
    emitSizes(start, end);
    emitRotations(start, end);
    emitStartPositions(start, end);
    if (emitterMode_ == Mode::GRAVITY)
        emitGravityMotion(start, end);
    else
        emitRadiusMotion(start, end);
}

void QuorParticleSystem::emitLife(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = start; i < end; ++i) {
        d.timeToLive[i] = std::max(0.f, life_ + lifeVar_ * random11());
        e.lifeAtBirth[i] = d.timeToLive[i];
        e.age[i] = 0;
        e.ageRate[i] = 100.f / e.lifeAtBirth[i];
    }
}

void QuorParticleSystem::emitFrames(int start, int end) {
    QuorParticleDataExpansion& e = expansion_;
    const bool draw = drawsStartFrame();
    const auto frames = static_cast<float>(frameCount_);
    for (int i = start; i < end; ++i) {
        e.frame[i] = draw ? static_cast<int>(frames * std::fabs(random11())) : 0;
        e.startFrame[i] = e.frame[i];
    }
}

void QuorParticleSystem::emitPositions(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = start; i < end; ++i) d.posx[i] = sourcePosition_.x + posVar_.x * random11();
    for (int i = start; i < end; ++i) d.posy[i] = sourcePosition_.y + posVar_.y * random11();
    for (int i = start; i < end; ++i) {
        e.depth[i] = depthSpread_ * random11();
        e.depthSpeed[i] = depthSpeedRange_ * random11();
    }
}

void QuorParticleSystem::emitColours(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    ParticleSystem::emitColours(start, end);
    for (int i = start; i < end; ++i) {
        e.startAlpha[i] = d.colorA[i];
        e.deltaAlpha[i] = d.deltaColorA[i] - e.startAlpha[i];
    }
    for (int i = start; i < end; ++i) {
        const float life = d.timeToLive[i];
        d.deltaColorR[i] = (d.deltaColorR[i] - d.colorR[i]) / life;
        d.deltaColorG[i] = (d.deltaColorG[i] - d.colorG[i]) / life;
        d.deltaColorB[i] = (d.deltaColorB[i] - d.colorB[i]) / life;
    }
}

void QuorParticleSystem::emitSizes(int start, int end) {
    QuorParticleDataExpansion& e = expansion_;
    for (int i = start; i < end; ++i) {
        e.width[i] = e.startWidth[i] = std::max(0.f, startWidth_ + startWidthVar_ * random11());
        e.height[i] = e.startHeight[i] = std::max(0.f, startHeight_ + startHeightVar_ * random11());
    }
    // -1 as the end size: the variance alone changes it, never below 0.
    auto change = [&](std::vector<float>& delta, const std::vector<float>& from, float endValue, float variance) {
        for (int i = start; i < end; ++i) {
            if (endValue == -1) {
                const float d = variance * random11();
                delta[i] = from[i] + d < 0 ? -from[i] : d;
            } else {
                delta[i] = std::max(0.f, endValue + variance * random11()) - from[i];
            }
        }
    };
    change(e.deltaWidth, e.startWidth, endWidth_, endWidthVar_);
    change(e.deltaHeight, e.startHeight, endHeight_, endHeightVar_);
}

void QuorParticleSystem::emitRotations(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = start; i < end; ++i) d.rotation[i] = e.startRotation[i] = startSpin_ + startSpinVar_ * random11();
    for (int i = start; i < end; ++i) {
        e.deltaRotation[i] =
            endSpin_ == -1 ? endSpinVar_ * random11() : (endSpin_ + endSpinVar_ * random11()) - d.rotation[i];
    }
}

void QuorParticleSystem::emitStartPositions(int start, int end) {
    engine::ParticleData& d = particleData_;
    engine::Vec2 point = emitterPositionForNewParticles();
    engine::Vec2 moved;
    if (positionType_ == PositionType::FREE) {
        if (previousEmission_ != engine::Vec2(-1, -1)) moved = point - previousEmission_;
        previousEmission_ = point;
    }
    // The k-th of n new particles starts k / n of the way back along the emitter's move.
    const auto n = static_cast<float>(end - start);
    for (int i = start; i < end; ++i) {
        const engine::Vec2 at = point - moved * (static_cast<float>(i - start) / n);
        d.startPosX[i] = at.x;
        d.startPosY[i] = at.y;
    }
}

void QuorParticleSystem::emitGravityMotion(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = start; i < end; ++i) e.speedBoost[i] = speedBoost_;
    for (int i = start; i < end; ++i) d.radialAccel[i] = modeA_.radialAccel + modeA_.radialAccelVar * random11();
    for (int i = start; i < end; ++i)
        d.tangentialAccel[i] = modeA_.tangentialAccel + modeA_.tangentialAccelVar * random11();
    for (int i = start; i < end; ++i) {
        const float a = (angle_ + angleVar_ * random11()) * kDegreesToRadians;
        const float s = modeA_.speed + modeA_.speedVar * random11();
        d.dirX[i] = std::cos(a) * s;
        d.dirY[i] = std::sin(a) * s;
        if (rotationIsDir_) {
            d.rotation[i] = (startSpin_ - std::atan2(d.dirY[i], d.dirX[i]) * kRadiansToDegrees) +
                            startSpinVar_ * random11();
            e.startRotation[i] = d.rotation[i];
        }
    }
}

void QuorParticleSystem::emitRadiusMotion(int start, int end) {
    engine::ParticleData& d = particleData_;
    for (int i = start; i < end; ++i) d.radius[i] = modeB_.startRadius + modeB_.startRadiusVar * random11();
    for (int i = start; i < end; ++i) d.angle[i] = (angle_ + angleVar_ * random11()) * kDegreesToRadians;
    for (int i = start; i < end; ++i)
        d.degreesPerSecond[i] = (modeB_.rotatePerSecond + modeB_.rotatePerSecondVar * random11()) * kDegreesToRadians;
    for (int i = start; i < end; ++i) {
        d.deltaRadius[i] = modeB_.endRadius == -1
                               ? 0.f
                               : ((modeB_.endRadius + modeB_.endRadiusVar * random11()) - d.radius[i]) / d.timeToLive[i];
    }
}

// --- Per-frame step ----------------------------------------------------------------------------

void QuorParticleSystem::update(float dt) {
    emitForStep(dt);
    age(dt);
    if (!removeDeadParticles()) return;
    if (emitterMode_ == Mode::RADIUS)
        moveRadius(dt);
    else
        moveGravity(dt);
    colourSizeFrameRotation(dt);
    finishFrame();
}

void QuorParticleSystem::emitForStep(float dt) {
    if (!isActive_ || emissionRate_ == 0) return;
    windPhase_ += windRate_ * dt;
    const int capacity = truncated(static_cast<float>(totalParticles_) * getTotalParticleCountFactor());
    emitCounter_ = std::max(0.f, emitCounter_ + dt);
    const float wanted = std::min(emissionRate_ * emitCounter_, static_cast<float>(capacity - particleCount_));
    const int emitted = truncated(wanted);
    if (burstRatio_ <= kEpsilon)
        addParticles(emitted);
    else if (elapsed_ < kEpsilon)
        addParticles(truncated(burstRatio_ * static_cast<float>(capacity)));
    emitCounter_ -= static_cast<float>(emitted) / emissionRate_;
    elapsed_ = std::max(0.f, elapsed_ + dt);
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
}

void QuorParticleSystem::age(float dt) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = 0; i < particleCount_; ++i) d.timeToLive[i] -= dt;
    for (int i = 0; i < particleCount_; ++i) e.age[i] = std::clamp(e.age[i] + e.ageRate[i] * dt, 0.f, 100.f);
}

int QuorParticleSystem::windIndex() const {
    // A negative cycle runs the phase backwards: the index stays a non-negative remainder.
    const int index = truncated(windPhase_) % kCurveLength;
    return index < 0 ? index + kCurveLength : index;
}

void QuorParticleSystem::moveRadius(float dt) {
    engine::ParticleData& d = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        d.angle[i] += d.degreesPerSecond[i] * dt;
        d.radius[i] += d.deltaRadius[i] * dt;
        d.posx[i] = -std::cos(d.angle[i]) * d.radius[i];
        d.posy[i] = -std::sin(d.angle[i]) * d.radius[i];
    }
    if (!rotationIsDir_) return;
    // The start position keeps the previous position, so the rotation faces the motion.
    for (int i = 0; i < particleCount_; ++i) {
        d.rotation[i] = startSpin_ - std::atan2(d.posy[i] - d.startPosY[i], d.posx[i] - d.startPosX[i]) * kRadiansToDegrees;
        d.startPosX[i] = d.posx[i];
        d.startPosY[i] = d.posy[i];
    }
}

void QuorParticleSystem::moveGravity(float dt) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    const float wind = windCurve_.at(windIndex());
    const engine::Vec2 steady = modeA_.gravity + engine::Vec2(windX_, windY_) * wind;
    for (int i = 0; i < particleCount_; ++i) {
        const engine::Vec2 position(d.posx[i], d.posy[i]);
        const engine::Vec2 radial = position == engine::Vec2::ZERO ? engine::Vec2::ZERO : position.getNormalized();
        const engine::Vec2 tangential(-radial.y, radial.x);
        const engine::Vec2 accel = radial * d.radialAccel[i] + tangential * d.tangentialAccel[i] + steady;
        engine::Vec2 direction(d.dirX[i] + accel.x * dt, d.dirY[i] + accel.y * dt);
        e.speedBoost[i] -= speedBoostDamping_ * dt;
        const float speed = direction.length() + e.speedBoost[i];
        direction = speed < 0 || direction == engine::Vec2::ZERO ? engine::Vec2::ZERO
                                                                 : direction.getNormalized() * speed;
        d.dirX[i] = direction.x;
        d.dirY[i] = direction.y;
        const int idx = ageIndex(e.age[i]);
        d.posx[i] += direction.x * dt + speedXCurve_.at(idx) * dt;
        d.posy[i] += direction.y * dt + speedYCurve_.at(idx) * dt;
        e.depth[i] += speedZCurve_.at(idx) * e.depthSpeed[i] * dt;
    }
    applyNoise();
}

bool QuorParticleSystem::drawsStartFrame() const {
    const auto* sheet = static_cast<const TextureSheetAnimationModule*>(getModule(PARTICLE_MODULE_TEXTURE_SHEET));
    return sheet == nullptr || sheet->randomStartFrame;
}

void QuorParticleSystem::applyNoise() {
    const auto* noise = static_cast<const NoiseModule*>(getModule(PARTICLE_MODULE_NOISE));
    if (noise == nullptr) return;
    engine::ParticleData& d = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        const CurlNoise::Vector3 moved = noise->generateNoise(CurlNoise::Vector3(d.posx[i], d.posy[i], 0));
        d.posx[i] += moved.x;
        d.posy[i] += moved.y;
    }
}

void QuorParticleSystem::colourSizeFrameRotation(float dt) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = 0; i < particleCount_; ++i) {
        d.colorR[i] += d.deltaColorR[i] * dt;
        d.colorG[i] += d.deltaColorG[i] * dt;
        d.colorB[i] += d.deltaColorB[i] * dt;
        d.colorA[i] = e.startAlpha[i] + alphaCurve_.at(ageIndex(e.age[i])) * 0.01f * e.deltaAlpha[i];
    }
    for (int i = 0; i < particleCount_; ++i) {
        const int idx = ageIndex(e.age[i]);
        e.width[i] = std::max(0.f, e.startWidth[i] + widthCurve_.at(idx) * 0.01f * e.deltaWidth[i]);
        e.height[i] = lockAspectRatio_
                          ? std::max(0.f, e.width[i] * aspectRatio_)
                          : std::max(0.f, e.startHeight[i] + heightCurve_.at(idx) * 0.01f * e.deltaHeight[i]);
    }
    // With no frames there is nothing to take the frame modulo: it stays as it is.
    const int frames = frameCount_;
    if (frames > 0 && frameRate_ != -1) {
        for (int i = 0; i < particleCount_; ++i) {
            const int passed = truncated((e.lifeAtBirth[i] - d.timeToLive[i]) * static_cast<float>(frameRate_));
            e.frame[i] = (e.startFrame[i] + passed) % frames;
        }
    } else if (frames > 0) {
        for (int i = 0; i < particleCount_; ++i) {
            const auto share = static_cast<float>(static_cast<double>(static_cast<int>(e.age[i])) * 0.01);
            const float span = static_cast<float>(frames - e.startFrame[i] - 1) * share;
            e.frame[i] = (e.startFrame[i] + truncated(std::ceil(span))) % frames;
        }
    }
    if (rotationIsDir_) return;
    for (int i = 0; i < particleCount_; ++i)
        d.rotation[i] = e.startRotation[i] + spinCurve_.at(ageIndex(e.age[i])) * 0.01f * e.deltaRotation[i];
}
