/*
 * Turns a JSON description into a running particle system and moves its particles each frame. A
 * file passes through a parse cache and a settings cache, and initWithSettings then copies the
 * settings into the system, sizes its arrays and adds its modules. In each update new particles
 * are emitted first, then all are aged, the dead removed, and the rest moved, coloured, sized and
 * turned. The engine's particle arrays and expansion_ share slot numbers, and live particles fill
 * slots 0 to particleCount_ - 1. Per-particle steps rely on values drawn at emission, so the order
 * of the emit passes matters.
 */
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

// Parsed files by name; initWithJsonFile fills it and reads a file only when its name is not in
// here.
std::unordered_map<std::string, json11::Json> QuorParticleSystem::s_mapJson;
std::string QuorParticleSystem::s_mainTexturePathInEditor;
std::string QuorParticleSystem::s_secondTexturePathInEditor;

namespace {

using json11::Json;

constexpr const char* kTag = "QuorParticleSystem";
// A burst ratio no larger than this counts as no burst, and an elapsed time below it as the first
// step.
constexpr float kEpsilon = 1.1920929e-07f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// One sample for each whole percent of a life, 0 to 100 inclusive.
constexpr int kCurveLength = 101;

// A member by key. The key goes through one reused string: many systems are made from one
// parsed file, and most keys are too long for a string's own small buffer.
const Json& member(const Json& data, const char* key) {
    // The buffer is shared by every call, so these readers belong to one thread. The reference
    // returned points into the JSON data, not into the buffer.
    static std::string buffer;
    buffer.assign(key);
    return data[buffer];
}
// json11 answers 0 for a key that is absent or holds another type, so a setting left out of a file
// reads as 0; the same goes for integer, and flag reads false.
float number(const Json& data, const char* key) { return static_cast<float>(member(data, key).number_value()); }
int integer(const Json& data, const char* key) { return member(data, key).int_value(); }
bool flag(const Json& data, const char* key) { return member(data, key).bool_value(); }

// Samples keep the order of the file, and an entry that is not a number becomes 0. The length is
// not checked here.
QuorParticleSystem::Curve curve(const Json& data, const char* key) {
    const Json::array& items = member(data, key).array_items();
    auto values = std::make_shared<std::vector<float>>();
    values->reserve(items.size());
    for (const Json& item : items) values->push_back(static_cast<float>(item.number_value()));
    return QuorParticleSystem::Curve{std::move(values)};
}

// The four channels of a colour, "<prefix>Red" to "<prefix>Alpha".
engine::Color4F colour(const Json& data, const char* red, const char* green, const char* blue, const char* alpha) {
    return engine::Color4F(number(data, red), number(data, green), number(data, blue), number(data, alpha));
}

// A float truncated toward zero; NaN gives 0 and values beyond int's range saturate.
int truncated(float value) {
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, so the comparison has to include
    // equality.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A particle's age in whole percent, the index of the lifetime curves.
int ageIndex(float age) { return std::clamp(static_cast<int>(age), 0, kCurveLength - 1); }

}  // namespace

// --- Settings of a file ------------------------------------------------------------------------

struct QuorParticleSystem::FileSettings {
    // Header.
    std::string mainTexture, alphaTexture;
    float colorPower = 0;
    int shaderType = SHADER_DEFAULT;
    int maxParticles = 0;
    // Emitter.
    float angle = 0, angleVar = 0, duration = 0, burstRatio = 0;
    // OpenGL blend factors, taken from the file as raw numbers without a check.
    GLenum blendSource = 0, blendDestination = 0;
    PositionType positionType = PositionType::FREE;
    engine::Color4F startColor, startColorVar, endColor, endColorVar;
    engine::Vec2 posVar;
    // Scales the random z a particle gets at birth.
    float depthSpread = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    // Frames per second; -1 instead spreads the remaining frames over the particle's life.
    int frameRate = 0;
    float life = 0, lifeVar = 0;
    Curve widthCurve, heightCurve, spinCurve, alphaCurve;
    Mode emitterMode = Mode::GRAVITY;
    // Sizes.
    float startWidth = 0, startWidthVar = 0, endWidth = 0, endWidthVar = 0;
    bool lockAspectRatio = false;
    float startHeight = 0, startHeightVar = 0, endHeight = 0, endHeightVar = 0;
    // Gravity mode (the direction switch is read in both modes).
    engine::Vec2 gravity;
    float speed = 0, speedVar = 0, radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    Curve speedXCurve, speedYCurve, speedZCurve, windCurve;
    float depthSpeedRange = 0, speedBoost = 0, speedBoostDamping = 0;
    float windX = 0, windY = 0, windCycle = 0;
    // Radius mode.
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    // In degrees here; emitRadiusMotion converts to radians.
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    // Modules.
    int moduleFlags = 0;
    // These are used only when moduleFlags has the texture sheet bit; the noise values below
    // likewise need the noise bit.
    int tileX = 0, tileY = 0, sheetStartFrame = 0, sheetFrameCount = 0, sheetCycles = 0, flipTileY = 0;
    bool randomStartFrame = false;
    float noiseFrequency = 0, noiseLacunarity = 0, noisePersistence = 0, noiseStrength = 0;
    int noiseOctaves = 0;
};

// Fills a plain value and touches no system, so one result can serve every system made from the
// same file. The name is used only in the warning.
std::shared_ptr<const QuorParticleSystem::FileSettings> QuorParticleSystem::readSettings(const Json& data,
                                                                                          const std::string& name) {
    auto s = std::make_shared<FileSettings>();
    s->mainTexture = member(data, "mainTexture").string_value();
    s->alphaTexture = member(data, "alphaTexture").string_value();
    s->colorPower = number(data, "colorPower");
    s->shaderType = integer(data, "shaderType");
    // The value is logged before it is replaced, so a file with 7 is reported as 7 and then drawn
    // with type 0.
    if (s->shaderType < SHADER_DEFAULT || s->shaderType > SHADER_NORMAL_MAPPED) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "particle file \"%s\": shader type %d is not 0 to 3, 0 used",
                            name.c_str(), s->shaderType);
        s->shaderType = SHADER_DEFAULT;
    }
    s->maxParticles = integer(data, "maxParticles");

    s->angle = number(data, "angle");
    s->angleVar = number(data, "angleVariance");
    s->duration = number(data, "duration");
    s->burstRatio = number(data, "explosiveness_ratio");
    s->blendSource = static_cast<GLenum>(integer(data, "blendFuncSource"));
    s->blendDestination = static_cast<GLenum>(integer(data, "blendFuncDestination"));
    // Any number other than 1 and 2, and a missing key, means FREE.
    switch (integer(data, "positionType")) {
    case 1:
        s->positionType = PositionType::RELATIVE;
        break;
    case 2:
        s->positionType = PositionType::GROUPED;
        break;
    default:
        s->positionType = PositionType::FREE;
    }
    s->startColor = colour(data, "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha");
    s->startColorVar = colour(data, "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
                              "startColorVarianceAlpha");
    s->endColor = colour(data, "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha");
    s->endColorVar = colour(data, "finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue",
                            "finishColorVarianceAlpha");
    s->posVar = engine::Vec2(number(data, "sourcePositionVariancex"), number(data, "sourcePositionVariancey"));
    s->depthSpread = number(data, "sourcePositionVariancez");
    s->startSpin = number(data, "rotationStart");
    s->startSpinVar = number(data, "rotationStartVariance");
    s->endSpin = number(data, "rotationEnd");
    s->endSpinVar = number(data, "rotationEndVariance");
    s->frameRate = integer(data, "frameRate");
    s->life = number(data, "particleLifespan");
    s->lifeVar = number(data, "particleLifespanVariance");
    s->widthCurve = curve(data, "sizeWidthChangeLaw");
    s->heightCurve = curve(data, "sizeHeightChangeLaw");
    s->spinCurve = curve(data, "spinChangeLaw");
    s->alphaCurve = curve(data, "colorAChangeLaw");
    // Only 0 selects gravity; every other number selects radius mode.
    s->emitterMode = integer(data, "emitterMode") == 0 ? Mode::GRAVITY : Mode::RADIUS;

    s->startWidth = number(data, "startParticleSizeWidth");
    s->startWidthVar = number(data, "startParticleSizeWidthVariance");
    s->endWidth = number(data, "finishParticleSizeWidth");
    s->endWidthVar = number(data, "finishParticleSizeWidthVariance");
    s->lockAspectRatio = flag(data, "lockAspectRatio");
    s->startHeight = number(data, "startParticleSizeHeight");
    s->startHeightVar = number(data, "startParticleSizeHeightVariance");
    s->endHeight = number(data, "finishParticleSizeHeight");
    s->endHeightVar = number(data, "finishParticleSizeHeightVariance");

    s->gravity = engine::Vec2(number(data, "gravityx"), number(data, "gravityy"));
    s->speed = number(data, "speed");
    s->speedVar = number(data, "speedVariance");
    s->radialAccel = number(data, "radialAcceleration");
    s->radialAccelVar = number(data, "radialAccelVariance");
    s->tangentialAccel = number(data, "tangentialAcceleration");
    s->tangentialAccelVar = number(data, "tangentialAccelVariance");
    s->rotationIsDir = flag(data, "rotationIsDir");
    s->speedXCurve = curve(data, "speedXOffset");
    s->speedYCurve = curve(data, "speedYOffset");
    // Keys are matched letter for letter, so this one must stay spelled as the files have it, or
    // the value reads as 0.
    s->depthSpeedRange = number(data, "maxSpeendZOffset");
    s->speedZCurve = curve(data, "speedZOffset");
    s->speedBoost = number(data, "velocityAcc");
    s->speedBoostDamping = number(data, "velocityAccDamping");
    s->windX = number(data, "maxWindX");
    s->windY = number(data, "maxWindY");
    s->windCycle = number(data, "windCycle");
    s->windCurve = curve(data, "windOffset");

    s->startRadius = number(data, "startRadius");
    s->startRadiusVar = number(data, "startRadiusVar");
    s->endRadius = number(data, "endRadius");
    s->endRadiusVar = number(data, "endRadiusVar");
    s->rotatePerSecond = number(data, "rotatePerSecond");
    s->rotatePerSecondVar = number(data, "rotatePerSecondVar");

    s->moduleFlags = integer(data, "moduleFlag");
    s->tileX = integer(data, "tileX");
    s->tileY = integer(data, "tileY");
    s->sheetStartFrame = integer(data, "startFrame");
    s->sheetFrameCount = integer(data, "frameCount");
    s->sheetCycles = integer(data, "sheetCycles");
    s->flipTileY = integer(data, "flipTileY");
    s->randomStartFrame = flag(data, "useRandomStartFrame");
    s->noiseFrequency = number(data, "noise_frequency");
    s->noiseOctaves = integer(data, "noise_octaves");
    s->noiseLacunarity = number(data, "noise_lacunarity");
    s->noisePersistence = number(data, "noise_persistence");
    s->noiseStrength = number(data, "noise_strength");
    return s;
}

