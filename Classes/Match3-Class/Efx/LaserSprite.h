#pragma once
// The invisible driver of a laser beam: every frame it hands its own position to the beam as the
// beam's far end, so moving the driver draws the beam.
#include "engine/scene/Node.h"

class CensLaser;

class LaserSprite : public engine::Node {
public:
    static LaserSprite* create(CensLaser* beam);

    void update(float dt) override;
    void setLaser(CensLaser* beam) { beam_ = beam; }
    CensLaser* getLaser() const { return beam_; }

protected:
    LaserSprite() = default;

private:
    CensLaser* beam_ = nullptr;  // not retained: the beam lives under its holder
};
