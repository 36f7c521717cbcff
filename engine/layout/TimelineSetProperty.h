#pragma once
// An instant that sets one keyframed property of its target to a value: the jumps of a
// timeline ("instant" easing, "visible", "displayFrame") and the first keyframe of a replayed
// track.
#include <functional>

#include "engine/actions/ActionInstant.h"
#include "json/Json.h"

namespace engine {

class TimelineSetProperty : public ActionInstant {
public:
    using Setter = std::function<void(Node* node, const json11::Json& value)>;

    static TimelineSetProperty* create(Setter setter, json11::Json value);

    TimelineSetProperty* clone() const override;
    void update(float t) override;

private:
    TimelineSetProperty(Setter setter, json11::Json value) : setter_(std::move(setter)), value_(std::move(value)) {}

    Setter setter_;
    json11::Json value_;
};

}  // namespace engine
