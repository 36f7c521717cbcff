/*
 * Covers shader programs, the cache that holds them by key, and the program states that record
 * uniform values. Programs are made from source text or from files and entered in the cache by the
 * caller. A state stores its uniforms by name together with a count of how often each was set, and
 * tests read both back. A UniformSlot is a shortcut for repeated writes of one uniform; the last
 * two tests make sure it does not write to the wrong state or the wrong uniform.
 */
#include "engine/render/GLProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "TempAssets.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Shaders.h"

using engine::GLProgram;
using engine::GLProgramCache;
using engine::GLProgramState;

using GLProgramTest = TempAssets;

TEST_F(GLProgramTest, ProgramsKeepTheirSourcesAndTheCacheKeepsThemByKey) {
    writeFile("shaders/laser.fsh", "void main() { gl_FragColor = vec4(1.0); }");
    writeFile("shockwave.vert", "attribute vec4 a_position;");
    writeFile("shockwave.frag", "uniform float u_time;");
    auto* cache = GLProgramCache::getInstance();
    // Built-in programs are in the cache without having been added by the test.
    ASSERT_NE(cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP), nullptr);

    const std::string fragment = engine::FileUtils::getInstance().getStringFromFile("shaders/laser.fsh");
    GLProgram* laser = GLProgram::createWithByteArrays(engine::shaders::positionTextureColorNoMvpVert, fragment.c_str());
    ASSERT_NE(laser, nullptr);
    cache->addGLProgram(laser, "laser");
    GLProgram* wave = GLProgram::createWithFilenames("shockwave.vert", "shockwave.frag");
    ASSERT_NE(wave, nullptr);
    cache->addGLProgram(wave, "shockwave");

    EXPECT_EQ(cache->getGLProgram("laser"), laser);
    EXPECT_EQ(laser->getFragmentSource(), fragment);
    EXPECT_EQ(laser->getVertexSource(), engine::shaders::positionTextureColorNoMvpVert);
    EXPECT_EQ(cache->getGLProgram("shockwave")->getFragmentSource(), "uniform float u_time;");
    EXPECT_EQ(wave->getVertexFile(), "shockwave.vert");
    // Programs must not share a handle, even though both went through the same cache.
    EXPECT_NE(laser->getProgram(), wave->getProgram());
    EXPECT_EQ(cache->getGLProgram("light"), nullptr);

    // The log is captured from here on, so the message checked below comes from the failed
    // creation. The missing vertex file gives null, and the message names it.
    engine::CapturingLog log;
    EXPECT_EQ(GLProgram::createWithFilenames("none.vert", "shockwave.frag"), nullptr);
    EXPECT_TRUE(log.contains("none.vert"));
}

TEST_F(GLProgramTest, ProgramStatesRecordTheirUniforms) {
    writePng("mask.png", 3, 3);
    auto* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    GLProgramState* state = GLProgramState::create(program);
    auto* mask = engine::TextureCache::getInstance()->addImage("mask.png");
    state->setUniformFloat("u_flash_time", 0.25f);
    // Writing a name again replaces the value but still raises the count, so the count tells how
    // often a uniform was written, not how many there are.
    state->setUniformFloat("u_flash_time", 0.5f);
    state->setUniformVec2("center", engine::Vec2(340, 600));
    state->setUniformVec3("shockParams", engine::Vec3(10, 0.8f, 0.1f));
    state->setUniformVec4("u_tex_r", engine::Vec4(1, 0, 0, 1));
    state->setUniformTexture("u_maskTex", mask);

    // std::get throws if another type is stored, so these lines check the type as well as the
    // value. A name that was not set gives null and must not be dereferenced.
    EXPECT_EQ(std::get<float>(*state->getUniform("u_flash_time")), 0.5f);
    EXPECT_EQ(state->getUniformSetCount("u_flash_time"), 2);
    EXPECT_EQ(std::get<engine::Vec2>(*state->getUniform("center")), engine::Vec2(340, 600));
    EXPECT_EQ(std::get<engine::Vec3>(*state->getUniform("shockParams")).y, 0.8f);
    EXPECT_EQ(std::get<GLProgramState::TextureUniform>(*state->getUniform("u_maskTex")).texture, mask);
    EXPECT_EQ(state->getUniform("u_none"), nullptr);

    // The state holds the texture it was given, beyond the cache's removal.
    engine::TextureCache::getInstance()->removeTexture(mask);
    // The one reference left belongs to the state. If it kept a bare pointer, the texture would be
    // gone at this point.
    EXPECT_EQ(mask->getReferenceCount(), 1u);
    GLProgramState* copy = state->clone();
    EXPECT_EQ(std::get<float>(*copy->getUniform("u_flash_time")), 0.5f);
    // Asking twice for the same program gives one shared state, so a uniform set on it is seen by
    // all who use it. A state from create stays separate.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), GLProgramState::getOrCreateWithGLProgram(program));
    EXPECT_NE(GLProgramState::getOrCreateWithGLProgram(program), state);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("nothing"), nullptr);
}