std::shared_ptr<const QuorParticleSystem::FileSettings> QuorParticleSystem::settingsOfFile(const std::string& file,
                                                                                            const Json& data) {
    // Keyed by name and checked against the parse they were read from: a cleared and refilled
    // parse cache (another resource root, a changed file) is read again.
    struct Entry {
        Json source;
        std::shared_ptr<const FileSettings> settings;
    };
    static std::unordered_map<std::string, Entry> read;
    auto it = read.find(file);
    // The whole JSON value is compared, not just the name, so settings of an earlier content under
    // the same name are not handed out.
    if (it != read.end() && it->second.source == data) return it->second.settings;
    auto settings = readSettings(data, file);
    if (it == read.end())
        read.emplace(file, Entry{data, settings});
    else
        it->second = Entry{data, settings};
    return settings;
}

// --- Creation and the file ---------------------------------------------------------------------

QuorParticleSystem* QuorParticleSystem::createWithJsonFile(const std::string& file) {
    // Allocation without exceptions gives null on failure. Deleting null does nothing, so a failed
    // allocation and a failed load share the exit below. On success autorelease takes over, and
    // the caller must not delete the system.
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

// json11 writes the error only when parsing fails, so the caller has to pass in an empty string.
// The standard mode rejects comments in the text.
bool QuorParticleSystem::parse(const std::string& text, Json& out, std::string& error) {
    out = Json::parse(text, error, json11::STANDARD);
    return error.empty();
}

// Goes from cheap to dear: a name in s_mapJson needs no file access, unchanged bytes need no
// parse, and only new or changed text is parsed. A failure is not remembered, so the next call for
// that name reads the file again.
bool QuorParticleSystem::initWithJsonFile(const std::string& file) {
    auto cached = s_mapJson.find(file);
    if (cached == s_mapJson.end()) {
        const engine::Data bytes = engine::FileUtils::getInstance().getDataFromFile(file);
        std::string text(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize());
        // The parse cache is emptied when a run may read other assets; a file read again with
        // the bytes it had gives the value parsed then.
        struct EarlierParse {
            std::string text;
            Json parsed;
        };
        static std::map<std::string, EarlierParse, std::less<>> earlier;
        Json parsed;
        std::string error;
        auto before = earlier.find(file);
        if (before != earlier.end() && before->second.text == text) {
            parsed = before->second.parsed;
        } else if (parse(text, parsed, error)) {
            // The text can be moved because the parse is done with it, while the parsed value is
            // copied since it is still needed for s_mapJson.
            earlier.insert_or_assign(file, EarlierParse{std::move(text), parsed});
        } else {
            // Only an empty read of a file that does not exist counts as missing. A file that
            // exists but is empty is reported as malformed, with the parser's message.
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
    if (initWithSettings(*settingsOfFile(file, cached->second))) return true;
    // A system that failed to initialise keeps no file name.
    fileName_.clear();
    return false;
}

// Text given directly goes through neither cache: it is parsed and its settings are read on every
// call.
bool QuorParticleSystem::initWithJsonString(const std::string& json) {
    Json parsed;
    std::string error;
    if (!parse(json, parsed, error)) {
        engine::Log::format(engine::LogLevel::Error, kTag, "particle text is malformed: %s", error.c_str());
        return false;
    }
    return initWithJsonData(parsed);
}

// Both sets of arrays get the same capacity, since one slot number is used for both. A failure of
// either fails the whole initialisation.
bool QuorParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    expansion_.release();
    if (!expansion_.init(numberOfParticles)) {
        engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d particles", numberOfParticles);
        return false;
    }
    return true;
}

bool QuorParticleSystem::initWithJsonData(const Json& data) { return initWithSettings(*readSettings(data, fileName_)); }

// The order matters: applyEmitter divides the capacity that initWithTotalParticles sets, and the
// choice of mode uses the emitterMode_ that applyEmitter sets. Modules come last, so they are
// enabled on a system whose other settings are in place.
bool QuorParticleSystem::initWithSettings(const FileSettings& settings) {
    applyHeader(settings);
    if (!initWithTotalParticles(settings.maxParticles)) return false;
    applyEmitter(settings);
    applySizes(settings);
    if (emitterMode_ == Mode::GRAVITY)
        applyGravityMode(settings);
    else
        applyRadiusMode(settings);
    applyModules(settings);
    return true;
}

void QuorParticleSystem::applyHeader(const FileSettings& s) {
    mainTextureName_ = s.mainTexture;
    alphaTextureName_ = s.alphaTexture;
    colorPower_ = s.colorPower;
    // Already limited to the known shader types by readSettings.
    shaderType_ = s.shaderType;
}

void QuorParticleSystem::applyEmitter(const FileSettings& s) {
    angle_ = s.angle;
    angleVar_ = s.angleVar;
    duration_ = s.duration;
    burstRatio_ = s.burstRatio;
    blendFunc_.src = s.blendSource;
    blendFunc_.dst = s.blendDestination;
    positionType_ = s.positionType;
    startColor_ = s.startColor;
    startColorVar_ = s.startColorVar;
    endColor_ = s.endColor;
    endColorVar_ = s.endColorVar;
    posVar_ = s.posVar;
    depthSpread_ = s.depthSpread;
    startSpin_ = s.startSpin;
    startSpinVar_ = s.startSpinVar;
    endSpin_ = s.endSpin;
    endSpinVar_ = s.endSpinVar;
    frameRate_ = s.frameRate;
    life_ = s.life;
    lifeVar_ = s.lifeVar;
    // The quotient in single precision, the share in double.
    const float perLife = static_cast<float>(totalParticles_) / life_;
    // Emitting at 85 percent of the full rate keeps steady emission below capacity: 100 particles
    // living 2 s give 50, then 42.5 per second, so about 85 are alive at once.
    emissionRate_ = static_cast<float>(static_cast<double>(perLife) * 0.85);
    widthCurve_ = s.widthCurve;
    heightCurve_ = s.heightCurve;
    spinCurve_ = s.spinCurve;
    alphaCurve_ = s.alphaCurve;
    emitterMode_ = s.emitterMode;
}

void QuorParticleSystem::applySizes(const FileSettings& s) {
    startWidth_ = s.startWidth;
    startWidthVar_ = s.startWidthVar;
    endWidth_ = s.endWidth;
    endWidthVar_ = s.endWidthVar;
    lockAspectRatio_ = s.lockAspectRatio;
    startHeight_ = s.startHeight;
    // Height per unit of width: 20 wide and 30 high gives 1.5. A width of 0 would divide by zero,
    // so the ratio is 1 then. Without the lock the ratio is not used.
    if (lockAspectRatio_) aspectRatio_ = startWidth_ == 0 ? 1.f : startHeight_ / startWidth_;
    startHeightVar_ = s.startHeightVar;
    endHeight_ = s.endHeight;
    endHeightVar_ = s.endHeightVar;
}

void QuorParticleSystem::applyGravityMode(const FileSettings& s) {
    modeA_.gravity = s.gravity;
    modeA_.speed = s.speed;
    modeA_.speedVar = s.speedVar;
    modeA_.radialAccel = s.radialAccel;
    modeA_.radialAccelVar = s.radialAccelVar;
    modeA_.tangentialAccel = s.tangentialAccel;
    modeA_.tangentialAccelVar = s.tangentialAccelVar;
    // Set in both places: the passes in this class test rotationIsDir_.
    rotationIsDir_ = modeA_.rotationIsDir = s.rotationIsDir;
    speedXCurve_ = s.speedXCurve;
    speedYCurve_ = s.speedYCurve;
    depthSpeedRange_ = s.depthSpeedRange;
    speedZCurve_ = s.speedZCurve;
    speedBoost_ = s.speedBoost;
    speedBoostDamping_ = s.speedBoostDamping;
    windX_ = s.windX;
    windY_ = s.windY;
    windCycle_ = s.windCycle;
    windCurve_ = s.windCurve;
    // Curve samples per second: a cycle of 4 s moves the phase by 25 each second. A cycle of 0
    // counts as 1 s, which avoids a division by zero.
    windRate_ = 100.f / (windCycle_ == 0 ? 1.f : windCycle_);
    windPhase_ = 0;
}

// Wind, speed curves and the speed boost are not copied here, because moveRadius does not use
// them.
void QuorParticleSystem::applyRadiusMode(const FileSettings& s) {
    rotationIsDir_ = s.rotationIsDir;
    modeB_.startRadius = s.startRadius;
    modeB_.startRadiusVar = s.startRadiusVar;
    modeB_.endRadius = s.endRadius;
    modeB_.endRadiusVar = s.endRadiusVar;
    modeB_.rotatePerSecond = s.rotatePerSecond;
    modeB_.rotatePerSecondVar = s.rotatePerSecondVar;
}

void QuorParticleSystem::applyModules(const FileSettings& s) {
    // Stays null when the file names no main texture, and the sheet module is then given null.
    engine::Texture2D* sheet = nullptr;
    if (!mainTextureName_.empty()) sheet = engine::TextureCache::getInstance()->addImage(s_mainTexturePathInEditor);
    moduleFlags_ = s.moduleFlags;
    // The kinds are separate bits, so a flag value of 10 asks for both the sheet (2) and the noise
    // (8). Bits that belong to neither are ignored.
    if (moduleFlags_ & PARTICLE_MODULE_TEXTURE_SHEET) {
        auto module = std::make_unique<TextureSheetAnimationModule>();
        module->columns = static_cast<float>(s.tileX);
        module->rows = static_cast<float>(s.tileY);
        module->startFrame = s.sheetStartFrame;
        module->frameCount = s.sheetFrameCount;
        module->cycles = s.sheetCycles;
        module->rowOrder = s.flipTileY;
        module->randomStartFrame = s.randomStartFrame;
        module->sheet = sheet;
        addModule(std::move(module));
    }
    if (moduleFlags_ & PARTICLE_MODULE_NOISE) {
        auto module = std::make_unique<NoiseModule>();
        module->frequency = s.noiseFrequency;
        module->octaves = s.noiseOctaves;
        module->lacunarity = s.noiseLacunarity;
        module->persistence = s.noisePersistence;
        module->strength = s.noiseStrength;
        addModule(std::move(module));
    }
    // In ascending kind order: the sheet's frames come before any the creator adds.
    for (auto& [kind, module] : modules_) {
        // The flag is set before the call, so a module already counts as enabled inside its own
        // onEnable.
        module->setEnabled(true);
        module->onEnable(true);
    }
}

// The system keeps ownership: the pointer is valid only as long as the system holds the module.
// Null means there is no module of this kind.
ParticleSystemModule* QuorParticleSystem::getModule(ParticleSystemModuleFlag kind) const {
    auto it = modules_.find(kind);
    return it == modules_.end() ? nullptr : it->second.get();
}

// A second module of the same kind is refused and destroyed with the parameter, so the first one
// stays. False also covers a null module.
bool QuorParticleSystem::addModule(std::unique_ptr<ParticleSystemModule> module) {
    if (module == nullptr || modules_.count(module->getKind()) != 0) return false;
    module->setOwner(this);
    // Read before the move: once the pointer is moved from, the module can no longer be asked for
    // its kind.
    const ParticleSystemModuleFlag kind = module->getKind();
    modules_.emplace(kind, std::move(module));
    return true;
}

// The value is kept even when there is no program state yet; the uniform is set only on a state
// that exists.
void QuorParticleSystem::SetColorPower(float power) {
    colorPower_ = power;
    if (engine::GLProgramState* state = currentProgramState()) state->setUniformFloat("color_power", power);
}

// Keeps the extra values in step when a particle is moved to another slot; without it a particle
// would carry on with another one's age, size and alpha.
void QuorParticleSystem::moveParticleExtras(int to, int from) { expansion_.copyParticle(to, from); }

// --- Emission ----------------------------------------------------------------------------------

void QuorParticleSystem::addParticles(int count) {
    // Happens before the pause and count checks, so even a call that adds nothing wakes the
    // updates.
    wakeUpdates();
    if (paused_) return;
    // Each burst starts its random sequence from a new seed. The passes below draw from that one
    // sequence, so reordering them changes which particle gets which value.
    seedRandom(static_cast<uint32_t>(std::rand()));
    // A burst never holds more than the free capacity.
    count = std::min(count, totalParticles_ - particleCount_);
    if (count <= 0) return;
    const int start = particleCount_;
    const int end = start + count;
    // New particles take the slots from start up to but not including end, right behind the live
    // ones. With 40 alive and 5 added, those are slots 40 to 44.
    particleCount_ = end;
    // Life has to be drawn first, because the colour and radius passes divide by it. Rotations
    // come before the motion pass, which may overwrite them with the direction of flight.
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
        // A large negative draw could make the life negative, so it stops at 0.
        d.timeToLive[i] = std::max(0.f, life_ + lifeVar_ * random11());
        e.lifeAtBirth[i] = d.timeToLive[i];
        e.age[i] = 0;
        // A life of 2 s ages by 50 percent per second, which lets curves be indexed by percent
        // whatever the life is.
        e.ageRate[i] = 100.f / e.lifeAtBirth[i];
    }
}

void QuorParticleSystem::emitFrames(int start, int end) {
    QuorParticleDataExpansion& e = expansion_;
    const bool draw = drawsStartFrame();
    const auto frames = static_cast<float>(frameCount_);
    for (int i = start; i < end; ++i) {
        // The sign of the draw is dropped: with 64 frames a draw of -0.5 gives frame 32. With no
        // frames the result is 0.
        e.frame[i] = draw ? static_cast<int>(frames * std::fabs(random11())) : 0;
        // The start is kept because later frames are counted from it, not from the frame shown
        // last.
        e.startFrame[i] = e.frame[i];
    }
}

void QuorParticleSystem::emitPositions(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    // The offset is relative to the source position; radius mode replaces it in its first step.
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
    // The base pass leaves the end colours in the delta arrays; the loops below turn them into
    // changes.
    ParticleSystem::emitColours(start, end);
    for (int i = start; i < end; ++i) {
        e.startAlpha[i] = d.colorA[i];
        // Alpha keeps its whole change rather than a rate, because a curve decides how much of it
        // applies at each age.
        e.deltaAlpha[i] = d.deltaColorA[i] - e.startAlpha[i];
    }
    for (int i = start; i < end; ++i) {
        const float life = d.timeToLive[i];
        // Red, green and blue change evenly, so they are stored per second: from 0.2 to 1.0 over 2
        // s gives 0.4.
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
    auto change = [&](std::span<float> delta, std::span<const float> from, float endValue, float variance) {
        for (int i = start; i < end; ++i) {
            if (endValue == -1) {
                const float d = variance * random11();
                // Starting at 10 with a draw of -15, the change is cut to -10, so the size ends at
                // exactly 0.
                delta[i] = from[i] + d < 0 ? -from[i] : d;
            } else {
                // The end size is limited before the start is subtracted: 10 to 30 gives 20, and
                // an end below 0 gives -10.
                delta[i] = std::max(0.f, endValue + variance * random11()) - from[i];
            }
        }
    };
    change(e.deltaWidth, e.startWidth, endWidth_, endWidthVar_);
    // With a locked aspect ratio the per-frame step takes the height from the width and leaves
    // this change unused.
    change(e.deltaHeight, e.startHeight, endHeight_, endHeightVar_);
}

void QuorParticleSystem::emitRotations(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = start; i < end; ++i) d.rotation[i] = e.startRotation[i] = startSpin_ + startSpinVar_ * random11();
    for (int i = start; i < end; ++i) {
        // An end of -1 means no fixed end angle: the particle turns by the variance alone.
        // Otherwise a start of 30 and an end of 90 give a change of 60, spread over the life by
        // the spin curve.
        e.deltaRotation[i] =
            endSpin_ == -1 ? endSpinVar_ * random11() : (endSpin_ + endSpinVar_ * random11()) - d.rotation[i];
    }
}

void QuorParticleSystem::emitStartPositions(int start, int end) {
    engine::ParticleData& d = particleData_;
    engine::Vec2 point = emitterPositionForNewParticles();
    engine::Vec2 moved;
    if (positionType_ == PositionType::FREE) {
        // A stored (-1, -1) is read as no earlier emission, so the burst is not spread. Only FREE
        // systems spread their particles along the emitter's path.
        if (previousEmission_ != engine::Vec2(-1, -1)) moved = point - previousEmission_;
        previousEmission_ = point;
    }
    // The k-th of n new particles starts k / n of the way back along the emitter's move.
    const auto n = static_cast<float>(end - start);
    for (int i = start; i < end; ++i) {
        // For 4 particles and a move of 8, the starts lie 0, 2, 4 and 6 behind the current point,
        // which closes the gaps a fast emitter would leave between frames.
        const engine::Vec2 at = point - moved * (static_cast<float>(i - start) / n);
        d.startPosX[i] = at.x;
        d.startPosY[i] = at.y;
    }
}

void QuorParticleSystem::emitGravityMotion(int start, int end) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    // Every particle starts with the full boost; moveGravity then wears it down for each one
    // separately.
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
            // Replaces the value from emitRotations with one facing the velocity: for a particle
            // flying straight up atan2 gives 90 degrees, so it starts at the start spin minus 90,
            // plus its variance. Gravity mode does not turn it again later, even when its path
            // bends.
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
    // Despite the array's name the stored rate is in radians per second, the unit moveRadius adds
    // to the angle.
    for (int i = start; i < end; ++i)
        d.degreesPerSecond[i] = (modeB_.rotatePerSecond + modeB_.rotatePerSecondVar * random11()) * kDegreesToRadians;
    for (int i = start; i < end; ++i) {
        // An end radius of -1 keeps the radius constant. Otherwise it is a rate: from 100 to 20
        // over 2 s gives -40 per second.
        d.deltaRadius[i] = modeB_.endRadius == -1
                               ? 0.f
                               : ((modeB_.endRadius + modeB_.endRadiusVar * random11()) - d.radius[i]) / d.timeToLive[i];
    }
}

