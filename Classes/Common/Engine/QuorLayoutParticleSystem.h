#pragma once
// The emitter of the particle systems that layout files place under the class name
// "QuorParticleSystem" (the class created is its drawable form, QuorLayoutParticleSystemQuad). A
// point emitter with a gravity and a radius mode, updated every frame at priority 1 while it is
// in a running scene. It is a node of its own, not the engine's emitter, and differs from it in:
// - each particle keeps the emitter's world rotation at its birth (the drawable form keeps
//   free-mode particles on their world direction with it);
// - random terms come from its own generator, seeded from rand() at every emission:
//   seed = seed x 134775813 + 1 (mod 2^32), r = the float of bits ((seed & 0x7FFF) << 8) |
//   0x40000000, minus 3, so r is in [-1, 1);
// - a registry of the emitters in a running scene (retained while listed) and a shared factor
//   on every emitter's capacity.
// The changed behaviours of the engine switches apply as well: visibility reset, displayed-
// opacity mode, update skipping, emit-first-frame and the exit callback keyed by the file name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Engine/QuorParticleData.h"
#include "engine/base/Value.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleBatchNode;
class Texture2D;
}  // namespace engine

class QuorLayoutParticleSystem : public engine::Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    using ExitCallback = std::function<void(const std::string& file, QuorLayoutParticleSystem* system)>;

    // Null when initialisation fails (no memory, a broken property list).
    static QuorLayoutParticleSystem* create(const std::string& plistFile);
    static QuorLayoutParticleSystem* createWithTotalParticles(int numberOfParticles);

    // The emitters now in a running scene, in the order they entered.
    static const std::vector<QuorLayoutParticleSystem*>& getAllQuorLayoutParticleSystems();
    static void setTotalParticleCountFactor(float factor);
    static float getTotalParticleCountFactor();

    ~QuorLayoutParticleSystem() override;

    // 150 particles.
    bool init() override;
    virtual bool initWithTotalParticles(int numberOfParticles);
    // The particle-designer property list; the file name is kept, unchanged, for the exit callback.
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const engine::ValueMap& dictionary, const std::string& directory = "");

    // --- Run control ---------------------------------------------------------------------------
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    // Active from elapsed 0; the live particles die at the next update.
    void resetSystem();
    // No new particles; the live ones live out their time.
    void stopSystem();
    void pauseEmissions() { paused_ = true; }
    void resumeEmissions() { paused_ = false; }
    bool isPaused() const { return paused_; }
    bool isActive() const { return isActive_; }
    bool isFull() const { return particleCount_ == totalParticles_; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    // Emits up to count particles now (nothing while paused).
    void addParticles(int count);
    // Enabling sets the emission counter to the rate, so the next update emits at once.
    void setEmitFirstFrameEnabled(bool enabled);
    bool isEmitFirstFrameEnabled() const { return emitFirstFrame_; }
    void setCbOnExit(ExitCallback callback) { exitCallback_ = std::move(callback); }
    const std::string& getFileName() const { return fileName_; }

    // --- Frame ---------------------------------------------------------------------------------
    void update(float dt) override;
    virtual void updateWithNoTime() { update(0); }
    virtual void updateParticleQuads() {}
    virtual void postStep() {}
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void setVisibleOnly(bool visible) { Node::setVisible(visible); }
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;

    // --- Texture, blending, batch node, counts -------------------------------------------------
    engine::Texture2D* getTexture() const { return texture_; }
    virtual void setTexture(engine::Texture2D* texture);
    virtual void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                                    const engine::Vec2& offset, const engine::Size& untrimmedSize);
    const engine::BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const engine::BlendFunc& blendFunc);
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;
    void updateBlendFunc();
    void setOpacityModifyRGB(bool modify) { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }
    engine::ParticleBatchNode* getBatchNode() const { return batchNode_; }
    virtual void setBatchNode(engine::ParticleBatchNode* batchNode);
    int getAtlasIndex() const { return atlasIndex_; }
    void setAtlasIndex(int index) { atlasIndex_ = index; }
    int getParticleCount() const { return particleCount_; }
    int getTotalParticles() const { return totalParticles_; }
    // Only stores the count here; the drawable form grows its memory and may change the rate.
    virtual void setTotalParticles(int total) { totalParticles_ = total; }
    const QuorParticleData& getParticleData() const { return particleData_; }

    // --- Settings ------------------------------------------------------------------------------
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getElapsed() const { return elapsed_; }
    Mode getEmitterMode() const { return emitterMode_; }
    void setEmitterMode(Mode mode) { emitterMode_ = mode; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    const engine::Vec2& getSourcePosition() const { return sourcePosition_; }
    void setSourcePosition(const engine::Vec2& position) { sourcePosition_ = position; }
    const engine::Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const engine::Vec2& variance) { posVar_ = variance; }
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
    const engine::Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const engine::Color4F& color) { startColor_ = color; }
    const engine::Color4F& getStartColorVar() const { return startColorVar_; }
    void setStartColorVar(const engine::Color4F& color) { startColorVar_ = color; }
    const engine::Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const engine::Color4F& color) { endColor_ = color; }
    const engine::Color4F& getEndColorVar() const { return endColorVar_; }
    void setEndColorVar(const engine::Color4F& color) { endColorVar_ = color; }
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
    const engine::Vec2& getGravity() const { return gravity_; }
    void setGravity(const engine::Vec2& gravity) { gravity_ = gravity; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float variance) { speedVar_ = variance; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccel(float accel) { tangentialAccel_ = accel; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }
    void setTangentialAccelVar(float variance) { tangentialAccelVar_ = variance; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccel(float accel) { radialAccel_ = accel; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setRadialAccelVar(float variance) { radialAccelVar_ = variance; }
    bool getRotationIsDir() const { return rotationIsDir_; }
    void setRotationIsDir(bool rotationIsDir) { rotationIsDir_ = rotationIsDir; }
    // Radius mode.
    float getStartRadius() const { return startRadius_; }
    void setStartRadius(float radius) { startRadius_ = radius; }
    float getStartRadiusVar() const { return startRadiusVar_; }
    void setStartRadiusVar(float variance) { startRadiusVar_ = variance; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadius(float radius) { endRadius_ = radius; }
    float getEndRadiusVar() const { return endRadiusVar_; }
    void setEndRadiusVar(float variance) { endRadiusVar_ = variance; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    float getRotatePerSecondVar() const { return rotatePerSecondVar_; }
    void setRotatePerSecondVar(float degrees) { rotatePerSecondVar_ = degrees; }

protected:
    QuorLayoutParticleSystem() = default;

    // The next random term in [-1, 1).
    float random11();
    int effectiveCapacity() const;
    void emitForFrame(float dt);
    // False when the emitter removed itself.
    bool removeDeadParticles();
    void moveParticles(float dt);
    bool readTexture(const engine::ValueMap& dictionary, const std::string& directory);

    QuorParticleData particleData_;
    int particleCount_ = 0;
    int totalParticles_ = 0;
    int allocatedParticles_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool isActive_ = true;
    bool paused_ = false;
    bool autoRemoveOnFinish_ = false;
    bool emitFirstFrame_ = false;
    bool transformSystemDirty_ = false;

    float duration_ = 0;
    float emissionRate_ = 0;
    Mode emitterMode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;
    engine::Vec2 sourcePosition_, posVar_;
    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    engine::Color4F startColor_{0, 0, 0, 0}, startColorVar_{0, 0, 0, 0}, endColor_{0, 0, 0, 0},
        endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    int yCoordFlipped_ = 1;
    engine::Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0, radialAccel_ = 0,
          radialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0, rotatePerSecond_ = 0,
          rotatePerSecondVar_ = 0;

    engine::Texture2D* texture_ = nullptr;
    engine::BlendFunc blendFunc_ = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    bool opacityModifyRGB_ = false;
    engine::ParticleBatchNode* batchNode_ = nullptr;
    int atlasIndex_ = 0;
    std::string fileName_;
    ExitCallback exitCallback_;

private:
    uint32_t randomSeed_ = 0;
    // The displayed-opacity mode scales the colours and blending as they were first seen.
    bool coloursSaved_ = false;
    engine::Color4F savedStartColor_, savedStartColorVar_, savedEndColor_, savedEndColorVar_;
    engine::BlendFunc savedBlendFunc_ = engine::BlendFunc::ALPHA_PREMULTIPLIED;
};
