/*
 * Builds both kinds of burst piece through one shared prepare, which gives the piece a random
 * scale and its own timer, then moves it from tick. Speeds and band start at 0, so whoever calls
 * create has to set them before the first tick, or the piece stays put and is measured against an
 * empty band.
 */
#include "Match3-Class/Efx/EfxGameBurstPiece.h"

#include "engine/actions/FadeOut.h"

namespace {

constexpr int kStepsAtFullSpeed = 12;

}  // namespace

bool EfxGameBurstPiece::prepare() {
    if (!init()) return false;
    setScale(static_cast<float>(randomWhole(10, 50)) / 100.0f);
    const float interval = 1.0f / static_cast<float>(randomWhole(30, 60));
    schedule([this](float) { tick(); }, interval, "snow_piece_update");
    autorelease();
    return true;
}

EfxGameBurstPiece::EfxGameBurstPiece(bool sideways) : sideways_(sideways) {}

EfxGameHPiece* EfxGameHPiece::create() {
    auto* piece = new EfxGameHPiece();
    if (piece->prepare()) return piece;
    delete piece;
    return nullptr;
}

EfxGameVPiece* EfxGameVPiece::create() {
    auto* piece = new EfxGameVPiece();
    if (piece->prepare()) return piece;
    delete piece;
    return nullptr;
}

void EfxGameBurstPiece::tick() {
    spinBy(static_cast<float>(randomWhole(1, 4)));
    ++steps_;
    // Slows the travel axis only. A speed of 3 holds through step 12, then becomes 2, 1 and 0 at
    // steps 13, 14 and 15; at 0 the cast truncates -0.1 back to 0.
    int& moving = sideways_ ? xSpeed_ : ySpeed_;
    // The whole part of (speed - 0.1): a positive speed drops by one per step down to 0.
    if (steps_ > kStepsAtFullSpeed) moving = static_cast<int>(static_cast<float>(moving) - 0.1f);
    const engine::Vec2 at = getPosition() - engine::Vec2(static_cast<float>(xSpeed_ * xDir_), static_cast<float>(ySpeed_ * yDir_));
    setPosition(at);
    const float across = sideways_ ? at.y : at.x;
    if (across < low_ || across > high_) runAction(engine::FadeOut::create(0.6f));
    if (getOpacity() == 0) removeFromParent();
}
