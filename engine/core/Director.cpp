/*
 * Drives the frame loop, owns the scene stack and derives the design-space sizes from the window.
 * Apart from the very first scene, which is entered at once, scene calls only edit the stack and
 * note the scene to show; mainLoop makes the switch after the scheduler and the thread queue have
 * run. The stack and the running scene hold separate references, so a scene taken off the stack
 * stays alive until it has exited.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr const char* kTag = "Director";
const Size kDefaultSize{680, 1200};

}  // namespace

Director* Director::getInstance() {
    // Allocated with new and not deleted here, so static teardown at program exit does not run its
    // destructor.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {
    // The action manager is stepped by the scheduler, so pausing the director, which skips the
    // scheduler, also stops actions.
    scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false);
    updateWinSize();
}

// --- Scenes --------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        Log::write(LogLevel::Error, kTag, "runWithScene: null scene");
        return;
    }
    // Once a scene runs, this call becomes a replacement of the top scene and takes effect in
    // mainLoop, not here.
    if (runningScene_ || !sceneStack_.empty()) {
        replaceScene(scene);
        return;
    }
    ended_ = false;
    // One reference for the stack and, below, one for runningScene_; each is released on its own
    // path.
    scene->retain();
    sceneStack_.push_back(scene);
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        Log::write(LogLevel::Error, kTag, "replaceScene: null scene");
        return;
    }
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    // Retaining before the release keeps the scene alive when it replaces itself. The old top, if
    // running, survives on the reference held by runningScene_.
    scene->retain();
    sceneStack_.back()->release();
    sceneStack_.back() = scene;
    // Not retained: the stack's top entry keeps it alive until the switch. A second change in the
    // same frame overwrites it, so only the last one is entered.
    nextScene_ = scene;
    cleanupRunningScene_ = true;
    sceneChangePending_ = true;
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) {
        Log::write(LogLevel::Error, kTag, "pushScene: null scene");
        return;
    }
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    sceneStack_.push_back(scene);
    nextScene_ = scene;
    // The covered scene stays on the stack to be shown again, so it exits without cleanup().
    cleanupRunningScene_ = false;
    sceneChangePending_ = true;
}

void Director::popScene() {
    // Popping the last scene ends the run instead of leaving an empty stack.
    if (sceneStack_.size() <= 1) {
        end();
        return;
    }
    sceneStack_.back()->release();
    sceneStack_.pop_back();
    nextScene_ = sceneStack_.back();
    cleanupRunningScene_ = true;
    sceneChangePending_ = true;
}

void Director::popToRootScene() {
    if (sceneStack_.size() <= 1) return;
    while (sceneStack_.size() > 1) {
        sceneStack_.back()->release();
        sceneStack_.pop_back();
    }
    nextScene_ = sceneStack_.back();
    cleanupRunningScene_ = true;
    sceneChangePending_ = true;
}

// Only sets a flag, so a scene may call this from its own code; the scenes are torn down later in
// mainLoop.
void Director::end() { ended_ = true; }

void Director::applyPendingScene() {
    if (!sceneChangePending_) return;
    // Cleared before the callbacks below, so a change requested from onExit() or onEnter() stays
    // pending for the next frame.
    sceneChangePending_ = false;
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    // With A running, pushing B and popping it within one frame leaves A as the next scene, so A
    // gets no exit or enter calls.
    if (next == nullptr || next == runningScene_) return;
    Scene* old = runningScene_;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (cleanupRunningScene_) old->cleanup();
    }
    next->retain();
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    if (old) old->release();  // last: the old scene may die here
}

void Director::purgeScenes() {
    sceneChangePending_ = false;
    nextScene_ = nullptr;
    if (Scene* old = runningScene_) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        runningScene_ = nullptr;
        old->release();
    }
    // The stack is emptied before the releases, so code run by a scene's destructor does not find
    // scenes that are being let go.
    auto stack = std::move(sceneStack_);
    sceneStack_.clear();
    for (Scene* scene : stack) scene->release();
}

// --- Window and design size ----------------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Written as a negated test so that NaN is rejected along with zero and negative sizes;
    // updateWinSize() divides by these values.
    if (!(width > 0 && height > 0)) {
        Log::format(LogLevel::Error, kTag, "design size %gx%g is not usable; kept %gx%g", width, height,
                    designSize_.width, designSize_.height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    updateWinSize();
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    // The new view is retained before the old one is released. A null view leaves the window size
    // as it was.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
    if (view_) setWindowSize(view_->getFrameSize());
}

void Director::setWindowSize(const Size& size) {
    if (!(size.width > 0 && size.height > 0)) {
        Log::format(LogLevel::Error, kTag, "window size %gx%g is not usable; kept %gx%g", size.width, size.height,
                    windowSize_.width, windowSize_.height);
        return;
    }
    windowSize_ = size;
    updateWinSize();
}

void Director::updateWinSize() {
    // Example with design 680x1200 and window 1360x1200: sx is 2 and sy is 1. SHOW_ALL scales by 1
    // and NO_BORDER by 2; FIXED_HEIGHT widens winSize_ to 1360x1200, and FIXED_WIDTH shortens it
    // to 680x600.
    float sx = windowSize_.width / designSize_.width;
    float sy = windowSize_.height / designSize_.height;
    winSize_ = designSize_;
    visibleOrigin_ = Vec2::ZERO;
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT:
            scaleX_ = sx;
            scaleY_ = sy;
            break;
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(sx, sy);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(sx, sy);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_ = sy;
            winSize_ = Size(windowSize_.width / sy, designSize_.height);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleX_ = scaleY_ = sx;
            winSize_ = Size(designSize_.width, windowSize_.height / sx);
            break;
    }
    visibleSize_ = winSize_;
    // Only this policy lets the design area overflow the window. In the example above the visible
    // part is 680x600 and starts at (0, 300), centred in the design area.
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        visibleSize_ = Size(windowSize_.width / scaleX_, windowSize_.height / scaleY_);
        visibleOrigin_ = Vec2((winSize_.width - visibleSize_.width) / 2, (winSize_.height - visibleSize_.height) / 2);
    }
}

// Flips y within winSize_, so the point must be in design units, not window pixels. With a height
// of 1200, y 100 becomes 1100; convertToUI() is the same flip back.
Vec2 Director::convertToGL(const Vec2& uiPoint) const { return {uiPoint.x, winSize_.height - uiPoint.y}; }

Vec2 Director::convertToUI(const Vec2& glPoint) const { return {glPoint.x, winSize_.height - glPoint.y}; }

// --- Loop ----------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0)) {
        Log::format(LogLevel::Warning, kTag, "animation interval %g ignored", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::mainLoop(float dt) {
    // Also true for NaN, which would otherwise spread into the clock and every update.
    if (!(dt >= 0)) {
        Log::format(LogLevel::Warning, kTag, "frame step %g treated as 0", dt);
        dt = 0;
    }
    // The clock moves on even when the loop is not animating; frame count, updates and drawing do
    // not.
    Clock::advance(dt);
    if (!animating_) return;
    deltaTime_ = dt;
    ++totalFrames_;

    // Pausing skips only the scheduler: queued calls, scene changes and drawing go on.
    if (!paused_) scheduler_->update(dt);
    EngineThreadQueue::shared().drain();
    // Runs after updates and queued calls, so a scene change they ask for is applied and drawn in
    // this same frame.
    if (ended_) {
        purgeScenes();
    } else {
        applyPendingScene();
    }
    if (renderer_ && runningScene_) runningScene_->visit(renderer_, AffineTransform::IDENTITY);
    // Last, so that objects autoreleased during the frame outlive its drawing.
    AutoreleasePool::current().clear();
}

void Director::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) mainLoop(dt);
}

void Director::reset() {
    // Scenes go first, while listeners and scheduled calls are still in place for their exit and
    // cleanup code.
    purgeScenes();
    // Set after the purge, so an end() called from a scene's exit code does not carry over.
    ended_ = false;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass clears whatever destructors run by the first drain left behind.
        eventDispatcher_->clearTouches();
        eventDispatcher_->removeAllEventListeners();
        scheduler_->unscheduleAll();
        actionManager_->removeAllActions();
        EngineThreadQueue::shared().clear();
        AutoreleasePool::current().clear();
    }
    eventDispatcher_->setEnabled(true);
    scheduler_->setTimeScale(1.0f);
    renderer_ = nullptr;
    // Dropping the view does not touch the window size, hence the explicit default below.
    setOpenGLView(nullptr);
    GLView::resetGLContextAttrs();
    designSize_ = kDefaultSize;
    windowSize_ = kDefaultSize;
    policy_ = ResolutionPolicy::SHOW_ALL;
    contentScaleFactor_ = 1;
    updateWinSize();
    animationInterval_ = 1.0 / 60.0;
    paused_ = false;
    animating_ = true;
    totalFrames_ = 0;
    deltaTime_ = 0;
    Clock::reset();
}

}  // namespace engine
