/*
 * Maps a goal kind to its flight class in one switch, then initialises the flight and hangs it on
 * the board view. The unnamed-namespace helper only allocates; create handles failure and
 * ownership.
 */
#include "Match3-Class/ColEfx/ColEfxFactory.h"

#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/ColEfx/ColEfxCandy15.h"
#include "Match3-Class/ColEfx/ColEfxCandy16.h"
#include "Match3-Class/ColEfx/ColEfxCandy17.h"
#include "Match3-Class/ColEfx/ColEfxCandy20.h"
#include "Match3-Class/ColEfx/ColEfxCandy25.h"
#include "Match3-Class/ColEfx/ColEfxCandy30.h"
#include "Match3-Class/ColEfx/ColEfxCandyFilbert.h"
#include "Match3-Class/ColEfx/ColEfxCandyFire.h"
#include "Match3-Class/ColEfx/ColEfxDoughnut.h"
#include "Match3-Class/ColEfx/ColEfxPaper.h"
#include "Match3-Class/ColEfx/ColEfxPet.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/UI/IG_TileMap.h"

namespace {

ColEfx* makeFlight(int32_t kind) {
    switch (kind) {
        case 7: return new ColEfxPaper();
        case 8: return new ColEfxCandyFilbert();
        case 13: return new ColEfxDoughnut();
        case 14: return new ColEfxCandy25();
        case 18: return new ColEfxCandy16();
        case 21: return new ColEfxCandy17();
        case 23: return new ColEfxCandy20();
        case 26: return new ColEfxCandy15();
        case 27: return new ColEfxCandy30();
        case 31: return new ColEfxCandyFire();
        case 32: return new ColEfxPet();
        default: return new ColEfx();
    }
}

}  // namespace

ColEfx* ColEfxFactory::create(WIN_CANDY kind) {
    ColEfx* flight = makeFlight(kind);
    // Deleting directly is right only here, before autorelease: afterwards the pool would still
    // hold the pointer. Callers must expect null.
    if (!flight->init()) {
        delete flight;
        return nullptr;
    }
    flight->autorelease();
    // With no board view the flight is still returned, but without a parent to keep it alive.
    if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->addChild(flight);
    return flight;
}
