#include "Match3-Class/ColEfx/ColEfxCandyFilbert.h"

#include "Match3-Class/ColEfx/ColEfxEvents.h"

void ColEfxCandyFilbert::startFlyAnim(GameCandy* candy) {
    dispatchCandyDrop(candy);
    ColEfx::startFlyAnim(candy);
}
