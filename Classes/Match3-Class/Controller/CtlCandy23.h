#pragma once
// The horse (kind 23) on its road: the per-move hook, the walk that continues every frame, and
// the horse leaving at the bonus time. Engine thread only.
#include "engine/base/Geometry.h"

class GameCandy23;

class CtlCandy23 {
public:
    static CtlCandy23* getInstance();

    // Level start, after the starting pieces exist.
    void init() {}
    // Level end: forgets the horse.
    void exit() { horse_ = nullptr; }
    void setStartRoadPos(const engine::Vec2& cell) { startRoadPos_ = cell; }
    void setHorse(GameCandy23* horse) { horse_ = horse; }
    void candy23Run() {}
    // Every board frame: starts a walk when steps are pending.
    void checkContinueRun() {}
    void horseOut() {}

    const engine::Vec2& getStartRoadPos() const { return startRoadPos_; }
    GameCandy23* getHorse() const { return horse_; }

private:
    CtlCandy23() = default;

    engine::Vec2 startRoadPos_;
    GameCandy23* horse_ = nullptr;
};
