#pragma once
// The fire (kind 29): burns in one cell with a number of flames; it cannot be swapped, does not
// fall and does not match. Each hit puts out a flame; when the last is out the fire counts toward
// its goal once, and stays in its cell for the rest of the level, ignoring further hits.
#include "Match3-Class/Candy/GameCandy.h"

class QCoreSpine;

class GameCandyFire : public GameCandy {
public:
    GameCandyFire();

    void initUI() override;
    void playInAni(float delay) override;
    bool canBeatByX() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;

    QCoreSpine* getSkeleton() const { return skeleton_; }

private:
    // Plays the step from one flame count to the next once, then loops the new count.
    void playStep(const std::string& step, const char* key);

    QCoreSpine* skeleton_ = nullptr;
};
