#pragma once
// The game's own particle emitter, configured by a JSON particle file (one emitter per file).
// It keeps the engine emitter's node behaviour, run control, settings and per-particle arrays,
// and replaces its emission and per-frame step: separate width and height, lifetime curves
// (width, height, rotation, alpha, extra velocity, depth speed) read at the particle's age in
// whole percent, a depth with its own speed, a speed boost with damping, wind driven by a curve,
// burst emission, birth points spread back along the emitter's path, frame animation over the
// drawable form's frame list, and optional modules.
//
// Files are parsed once per name: s_mapJson caches every parsed file under the exact name it was
// asked for, and the settings read from a cached file are kept beside it, so a burst of systems
// made from one file reads its members once (the curves are shared, not copied). Random terms come from the engine emitter's generator, seeded from rand() at every
// addParticles call (even one that emits nothing), and are drawn attribute by attribute.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Match3-Class/Particle/ParticleSystemModule.h"
#include "Match3-Class/Particle/QuorParticleDataExpansion.h"
#include "engine/particles/ParticleSystem.h"
#include "json/Json.h"

namespace engine {
class GLProgramState;
}

class QuorParticleSystem : public engine::ParticleSystem {
public:
    // Shader types of the file's "shaderType".
    enum ShaderType { SHADER_DEFAULT = 0, SHADER_ALPHA = 1, SHADER_DISTORT_ADDITIVE = 2, SHADER_NORMAL_MAPPED = 3 };

    // Parsed particle files by the name they were asked for; entries stay for the process.
    static std::unordered_map<std::string, json11::Json> s_mapJson;
    // The pictures of the texture-sheet module and of the alpha texture (nothing sets them here).
    static std::string s_mainTexturePathInEditor;
    static std::string s_secondTexturePathInEditor;

    // Autoreleased; null when the file cannot be read or set up.
    static QuorParticleSystem* createWithJsonFile(const std::string& file);
    static QuorParticleSystem* createWithJsonString(const std::string& json);

    ~QuorParticleSystem() override;

    // The cached parse of the name, or the file read whole through the file utilities and parsed
    // (a failed parse is logged, not cached, and gives false); then initWithJsonData.
    bool initWithJsonFile(const std::string& file);
    // The text parsed the same way, not cached.
    bool initWithJsonString(const std::string& json);
    // Sets the system up from a parsed file: capacity, settings, curves, modules.
    bool initWithJsonData(const json11::Json& data);
    // Also sizes the per-particle extension for the count.
    bool initWithTotalParticles(int numberOfParticles) override;

    // Emits n particles, at most the free capacity; nothing while emission is paused.
    void addParticles(int count) override;
    // Emission, ageing, removal, motion, colour, size, frame and rotation; then the quads.
    void update(float dt) override;

    // The module of the kind, or null.
    ParticleSystemModule* getModule(ParticleSystemModuleFlag kind) const;
    // Takes the module when none of its kind is held (and becomes its owner); otherwise the
    // module is discarded and the first one stays. True when taken.
    bool addModule(std::unique_ptr<ParticleSystemModule> module);

    // Stores the colour power and sets "color_power" on the current shader state.
    void SetColorPower(float power);

    // The file the system was made from ("" for one made from text).
    const std::string& getJsonFile() const { return fileName_; }

    // --- Settings read from the file (for the drawable form and tests) ----------------------
    float getBurstRatio() const { return burstRatio_; }
    int getFrameRate() const { return frameRate_; }
    bool isLockAspectRatio() const { return lockAspectRatio_; }
    float getAspectRatio() const { return aspectRatio_; }
    float getWindRate() const { return windRate_; }
    float getWindPhase() const { return windPhase_; }
    bool isRotationIsDir() const { return rotationIsDir_; }
    const std::string& getMainTextureName() const { return mainTextureName_; }
    const std::string& getAlphaTextureName() const { return alphaTextureName_; }
    float getColorPower() const { return colorPower_; }
    int getShaderType() const { return shaderType_; }
    int getModuleFlags() const { return moduleFlags_; }
    // Number of records in the drawable form's frame list.
    int getFrameCount() const { return frameCount_; }
    const QuorParticleDataExpansion& getExpansion() const { return expansion_; }

