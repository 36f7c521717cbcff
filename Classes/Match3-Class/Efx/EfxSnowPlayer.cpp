/*
 * Turns start and stop requests into keyed timers on the level scene whose ticks create snow
 * pieces. The snowStart methods go through startBurst, which schedules tick every 0.1 s, and tick
 * passes each point to creatHPiece or creatVPiece. Win pieces take a separate path: creatWinPiece
 * makes one per call and lists it until forgetWinPiece takes it off.
 */
#include "Match3-Class/Efx/EfxSnowPlayer.h"

#include <algorithm>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Efx/EfxGameBurstPiece.h"
#include "Match3-Class/Efx/EfxGameWinPiece.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/core/Director.h"

int EfxSnowPlayer::_gameSnowCount = 0;

namespace {

constexpr float kBurstTick = 0.1f;
constexpr float kBand = 30.0f;
constexpr float kBigLineGap = 90.0f;
constexpr int kWinZOrder = 999;

}  // namespace

EfxSnowPlayer* EfxSnowPlayer::getInstance() {
    static EfxSnowPlayer* instance = new EfxSnowPlayer();
    return instance;
}

// The coordinates are part of the key, so bursts at different points run side by side, and the
// differing prefixes let a horizontal and a vertical burst share one point.
std::string EfxSnowPlayer::pointKey(const char* prefix, const engine::Vec2& p) {
    return prefix + engine::floatToString(p.x) + "_" + engine::floatToString(p.y);
}

void EfxSnowPlayer::startBurst(const std::string& key, std::vector<engine::Vec2> points, bool horizontal) {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr) return;
    ++_gameSnowCount;
    // The points are captured by value, because the timer goes on using them long after this call
    // has returned.
    game->schedule([this, points, horizontal](float) { tick(points, horizontal); }, kBurstTick, key);
}

void EfxSnowPlayer::stopBurst(const std::string& key) {
    --_gameSnowCount;
    if (M3GVar::_lyGame) M3GVar::_lyGame->unschedule(key);
}

void EfxSnowPlayer::snowStartH(const engine::Vec2& p) { startBurst(pointKey("SHOW_SNOW_H", p), {p}, true); }
void EfxSnowPlayer::snowStartV(const engine::Vec2& p) { startBurst(pointKey("SHOW_SNOW_V", p), {p}, false); }
void EfxSnowPlayer::snowStartBigH(const engine::Vec2& p) {
    // The three lines lie 90 apart: a point at y 200 gives bursts at y 200, 290 and 110.
    startBurst("SHOW_SNOW_BIG_H", {p, p + engine::Vec2(0, kBigLineGap), p - engine::Vec2(0, kBigLineGap)}, true);
}
void EfxSnowPlayer::snowStartBigV(const engine::Vec2& p) {
    startBurst("SHOW_SNOW_BIG_V", {p, p + engine::Vec2(kBigLineGap, 0), p - engine::Vec2(kBigLineGap, 0)}, false);
}
void EfxSnowPlayer::stopPlayH(const engine::Vec2& p) { stopBurst(pointKey("SHOW_SNOW_H", p)); }
void EfxSnowPlayer::stopPlayV(const engine::Vec2& p) { stopBurst(pointKey("SHOW_SNOW_V", p)); }
void EfxSnowPlayer::stopPlayBigH() { stopBurst("SHOW_SNOW_BIG_H"); }
void EfxSnowPlayer::stopPlayBigV() { stopBurst("SHOW_SNOW_BIG_V"); }

void EfxSnowPlayer::tick(const std::vector<engine::Vec2>& points, bool horizontal) {
    auto create = [this, horizontal](const engine::Vec2& p, int x, int y) {
        if (horizontal) {
            creatHPiece(p, x, y);
        } else {
            creatVPiece(p, x, y);
        }
    };
    // With the count at 1 or more, a tick makes four pieces per point, two for each yDirection: 4
    // for a point burst, 12 for a three-line one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const engine::Vec2& p : points) {
            create(p, 1, 1);
            create(p, 1, -1);
            // Pieces drifting the other way only while no burst runs.
            if (_gameSnowCount < 1) {
                create(p, -1, 1);
                create(p, -1, -1);
            }
        }
    }
}

void EfxSnowPlayer::creatHPiece(const engine::Vec2& p, int xDirection, int yDirection) {
    EfxGameHPiece* piece = EfxGameHPiece::create();
    if (piece == nullptr) return;
    if (M3GVar::_lyGame) M3GVar::_lyGame->addChildToLyEfx(piece, ZORDER_IN_LYEFX_RAINBOW_HIT);
    piece->setDirections(xDirection, yDirection);
    // The band reaches 30 to either side of the point, so y 200 gives 170 to 230. Directions,
    // band, speeds and position are all set before start is called.
    piece->setBand(p.y - kBand, p.y + kBand);
    piece->setSpeeds(EfxSnowPiece::randomWhole(2, 30), 1);
    piece->setPosition(p);
    piece->start();
}

void EfxSnowPlayer::creatVPiece(const engine::Vec2& p, int xDirection, int yDirection) {
    EfxGameVPiece* piece = EfxGameVPiece::create();
    if (piece == nullptr) return;
    if (M3GVar::_lyGame) M3GVar::_lyGame->addChildToLyEfx(piece, ZORDER_IN_LYEFX_RAINBOW_HIT);
    piece->setDirections(xDirection, yDirection);
    piece->setBand(p.x - kBand, p.x + kBand);
    // Mirrors creatHPiece: here the band lies along x and the random speed is the second one.
    piece->setSpeeds(1, EfxSnowPiece::randomWhole(2, 30));
    piece->setPosition(p);
    piece->start();
}

void EfxSnowPlayer::creatWinPiece() {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr) return;
    EfxGameWinPiece* piece = EfxGameWinPiece::create();
    if (piece == nullptr) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // For a window of 640 by 960, x is drawn from 0 to 1600 and y from 960 to 1360.
    piece->setPosition(engine::Vec2(static_cast<float>(EfxSnowPiece::randomWhole(0, static_cast<int32_t>(win.width * 2.5f))),
                                    win.height + static_cast<float>(EfxSnowPiece::randomWhole(0, 400))));
    winPieces_.push_back(piece);
    piece->savePosition();
    game->addChild(piece);
    piece->setLocalZOrder(kWinZOrder);
    piece->start();
}

// Only the list entry goes; the piece itself is not released. The list holds bare pointers, so an
// entry must not outlast its piece. A piece that is not listed changes nothing.
void EfxSnowPlayer::forgetWinPiece(EfxGameWinPiece* piece) { std::erase(winPieces_, piece); }
