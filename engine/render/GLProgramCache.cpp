/*
 * Owns one reference to each program it keeps by key, whether built in or added later. Every way
 * out of the map, by replacement, removal or clear, releases that reference, so a pointer from
 * getGLProgram stays good only while the entry does, unless the caller retains it.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/render/GLProgramState.h"
#include "engine/render/Shaders.h"

namespace engine {

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache instance;
    return &instance;
}

GLProgramCache::GLProgramCache() { loadDefaultGLPrograms(); }

GLProgramCache::~GLProgramCache() { clear(); }

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (program == nullptr) return;
    // Retaining before the old entry is released keeps a program alive when it is added again
    // under its own key: the count goes up by one and back down.
    program->retain();
    auto [it, inserted] = programs_.try_emplace(key, program);
    if (!inserted) {
        it->second->release();
        it->second = program;
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    const auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::removeGLProgram(const std::string& key) {
    const auto it = programs_.find(key);
    if (it == programs_.end()) return;
    it->second->release();
    programs_.erase(it);
}

void GLProgramCache::reset() {
    // The shared states hold references to their programs and are keyed by them, so they go first;
    // otherwise they would keep the dropped programs alive.
    GLProgramState::clearSharedStates();
    clear();
    loadDefaultGLPrograms();
}

void GLProgramCache::clear() {
    for (auto& [key, program] : programs_) program->release();
    programs_.clear();
}

// Expects an empty map, since emplace leaves an existing key alone and the new program would then
// have no owner.
void GLProgramCache::loadDefaultGLPrograms() {
    struct BuiltIn {
        const char* key;
        const char* vertex;
        const char* fragment;
    };
    const BuiltIn builtIns[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, shaders::positionTextureColorVert,
         shaders::positionTextureColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, shaders::positionTextureColorNoMvpVert,
         shaders::positionTextureColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE, shaders::positionTextureVert, shaders::positionTextureFrag},
        {GLProgram::SHADER_NAME_POSITION_COLOR, shaders::positionColorVert, shaders::positionColorFrag},
        {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, shaders::positionColorNoMvpVert, shaders::positionColorFrag},
    };
    for (const auto& builtIn : builtIns) {
        auto* program = new GLProgram();  // not autoreleased: the cache may be built before any pool
        program->initWithByteArrays(builtIn.vertex, builtIn.fragment);
        program->link();
        // The map takes over the reference from new, so there is no retain here.
        programs_.emplace(builtIn.key, program);
    }
}

}  // namespace engine
