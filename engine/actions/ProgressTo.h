#pragma once
// Moves a progress timer's percentage to a value (ProgressTo, from where it is at the start) or
// between two values (ProgressFromTo). Other targets are left alone.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    float from_ = 0;
    float to_ = 0;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);

    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    ProgressTo() = default;
};

}  // namespace engine
