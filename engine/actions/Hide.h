/*
 * Declares an instant action that turns its target's visibility off and has Show as its reverse.
 */
#pragma once
// Makes the target invisible.
#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();

    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Hide() = default;
};

}  // namespace engine
