#include "Common/Widgets/LayoutLayerDelegate.h"

#include <new>

#include "engine/base/RefPtr.h"

namespace common {

LayoutLayerDelegate* LayoutLayerDelegate::create() {
    auto* delegate = new (std::nothrow) LayoutLayerDelegate();
    if (delegate) delegate->autorelease();
    return delegate;
}

void LayoutLayerDelegate::completedAnimationSequenceNamed(const std::string& name) {
    if (!completedCallback_) return;
    // Called from a local, as the callback may register another one (or remove the layer) while
    // it runs; it goes back in place unless that happened.
    engine::RefPtr<LayoutLayerDelegate> keepAlive(this);
    const uint64_t registrationsBefore = registrations_;
    CompletedCallback callback = std::move(completedCallback_);
    completedCallback_ = nullptr;
    callback(name);
    if (registrations_ == registrationsBefore) completedCallback_ = std::move(callback);
}

void LayoutLayerDelegate::registerCompletedAniCallBack(CompletedCallback callback) {
    completedCallback_ = std::move(callback);
    ++registrations_;
}

}  // namespace common
