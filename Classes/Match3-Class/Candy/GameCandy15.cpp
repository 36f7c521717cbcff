/*
 * Plays the head of a group that loses one piece per hit, and hands hits on the other pieces to
 * CtlCandy15. The head's piecesLeft_ drives both the animation shown and the moment of death, so
 * initPacManUI must set it before the first hit. A bite takes effect in two timers: one changes
 * the skin, the other frees the cell or removes the head.
 */
#include "Match3-Class/Candy/GameCandy15.h"

#include <string>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandy15.h"
#include "Match3-Class/Grid/CtlGridMap.h"

namespace {

constexpr int kSoundInterval = 100;

const char* skeletonOf(int32_t dir) {
    switch (dir) {
        case 2: return "s_candy_15_x.skel";
        case 3: return "s_candy_15_z.skel";
        case 4: return "s_candy_15_y.skel";
        default: return "s_candy_15_s.skel";
    }
}

engine::Vec2 faceOffset(int32_t dir) {
    switch (dir) {
        case 1: return {0, 45};
        case 2: return {0, -45};
        case 3: return {-45, 0};
        case 4: return {45, 0};
        default: return {0, 0};
    }
}

}  // namespace

void GameCandy15::initUI() {
    head_ = (data_ & 0x1) != 0;
    // A data word of 7 is binary 111: a head, facing 3.
    dir_ = (data_ >> 1) & 0x7;
    if (!head_) return;
    spine_ = QCoreSpine::createWithBinaryFile(skeletonOf(dir_), "s_candy_15.atlas", 1.0f);
    if (spine_ == nullptr) return;
    addChild(spine_);
    spine_->setAnimation(0, "2", false);
    // Clips are started without looping; the end of each starts the one named by the current
    // count, so a lowered count shows from the next clip on.
    spine_->setCompleteListener([this](engine::SkeletonTrackEntry*) { play(std::to_string(piecesLeft_)); });
}

void GameCandy15::play(const std::string& name) {
    if (spine_ != nullptr) spine_->setAnimation(0, name, false);
}

void GameCandy15::initPacManUI(int32_t count) {
    piecesLeft_ = count;
    play(std::to_string(count));
    if (spine_ != nullptr) spine_->setSkin("0");
}

int32_t GameCandy15::getMyBeatScore() { return 0; }

engine::Vec2 GameCandy15::getPacManFacePos() const { return getPosition() + faceOffset(dir_); }

void GameCandy15::beatSelf() {
    if (!head_) {
        CtlCandy15::getInstance()->lollyBeat(this);
        return;
    }
    // Called before the count drops, so the controller still sees the count from before this bite.
    CtlCandy15::getInstance()->pacManBeat(this);
    --piecesLeft_;
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_15.mp3", kSoundInterval);
    scheduleOnce([this](float) { biteTaken(); }, kBiteBusySeconds, "GameCandy_dead1");
    scheduleOnce(
        [this](float) {
            // The first bite picks a skin from 1 to 3 at random, later ones go round in order: 1,
            // 2, 3, then 3 % 3 + 1 = 1.
            skin_ = skin_ == 0 ? ZelUtil::randomInt(1, 3) : skin_ % 3 + 1;
            if (spine_ != nullptr) spine_->setSkin(std::to_string(skin_));
        },
        kSkinDelay, "GameCandy_dead133");
}

// A head with no lolly left dies; a head that never had one dies on its first bite, so its goal
// can be met.
void GameCandy15::biteTaken() {
    CtlGridMap* map = CtlGridMap::getInstance();
    // The count includes the head. A group of 3 stands at 2 after the first bite and dies at 1
    // after the second; a lone head goes from 1 to 0 and dies at once.
    if (piecesLeft_ > 1) {
        map->setState(logicPos_, GRID_STATE_STAND);
        return;
    }
    dead();
    map->setCandy(logicPos_, nullptr);
    map->setState(logicPos_, GRID_STATE_EMPTY);
    removeSelf();
}
