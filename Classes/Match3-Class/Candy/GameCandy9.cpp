/*
 * Runs a box that opens on its first hit and may let a penguin out. initUI reads the two flags and
 * places two skeletons and the penguin in the board view, beside this piece rather than under it,
 * so the fades and the removal handle them one by one. An opening hit leads, after a delay, to
 * jumpPenguin, findTarPos and landPenguin, or straight to the end when the box is empty. The
 * opened box stays in its cell until collect breaks it.
 */
#include "Match3-Class/Candy/GameCandy9.h"

#include <vector>

#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Candy/GameCandyFilbert.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandy9.h"
#include "Match3-Class/Controller/BoardScan.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr int kZOrder = 80;
constexpr int kJumpZOrder = 81;
constexpr int kLeft = 3;
constexpr int kRight = 4;
constexpr float kFade = 0.5f;
const engine::Vec2 kNoCell(-1, -1);

// The one-shot animations that give way to the open idle loop: guan_kai comes from the opening
// hit, kai_dian from a touch on an open box.
bool endsOpening(const std::string& name) {
    return name == "guan_kai1" || name == "guan_kai2" || name == "kai_dian1" || name == "kai_dian2";
}

// A cell the penguin may land on: it can be fake-hit, is not locked, and holds a plain candy.
bool isLandingCell(CtlGridMap* map, const engine::Vec2& cell) {
    CtlGrid* grid = map->getCtlGrid(cell);
    if (grid == nullptr || !grid->canFakeBeat() || grid->isTileLock()) return false;
    GameCandy* piece = grid->getCandy();
    return piece != nullptr && piece->getType() == CANDY_TYPE_NORMAL;
}

}  // namespace

GameCandy9::GameCandy9() {
    slopeDrop_ = false;
}

QCoreSpine* GameCandy9::makeSkeleton(const std::string& file, int32_t zOrder) {
    QCoreSpine* skeleton = QCoreSpine::createWithBinaryFile(file, "s_candy_11.atlas", 1.0f);
    if (skeleton == nullptr) return nullptr;
    skeleton->setPosition(cellCentre());
    if (IG_TileMap* view = M3GVar::_IG_TileMap) view->addChildToLyCandy(skeleton, zOrder);
    return skeleton;
}

void GameCandy9::playOnBoth(const std::string& name, bool loop) {
    for (QCoreSpine* skeleton : {back_, front_}) {
        if (skeleton != nullptr) skeleton->setAnimation(0, name, loop);
    }
}

void GameCandy9::initUI() {
    // Bit 1 means open and bit 0 means a penguin: 1 is a closed box with a penguin, 2 an open one
    // without.
    open_ = (data_ & 0x2) != 0;
    hasPenguin_ = (data_ & 0x1) != 0;
    // Back, penguin and front all go in at z order 80, so the order of these steps matters for
    // what covers what.
    back_ = makeSkeleton("s_candy_9_2.skel", kZOrder);
    if (back_ != nullptr) back_->setAnimation(0, "guan_normal", true);
    if (hasPenguin_) {
        // Created counted, so the penguin goal knows of it; it stands in no cell until it jumps.
        penguin_ = static_cast<GameCandyFilbert*>(
            GameCandyFactory::createCandy(logicPos_, CANDY_TYPE_FILBERT, CANDY_COLOR_NONE, 0, false));
        if (penguin_) {
            penguin_->setScale(kPenguinScale);
            penguin_->setPosition(cellCentre());
            if (IG_TileMap* view = M3GVar::_IG_TileMap) view->addChildToLyCandy(penguin_.get(), kZOrder);
            penguin_->lockInit();
        }
    }
    // Drawn once and kept, because the idle, touch and breaking animations of both skeletons build
    // their names from it and have to match.
    if (open_) openVariant_ = ZelUtil::randomInt(1, 2);
    front_ = makeSkeleton("s_candy_9_1.skel", kZOrder);
    if (front_ != nullptr) {
        front_->setSkin(hasPenguin_ ? "you" : "wu");
        front_->setAnimation(0, "guan_normal", true);
        // Set on the front skeleton alone; when its track 0 finishes, both skeletons are switched
        // together.
        front_->setCompleteListener([this](engine::SkeletonTrackEntry* entry) {
            if (entry->getTrackIndex() == 0 && endsOpening(entry->getAnimationName())) {
                playOnBoth("kai_normal" + std::to_string(openVariant_), true);
            }
        });
    }
    if (open_) playOnBoth("kai_normal" + std::to_string(openVariant_), true);
    if (!uncounted_) CtlCandy9::getInstance()->addCandy(this, open_);
}