// A slot keeps to the state it was filled by: used with another state it finds its uniform there
// by name and writes nowhere else.
TEST_F(GLProgramTest, ASlotSetsLikeTheNameAndKeepsToItsOwnState) {
    writePng("mask.png", 3, 3);
    auto* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    GLProgramState* first = GLProgramState::create(program);
    auto* mask = engine::TextureCache::getInstance()->addImage("mask.png");
    first->setUniformTexture("u_time", mask);
    // This count includes the reference held by the state, which the float written under the same
    // name must give up.
    const unsigned held = mask->getReferenceCount();
    GLProgramState::UniformSlot slot;
    first->setUniformFloat(slot, "u_time", 0.25f);
    EXPECT_EQ(mask->getReferenceCount(), held - 1) << "the texture set before is let go";
    first->setUniformFloat(slot, "u_time", 0.5f);
    EXPECT_EQ(std::get<float>(*first->getUniform("u_time")), 0.5f);
    // One texture and two floats make three writes; a change of type does not restart the count.
    EXPECT_EQ(first->getUniformSetCount("u_time"), 3);

    GLProgramState* second = first->clone();
    second->setUniformFloat(slot, "u_time", 2.0f);
    EXPECT_EQ(std::get<float>(*second->getUniform("u_time")), 2.0f);
    // The clone starts with the value but not with the history: the copied value counts as one
    // write and the slot's write makes two, while first stays at 3.
    EXPECT_EQ(second->getUniformSetCount("u_time"), 2);
    EXPECT_EQ(std::get<float>(*first->getUniform("u_time")), 0.5f);
    EXPECT_EQ(first->getUniformSetCount("u_time"), 3);
    // The slot was last used with another state and another name. Reusing its remembered place
    // blindly would overwrite u_time, or write into second.
    first->setUniformFloat(slot, "u_fade", 1.0f);
    EXPECT_EQ(std::get<float>(*first->getUniform("u_time")), 0.5f) << "a slot taken back finds its name";
    EXPECT_EQ(std::get<float>(*first->getUniform("u_fade")), 1.0f);
    EXPECT_EQ(second->getUniform("u_fade"), nullptr);
}

// Uniforms added after a slot was filled, before and after its own in name order, leave the slot
// writing to its own uniform.
TEST_F(GLProgramTest, ASlotKeepsToItsUniformWhileOthersAreAdded) {
    auto* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    GLProgramState* state = GLProgramState::create(program);
    GLProgramState::UniformSlot slot;
    state->setUniformFloat(slot, "u_m", 1.0f);
    // The names sort on either side of u_m, so in an ordered container its position changes. A
    // slot that remembered a plain index would now hit a neighbour.
    state->setUniformFloat("u_a", 2.0f);
    state->setUniformVec2("u_z", engine::Vec2(3, 4));
    state->setUniformFloat(slot, "u_m", 5.0f);
    EXPECT_EQ(std::get<float>(*state->getUniform("u_m")), 5.0f);
    EXPECT_EQ(state->getUniformSetCount("u_m"), 2);
    EXPECT_EQ(std::get<float>(*state->getUniform("u_a")), 2.0f);
    // A count of 1 shows that the slot's second write did not land on u_a.
    EXPECT_EQ(state->getUniformSetCount("u_a"), 1);
    EXPECT_EQ(std::get<engine::Vec2>(*state->getUniform("u_z")), engine::Vec2(3, 4));
    const auto uniforms = state->getUniforms();
    std::vector<std::string> names;
    for (const auto& [name, value] : uniforms) names.push_back(name);
    // Uniforms are listed in name order, not in the order they were set, which was u_m, u_a, u_z.
    EXPECT_EQ(names, (std::vector<std::string>{"u_a", "u_m", "u_z"}));
}
