#pragma once
// The engine's particle system: a node that emits point particles and moves them in one of two
// modes, the base of the game's own particle classes.
//
// Emission: while active, the emission counter gathers frame time and every 1 / rate seconds of
// it becomes a particle, up to the capacity (total particles times the shared count factor). A
// duration other than DURATION_INFINITY stops emission once that much time has run.
// Gravity mode: each frame a particle's velocity grows by (radial unit vector x radial
// acceleration + tangential unit vector x tangential acceleration + gravity) x dt, then its
// position by velocity x dt (explicit Euler). Radius mode: the angle grows by its rate, the
// radius by its rate, and the position is (-cos angle, -sin angle) x radius.
// Random terms come from the system's own generator, seeded from rand() at each emission step
// (every active update, whether it emits or not, so a lower count factor draws the same numbers):
// seed = seed x 134775813 + 1 (mod 2^32), r = (seed AND 32767) / 16384 - 1, in [-1, 1).
//
// The game's changes to the engine emitter are here too: the visibility reset, setVisibleOnly,
// the displayed-opacity mode and update skipping (each behind a ParticleSwitches switch),
// emit-first-frame, and an exit callback keyed by the file the system was read from.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/particles/ParticleData.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleBatchNode;
class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };

    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    using ExitCallback = std::function<void(const std::string& file, ParticleSystem* system)>;

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    ParticleSystem();
    ~ParticleSystem() override;

    // 150 particles.
    bool init() override;
    virtual bool initWithTotalParticles(int numberOfParticles);
    // Reads a particle-designer property list; the file name is kept for the exit callback.
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithDictionary(const ValueMap& dictionary, const std::string& directory = "");

    // --- Run control ----------------------------------------------------------------------
    // Emits up to count particles now (nothing while emission is paused).
    virtual void addParticles(int count);
    // Active again from elapsed 0; the live particles die at the next update.
    void resetSystem();
    // No new particles; the live ones live out their time.
    void stopSystem();
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    void pauseEmissions() { paused_ = true; }
    void resumeEmissions() { paused_ = false; }
    bool isPaused() const { return paused_; }
    bool isActive() const { return isActive_; }
    bool isFull() const { return particleCount_ == totalParticles_; }
    bool isAutoRemoveOnFinish() const { return isAutoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool remove) { isAutoRemoveOnFinish_ = remove; }

    // When enabled, the emission counter takes the current rate as its value in seconds, so the
    // next update emits (rate + dt) x rate particles at once, up to the capacity, instead of
    // ramping up.
    void setEmitFirstFrameEnabled(bool enabled);
    bool isEmitFirstFrameEnabled() const { return emitFirstFrame_; }

    // Called with the file name when the system leaves the scene, if it was read from a file.
    void setCbOnExit(ExitCallback callback) { exitCallback_ = std::move(callback); }
    const std::string& getFileName() const { return fileName_; }

    // --- Frame ----------------------------------------------------------------------------
    void update(float dt) override;
    virtual void updateWithNoTime() { update(0); }
    // Turns the particles into quads; the base has none.
    virtual void updateParticleQuads() {}
    // Hands the quads to the renderer's buffers; the base has none.
    virtual void postStep() {}
    void onEnter() override;
    void onExit() override;

    // With the visibility-reset switch on, a change of visibility resets or stops the system.
    void setVisible(bool visible) override;
    // Visibility alone.
    void setVisibleOnly(bool visible) {
        wakeUpdates();
        Node::setVisible(visible);
    }
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;

    // --- Texture and blending -------------------------------------------------------------
    Texture2D* getTexture() const { return texture_; }
    virtual void setTexture(Texture2D* texture);
    // A sprite-frame part of a texture; the base only takes the texture.
    virtual void setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& untrimmedSize);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    virtual void setBlendFunc(const BlendFunc& blendFunc);
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;
    void setOpacityModifyRGB(bool modify) { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }

    // --- Batch node -----------------------------------------------------------------------
    ParticleBatchNode* getBatchNode() const { return batchNode_; }
    virtual void setBatchNode(ParticleBatchNode* batchNode);
    int getAtlasIndex() const { return atlasIndex_; }
    void setAtlasIndex(int index) { atlasIndex_ = index; }

    // --- Counts ---------------------------------------------------------------------------
    int getParticleCount() const { return particleCount_; }
    int getTotalParticles() const { return totalParticles_; }
    virtual void setTotalParticles(int total);
    // Shared factor on every system's capacity, lowered on slow devices.
    static void setTotalParticleCountFactor(float factor);
    static float getTotalParticleCountFactor();

    const ParticleData& getParticleData() const { return particleData_; }

    // --- Settings -------------------------------------------------------------------------
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) {
        wakeUpdates();
        emissionRate_ = rate;
    }
    float getElapsed() const { return elapsed_; }
    Mode getEmitterMode() const { return emitterMode_; }
    void setEmitterMode(Mode mode) { emitterMode_ = mode; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    float getLife() const { return life_; }
    void setLife(float life) { life_ = life; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float variance) { lifeVar_ = variance; }
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float variance) { startSizeVar_ = variance; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float variance) { endSizeVar_ = variance; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setStartColorVar(const Color4F& color) { startColorVar_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setEndColorVar(const Color4F& color) { endColorVar_ = color; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setStartSpinVar(float degrees) { startSpinVar_ = degrees; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    float getEndSpinVar() const { return endSpinVar_; }
    void setEndSpinVar(float degrees) { endSpinVar_ = degrees; }
    int getYCoordFlipped() const { return yCoordFlipped_; }
    void setYCoordFlipped(int flip) { yCoordFlipped_ = flip; }

    // Gravity mode.
    const Vec2& getGravity() const { return modeA_.gravity; }
    void setGravity(const Vec2& gravity) { modeA_.gravity = gravity; }
    float getSpeed() const { return modeA_.speed; }
    void setSpeed(float speed) { modeA_.speed = speed; }
    float getSpeedVar() const { return modeA_.speedVar; }
    void setSpeedVar(float variance) { modeA_.speedVar = variance; }
    float getTangentialAccel() const { return modeA_.tangentialAccel; }
    void setTangentialAccel(float accel) { modeA_.tangentialAccel = accel; }
    float getTangentialAccelVar() const { return modeA_.tangentialAccelVar; }
    void setTangentialAccelVar(float variance) { modeA_.tangentialAccelVar = variance; }
    float getRadialAccel() const { return modeA_.radialAccel; }
    void setRadialAccel(float accel) { modeA_.radialAccel = accel; }
    float getRadialAccelVar() const { return modeA_.radialAccelVar; }
    void setRadialAccelVar(float variance) { modeA_.radialAccelVar = variance; }
    bool getRotationIsDir() const { return modeA_.rotationIsDir; }
    void setRotationIsDir(bool rotationIsDir) { modeA_.rotationIsDir = rotationIsDir; }

    // Radius mode.
    float getStartRadius() const { return modeB_.startRadius; }
    void setStartRadius(float radius) { modeB_.startRadius = radius; }
    float getStartRadiusVar() const { return modeB_.startRadiusVar; }
    void setStartRadiusVar(float variance) { modeB_.startRadiusVar = variance; }
    float getEndRadius() const { return modeB_.endRadius; }
    void setEndRadius(float radius) { modeB_.endRadius = radius; }
    float getEndRadiusVar() const { return modeB_.endRadiusVar; }
    void setEndRadiusVar(float variance) { modeB_.endRadiusVar = variance; }
    float getRotatePerSecond() const { return modeB_.rotatePerSecond; }
    void setRotatePerSecond(float degrees) { modeB_.rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return modeB_.rotatePerSecondVar; }
    void setRotatePerSecondVar(float degrees) { modeB_.rotatePerSecondVar = degrees; }

protected:
    struct GravityMode {
        Vec2 gravity;
        float speed = 0, speedVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        float radialAccel = 0, radialAccelVar = 0;
        bool rotationIsDir = false;
    };
    struct RadiusMode {
        float startRadius = 0, startRadiusVar = 0;
        float endRadius = 0, endRadiusVar = 0;
        float rotatePerSecond = 0, rotatePerSecondVar = 0;
    };

    // The next random term in [-1, 1).
    float random11();
    void seedRandom(uint32_t seed) { randomSeed_ = seed; }
    // Start colours of the new particles in slots [start, end), channel by channel, each clamped
    // to [0, 1]; the end colours go into the colour-change arrays, still to become rates.
    void emitColours(int start, int end);
    // Capacity after the count factor.
    int effectiveCapacity() const;
    // Phases of update(), for subclasses that replace some of them.
    void emitForFrame(float dt);
    // False when the system removed itself.
    bool removeDeadParticles();
    // Called when removal moves the particle of slot `from` into slot `to`, after the engine's
    // arrays moved: subclasses with per-particle values of their own move them here.
    virtual void moveParticleExtras(int /*to*/, int /*from*/) {}
    void moveParticles(float dt);
    void finishFrame();
    // opacity-modifies-colour and the blend function after a texture change.
    void updateBlendFunc();
    // Where a newborn particle's emitter is, by position type.
    Vec2 emitterPositionForNewParticles() const;

    // A system whose frame has nothing to do (no particle, no emission) may rest: the scheduler
    // skips its update in its place until the rest ends. Everything that can give it work again
    // or change what such a frame does ends the rest before the change (wakeUpdates), and the
    // frames skipped are made up then, by catchUpRestedFrames.
    void restUpdates();
    void wakeUpdates() {
        if (updatesResting_) endRest();
    }
    // Frames skipped so far in the running rest.
    uint64_t restedFrames() const;
    virtual void catchUpRestedFrames(uint64_t /*frames*/) {}

    ParticleData particleData_;
    int particleCount_ = 0;
    int totalParticles_ = 0;
    int allocatedParticles_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool isActive_ = true;
    bool paused_ = false;
    bool isAutoRemoveOnFinish_ = false;
    bool emitFirstFrame_ = false;
    bool transformSystemDirty_ = false;

    float duration_ = 0;
    float emissionRate_ = 0;
    Mode emitterMode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;
    Vec2 sourcePosition_;
    Vec2 posVar_;
    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_{0, 0, 0, 0}, startColorVar_{0, 0, 0, 0}, endColor_{0, 0, 0, 0}, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    int yCoordFlipped_ = 1;
    GravityMode modeA_;
    RadiusMode modeB_;

    Texture2D* texture_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool opacityModifyRGB_ = false;
    ParticleBatchNode* batchNode_ = nullptr;
    int atlasIndex_ = 0;

    std::string fileName_;
    ExitCallback exitCallback_;

private:
    void endRest();
    bool readTexture(const ValueMap& dictionary, const std::string& directory);
    void saveColoursForDisplayedOpacity();

    uint32_t randomSeed_ = 0;
    bool updatesResting_ = false;
    uint64_t restedFrames_ = 0;  // the scheduler's counter of the frames skipped while resting

    // Displayed-opacity mode keeps the colours and blend function as they were first seen.
    bool coloursSaved_ = false;
    Color4F savedStartColor_, savedStartColorVar_, savedEndColor_, savedEndColorVar_;
    BlendFunc savedBlendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
