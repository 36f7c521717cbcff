/*
 * Draws paper over a cell and wears it down one layer per beat(). Each hit plays the sound and the
 * shared break effect and reports to the win condition, then either swaps the sprite to the next
 * frame or shrinks the whole object away. beat() answers true only for the hit that takes the last
 * layer.
 */
#include "Match3-Class/Tile/TileObjPaper.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kZOrder = 20;
constexpr int kEfxZOrder = 5;
constexpr int kSoundInterval = 100;
constexpr float kShrinkSeconds = 0.25f;
}  // namespace

TileObjPaper::TileObjPaper() : breakEfx_(layoutLayerOrEmpty("Tile_Die_Paper")) {}

TileObjPaper::~TileObjPaper() = default;

std::string TileObjPaper::frameName(int layers) { return "tile_map_paper" + std::to_string(layers) + ".png"; }

void TileObjPaper::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    // The data is one less than the layer count: 0 gives one layer, 1 gives two and the frame
    // "tile_map_paper2.png".
    layers_ = data + 1;
    objType_ = TYPE_PAPER;
    placeInCandyLayer(kZOrder);
    sprite_ = engine::Sprite::createWithSpriteFrameName(frameName(layers_));
    if (sprite_ != nullptr) addChild(sprite_);
}

void TileObjPaper::playBreakEffect() {
    if (!breakEfx_) return;
    // The effect removes itself when its timeline ends, so a later hit puts it back.
    if (breakEfx_->getParent() == nullptr && M3GVar::_lyGame != nullptr) {
        M3GVar::_lyGame->addChildToLyEfx(breakEfx_.get(), kEfxZOrder);
    }
    breakEfx_->setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
    breakEfx_->iPlayAnimOnce("impact");
}

bool TileObjPaper::beat() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_tile_petice.mp3", kSoundInterval);
    playBreakEffect();
    // Runs before the layer count is touched and on both paths, so two-layer paper reports twice.
    CtlWinCondition::getInstance()->checkTileCondition(this, WIN_CANDY_PAPER);
    if (layers_ <= 1) {
        // The object stays in the scene for the 0.25 s shrink, and getTileObjData() already
        // reports 0 layers during that time.
        layers_ = 0;
        runAction(engine::Sequence::create(engine::ScaleTo::create(kShrinkSeconds, 0.0f), engine::RemoveSelf::create()));
        return true;
    }
    --layers_;
    if (sprite_ != nullptr) sprite_->setSpriteFrame(frameName(layers_));
    return false;
}
