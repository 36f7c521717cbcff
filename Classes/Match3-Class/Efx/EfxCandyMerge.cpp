#include "Match3-Class/Efx/EfxCandyMerge.h"

#include <string>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/base/RefPtr.h"

namespace {

// The key of the timer that gives the cell back: the byte 0x10, then ten letters.
const std::string kCellBackKey = std::string(1, '\x10') + "xfdsfsdfsd";

const char* birthSound(CANDY_TYPE type) {
    switch (type) {
        case CANDY_TYPE_HOR: case CANDY_TYPE_VER: case CANDY_TYPE_X: case CANDY_TYPE_BOMB:
            return "sound_create_candy_2.mp3";
        case CANDY_TYPE_RAINBOW:
            return "sound_create_candy_5.mp3";
        default:
            return nullptr;
    }
}

}  // namespace

void EfxCandyMerge::start(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color) {
    CtlGridMap* map = CtlGridMap::getInstance();
    if (M3GVar::_lyGame) M3GVar::_lyGame->addChildToLyEfx(this, ZORDER_IN_LYEFX_MERGE);
    setPosition(map->getGridPosition(cell));
    if (const char* sound = birthSound(type)) CtlAudioMgr::getInstance()->playEffect(sound, 100);
    // The matched piece still standing here is only hidden; its own death removes it.
    if (GameCandy* old = map->getCandy(cell)) old->setVisible(false);
    map->setState(cell, GRID_STATE_BUSY);
    if (type != CANDY_TYPE_NORMAL) building::CtlSdkEvent::getInstance()->addCreatSpeCandyNum(type);

    GameCandy* piece = M3GVar::_IG_TileMap ? M3GVar::_IG_TileMap->createCandy(cell, type, color, 0) : nullptr;
    const std::string file =
        "Candy_Merge_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(static_cast<int>(color)) + ".ccbi";
    QCoreLayer* birth = layoutLayerOrEmpty(file);
    if (piece && birth) {
        piece->addChild(birth);
        piece->playMergeAni();
        if (GameCandy* copy = GameCandyFactory::createCandy(cell, type, color, 0, true)) {
            engine::Node* holder = birth->getByName("mergeEfx");
            (holder ? holder : birth)->addChild(copy);
            copy->playMergeAni();
        }
        // The removal waits on this node, not on the birth layout: the new piece can die before
        // "impact" ends and take the layout with it, and this node must still leave the layer.
        birth->iPlayAnim("impact");
        engine::RefPtr<QCoreLayer> layout(birth);
        scheduleOnce(
            [this, layout](float) {
                layout->removeFromParent();
                removeFromParent();
            },
            birth->iAnimTime("impact"), "EfxCandyMerge_addEfx");
    } else if (getParent()) {
        removeFromParent();
    }
    // The new piece owns this timer: if it leaves first, its own death decides the cell.
    // Without a piece the level scene holds the timer, under a key of this birth alone: a pending
    // key keeps its first callback, so a shared key would leave a second such cell busy for good.
    const auto giveCellBack = [cell](float) { CtlGridMap::getInstance()->setState(cell, GRID_STATE_STAND); };
    if (piece) {
        piece->scheduleOnce(giveCellBack, kBusyTime, kCellBackKey);
    } else if (M3GVar::_lyGame) {
        static unsigned births = 0;
        M3GVar::_lyGame->scheduleOnce(giveCellBack, kBusyTime, kCellBackKey + "#" + std::to_string(++births));
    }
}
