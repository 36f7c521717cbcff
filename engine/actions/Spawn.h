#pragma once
// Runs actions together; the spawn lasts as long as its longest part. A shorter part ends on
// its end value and is stopped when its own time is up; instants run on the first step. The
// longest parts see the spawn's progress unchanged, overshoot included.
#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    ~Spawn() override;

    Spawn* clone() const override;
    // Null when a part has no reverse.
    Spawn* reverse() const override;
    // Rescales every part in proportion.
    void setDuration(float duration) override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    Spawn() = default;
    bool init(const std::vector<FiniteTimeAction*>& actions);

private:
    void computeDuration();
    double progressOf(size_t index, float t) const;

    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> running_;
    unsigned run_ = 0;  // bumped by every start and stop
};

}  // namespace engine
