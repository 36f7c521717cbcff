#include "Match3-Class/Candy/GameCandyFilbert.h"

#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"

GameCandyFilbert::GameCandyFilbert() {
    canMove_ = true;
    canDrop_ = true;
    slopeDrop_ = false;
}

void GameCandyFilbert::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                 bool uncounted) {
    // A penguin made with data 0 draws its look (1 to 3).
    if (data == 0) data = ZelUtil::randomInt(1, 3);
    GameCandy::candyInit(cell, type, color, data, uncounted);
    if (!uncounted) CtlCandyFilbert::getInstance()->createFilbert(this);
}

void GameCandyFilbert::initUI() {}

int32_t GameCandyFilbert::getMyBeatScore() { return 1000; }

void GameCandyFilbert::beatSelf() {}

bool GameCandyFilbert::canBeatByX() { return false; }

void GameCandyFilbert::collect() {}
