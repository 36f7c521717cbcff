/*
 * Runs a layered block that may hold the turkey. candyInit separates the turkey flag from the
 * layers and lists a counted holder with CtlCandy20, and beatSelf takes layers and unlists the
 * holder on the last one. The skeleton's skin follows data_, the layers left, while playAni picks
 * the animation from data_ and turkey_ together.
 */
#include "Match3-Class/Candy/GameCandy20.h"

#include <string>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandy20.h"
#include "Match3-Class/Grid/CtlGridMap.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr int kSoundUp = 1;
constexpr int kSoundDown = 2;
constexpr int kSoundHit = 3;

// The animations after which the block goes back to its idle variants.
bool restartsIdle(const std::string& name) {
    return name == "normal_1" || name == "normal_2" || name == "normal_3" || name == "normal_4" ||
           name == "move_3";
}

void playSound(int entry) {
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_20_LIST.at(entry), kSoundInterval);
}

}  // namespace

// A block that leaves while still listed (the level ends under it) takes itself off the list.
GameCandy20::~GameCandy20() {
    // beatSelf clears turkey_ after its own removeCandy, so a block cleared by a hit is not taken
    // off again here.
    if (turkey_) CtlCandy20::getInstance()->removeCandy(this);
}

void GameCandy20::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                            bool uncounted) {
    // A level word of 11 (8 + 3) means a turkey under 3 layers; the base gets only the 3. The flag
    // is set first because playAni reads it when initUI starts the idle.
    turkey_ = (data & kTurkeyBit) != 0;
    GameCandy::candyInit(cell, type, color, data & kLayerMask, uncounted);
    if (!uncounted && turkey_) CtlCandy20::getInstance()->registerCandy(this);
}

void GameCandy20::initUI() {
    lastIdleVariant_ = 0;
    spine_ = QCoreSpine::createWithBinaryFile("s_candy_20.skel", "s_candy_20.atlas", 1.0f);
    if (spine_ == nullptr) return;
    spine_->setSkin(std::to_string(data_));
    addChild(spine_);
    playAni(CANDY20_ANI_IDLE);
    spine_->setCompleteListener([this](engine::SkeletonTrackEntry* entry) {
        // No animation is looped by the skeleton. Each idle variant ends here and playAni chooses
        // the next, so a turkey that has left or arrived meanwhile is taken into account.
        if (entry->getTrackIndex() == 0 && restartsIdle(entry->getAnimationName())) playAni(CANDY20_ANI_IDLE);
    });
}

void GameCandy20::playTouchAni() {}

int32_t GameCandy20::getMyBeatScore() { return 100; }

int32_t GameCandy20::nextIdleVariant() const {
    // The first idle is variant 1. Variant 1 may follow itself, while 2, 3 and 4 are redrawn until
    // the number changes.
    if (lastIdleVariant_ == 0) return 1;
    int32_t variant = ZelUtil::randomInt(1, 4);
    if (lastIdleVariant_ == 1) return variant;
    while (variant == lastIdleVariant_) variant = ZelUtil::randomInt(1, 4);
    return variant;
}

void GameCandy20::playAni(CANDY20_ANI request) {
    std::string name;
    switch (request) {
        case CANDY20_ANI_IDLE:
            if (turkey_ && data_ == 1) {
                lastIdleVariant_ = nextIdleVariant();
                name = "normal_" + std::to_string(lastIdleVariant_);
            } else {
                name = "normal";
            }
            break;
        case CANDY20_ANI_LEAVE:
            name = "move_1";
            playSound(kSoundDown);
            break;
        case CANDY20_ANI_ARRIVE:
            name = "move_2";
            playSound(kSoundUp);
            break;
        case CANDY20_ANI_LAND:
            // Only "move_3" leads back to the idle variants when it ends; "move_2", used while
            // more than one layer is left, does not.
            name = data_ > 1 ? "move_2" : "move_3";
            playSound(kSoundUp);
            break;
    }
    if (spine_ != nullptr) spine_->setAnimation(0, name, false);
}

void GameCandy20::beatSelf() {
    playSound(kSoundHit);
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setState(logicPos_, GRID_STATE_BUSY);
    if (data_ < 2) {
        // Unlisted before dead(), and turkey_ is dropped only after it, since the goal count needs
        // the flag.
        if (turkey_) CtlCandy20::getInstance()->removeCandy(this);
        dead();  // the goal sees the turkey still held
        turkey_ = false;
        vacateCellAndRemove(kDeadDelay, "GameCandy_dead2");
        return;
    }
    --data_;
    scheduleOnce([this](float) { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND); }, kDeadDelay,
                 "GameCandy_dead1");
    if (spine_ != nullptr) spine_->setSkin(std::to_string(data_));
    // A turkey block hit at 2 layers switches to skin "1", plays "move_3" and then goes on to
    // "normal_1".
    if (data_ == 1 && turkey_) playAni(CANDY20_ANI_LAND);
    showHit();
}

// Called after the layer is taken, so a hit from 3 layers to 2 plays "impact2".
void GameCandy20::showHit() { hit_.play(cellCentre(), "impact" + std::to_string(data_), false); }

void GameCandy20::showDeadEfx() { death_.play(cellCentre(), "impact", true); }
