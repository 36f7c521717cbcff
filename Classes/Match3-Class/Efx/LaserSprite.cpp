/*
 * Passes its position, in its parent's space, to the beam on each update, skipping updates while
 * none is set.
 */
#include "Match3-Class/Efx/LaserSprite.h"

#include "Match3-Class/Efx/CensLaser.h"

LaserSprite* LaserSprite::create(CensLaser* beam) {
    auto* driver = new LaserSprite();
    if (!driver->init()) {
        delete driver;
        return nullptr;
    }
    driver->beam_ = beam;
    driver->autorelease();
    return driver;
}

void LaserSprite::update(float) {
    if (beam_) beam_->setEnd(getPosition());
}
