#include "Match3-Class/ColEfx/ColEfxDoughnut.h"

#include <cmath>
#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/Sequence.h"
#include "engine/particles/ParticleSystemQuad.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr float kEaseRate = 2.5f;
constexpr float kBendDx = 270.0f;

// S + a % D + b % normal.
engine::Vec2 along(const engine::Vec2& s, const engine::Vec2& d, int a, const engine::Vec2& normal, int b) {
    return s + d * (static_cast<float>(a) / 100.0f) + normal * (static_cast<float>(b) / 100.0f);
}

}  // namespace

engine::BezierConfig ColEfxDoughnut::curvedPath(const engine::Vec2& start, const engine::Vec2& goal) {
    const engine::Vec2 d = goal - start;
    const engine::Vec2 left(-d.y, d.x);
    const engine::Vec2 right(d.y, -d.x);
    const float dx = d.x;
    engine::BezierConfig path;
    path.endPosition = goal;
    if (dx >= kBendDx) {
        const int r1 = ZelUtil::randomInt(20, 30);
        const int r2 = ZelUtil::randomInt(15, 25);
        const int r3 = ZelUtil::randomInt(55, 67);
        path.controlPoint_1 = along(start, d, r2, right, r1);
        path.controlPoint_2 = engine::Vec2(goal.x, start.y + static_cast<float>(r3) / 100.0f * d.y);
        return path;
    }
    const bool bendLeft = dx <= -kBendDx || ZelUtil::randomInt(1, 2) == 2;
    const engine::Vec2& normal = bendLeft ? left : right;
    const int r1 = ZelUtil::randomInt(15, 35);
    const int r2 = ZelUtil::randomInt(25, 40);
    const int r3 = ZelUtil::randomInt(3, 10);
    const int r4 = ZelUtil::randomInt(62, 75);
    path.controlPoint_1 = along(start, d, r2, normal, r1);
    path.controlPoint_2 = along(start, d, r4, left, r3);
    return path;
}

float ColEfxDoughnut::flightSeconds(float rows, float dx) {
    return 0.8333334f + rows * 0.16666667f + (2.0f * std::fabs(dx) / 90.0f) * 0.016666668f;
}

void ColEfxDoughnut::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    LyGame* game = collectionSceneOrLand(route.goalIndex);
    if (game == nullptr) return;
    engine::Node* flying = engine::Node::create();
    game->addChildToLyCol(flying);
    flying->setPosition(route.start);
    const engine::BezierConfig path = curvedPath(route.start, route.goal);
    QCoreLayer* layer = CtlGamePool::getInstance()->getLayoutLayer(FLY_MATCH_LAYOUT[13], false);
    if (layer != nullptr) flying->addChild(layer);
    const float seconds = flightSeconds(route.rows, route.dx);
    auto* move = engine::EaseInOut::create(engine::BezierTo::create(seconds, path), kEaseRate);
    const std::string look = std::to_string(ZelUtil::randomInt(1, 3));
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_7_LIST.at(1), kSoundInterval);
    float opening = 0;
    float closing = 0;
    if (layer != nullptr) {
        layer->iPlayAnim(
            "init" + look,
            [layer, look](float) {
                CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_7_LIST.at(2), kSoundInterval);
                layer->iPlayAnim("fly" + look);
            },
            "fsdfsdfsdfsd");
        opening = layer->iAnimTime("init" + look);
        closing = layer->iAnimTime("finish" + look);
    }
    if (auto* trail = engine::ParticleSystemQuad::create("p_candy_col_7.plist")) flying->addChild(trail, -1);
    auto* finish = engine::CallFunc::create([layer, look] {
        if (layer != nullptr) layer->iPlayAnim("finish" + look);
    });
    flying->runAction(engine::Sequence::create(engine::DelayTime::create(opening), move, finish,
                                               engine::DelayTime::create(closing),
                                               landingCall(flying, route.goalIndex)));
}
