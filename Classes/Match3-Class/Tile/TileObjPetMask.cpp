/*
 * Covers a pet cell with one or two layers of ice that beat() takes off one at a time, with a
 * sound and a newly made effect for each hit. The last hit starts the shrink and announces the
 * cell through a custom event, which is how the pet learns of it without either object pointing to
 * the other.
 */
#include "Match3-Class/Tile/TileObjPetMask.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kZOrder = 20;
constexpr int kEfxZOrder = 5;
constexpr int kSoundInterval = 100;
constexpr float kShrinkSeconds = 0.25f;
}  // namespace

std::string TileObjPetMask::frameName() const {
    // With two layers the frame is the same whether or not a pet lies below; only the last layer
    // shows it, for example "tile_pet_mask1_1.png" over a pet.
    if (layers_ == 2) return "tile_pet_mask2.png";
    return "tile_pet_mask1_" + std::to_string(hasPet_) + ".png";
}

void TileObjPetMask::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    // Data 3 gives two layers over a pet, data 2 one layer over a pet, data 0 one layer over none.
    layers_ = (data & 1) + 1;
    hasPet_ = (data >> 1) & 1;
    objType_ = TYPE_PET_MASK;
    placeInCandyLayer(kZOrder);
    sprite_ = engine::Sprite::createWithSpriteFrameName(frameName());
    if (sprite_ != nullptr) addChild(sprite_);
}

// The break effect plays once at the cell in the level scene's effect layer.
void TileObjPetMask::playBreakEffect() {
    QCoreLayer* efx = layoutLayerOrEmpty("Tile_Die_PetMask");
    if (efx == nullptr) return;
    if (M3GVar::_lyGame != nullptr) M3GVar::_lyGame->addChildToLyEfx(efx, kEfxZOrder);
    efx->setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
    efx->iPlayAnimOnce("impact");
}

bool TileObjPetMask::beat() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_tile_petice.mp3", kSoundInterval);
    playBreakEffect();
    if (layers_ <= 1) {
        runAction(engine::Sequence::create(engine::ScaleTo::create(kShrinkSeconds, 0.0f), engine::RemoveSelf::create()));
        // Listeners get the address of this local, valid only while the dispatch call runs, so
        // they must copy the cell rather than keep the pointer.
        engine::Vec2 cell = logicPos_;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_CHECK_REMOVE_PET, &cell);
        return true;
    }
    // Lowered first because frameName() reads layers_.
    --layers_;
    if (sprite_ != nullptr) sprite_->setSpriteFrame(frameName());
    return false;
}
