/*
 * Turns an effect type into a node ready to start: the type alone decides its class, its layer and
 * its z-order. The range and the needed layer are tested before anything is allocated, so a
 * refused request leaves nothing to undo. What comes back is idle until one of its start methods
 * is called.
 */
#include "Match3-Class/Efx/EfxCandyDieFactory.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Efx/EfxCandyBigBomb.h"
#include "Match3-Class/Efx/EfxCandyBigCrossHor.h"
#include "Match3-Class/Efx/EfxCandyBigCrossVer.h"
#include "Match3-Class/Efx/EfxCandyBomb.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Efx/EfxCandySmallCross.h"
#include "Match3-Class/Efx/EfxCandyV.h"
#include "Match3-Class/Efx/EfxCandyX.h"
#include "Match3-Class/Efx/EfxCandyXX.h"
#include "Match3-Class/Efx/EfxRainbowLight.h"
#include "Match3-Class/Efx/EfxRainbowLightKillAll.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/base/Log.h"

namespace {

EfxCandyDie* makeEffect(EFX_TYPE type) {
    switch (type) {
        case EFX_TYPE_H: return new EfxCandyH();
        case EFX_TYPE_V: return new EfxCandyV();
        case EFX_TYPE_X: case EFX_TYPE_X_H: case EFX_TYPE_X_V: case EFX_TYPE_X_BOMB: {
            auto* effect = new EfxCandyX();
            // The four X types share this class, so only the type that create sets afterwards
            // tells them apart.
            effect->playMove(true);
            return effect;
        }
        case EFX_TYPE_BOMB: return new EfxCandyBomb();
        case EFX_TYPE_X_X: return new EfxCandyXX();
        case EFX_TYPE_SMALL_CROSS: return new EfxCandySmallCross();
        case EFX_TYPE_BIG_CROSS_HOR: return new EfxCandyBigCrossHor();
        case EFX_TYPE_BIG_CROSS_VER: return new EfxCandyBigCrossVer();
        case EFX_TYPE_BIG_BOMB: return new EfxCandyBigBomb();
        case EFX_TYPE_RAINBOW_CANDY: case EFX_TYPE_RAINBOW_BOMB: case EFX_TYPE_RAINBOW_X: case EFX_TYPE_RAINBOW_HV:
            return new EfxRainbowLight();
        case EFX_TYPE_RAINBOW_RAINBOW: return new EfxRainbowLightKillAll();
        // create has already turned away types outside the range. A type added inside it without a
        // case here gives null, not a wrong effect.
        default: return nullptr;
    }
}

int32_t effectZOrder(EFX_TYPE type) {
    switch (type) {
        case EFX_TYPE_RAINBOW_CANDY: case EFX_TYPE_RAINBOW_BOMB: case EFX_TYPE_RAINBOW_X: case EFX_TYPE_RAINBOW_HV:
            return ZORDER_IN_LYEFX_RAINBOW_LIGHT;
        case EFX_TYPE_RAINBOW_RAINBOW:
            return ZORDER_IN_LYEFX_KILL_ALL;
        default:
            return ZORDER_IN_LYEFX_EFX;
    }
}

}  // namespace

EfxCandyDie* EfxCandyDieFactory::create(EFX_TYPE type) {
    const bool onPieceLayer = type == EFX_TYPE_BOMB;
    if (type < EFX_TYPE_H || type > EFX_TYPE_RAINBOW_RAINBOW) return nullptr;
    // Only the layer this type needs must exist: a bomb passes without a level scene, a row sweep
    // without a tile map.
    if ((onPieceLayer && M3GVar::_IG_TileMap == nullptr) || (!onPieceLayer && M3GVar::_lyGame == nullptr)) {
        engine::Log::format(engine::LogLevel::Warning, "EfxCandyDieFactory", "no layer for an effect of type %d",
                            static_cast<int>(type));
        return nullptr;
    }
    EfxCandyDie* effect = makeEffect(type);
    if (effect == nullptr || !effect->init()) {
        // The effect is not yet marked for automatic release, so a failed init needs a delete by
        // hand. For a null effect the delete does nothing.
        delete effect;
        return nullptr;
    }
    effect->setEfxType(type);
    effect->autorelease();
    if (onPieceLayer) {
        M3GVar::_IG_TileMap->addChildToLyCandy(effect, kBombZOrder);
    } else {
        M3GVar::_lyGame->addChildToLyEfx(effect, effectZOrder(type));
    }
    return effect;
}
