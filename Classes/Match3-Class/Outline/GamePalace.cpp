/*
 * Creates outline sprites with unique ids and, on request, has them pass one static flash fraction
 * to their shader on every update, so that flashing pieces light up in step.
 */
#include "Match3-Class/Outline/GamePalace.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/GLProgramState.h"

// Starting at 1 leaves 0 free to mean "no piece" in the builder's corner slots.
int64_t GamePalace::nextId_ = 1;
float GamePalace::flashFract_ = 0;

GamePalace::GamePalace() : id_(nextId_++) {}

GamePalace::~GamePalace() {
    // The scheduled callback captures this and must not outlive the piece.
    if (flashing_) engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

GamePalace* GamePalace::createWithTexture(engine::Texture2D* texture, const engine::Rect& rect) {
    if (texture == nullptr) return nullptr;
    auto* palace = new (std::nothrow) GamePalace();
    if (palace == nullptr || !palace->initWithTexture(texture, rect)) {
        delete palace;
        return nullptr;
    }
    texture->setAliasTexParameters();
    palace->autorelease();
    return palace;
}

void GamePalace::startFlashLight() {
    // Pieces with additive blending keep their own program and do not flash.
    if (getBlendFunc() == engine::BlendFunc{GL_ONE, GL_ONE}) return;
    engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgramName("light");
    if (state == nullptr) return;
    setGLProgramState(state);
    // Set only once the program is in place, so the destructor cancels just what was scheduled.
    flashing_ = true;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false, [this](float) { getGLProgramState()->setUniformFloat("u_flash_time", flashFract_); });
}
