#pragma once
// Starts slowly: t^rate.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseIn final : public EaseRateAction {
public:
    // Null (with a log line) when the action is null.
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

private:
    EaseIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
