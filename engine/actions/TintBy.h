#pragma once
// Shifts the target's colour by signed amounts per channel; the result is clamped to 0..255.
#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintBy() = default;
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    int16_t deltaR_ = 0;
    int16_t deltaG_ = 0;
    int16_t deltaB_ = 0;
    Color3B from_;
};

}  // namespace engine