// --- Per-frame step ----------------------------------------------------------------------------

void QuorParticleSystem::update(float dt) {
    // Emitting first means that new particles are aged and moved in the same step as the others.
    emitForStep(dt);
    // The ageing, removal, motion and look passes only touch live particles: a system that shows
    // none (a count factor of 0, or between bursts) goes straight to the frame's end.
    if (particleCount_ > 0) {
        age(dt);
        // A false result ends the step at once: nothing after it runs, not even finishFrame.
        if (!removeDeadParticles()) return;
    }
    // Tested again because the removal may have taken the last particle.
    if (particleCount_ > 0) {
        if (emitterMode_ == Mode::RADIUS)
            moveRadius(dt);
        else
            moveGravity(dt);
        colourSizeFrameRotation(dt);
    }
    finishFrame();
}

void QuorParticleSystem::emitForStep(float dt) {
    // An inactive system, or one with a rate of 0, also leaves its wind phase, emission counter
    // and elapsed time standing still.
    if (!isActive_ || emissionRate_ == 0) return;
    windPhase_ += windRate_ * dt;
    // The count factor scales the limit, not the arrays: 100 particles at a factor of 0.5 allow 50
    // alive.
    const int capacity = truncated(static_cast<float>(totalParticles_) * getTotalParticleCountFactor());
    emitCounter_ = std::max(0.f, emitCounter_ + dt);
    // The counter holds seconds not yet turned into particles: at 42.5 per second, 0.1 s gives
    // 4.25, of which 4 are emitted. The room left under the limit caps the result.
    const float wanted = std::min(emissionRate_ * emitCounter_, static_cast<float>(capacity - particleCount_));
    const int emitted = truncated(wanted);
    if (burstRatio_ <= kEpsilon)
        addParticles(emitted);
    else if (elapsed_ < kEpsilon)
        addParticles(truncated(burstRatio_ * static_cast<float>(capacity)));
    // Takes away only the time the whole particles stand for, so the fraction is carried over: 4
    // at 42.5 per second use about 0.094 s of 0.1 s.
    emitCounter_ -= static_cast<float>(emitted) / emissionRate_;
    elapsed_ = std::max(0.f, elapsed_ + dt);
    // The infinite duration is a special value and must not be compared with the elapsed time.
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
}

