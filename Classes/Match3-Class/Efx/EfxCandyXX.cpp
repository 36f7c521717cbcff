/*
 * Plays the slide of two swapped pieces and then creates three separate flyers from a repeating
 * timer. start() places the effect and calls addEfx(), which starts the slide and, 0.2 s later,
 * the timer on the level scene; each tick runs launch(). launched_ selects the cell and ends the
 * series. The flyers choose their targets one at a time, so each choice sees the fake hits left by
 * the earlier ones.
 */
#include "Match3-Class/Efx/EfxCandyXX.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Efx/EfxCandyDieFactory.h"
#include "Match3-Class/Efx/EfxCandySwapShow.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

// Raised before use, so the first effect's key ends in 1.
uint32_t nextLaunchNumber = 0;

}  // namespace

EfxCandyXX::EfxCandyXX() : launchKey_("EfxCandyXX_step_fly" + std::to_string(++nextLaunchNumber)) {}

EfxCandyXX::~EfxCandyXX() {
    // The timer lives on the level scene: it must not outlive the effect it reads.
    if (M3GVar::_lyGame) M3GVar::_lyGame->unschedule(launchKey_);
}

void EfxCandyXX::start(const s_candy_mes& first, const s_candy_mes& second) {
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(SHAKE_TYPE_CANDY4_4);
    originPos_ = engine::Vec2(first.x, first.y);
    color_ = static_cast<CANDY_COLOR>(first.color);
    setPosition(CtlGridMap::getInstance()->getGridPosition(originPos_));
    addEfx(first, second);
}

// The pair is passed by value into both timer callbacks, since the caller's messages need not live
// that long.
void EfxCandyXX::addEfx(const s_candy_mes& first, const s_candy_mes& second) {
    // Rows grow downwards; the board passes the dragged piece first, at the cell it moved to.
    const char* timeline = "heng_you";
    engine::Vec2 offset(45, 0);
    s_candy_mes sp1 = second;
    s_candy_mes sp2 = first;
    if (dir_ == ZEL_DIR_UP && second.y >= first.y) {
        timeline = "shu_shang";
        offset = engine::Vec2(0, -45);
        sp1 = first;
        sp2 = s_candy_mes{first.x, first.y, first.type, second.color, first.data};
    } else if (dir_ == ZEL_DIR_UP || dir_ == ZEL_DIR_DOWN) {
        timeline = "shu_xia";
        offset = engine::Vec2(0, second.y < first.y ? 45 : -45);
    } else if (second.x < first.x) {
        offset = engine::Vec2(-45, 0);
        sp1 = first;
        sp2 = second;
    } else if (dir_ == ZEL_DIR_LEFT) {
        timeline = "heng_zuo";
    }
    EfxCandySwapShow::playRow(this, "efxCrush_L_move2.ccbi", timeline, offset, sp1, sp2);
    // Must be zero before the timer starts, because launch() counts up from it to stop after
    // three.
    launched_ = 0;
    scheduleOnce([this, first, second](float) {
        if (M3GVar::_lyGame) {
            M3GVar::_lyGame->schedule([this, first, second](float) { launch(first, second); }, 1.0f / 12.0f, launchKey_);
        }
    }, 0.2f, "EfxCandyBigCrossHor_EndCircle");
    CtlAudioMgr::getInstance()->playEffect("sound_begin_candy_4_2.mp3", 100);
}

void EfxCandyXX::launch(const s_candy_mes& first, const s_candy_mes& second) {
    if (EfxCandyDie* flyer = EfxCandyDieFactory::create(EFX_TYPE_X)) {
        flyer->setEfxLevel(efxLevel_);
        // Created as a plain X, the flyer then takes this effect's type, which selects its opening
        // animation. playMove(false) makes its start() skip the slide, already shown here.
        flyer->setEfxType(efxType_);
        flyer->playMove(false);
        // Counts 0, 1 and 2 give the first, second and first cell; each flyer wears the colour of
        // the piece from the other cell.
        if (launched_ == 1) {
            flyer->start(engine::Vec2(second.x, second.y), static_cast<CANDY_COLOR>(first.color));
        } else {
            flyer->start(engine::Vec2(first.x, first.y), static_cast<CANDY_COLOR>(second.color));
        }
    }
    // A flyer that could not be created still counts, so the timer stops after three ticks in any
    // case.
    if (++launched_ < 3) return;
    if (M3GVar::_lyGame) M3GVar::_lyGame->unschedule(launchKey_);
    reduceEfxCounter();
    finishAni();
}
