/*
 * Owns one reference per name and takes an entry out of the map before releasing it, so the map
 * does not hold a pointer to a freed animation.
 */
#include "engine/actions/AnimationCache.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache instance;
    return &instance;
}

AnimationCache::~AnimationCache() { reset(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation == nullptr) return;
    // Retained before the old entry goes: the same animation may be added again under its name,
    // and the cache may hold its last reference.
    animation->retain();
    removeAnimation(name);
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    // The pointer is borrowed; a caller that needs it beyond the entry's removal must retain it.
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    Animation* animation = it->second;
    animations_.erase(it);
    animation->release();
}

void AnimationCache::reset() {
    auto animations = std::move(animations_);
    animations_.clear();
    for (auto& [name, animation] : animations) animation->release();
}

}  // namespace engine
