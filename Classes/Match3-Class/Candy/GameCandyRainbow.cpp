#include "Match3-Class/Candy/GameCandyRainbow.h"

#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"

GameCandyRainbow::GameCandyRainbow() {
    canMove_ = true;
    canDrop_ = true;
    beatsTile_ = true;
}

int32_t GameCandyRainbow::getMyBeatScore() { return 100; }

bool GameCandyRainbow::canBeatByX() { return false; }

void GameCandyRainbow::beatSelf() {
    CtlGridMap* map = CtlGridMap::getInstance();
    if (!spe_) {
        // Hit by an effect: scored already, the tile takes the hit and the rainbow stays.
        if (GameTile* tile = map->getTile(logicPos_)) tile->beat();
        return;
    }
    // Spent in a combination: the combination's effect gives the cell back, not the rainbow.
    dead();
    setVisible(false);
    beatNaberByDead();
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    map->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce([this](float) { removeSelf(); }, kDeadDelay, kDeadKey);
}
