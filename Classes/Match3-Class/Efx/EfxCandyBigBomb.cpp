/*
 * Plays the swap of two bombs and then sets off four overlapping blasts, one per timer tick. start
 * places the effect, addEfx starts the animations and timers, and buildRings works out the cells
 * that step later hits. The work ends in two separate places: step gives up the effect counter
 * after the last blast, while the end of the blast animation removes the layers and calls
 * finishAni.
 */
#include "Match3-Class/Efx/EfxCandyBigBomb.h"

#include <cstdlib>
#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Efx/EfxCandyBomb.h"
#include "Match3-Class/Efx/EfxCandySwapShow.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

constexpr const char* kBlastKey = "SCHEDULE_KEY_EfX_CANDY_BOMB";
constexpr int kBlasts = 4;
constexpr int kBlockZOrder = 900;
// Above, left, right, below.
const engine::Vec2 kCentres[kBlasts] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

}  // namespace

void EfxCandyBigBomb::start(const s_candy_mes& first, const s_candy_mes& second) {
    efxLevel_ = EFX_LEVEL_1;
    first_ = first;
    second_ = second;
    originPos_ = engine::Vec2(first.x, first.y);
    color_ = static_cast<CANDY_COLOR>(first.color);
    setPosition(CtlGridMap::getInstance()->getGridPosition(originPos_));
    addEfx(first, second);
    // The rings are needed only when the delayed timer calls step, so they can be built after
    // addEfx.
    buildRings();
}

void EfxCandyBigBomb::buildRings() {
    rings_.clear();
    ringCentres_.clear();
    for (const engine::Vec2& centre : kCentres) {
        std::vector<engine::Vec2> ring;
        // The centres lie one cell off and a blast reaches two, so offsets from -3 to 3 cover all
        // four diamonds.
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const engine::Vec2 cell(static_cast<float>(dx), static_cast<float>(dy));
                // For the blast centred on (0, -1), the cell (0, -3) is 2 away and kept, while (0,
                // 2) is 3 away and left out.
                if (std::abs(cell.x - centre.x) + std::abs(cell.y - centre.y) <= 2) ring.push_back(cell);
            }
        }
        rings_.push_back(std::move(ring));
        ringCentres_.push_back(centre);
    }
}

void EfxCandyBigBomb::addEfx(const s_candy_mes& first, const s_candy_mes& second) {
    const std::string colour = std::to_string(first.color);
    blast_ = CtlGamePool::getInstance()->getLayoutLayer("efxCrush_L_Bomb.ccbi", false);
    if (blast_ && M3GVar::_IG_TileMap) {
        M3GVar::_IG_TileMap->addChildToLyCandy(blast_, kBlockZOrder);
        if (engine::Node* layer = blast_->getParent(); layer && getParent()) {
            // The blast layer hangs in the candy layer and not under this node, so the position
            // goes through world space from one parent to the other.
            blast_->setPosition(layer->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())));
        }
    }
    swap_ = EfxCandySwapShow::play(this, "efxCrush_L_move3.ccbi", dir_, first, second);
    CtlAudioMgr::getInstance()->playEffect("sound_begin_candy_4_2.mp3", 100);
    if (blast_) {
        // The colour number picks the animation: colour 2 plays "in2" here and "blast2" later.
        blast_->iPlayAnim("in" + colour);
        blast_->setVisible(false);
    }
    scheduleOnce([this, colour](float) {
        schedule([this](float) { step(); }, 1.0f / 6.0f, kBlastKey);
        auto finish = [this](float) {
            if (blast_) blast_->removeFromParent();
            if (swap_) swap_->removeFromParent();
            blast_ = nullptr;
            swap_ = nullptr;
            finishAni();
        };
        if (blast_) {
            blast_->iPlayAnim("blast" + colour, finish, "aabbc");
        } else {
            // With no layer there is no animation whose end could call finish, so a timer does it
            // and the effect still ends.
            scheduleOnce(finish, 0, "aabbc");
        }
    }, 1.0f / 12.0f, "efx_bigB_step_start");
    // Copied by value, because the references first and second may no longer be valid when the
    // timer fires.
    const engine::Vec2 firstCell(first.x, first.y);
    const engine::Vec2 secondCell(second.x, second.y);
    scheduleOnce([firstCell, secondCell](float) {
        if (M3GVar::_lyGame) M3GVar::_lyGame->startJumpCandy(firstCell, secondCell);
    }, 0.15f, "efx_bigB_jump_start");
}

void EfxCandyBigBomb::step() {
    CtlGridMap* map = CtlGridMap::getInstance();
    // Indexes 0 to 3 are the blasts. The call at index 4 stops the timer, empties the two swapped
    // cells and gives up the counter; the inner test keeps that to a single time even if step is
    // called again.
    if (stepIndex_ >= kBlasts) {
        if (stepIndex_ == kBlasts) {
            unschedule(kBlastKey);
            map->setState({first_.x, first_.y}, GRID_STATE_EMPTY);
            map->setState({second_.x, second_.y}, GRID_STATE_EMPTY);
            reduceEfxCounter();
        }
        ++stepIndex_;
        return;
    }
    // The rings overlap: the first bomb's own cell is 1 away from each centre, so all four blasts
    // hit it.
    for (const engine::Vec2& offset : rings_[static_cast<size_t>(stepIndex_)]) {
        const engine::Vec2 cell = originPos_ + offset;
        map->honeyEffect(originPos_, cell);
        // Unlike the single blast, an empty cell is hit too: a lock on it takes the hit.
        beatObj(cell, kNoHitPos);
        if (map->getTile(cell)) EfxCandyBomb::layPlate(cell, color_);
    }
    subBlast(originPos_ + ringCentres_[static_cast<size_t>(stepIndex_)]);
    ++stepIndex_;
}

void EfxCandyBigBomb::subBlast(const engine::Vec2& centre) {
    QCoreLayer* layer =
        CtlGamePool::getInstance()->getLayoutLayer("Candy_Die_5_" + std::to_string(color_) + ".ccbi", false);
    if (layer) layer->iPlayAnimOnce("out");
    // The wave starts from the effect node's own origin and not from this blast's centre, and it
    // is sent even when no layer could be had.
    waveEfx();
    if (layer) {
        layer->setPosition(CtlGridMap::getInstance()->getGridPosition(centre));
        if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->addChildToLyCandy(layer, kBlockZOrder);
    }
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(SHAKE_TYPE_CANDY5_5);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_5.mp3", 0);
}

void EfxCandyBigBomb::waveEfx() { EfxCandyBomb::sendShockWave(convertToWorldSpace(engine::Vec2(0, 0))); }
