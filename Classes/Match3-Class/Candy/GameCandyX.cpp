#include "Match3-Class/Candy/GameCandyX.h"

#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/EfxCandyDieFactory.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"

GameCandyX::GameCandyX() { takeColouredTraits(); }

std::string GameCandyX::layoutFile() const { return colouredLayoutFile(4); }

int32_t GameCandyX::getMyBeatScore() { return 50; }

void GameCandyX::beatSelf() {
    dead();
    setVisible(false);
    beatNaberByDead();
    CtlGridMap* map = CtlGridMap::getInstance();
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    // The cell stays busy: the flyer gives it back.
    map->setState(logicPos_, GRID_STATE_BUSY);
    if (!spe_) {
        // No quiet rule: whatever hit the X, its flyer is made with only these flags.
        if (EfxCandyDie* effect = EfxCandyDieFactory::create(EFX_TYPE_X)) {
            effect->setIgnoreChangeState(ignoreChangeState_);
            effect->playMove(false);
            effect->setEfxLevel(efxLevel_);
            effect->start(logicPos_, color_);
        }
    }
    removeSelf();
}