void QuorParticleSystem::age(float dt) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    for (int i = 0; i < particleCount_; ++i) d.timeToLive[i] -= dt;
    // At 50 percent per second a step of 0.1 s adds 5. The clamp keeps the age a valid curve
    // position after a long frame.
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
        // The position is worked out anew from angle and radius, not added up. With the minus
        // signs, angle 0 puts a particle to the left of the centre.
        d.posx[i] = -std::cos(d.angle[i]) * d.radius[i];
        d.posy[i] = -std::sin(d.angle[i]) * d.radius[i];
    }
    if (!rotationIsDir_) return;
    // The start position keeps the previous position, so the rotation faces the motion.
    for (int i = 0; i < particleCount_; ++i) {
        // The direction is the step from the position of the frame before, so the start position
        // must be overwritten only after it has been used.
        d.rotation[i] = startSpin_ - std::atan2(d.posy[i] - d.startPosY[i], d.posx[i] - d.startPosX[i]) * kRadiansToDegrees;
        d.startPosX[i] = d.posx[i];
        d.startPosY[i] = d.posy[i];
    }
}

void QuorParticleSystem::moveGravity(float dt) {
    engine::ParticleData& d = particleData_;
    QuorParticleDataExpansion& e = expansion_;
    // Gravity and wind are the same for all particles, so they are worked out once per step,
    // outside the loop.
    const float wind = windCurve_.at(windIndex());
    const engine::Vec2 steady = modeA_.gravity + engine::Vec2(windX_, windY_) * wind;
    for (int i = 0; i < particleCount_; ++i) {
        const engine::Vec2 position(d.posx[i], d.posy[i]);
        // The radial direction runs from the origin to the particle. At the origin itself there is
        // none, so both the radial and the tangential pull are 0.
        const engine::Vec2 radial = position == engine::Vec2::ZERO ? engine::Vec2::ZERO : position.getNormalized();
        // The radial vector turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const engine::Vec2 tangential(-radial.y, radial.x);
        const engine::Vec2 accel = radial * d.radialAccel[i] + tangential * d.tangentialAccel[i] + steady;
        engine::Vec2 direction(d.dirX[i] + accel.x * dt, d.dirY[i] + accel.y * dt);
        e.speedBoost[i] -= speedBoostDamping_ * dt;
        // The boost lengthens the velocity without turning it. As the result is stored back in
        // dirX and dirY, it builds up over the steps: a length of 5 with a boost of 2 becomes 7,
        // then 9 if nothing else acts.
        const float speed = direction.length() + e.speedBoost[i];
        // A boost worn down below zero can only stop the particle, not reverse it. The zero test
        // avoids normalising a vector without direction.
        direction = speed < 0 || direction == engine::Vec2::ZERO ? engine::Vec2::ZERO
                                                                 : direction.getNormalized() * speed;
        d.dirX[i] = direction.x;
        d.dirY[i] = direction.y;
        const int idx = ageIndex(e.age[i]);
        // The curve speeds shift the position only and are not stored in the velocity, so they do
        // not add up from step to step.
        d.posx[i] += direction.x * dt + speedXCurve_.at(idx) * dt;
        d.posy[i] += direction.y * dt + speedYCurve_.at(idx) * dt;
        e.depth[i] += speedZCurve_.at(idx) * e.depthSpeed[i] * dt;
    }
    // Comes after the loop, so the noise is sampled at the new positions.
    applyNoise();
}

