#include "Match3-Class/Candy/GameCandyDoughnut.h"

#include "Match3-Class/Controller/CtlCandyDoughnut.h"

GameCandyDoughnut::GameCandyDoughnut() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandyDoughnut::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                  bool uncounted) {
    GameCandy::candyInit(cell, type, color, data, uncounted);
    if (!uncounted) CtlCandyDoughnut::getInstance()->addCandy(this);
}

void GameCandyDoughnut::initUI() {}

int32_t GameCandyDoughnut::getMyBeatScore() { return 100; }

void GameCandyDoughnut::beatSelf() { playStandardDeath(kDeadDelay, false); }
