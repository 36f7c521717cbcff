#pragma once
// Kind 23: with data 0 the horse, a skeleton standing on the horse road; with any other data the
// rainbow finish that marks the road's end. Neither moves on its own nor can be cleared: the horse
// walks the road one cell per feed (CtlCandy23) and counts goal kind 25 on the finish.
#include <string>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;
class QCoreSpine;

// What the horse shows.
enum CANDY23_ANI {
    CANDY23_ANI_IDLE = 0,
    CANDY23_ANI_RECEIVE = 1,  // a feed arrives
    CANDY23_ANI_RUN = 2,      // runs one cell
    CANDY23_ANI_STOP = 3,
    CANDY23_ANI_BLOCKED = 4,  // runs on the spot
    CANDY23_ANI_LEAVE = 5,
};

class GameCandy23 : public GameCandy {
public:
    GameCandy23() = default;
    ~GameCandy23() override;

    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;

    // Plays the request facing `dir` (ZEL_DIR) and makes it the current direction; the seconds
    // the animation lasts.
    float playAni(int32_t dir, CANDY23_ANI request);
    // The animation name for the request (the happy flag is read, not cleared).
    std::string animationFor(int32_t dir, CANDY23_ANI request) const;

    bool isRainbow() const { return rainbow_; }
    QCoreLayer* getCaiHongNd() const { return rainbowLayer_; }
    QCoreSpine* getSpineNode() const { return spine_; }
    int32_t getCurDir() const { return curDir_; }
    bool getStepMoving() const { return stepMoving_; }
    void setStepMoveing(bool moving) { stepMoving_ = moving; }

private:
    void onAnimationComplete(const std::string& name);

    bool rainbow_ = false;
    QCoreLayer* rainbowLayer_ = nullptr;  // child of the finish
    QCoreSpine* spine_ = nullptr;         // child of the horse
    bool stepMoving_ = false;
    int32_t curDir_ = 4;
    bool happy_ = false;
    int32_t stepSounds_ = 0;
};
