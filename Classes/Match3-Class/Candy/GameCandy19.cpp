/*
 * Splits the level word into skin and layers, links the piece to its same-skin neighbours and
 * carries its destruction along the chain. A hit enters beatSelf, which takes one layer, or all of
 * them when beatBySameCady has marked the piece first. Timers then give the cell back, remove the
 * piece and pass the destruction on, reading data_, the layers left, when they fire.
 */
#include "Match3-Class/Candy/GameCandy19.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

constexpr int32_t kChainKind = 19;

}  // namespace

GameCandy19::GameCandy19() = default;

// The kind is checked before the cast, as the cell may hold any piece. initUI sets skin_ before it
// calls this, because the comparison needs it.
GameCandy19* GameCandy19::sameSkinAt(const engine::Vec2& cell) const {
    GameCandy* piece = CtlGridMap::getInstance()->getCandy(cell);
    if (piece == nullptr || piece->getType() != kChainKind) return nullptr;
    auto* chain = static_cast<GameCandy19*>(piece);
    return chain->getSkinNum() == skin_ ? chain : nullptr;
}

void GameCandy19::initUI() {
    // A level word of 7 gives skin 1 and 3 layers, so the skeleton loops animation "3" in skin
    // "1".
    skin_ = data_ & 1;
    data_ >>= 1;
    skeleton_ = QCoreSpine::createWithBinaryFile("s_candy_19.skel", "s_candy_19.atlas", 1);
    if (skeleton_) {
        addChild(skeleton_, 2);
        skeleton_->setSkin(std::to_string(skin_));
        skeleton_->setAnimation(0, std::to_string(data_), true);
    }
    // Pieces are built row by row: each pair gets one link, owned by its left or upper piece.
    if (GameCandy19* left = sameSkinAt(ZelUtil::left(logicPos_))) left->initLianUI(ZEL_DIR_RIGHT);
    if (GameCandy19* up = sameSkinAt(ZelUtil::up(logicPos_))) up->initLianUI(ZEL_DIR_DOWN);
}

void GameCandy19::initLianUI(ZEL_DIR dir) {
    QCoreSpine* link = QCoreSpine::createWithBinaryFile("s_candy_19_1.skel", "s_candy_19.atlas", 1);
    if (link == nullptr) return;
    // One link skeleton serves both directions: unturned for the right, turned by 90 degrees for
    // below.
    if (dir == ZEL_DIR_DOWN) link->setRotation(90);
    addChild(link, 1);
    links_.push_back(link);
}

int32_t GameCandy19::getMyBeatScore() { return 100; }

void GameCandy19::beatBySameCady() {
    chained_ = true;
    GameCandy::beat(false);
}

void GameCandy19::beatSelf() {
    // A cleared piece stays in the scene until its timers have run, and the spread can come back
    // from the neighbour it destroyed. This keeps it from dying twice.
    if (data_ <= 0) return;
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_19.mp3", 100);
    --data_;
    // Stored before the chain empties the piece, for showDeadEfx. With 3 layers a plain hit stores
    // 2 and plays "3_2"; a chained one also stores 2, then drops to 0 and plays "1_0".
    layersAtLastHit_ = data_;
    if (chained_) data_ = 0;
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    if (skeleton_) skeleton_->setAnimation(0, std::to_string(data_ + 1) + "_" + std::to_string(data_), false);
    if (data_ == 0) {
        dead();
    } else {
        showDeadEfx();
    }
    scheduleOnce([this](float) {
        CtlGridMap* map = CtlGridMap::getInstance();
        if (data_ > 0) {
            map->setState(logicPos_, GRID_STATE_STAND);
            return;
        }
        if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
        if (!ignoreChangeState_) map->setState(logicPos_, GRID_STATE_EMPTY);
        // Links to the left and upper neighbours belong to those pieces and are hidden by their
        // own timers.
        for (QCoreSpine* link : links_) link->setVisible(false);
    }, kDeadDelay, "GameCandy_dead1");
    if (data_ > 0) return;
    // Armed by the last hit only: a timer kept from an earlier hit would keep its elapsed time and
    // remove the piece before its cell is given back.
    scheduleOnce([this](float) {
        setVisible(false);
        removeSelf();
    }, 0.75000006f, "GameCandy_dead2");
    scheduleOnce([this](float) {
        const engine::Vec2 cell = logicPos_;
        // In a row of three, clearing the first piece destroys the second after 1/15 s and the
        // third after 2/15 s.
        for (const engine::Vec2& next : {ZelUtil::up(cell), ZelUtil::down(cell), ZelUtil::left(cell), ZelUtil::right(cell)}) {
            if (GameCandy19* neighbour = sameSkinAt(next)) neighbour->beatBySameCady();
        }
    }, 0.06666667f, "beatBySameCady");
}

void GameCandy19::showDeadEfx() {
    showDeadEfxByData(layersAtLastHit_);
    // The counts differ only when the chain took several layers at once; the burst for the empty
    // piece then follows 1/30 s later.
    if (layersAtLastHit_ != data_) {
        scheduleOnce([this](float) { showDeadEfxByData(data_); }, 0.033333335f, "showDeadEfx");
    }
}

void GameCandy19::addParticle(engine::Node* parent, const std::string& name) {
    if (parent == nullptr) return;
    if (auto* particle = ParticleTool::getSingleCustomParticle(name + ".json", name + ".png")) parent->addChild(particle);
}

void GameCandy19::showDeadEfxByData(int32_t layers) {
    switch (layers) {
        case 1: case 2: addParticle(skeleton_, "pt_candy19_3_2"); break;
        case 3: addParticle(skeleton_, "pt_candy19_4_3"); break;
        case 0: {
            if (M3GVar::_lyGame == nullptr || M3GVar::_lyGame->getLyEfx() == nullptr) break;
            // The last burst hangs on the effect layer because the skeleton is hidden together
            // with the piece. Its holder removes itself after 3 s.
            engine::Node* holder = engine::Node::create();
            holder->setPosition(CtlGridMap::getInstance()->getGridPosition(logicPos_));
            M3GVar::_lyGame->getLyEfx()->addChild(holder);
            addParticle(holder, "pt_candy19_1_0");
            const char* skinPart = skin_ == 1 ? "pt_candy19_1_0_p1" : "pt_candy19_1_0_p2";
            addParticle(holder, skinPart);
            addParticle(holder, std::string(skinPart) + "_1");
            holder->scheduleOnce([holder](float) { holder->removeFromParent(); }, 3.0f, "remove-Index--1");
            break;
        }
        default: break;
    }
}
