/*
 * Runs a layered chest with or without a seal. initUI splits the level word into both, and each
 * hit takes a layer in beatSelf until clear opens the chest and empties its cell. A sealed chest
 * is listed with CtlCandy25 once it is down to one layer, and is taken off when it is cleared or
 * leaves the scene.
 */
#include "Match3-Class/Candy/GameCandy25.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlCandy25.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/LyGame.h"

GameCandy25::GameCandy25() = default;

void GameCandy25::initUI() {
    skeleton_ = QCoreSpine::createWithBinaryFile("s_candy_25.skel", "s_candy_25.atlas", 1);
    if (skeleton_) addChild(skeleton_);
    // Bit 0 is the seal and the rest the layers: 7 gives a sealed chest with 3 layers and
    // "xiangzi_you3", 6 an unsealed one with "xiangzi_wu3".
    seal_ = (data_ & 1) != 0;
    sealWord_ = seal_ ? "you" : "wu";
    data_ >>= 1;
    play("xiangzi_" + sealWord_ + std::to_string(data_), true);
    // A sealed chest that starts with one layer is listed here; one with more is listed by the hit
    // that brings it down to one.
    if (!uncounted_ && seal_ && data_ == 1) CtlCandy25::getInstance()->addCandy(this);
}

int32_t GameCandy25::getMyBeatScore() { return 0; }

void GameCandy25::play(const std::string& animation, bool loop) {
    if (skeleton_) skeleton_->setAnimation(0, animation, loop);
}

void GameCandy25::beatSelf() {
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    // Taken before the layer is removed. Everything after the decrement sees the layers left: a
    // sealed chest hit at 3 plays "xiangzi_you3_2".
    const bool last = data_ <= 1;
    --data_;
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    if (!last) {
        showDeadEfx();
        if (seal_ && data_ == 1) {
            CtlCandy25::getInstance()->addCandy(this);
            audio->playEffect("sound_candy_25_loop.mp3", 100);
        } else {
            audio->playEffect("sound_die_candy_25.mp3", 100);
        }
        play("xiangzi_" + sealWord_ + std::to_string(data_ + 1) + "_" + std::to_string(data_), false);
        scheduleOnce([this](float) { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND); }, kDeadDelay,
                     "GameCandy_dead1");
        return;
    }
    clear();
}

void GameCandy25::clear() {
    // A sealed chest starts no animation here and is hidden without a wait; an unsealed one stays
    // visible until "xiangzi_wu1_0" has played.
    float hideAfter = 0;
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    if (seal_) {
        audio->playEffect("sound_candy_25_open.mp3", 100);
        CtlCandy25::getInstance()->deleteCandy(this, false);
    } else {
        audio->playEffect("sound_die_candy_25.mp3", 100);
        play("xiangzi_wu1_0", false);
        if (skeleton_) hideAfter = skeleton_->getTimeLineDuration("xiangzi_wu1_0");
    }
    dead();
    CtlGridMap* map = CtlGridMap::getInstance();
    // The cell forgets the chest at once, but keeps its busy state until the inner timer fires.
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    scheduleOnce([this](float) {
        setVisible(false);
        // Started only when the chest is hidden, so the two waits add up: an animation of 0.5 s
        // empties the cell after 0.5 s plus kDeadDelay. The chest stays in the scene until then,
        // as the timers run on it.
        scheduleOnce([this](float) {
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            removeSelf();
        }, kDeadDelay, kDeadKey);
    }, hideAfter, "GameCandy_dead_after_dyTime");
}

void GameCandy25::addParticle(engine::Node* parent, const std::string& name) {
    if (parent == nullptr) return;
    if (auto* particle = ParticleTool::getSingleCustomParticle(name + ".json", name + ".png")) parent->addChild(particle);
}

void GameCandy25::showDeadEfx() {
    // data_ is already lowered, so case 3 belongs to the hit from 4 layers to 3.
    switch (data_) {
        case 3: addParticle(skeleton_, "pt_candy25_4"); break;
        case 2:
            addParticle(skeleton_, "pt_candy25_3");
            addParticle(skeleton_, "pt_candy25_3_1");
            break;
        case 1:
            addParticle(skeleton_, "pt_candy25_2");
            addParticle(skeleton_, "pt_candy25_2_1");
            break;
        case 0: {
            if (seal_ || M3GVar::_lyGame == nullptr || M3GVar::_lyGame->getLyEfx() == nullptr) break;
            // Placed on the effect layer so that the burst outlives the chest, which is hidden and
            // removed; the holder goes after 3 s.
            engine::Node* holder = engine::Node::create();
            holder->setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
            M3GVar::_lyGame->getLyEfx()->addChild(holder);
            addParticle(holder, "pt_candy25_1");
            holder->scheduleOnce([holder](float) { holder->removeFromParent(); }, 3.0f, "remove-Index--1");
            break;
        }
        default: break;
    }
}

void GameCandy25::playCandy25LoopAni() {
    CtlAudioMgr::getInstance()->playEffect("sound_candy_25_loop.mp3", 100);
    // Puts the skeleton back to its setup pose, so nothing set by the previous animation remains
    // in this one. It plays once per call.
    if (skeleton_) skeleton_->setToSetupPose();
    play("xiangzi_you1xunhuan", false);
}

void GameCandy25::onExit() {
    GameCandy::onExit();
    // A listed chest leaving the scene (a level quit halfway) takes itself off the list.
    if (!offList_ && !uncounted_) CtlCandy25::getInstance()->deleteCandy(this, false);
}
