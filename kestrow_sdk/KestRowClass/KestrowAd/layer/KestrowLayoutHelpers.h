#pragma once
// Small habits shared by the in-house ad layers built from layout files.
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/scene/Node.h"
#include "platform/AndroidLog.h"

namespace kestrow {

// Binds a layout member of the expected type. A member that is missing or of another type is
// reported as an assertion line on the Android error log (source, function, line) and the slot
// stays empty.
template <class T>
void bindLayoutMember(T*& slot, engine::Node* node, const char* sourceFile, const char* function, int line) {
    slot = dynamic_cast<T*>(node);
    if (!slot) {
        platform::AndroidLog::print(platform::AndroidLogPriority::Error, "assert", "%s, %s, %d", sourceFile, function,
                                    line);
    }
}

// Entering the screen: the layout's auto-play timeline runs again unless a timeline is running.
inline void replayAutoPlayUnlessRunning(engine::AnimationManager* manager) {
    if (!manager || manager->isTimelineRunning()) return;
    const std::string autoPlay = manager->getAutoPlayTimeline();
    if (!autoPlay.empty()) manager->playTimeline(autoPlay);
}

}  // namespace kestrow

namespace kestrow {

// Takes the layout's manager from the node's user object (none when it holds none), keeps it and
// becomes its delegate.
inline void adoptUserObjectManager(engine::Node* node, engine::RefPtr<engine::AnimationManager>& slot,
                                   engine::AnimationManagerDelegate* delegate) {
    slot = dynamic_cast<engine::AnimationManager*>(node->getUserObject());
    if (slot) slot->setDelegate(delegate);
}

// Stops being the manager's delegate.
inline void leaveManager(engine::AnimationManager* manager, engine::AnimationManagerDelegate* delegate) {
    if (manager && manager->getDelegate() == delegate) manager->setDelegate(nullptr);
}

}  // namespace kestrow
