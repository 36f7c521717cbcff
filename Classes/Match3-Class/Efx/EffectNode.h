#pragma once
// A full-screen shader effect that a capture node draws its captured picture through. The effect
// carries its shader program and uniforms and runs its own clock, driven by the capture node's
// update (it is never in the scene itself). An effect that is done turns itself off and raises
// "EVENT_EFFECTNODE_EXIT" with itself as the user data; the capture node then drops it.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Node.h"

inline constexpr const char* EVENT_EFFECTNODE_EXIT = "EVENT_EFFECTNODE_EXIT";

class EffectNode : public engine::Node {
public:
    // The plain node set-up, then the program: the one cached under getCachedFragKey(), else one
    // built from the effect's two shader files (not cached). The effect starts enabled.
    bool init() override;

    // Sets the effect's uniforms on its program state before it draws.
    virtual void setupUniforms() {}
    virtual void setEffectEnable(bool enabled) { enabled_ = enabled; }
    virtual std::string getFragName() const { return ""; }
    virtual std::string getVertName() const { return ""; }
    virtual std::string getCachedFragKey() const { return ""; }
    virtual bool isEffectEnable() const { return enabled_; }

    // Null when no program could be had.
    engine::GLProgramState* getGLProgramState() const { return programState_.get(); }
    // The blend function the effect asked for when it last set its uniforms.
    const engine::BlendFunc& getBlendFunc() const { return blend_; }

protected:
    EffectNode() = default;
    void setBlendFunc(const engine::BlendFunc& blend) { blend_ = blend; }

private:
    engine::RefPtr<engine::GLProgramState> programState_;
    engine::BlendFunc blend_ = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool enabled_ = false;
};
