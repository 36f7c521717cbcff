#include "Match3-Class/Candy/GameCandyNormal.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr float kParticleDelay = 0.1f;
constexpr float kParticleLife = 4.0f;

// Sweeps and crosses clear a row or column at a time; their candies wait a little longer.
bool isLineEffect(EFX_TYPE type) {
    switch (type) {
        case EFX_TYPE_H: case EFX_TYPE_V: case EFX_TYPE_SMALL_CROSS: case EFX_TYPE_BIG_CROSS_HOR:
        case EFX_TYPE_BIG_CROSS_VER:
            return true;
        default:
            return false;
    }
}

// The names a plain candy's view and its death and merge effects ask for. Candies are made and
// die in dozens per cascade, and every resting view plays "init" again each second; the names are
// made once, the per-colour ones once per colour.
struct EffectNames {
    const std::string restTimeline{"init"};
    const std::string hintTimeline{"tishi"};
    const std::string jumpTimeline{"tiao"};
    const std::string particleKey{"Candy_normal_piece"};
    const std::string particleRemoveKey{"tP1-remove"};
    const std::string collectTimeline{"collect"};
    const std::string impactTimeline{"impact"};
    const std::string burstFiles[2]{"pt_s_candy_3_1.json", "pt_s_candy_3_2.json"};
    const std::string mergeTimeline{"1"};
};

const EffectNames& effectNames() {
    static const EffectNames names;
    return names;
}

struct ColourEffectNames {
    std::string restLayer;       // "Candy_Init_1_<colour>.ccbi"
    std::string breakLayers[2];  // "Candy_Die_1_<colour>_0.ccbi", "..._1.ccbi"
    std::vector<std::string> burstFrames[2];  // {"pt_s_candy_<colour>_1.png"}, {"..._2.png"}
    std::string mergeLayer;                   // "Candy_he_1_<colour>.ccbi"
    // The pools of those layers, found by name once while the pools stand, and the sprite frames
    // of the bursts while the frame cache is unchanged.
    CtlGamePool::LayerPoolRef restPool, breakPools[2], mergePool;
    QuorParticleSystemQuad::FoundFrames burstFound[2];
};

// The file names spell the colour by its number, as GameCandyNormal::colorName does.
ColourEffectNames& colourEffectNames(CANDY_COLOR colour) {
    static std::map<int, ColourEffectNames> made;
    const int key = static_cast<int>(colour);
    auto found = made.find(key);
    if (found != made.end()) return found->second;
    const std::string name = std::to_string(key);
    ColourEffectNames names;
    names.restLayer = "Candy_Init_1_" + name + ".ccbi";
    for (int i = 0; i < 2; ++i) {
        names.breakLayers[i] = "Candy_Die_1_" + name + "_" + std::to_string(i) + ".ccbi";
        names.burstFrames[i] = {"pt_s_candy_" + name + "_" + std::to_string(i + 1) + ".png"};
    }
    names.mergeLayer = "Candy_he_1_" + name + ".ccbi";
    return made.emplace(key, std::move(names)).first->second;
}

}  // namespace

GameCandyNormal::GameCandyNormal() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

std::string GameCandyNormal::colorName() const { return std::to_string(static_cast<int>(color_)); }

void GameCandyNormal::initUI() {
    setCascadeOpacityEnabled(true);
    setVisible(true);
    setOpacity(255);
    ColourEffectNames& colour = colourEffectNames(color_);
    view_ = CtlGamePool::getInstance()->getLayoutLayer(colour.restLayer, false, colour.restPool);
    if (!view_) return;
    const EffectNames& names = effectNames();
    view_->iPlayAnim(names.restTimeline);
    // The view loops by its completion callback: "init" at rest, "tishi" (with the tile's lock
    // idle) while hinted; stopIdelAni takes effect at the end of the running loop.
    view_->registerCompletedAniCallBack([this, &names](const std::string&) {
        if (idelStopped_) {
            view_->iPlayAnim(names.restTimeline);
        } else {
            view_->iPlayAnim(names.hintTimeline);
            GameCandy::playIdelAni();
        }
    });
    addChild(view_);
}

void GameCandyNormal::playIdelAni() {
    GameCandy::playIdelAni();
    idelStopped_ = false;
    if (view_) view_->iPlayAnim(effectNames().hintTimeline);
}

void GameCandyNormal::rerollResetAniToInit() {
    if (view_) view_->iPlayAnim(effectNames().restTimeline);
}

