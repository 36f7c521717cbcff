/*
 * Flies a paper tile's layer to its goal counter along a randomly bent Bezier path. startFlyAnim
 * gets the route and layer from the base class, flightSeconds and curvedPath turn the route into a
 * timed move, and the landing call closes the sequence.
 */
#include "Match3-Class/ColEfx/ColEfxPaper.h"

#include <cmath>

#include "Match3-Class/ColEfx/ColBezierTo.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Tile/TileObj.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kEaseRate = 2.5f;
constexpr int kLikely = 79;

engine::Vec2 along(const engine::Vec2& s, const engine::Vec2& d, int a, const engine::Vec2& normal, int b) {
    return s + d * (static_cast<float>(a) / 100.0f) + normal * (static_cast<float>(b) / 100.0f);
}
}  // namespace

// Distance lengthens the flight: 3 rows and a dx of 90 give 0.5 + 0.4 + 0.033, about 0.93 s.
float ColEfxPaper::flightSeconds(float rows, float dx) {
    return 0.5f + rows * 0.13333334f + (2.0f * std::fabs(dx) / 90.0f) * 0.016666668f;
}

engine::BezierConfig ColEfxPaper::curvedPath(const engine::Vec2& start, const engine::Vec2& goal, float rows,
                                             int* shapeOut) {
    const engine::Vec2 d = goal - start;
    // Both normals are as long as d, so the percentages below scale the bend with the distance
    // flown.
    const engine::Vec2 left(-d.y, d.x);
    const engine::Vec2 right(d.y, -d.x);
    const int k = ZelUtil::randomInt(1, 100);
    // From row 3 down, 79 draws in 100 give shapes 1 or 2; nearer the top only 21 do.
    const bool curly = rows >= 3 ? k <= kLikely : k > kLikely;
    const int shape = curly ? ZelUtil::randomInt(1, 2) : ZelUtil::randomInt(3, 4);
    if (shapeOut != nullptr) *shapeOut = shape;
    engine::BezierConfig path;
    path.endPosition = goal;
    if (shape <= 2) {
        const int r1 = ZelUtil::randomInt(40, 65);
        const int r2 = ZelUtil::randomInt(35, 50);
        // Drawing from r1 upwards keeps the second bend at least as wide as the first.
        const int r3 = ZelUtil::randomInt(r1, 70);
        const engine::Vec2 a = start + d * (static_cast<float>(r2) / 100.0f);
        // Shape 1 swings right and then left, shape 2 stays left. For d = (0, 100) from the origin
        // with r1 50, r2 40 and r3 60, shape 1 gives (50, 40) and (-60, 40).
        path.controlPoint_1 = a + (shape == 1 ? right : left) * (static_cast<float>(r1) / 100.0f);
        path.controlPoint_2 = a + left * (static_cast<float>(r3) / 100.0f);
        return path;
    }
    const int r1 = ZelUtil::randomInt(40, 65);
    const int r2 = ZelUtil::randomInt(8, 20);
    path.controlPoint_1 = along(start, d, r2, shape == 3 ? right : left, r1);
    path.controlPoint_2 = goal;
    return path;
}

void ColEfxPaper::startFlyAnim(TileObj* tile, WIN_CANDY kind) {
    if (tile == nullptr) return;
    const Route route = routeOf(tile->getLogicPos(), kind);
    QCoreLayer* layer = flightLayerOrLand(7, route.goalIndex);
    if (layer == nullptr) return;
    LyGame* game = M3GVar::_lyGame;
    layer->iPlayAnim("init");
    game->addChildToLyCol(layer);
    layer->setPosition(route.start);
    const float seconds = flightSeconds(route.rows, route.dx);
    auto* move = ColBezierTo::create(seconds, curvedPath(route.start, route.goal, route.rows));
    // Without a move no sequence would run and the landing call would never come, so the flight
    // lands at once.
    if (move == nullptr) {
        landOne(layer, route.goalIndex);
        return;
    }
    layer->runAction(
        engine::Sequence::create(engine::EaseInOut::create(move, kEaseRate), landingCall(layer, route.goalIndex)));
}
