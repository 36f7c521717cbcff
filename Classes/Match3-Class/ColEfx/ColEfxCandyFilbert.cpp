#include "Match3-Class/ColEfx/ColEfxCandyFilbert.h"

#include "Match3-Class/ColEfx/ColEfxEvents.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"

void ColEfxCandyFilbert::startFlyAnim(GameCandy* candy) {
    dispatchCandyDrop(candy);
    ColEfx::startFlyAnim(candy);
}

void ColEfxCandyFilbert::onLanded() { CtlCandyFilbert::getInstance()->collectFilbert(); }
