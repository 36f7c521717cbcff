/*
 * Declares a timed action that interpolates between a start and an end colour; startWithTarget
 * must run before update, since it supplies the start.
 */
#pragma once
// Changes the target's colour to an absolute colour.
#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo() = default;
    bool initWithDuration(float duration, const Color3B& color);

    Color3B to_;
    // Overwritten on each start, so running the action again fades from the current colour.
    Color3B from_;
};

}  // namespace engine
