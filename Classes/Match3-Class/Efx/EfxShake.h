#pragma once
// A trembling: every frame the target stands at a random offset from where it stood when the
// action started, bounded by the strength times the progress, so the trembling grows to the full
// strength; when the action stops the target is put back exactly where it started.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class EfxShake : public engine::ActionInterval {
public:
    // The same strength on both axes.
    static EfxShake* create(float duration, float strength);
    static EfxShake* createWithStrength(float duration, float strengthX, float strengthY);

    bool initWithDuration(float duration, float strengthX, float strengthY);

    EfxShake* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    float getStrengthX() const { return strengthX_; }
    float getStrengthY() const { return strengthY_; }

protected:
    EfxShake() = default;

private:
    engine::Vec2 startPosition_{0, 0};
    float strengthX_ = 0;
    float strengthY_ = 0;
};
