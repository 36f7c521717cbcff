#pragma once
// Slow at both ends: (2t)^rate / 2 for t < 1/2, mirrored after.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseInOut final : public EaseRateAction {
public:
    // Null (with a log line) when the action is null.
    static EaseInOut* create(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

private:
    EaseInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
