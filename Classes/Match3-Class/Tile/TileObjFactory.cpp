/*
 * Turns one attribute bit into a tile object in a fixed order: construct, init, autorelease,
 * objInit. The caller gets a pointer it does not own and has to retain the object to keep it.
 */
#include "Match3-Class/Tile/TileObjFactory.h"

#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObjCurtain.h"
#include "Match3-Class/Tile/TileObjFilbertCollect.h"
#include "Match3-Class/Tile/TileObjHorseRoad.h"
#include "Match3-Class/Tile/TileObjLock.h"
#include "Match3-Class/Tile/TileObjPaper.h"
#include "Match3-Class/Tile/TileObjPet.h"
#include "Match3-Class/Tile/TileObjPetMask.h"
#include "Match3-Class/Tile/TileObjPuzzle.h"
#include "engine/base/Log.h"

namespace {

TileObj* newTileObj(uint32_t attrBit) {
    // Compares the whole value, so bits cannot be combined: LOCK with PAPER, 0x6, falls to the
    // default.
    switch (attrBit) {
        case TileAttr::LOCK: return new TileObjLock();
        case TileAttr::PET_MASK: return new TileObjPetMask();
        case TileAttr::PAPER: return new TileObjPaper();
        case TileAttr::PET: return new TileObjPet();
        case TileAttr::FILBERT_EXIT: return new TileObjFilbertCollect();
        case TileAttr::HORSE_ROAD: return new TileObjHorseRoad();
        case TileAttr::PUZZLE: return new TileObjPuzzle();
        case TileAttr::CURTAIN: return new TileObjCurtain();
        default: return nullptr;
    }
}

}  // namespace

TileObj* TileObjFactory::creatTileObj(const engine::Vec2& logicPos, uint32_t attrBit, int data) {
    TileObj* obj = newTileObj(attrBit);
    if (obj == nullptr || !obj->init()) {
        // Deleting null does nothing, so one branch serves both failures. An object whose init
        // failed is not in the autorelease pool yet, so it is freed just once.
        delete obj;
        engine::Log::format(engine::LogLevel::Error, "TileObjFactory", "no tile object for attribute 0x%x", attrBit);
        return nullptr;
    }
    obj->autorelease();
    obj->objInit(logicPos, data);
    return obj;
}
