#include "Match3-Class/ColEfx/ColEfxCandy15.h"

#include "Match3-Class/ColEfx/ColEfxEvents.h"

void ColEfxCandy15::startFlyAnim(GameCandy* candy) {
    dispatchCandyDrop(candy);
    ColEfx::startFlyAnim(candy);
}
