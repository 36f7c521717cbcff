#pragma once
// Multiplies the target's scale factors by the given ones.
#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    ScaleBy* clone() const override;
    // Null (with a log line) when a factor is 0: there is no way back from scale 0.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;
};

}  // namespace engine
