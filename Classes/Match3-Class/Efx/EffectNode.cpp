/*
 * Gives a shader effect its program state at set-up, taking a program from the cache if one is
 * there and building it from the effect's own shader files otherwise.
 */
#include "Match3-Class/Efx/EffectNode.h"

#include "engine/base/Log.h"
#include "engine/render/GLProgramCache.h"

bool EffectNode::init() {
    if (!Node::init()) return false;
    std::string vertName = getVertName();
    // An effect that names no vertex shader gets this one.
    if (vertName.empty()) vertName = "default.vsh";
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(getCachedFragKey());
    if (program == nullptr) program = engine::GLProgram::createWithFilenames(vertName, getFragName());
    if (program == nullptr) {
        // The effect still runs its clock and ends; it only has nothing to draw with.
        engine::Log::write(engine::LogLevel::Warning, "EffectNode",
                           "no shader program for " + getCachedFragKey() + ", drawing without it");
    }
    programState_ = engine::GLProgramState::create(program);
    enabled_ = true;
    return true;
}