    // A curve over the particle's life (or the wind cycle); entries past its end read 0. Systems
    // made from one file share its values.
    struct Curve {
        std::shared_ptr<const std::vector<float>> values;
        float at(int index) const {
            return values != nullptr && index >= 0 && index < static_cast<int>(values->size())
                       ? (*values)[static_cast<size_t>(index)]
                       : 0.f;
        }
    };

protected:
    QuorParticleSystem() = default;

    // The node's current shader state; the drawable form has one.
    virtual engine::GLProgramState* currentProgramState() const { return nullptr; }
    void moveParticleExtras(int to, int from) override;

    int frameCount_ = 0;
    QuorParticleDataExpansion expansion_;

private:
    // Everything a particle file sets, read once per parsed file.
    struct FileSettings;

    static bool parse(const std::string& text, json11::Json& out, std::string& error);
    // The file's members; `name` is for log lines.
    static std::shared_ptr<const FileSettings> readSettings(const json11::Json& data, const std::string& name);
    // The settings read before for this parse of the file, or read now and kept.
    static std::shared_ptr<const FileSettings> settingsOfFile(const std::string& file, const json11::Json& data);

    bool initWithSettings(const FileSettings& settings);
    void applyHeader(const FileSettings& settings);
    void applyEmitter(const FileSettings& settings);
    void applySizes(const FileSettings& settings);
    void applyGravityMode(const FileSettings& settings);
    void applyRadiusMode(const FileSettings& settings);
    void applyModules(const FileSettings& settings);

    // Emission, one pass per attribute over the slots [start, end).
    void emitLife(int start, int end);
    void emitFrames(int start, int end);
    void emitPositions(int start, int end);
    void emitColours(int start, int end);
    void emitSizes(int start, int end);
    void emitRotations(int start, int end);
    void emitStartPositions(int start, int end);
    void emitGravityMotion(int start, int end);
    void emitRadiusMotion(int start, int end);

    // Per-frame phases.
    void emitForStep(float dt);
    void age(float dt);
    void moveRadius(float dt);
    void moveGravity(float dt);
    void colourSizeFrameRotation(float dt);
    int windIndex() const;
    // Whether a newborn particle draws its start frame (else it starts on frame 0).
    bool drawsStartFrame() const;
    // The noise module's displacement of every particle, when the system has one.
    void applyNoise();

    float burstRatio_ = 0;
    Curve widthCurve_, heightCurve_, spinCurve_, alphaCurve_;
    Curve speedXCurve_, speedYCurve_, speedZCurve_, windCurve_;
    float speedBoost_ = 0, speedBoostDamping_ = 0;
    float depthSpeedRange_ = 0, depthSpread_ = 0;
    int frameRate_ = -1;
    float startWidth_ = 0, startWidthVar_ = 0, endWidth_ = 0, endWidthVar_ = 0;
    float startHeight_ = 0, startHeightVar_ = 0, endHeight_ = 0, endHeightVar_ = 0;
    bool lockAspectRatio_ = false;
    float aspectRatio_ = 0;
    float windX_ = 0, windY_ = 0, windCycle_ = 0, windPhase_ = 0, windRate_ = 0;
    bool rotationIsDir_ = false;
    engine::Vec2 previousEmission_{-1, -1};
    std::string mainTextureName_, alphaTextureName_;
    float colorPower_ = 1.0f;
    int shaderType_ = SHADER_DEFAULT;
    int moduleFlags_ = 0;
    std::map<ParticleSystemModuleFlag, std::unique_ptr<ParticleSystemModule>> modules_;
};
