#pragma once
// Base of the easing wrappers: runs an inner interval action with its progress passed through
// an easing curve. Progress 0 and 1 pass unchanged, so the inner action ends on its end value.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    ActionEase* clone() const override = 0;
    // Follows the inner action.
    void setDuration(float duration) override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionEase() = default;
    // False (with a log line) when the action is null.
    bool initWithAction(ActionInterval* action);
    // The easing curve.
    virtual float ease(float t) const = 0;
    // update() with a curve the caller names, so that no virtual ease() call is made.
    template <class Curve>
    void updateWith(float t, Curve curve) {
        inner_->update(t == 0.0f || t == 1.0f ? t : curve(t));
    }

    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace engine