void GameCandy9::playInAni(float delay) {
    GameCandy::playInAni(delay);
    for (QCoreSpine* skeleton : {back_, front_}) {
        if (skeleton == nullptr) continue;
        // Hidden at once, so the skeleton does not show during the delay before its fade.
        skeleton->setOpacity(0);
        skeleton->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kFade)));
    }
    if (!open_ && penguin_) penguin_->playInAni(delay);
}

void GameCandy9::playOutAni(float delay) {
    GameCandy::playOutAni(delay);
    for (QCoreSpine* skeleton : {back_, front_}) {
        if (skeleton == nullptr) continue;
        skeleton->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFade)));
    }
    if (!open_ && penguin_) penguin_->playOutAni(delay);
}

void GameCandy9::playTouchAni() {
    if (open_) {
        CtlAudioMgr::getInstance()->playEffect("sound_play_moveOk.mp3", kSoundInterval);
        playOnBoth("kai_dian" + std::to_string(openVariant_), false);
        return;
    }
    playOnBoth("guan_dian", false);
    if (hasPenguin_ && penguin_) penguin_->playLockTouchAni();
}

int32_t GameCandy9::getMyBeatScore() { return 1000; }

void GameCandy9::showDeadEfx() {}

void GameCandy9::beatSelf() {
    CtlGridMap* map = CtlGridMap::getInstance();
    if (open_) {
        // A box that is already open takes the hit without effect; its cell just goes back to
        // standing.
        map->setState(logicPos_, GRID_STATE_STAND);
        return;
    }
    open_ = true;
    openVariant_ = ZelUtil::randomInt(1, 2);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_10.mp3", kSoundInterval);
    map->setState(logicPos_, GRID_STATE_BUSY);
    // The box is marked dead here although it keeps its cell; collect is what takes it out.
    dead();
    playOnBoth("guan_kai" + std::to_string(openVariant_), false);
    if (hasPenguin_) {
        hasPenguin_ = false;
        scheduleOnce([this](float) { jumpPenguin(); }, kOpenDelay, "GameCandy_dead1");
    } else {
        scheduleOnce(
            [this](float) {
                CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND);
                // Each opening reports to the controller once, at the end of its own path: here
                // for an empty box, otherwise in jumpPenguin or landPenguin.
                CtlCandy9::getInstance()->deleteCandy(true);
            },
            kOpenDelay, "GameCandy_dead2");
    }
}

