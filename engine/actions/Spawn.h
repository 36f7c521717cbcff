#pragma once
// Runs actions together; the spawn lasts as long as its longest part. A shorter part ends on
// its end value and is stopped when its own time is up; instants run on the first step. The
// longest parts see the spawn's progress unchanged, overshoot included.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        if constexpr (sizeof...(Actions) == 0) {
            return create(std::span<FiniteTimeAction* const>());
        } else {
            FiniteTimeAction* const list[] = {actions...};
            return create(std::span<FiniteTimeAction* const>(list));
        }
    }
    static Spawn* create(std::span<FiniteTimeAction* const> actions);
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
    bool init(std::span<FiniteTimeAction* const> actions);

private:
    void computeDuration();
    double progressOf(size_t index, float t) const;

    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> running_;
    unsigned run_ = 0;  // bumped by every start and stop
};

}  // namespace engine
