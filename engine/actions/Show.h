/*
 * Declares an instant whose reverse() returns the base type, since the opposite action is of
 * another class.
 */
#pragma once
// Makes the target visible.
#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();

    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Show() = default;
};

}  // namespace engine
