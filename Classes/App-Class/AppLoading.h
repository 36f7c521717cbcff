#pragma once
// The transition between the house map and a level. Whoever switches creates it with the
// destination kind and adds it to the running scene (tagged 1988 by the callers that must not
// start a second one). Entering, it stops the music and plays its loading animation in; then it
// removes the current map or level layer (tag 1987), and one frame later lets the node pool top
// up and trim, loads the destination's start resources (once per process), builds the
// destination layer and adds it with tag 1987. It plays the animation out, sends
// "EVENT_ENTER_GAME" and "EVENT_ENTER_MAP", starts the destination's music and removes itself.
#include <cstdint>

#include "engine/scene/Node.h"

enum ResLoadType : int32_t {
    RES_LOAD_TYPE_MAP = 0,
    RES_LOAD_TYPE_LEVEL = 1,
};

class QCoreSpine;

class AppLoading : public engine::Node {
public:
    static constexpr int kLayerTag = 1987;
    static constexpr int kTransitionTag = 1988;

    // Autoreleased, unparented.
    static AppLoading* Layer(ResLoadType type);

    void setResType(ResLoadType type) { resType_ = type; }
    ResLoadType getResType() const { return resType_; }
    // Kept; the transition does not use it.
    void setPopLevelId(int32_t levelId) { popLevelId_ = levelId; }
    int32_t getPopLevelId() const { return popLevelId_; }

    void onEnter() override;
    // Builds the destination layer and adds it to the running scene.
    void onLoadEnd();

protected:
    AppLoading() = default;

private:
    void onInEnded();
    void onOutEnded();
    // Plays the animation and runs `then` once it has run its length (next frame when absent).
    void playThen(const char* animation, float delay, const char* key, void (AppLoading::*then)());

    int32_t popLevelId_ = 0;
    ResLoadType resType_ = RES_LOAD_TYPE_MAP;
    QCoreSpine* loadingAnim_ = nullptr;
};
