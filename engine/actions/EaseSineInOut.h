#pragma once
// Half cosine, slow at both ends.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineInOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseSineInOut* create(ActionInterval* action);

    EaseSineInOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseSineInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
