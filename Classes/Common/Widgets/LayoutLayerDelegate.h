#pragma once
// Hears a layout file's animation manager report completed timelines and hands each name to the
// one completion callback registered last.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManagerDelegate.h"

namespace common {

class LayoutLayerDelegate : public engine::Ref, public engine::AnimationManagerDelegate {
public:
    using CompletedCallback = std::function<void(const std::string& timeline)>;

    // Autoreleased.
    static LayoutLayerDelegate* create();
    ~LayoutLayerDelegate() override = default;

    void completedAnimationSequenceNamed(const std::string& name) override;
    // Replaces the callback held before.
    virtual void registerCompletedAniCallBack(CompletedCallback callback);

protected:
    LayoutLayerDelegate() = default;

private:
    CompletedCallback completedCallback_;
    uint64_t registrations_ = 0;  // how often a callback was registered
};

}  // namespace common
