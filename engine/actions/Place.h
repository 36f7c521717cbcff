#pragma once
// Puts the target at a position at once.
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    Place* clone() const override;
    void update(float t) override;

protected:
    Place() = default;

    Vec2 position_;
};

}  // namespace engine
