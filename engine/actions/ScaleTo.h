#pragma once
// Scales the target to absolute x and y scale factors.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;
    bool initWithDuration(float duration, float scaleX, float scaleY);

    // The factors given at creation: the end scale of ScaleTo, the multiplier of ScaleBy.
    float givenX_ = 1.0f;
    float givenY_ = 1.0f;
    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_ = 1.0f;
    float endY_ = 1.0f;
};

}  // namespace engine
