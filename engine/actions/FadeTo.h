#pragma once
// Changes the target's opacity to an absolute value (0 to 255).
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t toOpacity_ = 255;
    uint8_t fromOpacity_ = 255;
};

}  // namespace engine
