#pragma once
// The frame driver: owns the scene stack, the scheduler, the action manager and the event
// dispatcher, and runs one frame per mainLoop(dt). Headless: the runner or a test chooses dt.
//
// One frame, mainLoop(dt), in this order:
//   1. frame time (and the virtual clocks, when in use) advance by dt;
//   2. the scheduler runs with dt x time scale, unless the director is paused: the action manager
//      first, then the per-frame updates by priority, then the keyed timers;
//   3. EngineThreadQueue::shared().drain(): completions handed over by other threads;
//   4. a scene change asked for during the frame takes effect (exit of the old scene, entry of the
//      new one);
//   5. the running scene is visited into the renderer, when one is attached;
//   6. the autorelease pool drains: objects nobody kept die here.
// While the animation is stopped (stopAnimation), a frame only advances the clocks.
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

// How the design size maps onto the window.
enum class ResolutionPolicy {
    EXACT_FIT,     // stretched to the window; design size shown whole
    NO_BORDER,     // uniform scale filling the window; edges may be cut
    SHOW_ALL,      // uniform scale showing the whole design; borders may appear
    FIXED_HEIGHT,  // design height kept; width follows the window's aspect ratio
    FIXED_WIDTH,   // design width kept; height follows the window's aspect ratio
};

class Director {
public:
    static constexpr float DEFAULT_FRAME = 1.0f / 60.0f;

    static Director* getInstance();

    // --- Scenes -----------------------------------------------------------------------------
    Scene* getRunningScene() const { return runningScene_; }
    // The first scene enters at once; with a scene already running this is replaceScene.
    void runWithScene(Scene* scene);
    // The changes below take effect in step 4 of the current (or next) frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    size_t getSceneCount() const { return sceneStack_.size(); }
    // Ends the run: the scene exits and nothing runs any more; the runner checks hasEnded().
    void end();
    bool hasEnded() const { return ended_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // --- View -------------------------------------------------------------------------------
    // The view drawn into (retained); null until one is given: the engine is not running yet.
    // Giving a view makes its frame size the window size.
    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);

    // --- Window and design size -------------------------------------------------------------
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy = ResolutionPolicy::SHOW_ALL);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The window (frame) size in points.
    void setWindowSize(const Size& size);
    Size getWindowSize() const { return windowSize_; }
    // The scene size in design units (the design size adjusted by the policy).
    Size getWinSize() const { return winSize_; }
    // The part of the design space the window shows.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    Rect getVisibleRect() const { return Rect(visibleOrigin_, visibleSize_); }
    // Window points per design unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    // Screen (origin top left, y down) to world (origin bottom left, y up), in design units.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // --- Loop -------------------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Paused: frames still run but the scheduler (timers, updates, actions) does not.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stopped: frames do nothing but advance the clocks (the game is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds; see the order at the top of this file.
    void mainLoop(float dt);
    // n frames of dt each (tests and the headless runner).
    void stepFrames(int n, float dt = DEFAULT_FRAME);
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // Tests: the running scene exits and the stack is dropped, every timer, action, listener and
    // queued task is cleared, the pool drains, and sizes, interval, time scale, flags and the
    // clocks (frame time 0, system clocks) return to their defaults. The scheduler, action
    // manager and dispatcher objects stay the same.
    void reset();

private:
    Director();
    void applyPendingScene();
    void purgeScenes();
    void updateWinSize();

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    Renderer* renderer_ = nullptr;
    GLView* view_ = nullptr;  // retained

    std::vector<Scene*> sceneStack_;  // retained
    Scene* runningScene_ = nullptr;   // retained
    Scene* nextScene_ = nullptr;      // not retained: it is in the stack
    bool sceneChangePending_ = false;
    bool cleanupRunningScene_ = false;
    bool ended_ = false;

    Size designSize_{680, 1200};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    Size windowSize_{680, 1200};
    Size winSize_{680, 1200};
    Size visibleSize_{680, 1200};
    Vec2 visibleOrigin_;
    float scaleX_ = 1, scaleY_ = 1;
    float contentScaleFactor_ = 1;

    double animationInterval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;
};

}  // namespace engine
