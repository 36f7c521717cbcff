#include "Common/Widgets/LayoutLayerDelegate.h"

#include <new>

namespace common {

LayoutLayerDelegate* LayoutLayerDelegate::create() {
    auto* delegate = new (std::nothrow) LayoutLayerDelegate();
    if (delegate) delegate->autorelease();
    return delegate;
}

void LayoutLayerDelegate::completedAnimationSequenceNamed(const std::string& name) {
    // A copy: the callback may register another one (or remove the layer) while it runs.
    const CompletedCallback callback = completedCallback_;
    if (callback) callback(name);
}

void LayoutLayerDelegate::registerCompletedAniCallBack(CompletedCallback callback) {
    completedCallback_ = std::move(callback);
}

}  // namespace common
