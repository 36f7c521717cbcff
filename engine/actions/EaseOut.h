#pragma once
// Ends slowly: t^(1/rate).
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseOut final : public EaseRateAction {
public:
    // Null (with a log line) when the action is null.
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

private:
    EaseOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
