#pragma once
// Calls a function once. The function may remove the target or stop the running actions.
#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    CallFunc* clone() const override;
    void update(float t) override;

protected:
    CallFunc() = default;

    std::function<void()> function_;
};

}  // namespace engine
