#pragma once
// Told by an animation manager when one of its timelines has played to its end.
#include <string>

namespace engine {

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

}  // namespace engine
