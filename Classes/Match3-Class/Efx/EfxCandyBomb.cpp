/*
 * Blasts the diamond of radius 2 around a bomb in two rings, with plates, pushes, a shake and a
 * shock wave to go with it. addEfx either plays the "in" animation first or, for a bomb carried by
 * a flyer, goes off at once; both ways lead to startRings. From there step hits the cells and
 * gives up the effect counter, while a separate timer as long as the animation calls finishAni.
 * sendShockWave and layPlate also serve the double bomb.
 */
#include "Match3-Class/Efx/EfxCandyBomb.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Efx/CaptureNode.h"
#include "Match3-Class/Efx/EffectShockWave.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

constexpr const char* kRingKey = "SCHEDULE_KEY_EfX_CANDY_BOMB";

struct Offset {
    int dx, dy;
};

// Each ring row by row from the top, left to right.
constexpr Offset kRing1[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
// These cells lie at distance 2 and those of kRing1 at distance 1; the bomb's own cell is in
// neither, so step does not hit it.
constexpr Offset kRing2[] = {{0, -2}, {-1, -1}, {1, -1}, {-2, 0}, {2, 0}, {-1, 1}, {1, 1}, {0, 2}};

// The ring just outside the diamond and how far each piece there is pushed (board points, y up).
struct Nudge {
    // Cells count downwards but pushes point upwards, so dy and oy have opposite signs: the piece
    // at (0, -3), three rows above, is pushed by (0, 20), up and away from the blast.
    int dx, dy;
    float ox, oy;
};
constexpr Nudge kNudges[] = {
    {-1, -3, -6, 14},   {0, -3, 0, 20},    {1, -3, 6, 14},
    {-2, -2, -20, 20},  {-1, -2, -20, 20}, {1, -2, 20, 20},   {2, -2, 20, 20},
    {-3, -1, -14, 6},   {-2, -1, -20, 20}, {2, -1, 20, 20},   {3, -1, 14, 6},
    {-3, 0, -20, 0},    {3, 0, 20, 0},
    {-3, 1, -14, -6},   {-2, 1, -20, -20}, {2, 1, 20, -20},   {3, 1, 14, -6},
    {-2, 2, -20, -20},  {-1, 2, -20, -20}, {1, 2, 20, -20},   {2, 2, 20, -20},
    {-1, 3, -6, -14},   {0, 3, 0, -20},    {1, 3, 6, -14},
};

engine::Vec2 at(const engine::Vec2& origin, int dx, int dy) {
    return origin + engine::Vec2(static_cast<float>(dx), static_cast<float>(dy));
}

}  // namespace

void EfxCandyBomb::start(const engine::Vec2& cell, CANDY_COLOR color) {
    // Only the picture is hidden; the blast below is started all the same.
    if (ignoreEfx_) setVisible(false);
    setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
    originPos_ = cell;
    color_ = color;
    addEfx(cell, color);
}

void EfxCandyBomb::addEfx(const engine::Vec2&, CANDY_COLOR color) {
    blast_ = CtlGamePool::getInstance()->getLayoutLayer("Candy_Die_5_" + std::to_string(color) + ".ccbi", false);
    // With no layer there is nothing to wait for, so the blast starts and the animation counts as
    // finished at once.
    if (blast_ == nullptr) {
        blast();
        finishAni();
        return;
    }
    addChild(blast_);
    const float inTime = blast_->iAnimTime("in");
    const float outTime = blast_->iAnimTime("out");
    float animationEnd = outTime;
    if (!flyWithCandyX_) {
        CtlAudioMgr::getInstance()->playEffect("sound_die_candy_5_1.mp3", 100);
        blast_->iPlayAnim("in", [this](float) { blast(); }, "_efxBomb_out");
        // The "out" part follows "in" here: with 0.5 s and 1 s the layer stays for 1.5 s, while a
        // carried bomb's layer stays for the 1 s of "out" alone.
        animationEnd = inTime + outTime;
    } else {
        // Carried by an X flyer, the bomb goes off at once.
        CtlAudioMgr::getInstance()->playEffect("sound_die_candy_5.mp3", 100);
        if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(SHAKE_TYPE_CANDY5);
        blast_->iPlayAnim("out");
        if (!rainbowBomb_) addShockWave();
        playPlateEfx();
        startRings();
    }
    blast_->scheduleOnce(
        [this](float) {
            QCoreLayer* layer = blast_;
            // Cleared before the layer goes, so that nothing reaches it through the member;
            // addShockWave then falls back on this node.
            blast_ = nullptr;
            layer->removeFromParent();
            finishAni();
        },
        animationEnd, "EfxCandyBomb_addEfx");
}

