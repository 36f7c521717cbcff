#pragma once
// The sealed chests (kind 25) on their last layer: every 7.5 s, on the board view's scheduler,
// one or two of them wobble. The list holds plain pointers; a chest takes itself off when it
// clears or leaves the scene. Engine thread only.
#include <vector>

class GameCandy25;

class CtlCandy25 {
public:
    static constexpr const char* kLoopKey = "play_candy25_loopAni";
    static constexpr float kLoopInterval = 7.5f;

    static CtlCandy25* getInstance();

    // Level start: no chests, and the wobble draw every 7.5 s on the board view.
    void init();
    // Level end: the wobble draw stops.
    void exit();
    void addCandy(GameCandy25* chest);
    void deleteCandy(GameCandy25* chest, bool unused = false);
    // One wobble draw: one or two wobbles among the listed chests, a chest possibly twice.
    void startLoopAni();

    const std::vector<GameCandy25*>& getChests() const { return chests_; }

private:
    CtlCandy25() = default;

    std::vector<GameCandy25*> chests_;
};
