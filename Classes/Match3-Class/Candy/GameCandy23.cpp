/*
 * Shows the horse or the rainbow finish, as candyInit decides from the data word. A counted horse
 * registers with CtlCandy23, and its requests go through playAni, which turns direction and
 * request into an animation name. When an animation ends, onAnimationComplete plays the footstep
 * and, where the name calls for it, returns to idle. curDir_ holds the direction of the last
 * request and decides which turn is shown.
 */
#include "Match3-Class/Candy/GameCandy23.h"

#include <array>
#include <string_view>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/UI/LayoutFallback.h"

namespace {

constexpr int kSoundInterval = 100;
// With 6 or more moves left the horse idles normally; from 5 down it idles sad.
constexpr int kSadMoves = 5;
constexpr int kUp = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kRight = 4;

// After these the horse stands idle again.
constexpr std::array<std::string_view, 20> kBackToIdle{
    "zuo1", "zuo2", "zuo3", "you1", "you2", "you3", "zuoshouji", "youshouji", "shangpaozhuanzuo",
    "shangpaozhuanyou", "xiapaozhuanzuo", "xiapaozhuanyou", "zuo_happy", "you_happy", "zuo_sad", "you_sad",
    "zuopao_yuandi", "youpao_yuandi", "shangpao_yuandi", "xiapao_yuandi"};
// The runs, each ending in a footstep.
constexpr std::array<std::string_view, 12> kRuns{
    "zuopao", "zuopao_yuandi", "zuozhuanshangpao", "zuozhuanxiapao", "youpao", "youpao_yuandi",
    "youzhuanshangpao", "youzhuanxiapao", "shangpao", "shangpao_yuandi", "xiapao", "xiapao_yuandi"};

template <size_t N>
bool listed(const std::array<std::string_view, N>& names, const std::string& name) {
    for (std::string_view listedName : names)
        if (listedName == name) return true;
    return false;
}

}  // namespace

GameCandy23::~GameCandy23() {
    // Only the registered horse clears the entry, so a reshuffle's copy going away leaves the real
    // horse in place.
    if (!rainbow_ && CtlCandy23::getInstance()->getHorse() == this) CtlCandy23::getInstance()->setHorse(nullptr);
}

void GameCandy23::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                            bool uncounted) {
    rainbow_ = data != 0;
    GameCandy::candyInit(cell, type, color, data, uncounted);
}

void GameCandy23::initUI() {
    if (rainbow_) {
        // One order lower, so that pieces at the usual order are drawn over the finish.
        setLocalZOrder(getLocalZOrder() - 1);
        rainbowLayer_ = layoutLayerOrEmpty("Candy_Init_23_ch.ccbi");
        if (rainbowLayer_ == nullptr) return;
        rainbowLayer_->iPlayAnim("init");
        addChild(rainbowLayer_);
        return;
    }
    spine_ = QCoreSpine::createWithBinaryFile("s_candy_23.skel", "s_candy_23.atlas", 1.0f);
    if (spine_ == nullptr) return;
    // Although looped, this runs only once: its first completion reaches onAnimationComplete,
    // which lists "zuo1" and starts a proper idle.
    spine_->setAnimation(0, "zuo1", true);
    // The reshuffle's copies are never the level's horse.
    if (!uncounted_) CtlCandy23::getInstance()->setHorse(this);
    spine_->setCompleteListener([this](engine::SkeletonTrackEntry* entry) {
        if (entry->getTrackIndex() == 0) onAnimationComplete(entry->getAnimationName());
    });
    addChild(spine_);
}

int32_t GameCandy23::getMyBeatScore() { return 100; }

void GameCandy23::beatSelf() {}

std::string GameCandy23::animationFor(int32_t dir, CANDY23_ANI request) const {
    // Any value that is not one of the four directions falls back to standing right.
    if (dir != kUp && dir != kDown && dir != kLeft && dir != kRight) return "you1";
    const bool left = dir == kLeft;
    const std::string side = left ? "zuo" : "you";
    const bool vertical = dir == kUp || dir == kDown;
    switch (request) {
        case CANDY23_ANI_IDLE:
            if (vertical) return "you1";
            if (CtlMoveLimit::getInstance()->getMoveLimit() > kSadMoves) return side + std::to_string(ZelUtil::randomInt(1, 3));
            return side + "_sad";
        case CANDY23_ANI_RECEIVE:
            return vertical ? "you1" : side + "shouji";
        case CANDY23_ANI_RUN:
            if (!vertical) return side + "pao";
            {
                const std::string run = dir == kUp ? "shangpao" : "xiapao";
                // curDir_ is still the previous direction here. A run up after facing left gives
                // "zuozhuanshangpao", while a run up after another run up gives plain "shangpao".
                if (curDir_ == kLeft) return "zuozhuan" + run;
                if (curDir_ == kRight) return "youzhuan" + run;
                return run;
            }
        case CANDY23_ANI_STOP:
            if (vertical) return "you1";
            // A stop after a vertical run shows the turn to the side and takes precedence over the
            // happy animation: stopping to the right after running up gives "shangpaozhuanyou".
            if (curDir_ == kUp) return "shangpaozhuan" + side;
            if (curDir_ == kDown) return "xiapaozhuan" + side;
            return happy_ ? side + "_happy" : side + "1";
        case CANDY23_ANI_BLOCKED:
            if (dir == kUp) return "shangpao_yuandi";
            if (dir == kDown) return "xiapao_yuandi";
            return side + "pao_yuandi";
        case CANDY23_ANI_LEAVE:
            return vertical ? "you1" : side + "xiao";
    }
    return "you1";
}

float GameCandy23::playAni(int32_t dir, CANDY23_ANI request) {
    if (request == CANDY23_ANI_STOP || request == CANDY23_ANI_BLOCKED) happy_ = CtlCandy23::getInstance()->isHappy();
    // The name must be worked out before curDir_ changes, or the turns could never be chosen.
    const std::string name = animationFor(dir, request);
    if (name == "zuo_happy" || name == "you_happy") happy_ = false;
    // The direction is recorded even without a skeleton; the result is then 0 seconds.
    curDir_ = dir;
    if (spine_ == nullptr) return 0;
    spine_->setAnimation(0, name, false);
    return spine_->getTimeLineDuration(name);
}

void GameCandy23::onAnimationComplete(const std::string& name) {
    // Runs on the spot are in both lists, so they give a footstep and then go idle. Runs to
    // another cell give only the footstep and leave the next animation to a later request.
    if (listed(kRuns, name)) {
        ++stepSounds_;
        // The count is raised first, so the first footstep uses entry 1, the second entry 0, and
        // so on in turn.
        CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_23_LIST.at(stepSounds_ % 2 == 1 ? 1 : 0), kSoundInterval);
    }
    // Idles are listed too, so each one that ends draws a new one and picks up a change in the
    // moves left. This also sets curDir_ back to the normal direction.
    if (listed(kBackToIdle, name)) playAni(CtlCandy23::getInstance()->getNormalDir(), CANDY23_ANI_IDLE);
}