void EfxCandyBomb::blast() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_5.mp3", 100);
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(SHAKE_TYPE_CANDY5);
    if (blast_) blast_->iPlayAnim("out");
    playPlateEfx();
    if (!rainbowBomb_) addShockWave();
    startRings();
}

void EfxCandyBomb::startRings() {
    schedule([this](float) { step(); }, 1.0f / 60.0f, kRingKey);
}

void EfxCandyBomb::addShockWave() {
    engine::Node* centre = blast_ ? static_cast<engine::Node*>(blast_) : this;
    sendShockWave(centre->convertToWorldSpace(engine::Vec2(0, 0)));
}

void EfxCandyBomb::sendShockWave(const engine::Vec2& worldCentre) {
    LyGame* game = M3GVar::_lyGame;
    // Without a capture node there is nothing to draw the wave through, so none is made.
    if (game == nullptr || game->getCaptureNode() == nullptr) return;
    EffectShockWave* wave = EffectShockWave::createEffectShockWave();
    if (wave == nullptr) return;
    wave->setShockParam(30, 10.1f, 120);
    wave->setSpeed(1000);
    wave->setStartSpeed(1000);
    wave->setMaxRadius(200);
    wave->setCurRadius(0);
    wave->setCenter(worldCentre);
    // Has to follow setStartSpeed and setShockParam, whose values it loads. It also ends the
    // endless state a new wave starts in: after one expansion the wave turns itself off.
    wave->setRepeat(1);
    game->getCaptureNode()->addChildEffect(wave);
}

void EfxCandyBomb::layPlate(const engine::Vec2& cell, int color) {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr || game->getLyEfxDownOne() == nullptr) return;
    QCoreLayer* plate = CtlGamePool::getInstance()->getLayoutLayer("Candy_Die_5di.ccbi", false);
    if (plate == nullptr) return;
    // The colour number is part of the animation's name, so colour 3 plays "out3".
    plate->iPlayAnimOnce("out" + std::to_string(color));
    game->getLyEfxDownOne()->addChild(plate);
    plate->setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
}

void EfxCandyBomb::step() {
    CtlGridMap* map = CtlGridMap::getInstance();
    auto hitRing = [&](const Offset* ring, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const engine::Vec2 cell = at(originPos_, ring[i].dx, ring[i].dy);
            map->honeyEffect(originPos_, cell);
            // An empty cell is not hit at all: a lock under it stays.
            if (map->getCandy(cell)) beatObj(cell, kNoHitPos);
        }
    };
    if (ringCounter_ == 1) hitRing(kRing1, std::size(kRing1));
    if (ringCounter_ == 2) hitRing(kRing2, std::size(kRing2));
    // The call that hits the second ring also ends the timer and gives up the counter, as the
    // count is then 2. Each ring is therefore hit on its own tick, the inner one first.
    if (ringCounter_ > 1) {
        unschedule(kRingKey);
        reduceEfxCounter();
    }
    ++ringCounter_;
}

void EfxCandyBomb::playPlateEfx() {
    CtlGridMap* map = CtlGridMap::getInstance();
    LyGame* game = M3GVar::_lyGame;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const engine::Vec2 cell = at(originPos_, dx, dy);
            // The distance test cuts the 5 by 5 square down to 13 cells: (1, 1) gets a plate, (2,
            // 1) at distance 3 does not. Unlike the rings, this includes the bomb's own cell, and
            // cells without a tile are left out.
            if (std::abs(dx) + std::abs(dy) <= 2 && map->getTile(cell)) layPlate(cell, color_);
        }
    }
    if (game == nullptr) return;
    // All pushes start together with the blast and do not wait for the rings.
    for (const Nudge& nudge : kNudges) {
        game->candyMoveActionBySpe(at(originPos_, nudge.dx, nudge.dy), engine::Vec2(nudge.ox, nudge.oy),
                                   ignorePlayMoveAction_, true);
    }
}
