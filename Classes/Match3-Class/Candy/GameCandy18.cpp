/*
 * Shows a frame that may hold one item and gives it up on the first hit. The item is counted
 * through CtlCandy17, while CtlCandy18 is told of the hit frame after a delay.
 */
#include "Match3-Class/Candy/GameCandy18.h"

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Controller/CtlCandy18.h"
#include "Match3-Class/UI/LayoutFallback.h"

namespace {
constexpr int kSoundInterval = 100;
}  // namespace

void GameCandy18::initUI() {
    // Read before data_ is overwritten: a word of 3 gives group type 1 and an item. A second run
    // would misread the reduced word.
    groupType_ = data_ & 0x1;
    data_ = (data_ >> 1) & 0x1;
    view_ = layoutLayerOrEmpty("Candy_Init_18.ccbi");
    if (view_ != nullptr) {
        addChild(view_);
        view_->iPlayAnim(data_ != 0 ? "init_1" : "init_0");
    }
    if (data_ != 0 && !uncounted_) {
        ctlDel_ = false;
        CtlCandy17::getInstance()->addCandy();
    }
}

int32_t GameCandy18::getMyBeatScore() { return 0; }

void GameCandy18::beatSelf() {
    // An empty frame ignores hits, so its item is counted once.
    if (data_ == 0) return;
    if (view_ != nullptr) view_->iPlayAnim("init_0");
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_17_18_show.mp3", kSoundInterval);
    data_ = 0;
    dead();
    ctlDel_ = true;
    CtlCandy17::getInstance()->deleteCandy(false);
    scheduleOnce([this](float) { CtlCandy18::getInstance()->candyDie(this); }, kBreakCheckDelay, kDeadKey);
}

void GameCandy18::removeSelf() {
    // Without a view there is no "out" timeline to wait for, so the removal is immediate.
    if (view_ == nullptr) {
        GameCandy::removeSelf();
        return;
    }
    view_->iPlayAnim("out");
    scheduleOnce([this](float) { GameCandy::removeSelf(); }, view_->iAnimTime("out"), "fsdxxxx");
}

// A counted item that leaves the board untaken gives its place in the budget back.
void GameCandy18::onExit() {
    GameCandy::onExit();
    if (ctlDel_ || uncounted_) return;
    ctlDel_ = true;
    CtlCandy17::getInstance()->deleteCandy(true);
}
