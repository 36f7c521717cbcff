/*
 * Draws a beam as two half sprites laid over the same two points, and passes each change of start,
 * end or fade on to both. The setters skip a half that is null, so init has to run before the ends
 * are set.
 */
#include "Match3-Class/Efx/CensLaser.h"

#include "Match3-Class/Efx/CensHalfLaser.h"
#include "engine/render/GL.h"

int32_t CensLaser::globalCount_ = 0;

CensLaser::CensLaser() { countConstruction(); }

// Hands out a beam without its halves: the caller still runs init.
CensLaser* CensLaser::create() {
    auto* laser = new CensLaser();
    laser->autorelease();
    return laser;
}

bool CensLaser::init() {
    if (!Node::init()) return false;
    first_ = makeHalf(30);
    second_ = makeHalf(40);
    return true;
}

CensHalfLaser* CensLaser::makeHalf(uint8_t channel) {
    CensHalfLaser* half = CensHalfLaser::create();
    half->init();
    // Additive blending: the halves add their light to each other and to the picture beneath
    // instead of covering it.
    half->setBlendFunc(GL_ONE, GL_ONE);
    half->setScaleY(0.4f);
    half->setChannel(channel);
    addChild(half);
    return half;
}

void CensLaser::setStart(const engine::Vec2& start) {
    start_ = start;
    if (first_) first_->setStart(start);
    if (second_) second_->setStart(start);
}

void CensLaser::setEnd(const engine::Vec2& end) {
    end_ = end;
    if (first_) first_->setEnd(end);
    if (second_) second_->setEnd(end);
}

void CensLaser::startFadeOut() {
    if (first_) first_->startFadeOut();
    if (second_) second_->startFadeOut();
}
