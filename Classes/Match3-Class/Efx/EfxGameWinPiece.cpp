/*
 * Moves two kinds of falling snow that are recycled instead of being removed. EfxGameWinPiece
 * drives itself from a timer set in create, while EfxMapPiece has no timer and moves only when
 * updatePos is called. Both subtract positive speeds, so they drift left and down until they cross
 * an edge and are put back at the top at a random x.
 */
#include "Match3-Class/Efx/EfxGameWinPiece.h"

#include "Match3-Class/Efx/EfxSnowPlayer.h"
#include "engine/actions/FadeIn.h"
#include "engine/core/Director.h"

namespace {

// The x range of the win pieces: two and a half screen widths.
int32_t winSpan() { return static_cast<int32_t>(engine::Director::getInstance()->getWinSize().width * 2.5f); }

constexpr float kMapBottom = -5606.4f;
constexpr float kMapFadeLine = -5376.0f;

}  // namespace

EfxGameWinPiece* EfxGameWinPiece::create() {
    auto* piece = new EfxGameWinPiece();
    if (!piece->init()) {
        delete piece;
        return nullptr;
    }
    piece->setScale(static_cast<float>(randomWhole(20, 90)) / 100.0f);
    piece->xSpeed_ = static_cast<float>(randomWhole(50, 70)) / 100.0f;
    piece->ySpeed_ = static_cast<float>(randomWhole(150, 200)) / 100.0f;
    const float interval = 1.0f / static_cast<float>(randomWhole(30, 60));
    piece->schedule([piece](float dt) { piece->updateDrop(dt); }, interval, "snow_win_update");
    piece->autorelease();
    return piece;
}

EfxGameWinPiece::~EfxGameWinPiece() { EfxSnowPlayer::getInstance()->forgetWinPiece(this); }

// The elapsed time is ignored and each call moves by the full speed: a ySpeed_ of 2.0 gives 120
// points per second at 60 calls, but 60 points at 30 calls.
void EfxGameWinPiece::updateDrop(float) {
    spinBy(static_cast<float>(randomWhole(1, 4)));
    const engine::Vec2 at = getPosition() - engine::Vec2(xSpeed_, ySpeed_);
    setPosition(at);
    if (at.x < 0 || at.y < 0) {
        setPosition(engine::Vec2(static_cast<float>(randomWhole(0, winSpan())),
                                 engine::Director::getInstance()->getWinSize().height));
        setScale(static_cast<float>(randomWhole(20, 90)) / 100.0f);
    }
}

EfxMapPiece* EfxMapPiece::create() {
    auto* piece = new EfxMapPiece();
    if (!piece->init()) {
        delete piece;
        return nullptr;
    }
    // A draw of 1 to 8 gives a small scale of 0.10 to 0.29, a higher one 0.30 to 0.60.
    const bool small = randomWhole(1, 10) < 9;
    piece->setScale(static_cast<float>(small ? randomWhole(10, 29) : randomWhole(30, 60)) / 100.0f);
    piece->xSpeed_ = static_cast<float>(randomWhole(40, 50));
    piece->ySpeed_ = static_cast<float>(randomWhole(100, 200));
    piece->runAction(engine::FadeIn::create(3.0f));
    piece->autorelease();
    return piece;
}

void EfxMapPiece::updatePos(float dt) {
    // Speeds are hundredths of a point per 0.016 s, so the pace follows real time: ySpeed_ 150
    // with dt 0.032 moves the piece down 3 points.
    setPosition(getPosition() - engine::Vec2(xSpeed_ / 100.0f, ySpeed_ / 100.0f) * (dt / 0.016f));
    spinBy(0.5f);
    if (getPositionX() < 0 || getPositionY() < kMapBottom) {
        const int32_t width = static_cast<int32_t>(engine::Director::getInstance()->getWinSize().width);
        setPosition(engine::Vec2(static_cast<float>(randomWhole(0, 4 * width)), 0));
        runAction(engine::FadeIn::create(3.0f));
    }
    if (getPositionY() < kMapFadeLine && getOpacity() != 0) setOpacity(static_cast<uint8_t>(getOpacity() - 3));
}
