#pragma once
// Quarter sine, slow end.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseSineOut* create(ActionInterval* action);

    EaseSineOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseSineOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
