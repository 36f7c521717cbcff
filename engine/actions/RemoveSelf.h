#pragma once
// Removes the target from its parent, by default with cleanup (its actions and timers stop).
// The node itself lives on until the end of the frame if nothing else holds it.
#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    RemoveSelf* clone() const override;
    void update(float t) override;

protected:
    RemoveSelf() = default;

    bool cleanup_ = true;
};

}  // namespace engine
