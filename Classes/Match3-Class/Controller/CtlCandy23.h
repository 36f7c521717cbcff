#pragma once
// The horse (kind 23) on its road. Every feed (kind 24) that reaches the horse gives it a step;
// once no feed is in the air the horse walks the road, one cell per step, trading places with the
// piece ahead, until the steps run out, the way is blocked or it reaches the rainbow finish, where
// it counts goal kind 25 and stays for the rest of the level.
//
// Without a registered horse every operation does nothing (a level with a road or feeds but no
// horse is logged at level start). Holds a plain pointer to the horse, which the scene graph
// owns; the horse clears it when it goes. Engine thread only.
#include "engine/base/Geometry.h"

class GameCandy23;
class GameCandy;
class GameTile;

class CtlCandy23 {
public:
    // What a cell answers the horse about trading places (CtlGrid::canHorseExchange).
    static constexpr int kExchangeFree = 0;
    static constexpr int kExchangeWait = 1;
    static constexpr int kExchangeBlocked = 2;
    static constexpr float kTradeSeconds = 0.35f;
    static constexpr float kLightSeconds = 7.0f / 30.0f;

    static CtlCandy23* getInstance();

    // Level start, after the starting pieces exist: the horse stands idle.
    void init();
    // Level end: forgets the horse and every counter.
    void exit();
    void setStartRoadPos(const engine::Vec2& cell) { startRoadPos_ = cell; }
    void setHorse(GameCandy23* horse) { horse_ = horse; }
    // The direction the horse faces when standing (ZEL_DIR; 0 for none).
    int getNormalDir() const;
    void candy23Run() {}
    void addAdvanceMoveStep();
    void addMoveStep();
    // Every board frame: starts a walk when steps are pending and no feed is in the air.
    void checkContinueRun();
    void moveOneStep();
    void horseOut();
    // The horse's bone "center" in world space; the origin without a horse.
    engine::Vec2 getHorsePos() const;
    // Lights the road from the cell on, one cell every 7/30 s.
    void showLight(const engine::Vec2& cell);

    bool isWalk() const { return feedsThisRun_ == 1; }
    bool isHappy() const { return feedsThisRun_ > 2; }
    bool isBusy() const { return busy_; }
    int getFeedsInFlight() const { return feedsInFlight_; }
    int getPendingSteps() const { return pendingSteps_; }
    int getFeedsThisRun() const { return feedsThisRun_; }
    const engine::Vec2& getStartRoadPos() const { return startRoadPos_; }
    GameCandy23* getHorse() const { return horse_; }

private:
    CtlCandy23() = default;

    // The road direction out of the cell's tile; 0 off the road.
    static int roadDirAt(const engine::Vec2& cell);
    static engine::Vec2 stepFrom(const engine::Vec2& cell, int dir);
    // The cell's answer; a position off the board or without a cell blocks the way.
    static int exchangeAt(const engine::Vec2& cell);
    static bool hasRoadOrFeeds();
    void reserveRoad() const;
    void finishStep(const engine::Vec2& from, const engine::Vec2& to, bool finishing);
    void reachFinish(const engine::Vec2& from, GameCandy* finish);

    engine::Vec2 startRoadPos_;
    GameCandy23* horse_ = nullptr;
    bool busy_ = false;
    int feedsInFlight_ = 0;
    int pendingSteps_ = 0;
    int feedsThisRun_ = 0;
};