void GameCandy9::jumpPenguin() {
    CtlGridMap* map = CtlGridMap::getInstance();
    // Null when the factory gave no penguin in initUI; the opening then ends as for an empty box.
    if (!penguin_) {
        map->setState(logicPos_, GRID_STATE_STAND);
        CtlCandy9::getInstance()->deleteCandy(true);
        return;
    }
    penguin_->setLocalZOrder(kJumpZOrder);
    // The box's own cell is released before the jump; during the flight only the target is held.
    map->setState(logicPos_, GRID_STATE_STAND);
    const engine::Vec2 target = findTarPos();
    if (target == kNoCell) {
        // Nowhere to land: the penguin leaves uncollected. Its controller lets it go and the goal
        // may have it created again, so a penguin goal stays reachable.
        penguin_->removeFromParent();
        penguin_ = nullptr;
        CtlCandyFilbert::getInstance()->collectFilbert();
        CtlCandyFilbert::getInstance()->giveBackFilbert();
        CtlCandy9::getInstance()->deleteCandy(true);
        return;
    }
    // A target in the box's own column counts as left.
    const int32_t dir = target.x > logicPos_.x ? kRight : kLeft;
    death_.play(cellCentre(), dir == kRight ? "impact_right" : "impact_left", false);
    penguin_->jumpAniStart(dir);
    // Stays busy until landPenguin sets it standing again.
    map->setState(target, GRID_STATE_BUSY);
    // The distance is in cells: a target 3 columns and 4 rows away is 5 cells off and takes 0.4 +
    // 0.25 = 0.65 seconds.
    const float seconds = 0.4f + 0.05f * logicPos_.distance(target);
    // The action runs on the penguin and calls back into this box, so the reference keeps the box
    // alive until the landing.
    engine::RefPtr<GameCandy9> self(this);
    penguin_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(seconds, map->getGridPosition(target), kJumpHeight, 1),
                              engine::ScaleTo::create(0.2f, 1.0f)),
        engine::CallFunc::create([self, target, dir] { self->landPenguin(target, dir); })));
}

// The penguin takes over its target cell. The piece is taken from the cell as it is now: the candy
// seen at the jump's start may have left it meanwhile.
void GameCandy9::landPenguin(const engine::Vec2& target, int32_t dir) {
    CtlGridMap* map = CtlGridMap::getInstance();
    engine::RefPtr<GameCandyFilbert> penguin = penguin_;
    // Given up here, so that a later removeMyself does not take the landed penguin off the board.
    penguin_ = nullptr;
    if (penguin) {
        penguin->jumpAniEnd(dir);
        GameCandy* there = map->getCandy(target);
        map->setCandy(target, penguin.get());
        // Removed only after the penguin has the cell; the second test keeps the penguin from
        // being removed if it already stood there.
        if (there != nullptr && there != penguin.get()) there->removeSelf();
    }
    map->setState(target, GRID_STATE_STAND);
    CtlCandy9::getInstance()->deleteCandy(true);
}

engine::Vec2 GameCandy9::findTarPos() {
    CtlGridMap* map = CtlGridMap::getInstance();
    std::vector<engine::Vec2> candidates;
    board_scan::anyCell([&](const engine::Vec2& cell) {
        // Relies on the scan visiting rows in rising y. All landing cells up to the box's own row
        // are gathered, and later rows count only while nothing is found. With the box in row 4
        // and a find in row 2, the scan stops at row 5; with no find by then, the first landing
        // cell after it becomes the single candidate.
        if (cell.y > logicPos_.y && !candidates.empty()) return true;
        if (isLandingCell(map, cell)) candidates.push_back(cell);
        return false;
    });
    if (candidates.empty()) return kNoCell;
    return candidates[static_cast<size_t>(ZelUtil::randomInt(0, static_cast<int32_t>(candidates.size()) - 1))];
}

void GameCandy9::collect() {
    // The cell gives up the box at once but is marked empty only after the delay, which leaves
    // time for the breaking animation.
    CtlGridMap::getInstance()->setCandy(logicPos_, nullptr);
    // Needs an open box, since openVariant_ is drawn only for a box that starts open or is opened
    // by a hit.
    playOnBoth("kai_sui" + std::to_string(openVariant_), false);
    scheduleOnce(
        [this](float) {
            CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            removeMyself();
        },
        kOpenDelay, "GameCandy_collect");
}

void GameCandy9::removeMyself() {
    // The skeletons, and a penguin that has not landed, are children of the board view, so
    // removing this piece alone would leave them on screen.
    for (QCoreSpine* skeleton : {back_, front_}) {
        if (skeleton != nullptr) skeleton->removeFromParent();
    }
    back_ = nullptr;
    front_ = nullptr;
    if (penguin_) penguin_->removeFromParent();
    penguin_ = nullptr;
    removeSelf();
}
