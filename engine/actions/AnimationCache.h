#pragma once
// The shared cache of frame animations by name. It holds one reference per animation; adding
// under a name already used replaces (and releases) the one held before. Engine thread only.
#include <map>
#include <string>

#include "engine/actions/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when nothing is cached under the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    // Drops every animation (tests).
    void reset();

    ~AnimationCache();

private:
    AnimationCache() = default;
    std::map<std::string, Animation*> animations_;
};

}  // namespace engine
