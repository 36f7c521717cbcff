/*
 * Stores a tile object's cell, fades the object with the board and puts it into a layer of the
 * board view. logicPos_ has to be set before either placing helper runs, since both turn it into a
 * screen position.
 */
#include "Match3-Class/Tile/TileObj.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void TileObj::objInit(const engine::Vec2& logicPos, int) { logicPos_ = logicPos; }

void TileObj::playInAni(float delay) {
    // Pictures may sit in child nodes, which would ignore this node's opacity without cascading.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kFadeSeconds)));
}

void TileObj::playOutAni(float delay) {
    setCascadeOpacityEnabled(true);
    // Drops a fade-in still waiting or running, which would otherwise compete with this fade.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFadeSeconds)));
}

void TileObj::placeInCandyLayer(int zOrder) {
    setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
    if (M3GVar::_IG_TileMap != nullptr) M3GVar::_IG_TileMap->addChildToLyCandy(this, zOrder);
}

void TileObj::placeInStaticLayer() {
    setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
    IG_TileMap* view = M3GVar::_IG_TileMap;
    if (view != nullptr && view->getLyStaticObj() != nullptr) view->getLyStaticObj()->addChild(this);
}
