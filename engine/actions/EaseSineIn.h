#pragma once
// Quarter sine, slow start.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseSineIn* create(ActionInterval* action);

    EaseSineIn* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseSineIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
