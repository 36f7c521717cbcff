/*
 * Stretches one light picture between two points and draws it with the "laser" program, fed by two
 * masks, two noise pictures, a time and a fade. Moving an end places the sprite anew, while each
 * update advances time and fade. updateParameters then passes both to the program and packs the
 * current stretch into the sprite's colour, so the colour is data here and setting it from outside
 * does not last.
 */
#include "Match3-Class/Efx/CensHalfLaser.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Match3-Class/Efx/CensLaser.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"

namespace {

// Bit for bit, so that an end of -0 is not taken for one of +0.
bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool sameBits(const engine::Vec2& a, const engine::Vec2& b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y); }

engine::Texture2D* retainedTexture(const char* file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return nullptr;
    // The half keeps raw pointers, so it takes a reference of its own, which the destructor gives
    // back.
    texture->retain();
    texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    return texture;
}

}  // namespace

CensHalfLaser::CensHalfLaser() { CensLaser::countConstruction(); }

CensHalfLaser::~CensHalfLaser() {
    // A picture that did not load, or a half that was never initialised, leaves null entries here.
    for (engine::Texture2D* texture : {mask_, mask2_, noise_, noise2_}) {
        if (texture) texture->release();
    }
}

CensHalfLaser* CensHalfLaser::create() {
    // init is not run here; pictures, program and the update schedule exist only once the caller
    // has run it.
    auto* half = new CensHalfLaser();
    half->autorelease();
    return half;
}

bool CensHalfLaser::init() {
    if (!initWithFile("light2.png")) {
        // Without its picture the half still follows its ends; it has no width to stretch.
        engine::Log::write(engine::LogLevel::Warning, "CensHalfLaser", "no picture light2.png");
        if (!Sprite::init()) return false;
    }
    if (texture_) texture_->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    mask_ = retainedTexture("mask.png");
    mask2_ = retainedTexture("mask2.png");
    noise_ = retainedTexture("noise.png");
    noise2_ = retainedTexture("noise2.png");
    // Each half keeps its own uniform values, so it has a state of its own over the shared program.
    if (engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram("laser")) {
        engine::GLProgramState* state = engine::GLProgramState::create(program);
        setGLProgramState(state);
        state->setUniformTexture("u_maskTex", mask_);
        state->setUniformTexture("u_maskTex2", mask2_);
        state->setUniformTexture("u_noiseTex", noise_);
        state->setUniformTexture("u_noiseTex2", noise2_);
        state->setUniformFloat("u_fade", fade_);
    } else {
        engine::Log::write(engine::LogLevel::Warning, "CensHalfLaser", "no program \"laser\" in the program cache");
    }
    // Gives the program and the colour their values before the first update.
    updateParameters(getGLProgramState());
    scheduleUpdate();
    return true;
}

void CensHalfLaser::setStart(const engine::Vec2& start) {
    // The same point is skipped only while the sprite still stands where it was put. If other code
    // has moved, turned or scaled it, setting the same point places it again.
    if (sameBits(start, start_) && standsAsPlaced()) return;
    start_ = start;
    updateStartAndEnd();
}

void CensHalfLaser::setEnd(const engine::Vec2& end) {
    if (sameBits(end, end_) && standsAsPlaced()) return;
    end_ = end;
    updateStartAndEnd();
}

bool CensHalfLaser::standsAsPlaced() const {
    // made is false until the first placing, so that one is never skipped. The width counts
    // because a new picture size changes the scale needed for the same line.
    return placed_.made && sameBits(getPosition(), placed_.position) && sameBits(getRotation(), placed_.rotation) &&
           sameBits(getScaleX(), placed_.scaleX) && sameBits(getContentSize().width, placed_.width);
}

void CensHalfLaser::setBlendFunc(unsigned int src, unsigned int dst) {
    Sprite::setBlendFunc(engine::BlendFunc{static_cast<GLenum>(src), static_cast<GLenum>(dst)});
}

void CensHalfLaser::updateStartAndEnd() {
    setPosition((start_ + end_) * 0.5f);
    const engine::Vec2 line = end_ - start_;
    const engine::Vec2 u = line.getNormalized();
    // acos gives only 0 to pi, so the sign of y picks the half turn. The angle grows from +x
    // towards -y: a line along (0, -1) gives 90 degrees, one along (0, 1) gives 360 - 90 = 270.
    const float turn = u.y <= 0 ? std::acos(u.x) : 2 * std::numbers::pi_v<float> - std::acos(u.x);
    setRotation(turn * 180.0f / std::numbers::pi_v<float>);
    const float width = getContentSize().width;
    setScaleX(width > 0 ? line.length() / width : 0);
    // Read back through the getters, so the bitwise comparison later sees exactly what the sprite
    // stores.
    placed_ = {getPosition(), getRotation(), getScaleX(), width, true};
}

void CensHalfLaser::update(float dt) {
    time_ = time_ + dt >= kTimeWrap ? 0 : time_ + dt;
    // The step is per update, whatever dt is: from 1 the fade reaches 0 in four. The exact test
    // against 0 relies on fade_ being a multiple of 0.25, which a float holds exactly.
    if (fading_) fade_ = fade_ != 0 ? fade_ - 0.25f : 0;
    updateParameters(getGLProgramState());
}

void CensHalfLaser::updateParameters(engine::GLProgramState* state) {
    if (state) {
        state->setUniformFloat(timeSlot_, "u_time", time_);
        state->setUniformFloat(fadeSlot_, "u_fade", fade_);
    }
    const float scale = getScaleX();
    const float whole = std::floor(scale);
    // Red gets the whole part of the stretch and green its hundredths, so 2.5 becomes red 2 and
    // green 50. The whole part has to stay below 256 to fit its byte.
    const engine::Color3B color(static_cast<uint8_t>(whole), static_cast<uint8_t>((scale - whole) * 100), channel_);
    // Most frames the stretch stands: a half that has the colour and shows it untinted would
    // only be given the same colour again.
    if (color == getColor() && color == getDisplayedColor()) return;
    setColor(color);
}
