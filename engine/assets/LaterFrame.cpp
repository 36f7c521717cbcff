#include "engine/assets/LaterFrame.h"

#include <cstdint>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/EngineThreadQueue.h"

namespace engine {
namespace {

// Runs the task at the first drain of a frame after the one it was asked in. The frame counter
// rises at the start of a frame, so a request made between frames runs in the next frame's drain
// and one made inside a frame waits one more.
void runWhenLater(std::shared_ptr<std::function<void()>> task, uint64_t requestFrame) {
    EngineThreadQueue::shared().post([task, requestFrame] {
        if (Director::getInstance()->getTotalFrames() > requestFrame) {
            (*task)();
        } else {
            runWhenLater(task, requestFrame);
        }
    });
}

}  // namespace

void postOnLaterFrame(std::function<void()> task) {
    runWhenLater(std::make_shared<std::function<void()>>(std::move(task)), Director::getInstance()->getTotalFrames());
}

}  // namespace engine
