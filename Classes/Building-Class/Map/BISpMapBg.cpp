/*
 * Builds the terrain sprite from a blend map and gives it a shader that mixes four tiled textures.
 * create() only loads the blend map; the sprite gets the terrain look when setup() is called on
 * it. The sprites share one program, while setup() makes a state for each to carry its uniforms.
 */
#include "Building-Class/Map/BISpMapBg.h"

#include <new>

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"

namespace building {

SpMapBg* SpMapBg::create(const std::string& blendMap) {
    auto* terrain = new (std::nothrow) SpMapBg();
    // Autorelease comes only after a successful load; a failed one is deleted here and the caller
    // gets null.
    if (terrain && terrain->initWithFile(blendMap)) {
        terrain->autorelease();
        return terrain;
    }
    delete terrain;
    return nullptr;
}

SpMapBg::SpMapBg() { engine::Log::write(engine::LogLevel::Info, "building", "[building] SpMapBg"); }

SpMapBg::~SpMapBg() { engine::Log::write(engine::LogLevel::Info, "building", "[building] ~SpMapBg"); }

engine::GLProgram* SpMapBg::getShadowProgram() {
    // The lambda runs once, at the first call, and its result is kept even when null. The retain
    // holds a reference for the static pointer.
    static engine::GLProgram* program = [] {
        engine::GLProgram* made = engine::GLProgram::createWithFilenames("map_terrain.vert", "map_terrain.frag");
        if (made != nullptr) made->retain();
        return made;
    }();
    return program;
}

void SpMapBg::setup() {
    engine::GLProgram* program = getShadowProgram();
    if (program == nullptr) return;
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    const std::pair<const char*, const char*> textures[] = {{"u_tex_r", "map_terrain_r.png"},
                                                            {"u_tex_g", "map_terrain_g.png"},
                                                            {"u_tex_b", "map_terrain_b.png"},
                                                            {"u_tex_a", "map_terrain_a.png"}};
    for (const auto& [uniform, file] : textures) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
        if (texture != nullptr) {
            engine::Texture2D::TexParams params;
            // Repeat wrapping uses only the fraction of a coordinate, so 3.25 samples at 0.25 and
            // the texture tiles.
            params.wrapS = GL_REPEAT;
            params.wrapT = GL_REPEAT;
            texture->setTexParameters(params);
        }
        state->setUniformTexture(uniform, texture);
    }
    state->setUniformVec4("u_repeat_1", engine::Vec4(20, 20, 20, 20));
    state->setUniformVec4("u_repeat_2", engine::Vec4(20, 20, 20, 20));
    setGLProgramState(state);
}

}  // namespace building
