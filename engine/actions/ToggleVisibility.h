/*
 * Declares an instant action without fields of its own, so clone and reverse can simply create a
 * new one.
 */
#pragma once
// Flips the target's visibility.
#include "engine/actions/ActionInstant.h"

namespace engine {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    ToggleVisibility* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    ToggleVisibility() = default;
};

}  // namespace engine
