#pragma once
// The penguin (kind 11): a collectible that falls and can be swapped but never matches and takes
// no harm from hits. Brought onto an exit cell it is collected for its goal; its flight then
// carries it away. It draws one of three looks (its data word, 1 to 3) on a skeleton that idles on
// random loops; the penguin box drives its locked, opening and landing animations.
#include "Match3-Class/Candy/GameCandy.h"

class QCoreSpine;

class GameCandyFilbert : public GameCandy {
public:
    static constexpr float kSkeletonScale = 0.95f;
    // After a collection: the splash sound on the board view, then the cell back to the board.
    static constexpr float kCollectSoundDelay = 1.2f;
    static constexpr float kCollectDelay = 1.25f;
    static constexpr const char* kCollectKey = "GameCandyFilbert_collect";

    GameCandyFilbert();

    // A data word of 0 draws a look; registers the penguin with its controller unless uncounted.
    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    void playTouchAni() override;
    void playFailureMoveAni() override;
    bool canBeatByX() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;

    QCoreSpine* getSpineNode() const { return spine_; }
    // Collects the penguin standing on an exit cell: goal and flight, then the cell empties.
    void collect();

    // --- The penguin box's side (directions: 4 right, anything else left) ---------------------
    void lockInit();
    void playLockTouchAni();
    void jumpAniStart(int32_t dir);
    void jumpAniEnd(int32_t dir);

private:
    void play(const std::string& name, bool loop);
    void playRandomWow();
    void onAnimationComplete(const std::string& name);

    QCoreSpine* spine_ = nullptr;
};