bool QuorParticleSystem::drawsStartFrame() const {
    // The cast relies on addModule filing each module under its own kind. Without a sheet module
    // every particle draws its start frame; with one, the module's switch decides.
    const auto* sheet = static_cast<const TextureSheetAnimationModule*>(getModule(PARTICLE_MODULE_TEXTURE_SHEET));
    return sheet == nullptr || sheet->randomStartFrame;
}

void QuorParticleSystem::applyNoise() {
    const auto* noise = static_cast<const NoiseModule*>(getModule(PARTICLE_MODULE_NOISE));
    if (noise == nullptr) return;
    engine::ParticleData& d = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        // The field is sampled in the plane z = 0 and the z part of the result is dropped; the
        // particle's own depth plays no part.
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
        // Curve values are percent of the whole change: with a start of 1, a change of -1 and a
        // sample of 25, alpha is 0.75. Working from the start value each time keeps errors from
        // adding up.
        d.colorA[i] = e.startAlpha[i] + alphaCurve_.at(ageIndex(e.age[i])) * 0.01f * e.deltaAlpha[i];
    }
    for (int i = 0; i < particleCount_; ++i) {
        const int idx = ageIndex(e.age[i]);
        // Limited at 0 because a curve sample above 100 can carry a shrinking particle past its
        // end size.
        e.width[i] = std::max(0.f, e.startWidth[i] + widthCurve_.at(idx) * 0.01f * e.deltaWidth[i]);
        e.height[i] = lockAspectRatio_
                          ? std::max(0.f, e.width[i] * aspectRatio_)
                          : std::max(0.f, e.startHeight[i] + heightCurve_.at(idx) * 0.01f * e.deltaHeight[i]);
    }
    // With no frames there is nothing to take the frame modulo: it stays as it is.
    const int frames = frameCount_;
    if (frames > 0 && frameRate_ != -1) {
        for (int i = 0; i < particleCount_; ++i) {
            // The frame follows from the time lived, not from the number of steps: 0.5 s at 30
            // frames per second is 15 frames, and from start frame 60 of 64 that wraps to 11.
            const int passed = truncated((e.lifeAtBirth[i] - d.timeToLive[i]) * static_cast<float>(frameRate_));
            e.frame[i] = (e.startFrame[i] + passed) % frames;
        }
    } else if (frames > 0) {
        for (int i = 0; i < particleCount_; ++i) {
            // The age is cut to whole percent first, so the frame changes at most once per percent
            // of life.
            const auto share = static_cast<float>(static_cast<double>(static_cast<int>(e.age[i])) * 0.01);
            // Runs from the start frame to the last one over the life: with 64 frames and a start
            // of 0, half the life gives 31.5, rounded up to 32, and the full life gives 63.
            const float span = static_cast<float>(frames - e.startFrame[i] - 1) * share;
            e.frame[i] = (e.startFrame[i] + truncated(std::ceil(span))) % frames;
        }
    }
    // The rotation then comes from the direction of motion, and the spin curve would overwrite it.
    if (rotationIsDir_) return;
    for (int i = 0; i < particleCount_; ++i)
        d.rotation[i] = e.startRotation[i] + spinCurve_.at(ageIndex(e.age[i])) * 0.01f * e.deltaRotation[i];
}