void GameCandyNormal::playBigBombJump() {
    if (view_) view_->iPlayAnim(effectNames().jumpTimeline);
}

int32_t GameCandyNormal::getMyBeatScore() { return kScore; }

void GameCandyNormal::beatSelf() { playStandardDeath(isLineEffect(beatEfxType_) ? kDeadDelaySweep : kDeadDelay, true); }

void GameCandyNormal::playMoveLight() {
    if (view_) view_->iPlayAnim(std::to_string(ZelUtil::randomInt(1, 3)));
}

void GameCandyNormal::showDeadEfx() {
    // Rich deaths always show the break layers; poorer ones on a share of the candies, and only
    // from layers the pools already hold.
    bool show = true;
    bool pooledOnly = false;
    if (efxLevel_ == EFX_LEVEL_1) {
        show = ZelUtil::randomInt(1, 100) <= 80;
        pooledOnly = true;
    } else if (efxLevel_ == EFX_LEVEL_0) {
        show = ZelUtil::randomInt(1, 100) <= 60;
        pooledOnly = true;
    }
    if (show) showBreakLayers(pooledOnly);
    // A candy that counts for a goal flies to its counter instead of bursting.
    if (!goalCounted_) scheduleOnce([this](float) { showBreakParticles(); }, kParticleDelay, effectNames().particleKey);
}

void GameCandyNormal::showBreakLayers(bool pooledOnly) {
    LyGame* game = M3GVar::_lyGame;
    if (!game) return;
    const std::string& timeline = goalCounted_ ? effectNames().collectTimeline : effectNames().impactTimeline;
    ColourEffectNames& names = colourEffectNames(color_);
    CtlGamePool* pool = CtlGamePool::getInstance();
    engine::Node* layers[] = {game->getLyEfxDown(), game->getLyEfxDownOne()};
    for (int i = 0; i < 2; ++i) {
        QCoreLayer* layer = pool->getLayoutLayer(names.breakLayers[i], pooledOnly, names.breakPools[i]);
        if (!layer || !layers[i]) continue;
        layers[i]->addChild(layer);
        layer->setPosition(cellCentre());
        layer->iPlayAnimOnce(timeline);
    }
}

void GameCandyNormal::showBreakParticles() {
    LyGame* game = M3GVar::_lyGame;
    if (!game || !game->getLyEfxUpOne()) return;
    const EffectNames& names = effectNames();
    ColourEffectNames& frames = colourEffectNames(color_);
    QuorParticleSystemQuad* bursts[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        QuorParticleSystemQuad* particle =
            ParticleTool::getCustomParticle(names.burstFiles[i], frames.burstFrames[i], frames.burstFound[i]);
        if (!particle) continue;
        particle->setPosition(cellCentre());
        game->getLyEfxUpOne()->addChild(particle);
        bursts[i] = particle;
    }
    // The systems never remove themselves; left alone they would pile up on the layer for the
    // rest of the level. Both are due at the same moment, so the first one's timer takes both.
    QuorParticleSystemQuad* first = bursts[0] ? bursts[0] : bursts[1];
    if (!first) return;
    engine::RefPtr<QuorParticleSystemQuad> second(first == bursts[0] ? bursts[1] : nullptr);
    first->scheduleOnce(
        [first, second](float) {
            first->removeFromParent();
            if (second) second->removeFromParent();
        },
        kParticleLife, names.particleRemoveKey);
}

void GameCandyNormal::showMoveEfx() {
    LyGame* game = M3GVar::_lyGame;
    if (!game || !game->getLyEfxUpOne()) return;
    const std::string& timeline = effectNames().mergeTimeline;
    ColourEffectNames& names = colourEffectNames(color_);
    QCoreLayer* layer = CtlGamePool::getInstance()->getLayoutLayer(names.mergeLayer, false, names.mergePool);
    if (!layer) return;
    // Candies nearer the new special draw above those farther away.
    const int distance = static_cast<int>(std::abs(moveTarPos_.x - logicPos_.x) + std::abs(moveTarPos_.y - logicPos_.y));
    layer->setPosition(cellCentre());
    game->getLyEfxUpOne()->addChild(layer, 10 - distance);
    layer->iPlayAnim(timeline);
    const engine::Vec2 target = CtlGridMap::getInstance()->getGridPosition(moveTarPos_);
    layer->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(layer->iAnimTime(timeline), target)),
        engine::CallFunc::create([layer] { layer->removeFromParent(); })));
}
