/*
 * Plays a feed candy on the board and, once it is cleared, its flight to the horse. beatSelf frees
 * the cell and calls startFlight, which swaps the candy for a flying layer, a shadow and a streak
 * outside the piece. The piece itself stays in the scene to run update, which moves them frame by
 * frame until arrive gives the horse its step and removes everything. flying_ holds update back
 * until the take-off animation is over.
 */
#include "Match3-Class/Candy/GameCandy24.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/render/GL.h"
#include "engine/scene/MotionStreak.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr int kDieSound = 3;
constexpr float kStreakFade = 0.3f;
constexpr float kStreakMinSegment = 5.0f;
constexpr float kStreakStroke = 80.0f;
constexpr int kStreakZOrder = 900;
constexpr int kFlyZOrder = 2;
constexpr int kArrivalZOrder = 8;
constexpr float kRadToDeg = 180.0f / 3.14159265f;
const engine::Vec2 kStreakOffset(0, 10);
const engine::Vec2 kFlyOffset(0, 20);

}  // namespace

GameCandy24::GameCandy24() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

// The second count of the colour; a reshuffle's uncounted copy changes no count.
void GameCandy24::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                            bool uncounted) {
    // The base call comes first, since uncounted_ and color_ are read right after it. The count
    // added here is taken back in beatSelf under the same test.
    GameCandy::candyInit(cell, type, color, data, uncounted);
    if (!uncounted_) CtlSpawnRate::getInstance()->addExistColor(color_);
}

void GameCandy24::initUI() {
    setCascadeOpacityEnabled(true);
    flying_ = false;
    frames_ = 0;
    view_ = layoutLayerOrEmpty("Candy_Init_24_" + std::to_string(static_cast<int>(color_)) + ".ccbi");
    if (view_ == nullptr) return;
    view_->iPlayAnim("ice_2");
    // Nothing loops by itself: each finished animation starts the next one here, resting or
    // hinting according to idelStopped_.
    view_->registerCompletedAniCallBack([this](const std::string&) {
        if (idelStopped_) {
            view_->iPlayAnim("ice_2");
        } else {
            view_->iPlayAnim("tishi");
            GameCandy::playIdelAni();
        }
    });
    addChild(view_);
}

void GameCandy24::playIdelAni() {
    GameCandy::playIdelAni();
    // From here on the completion callback repeats "tishi" until idelStopped_ is set again.
    idelStopped_ = false;
    if (view_ != nullptr) view_->iPlayAnim("tishi");
}

void GameCandy24::rerollResetAniToInit() {
    if (view_ != nullptr) view_->iPlayAnim("ice_2");
}

void GameCandy24::playBigBombJump() {
    if (view_ != nullptr) view_->iPlayAnim("tiao");
}

int32_t GameCandy24::getMyBeatScore() { return 50; }

// The flight speeds up by frame count, not by time: 4 frames of 2, 5 of 5 and 5 of 9 cover 78
// points in 14 frames, then each frame adds 15.
float GameCandy24::stepLength(int32_t frame) {
    if (frame <= 4) return 2;
    if (frame <= 9) return 5;
    if (frame <= 14) return 9;
    return 15;
}

void GameCandy24::beatSelf() {
    if (!uncounted_) CtlSpawnRate::getInstance()->reduceExistColor(color_);
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_23_LIST.at(kDieSound), kSoundInterval);
    if (CtlCandy23::getInstance()->getHorse() == nullptr || M3GVar::_lyGame == nullptr) {
        // Nothing to fly to: the feed dies in place like a plain candy.
        playStandardDeath(kDeadDelay, true);
        return;
    }
    dead();
    beatNaberByDead();
    CtlGridMap* map = CtlGridMap::getInstance();
    // The cell lets go of the piece at once but stays busy for kDeadDelay, so its release does not
    // wait for the flight to end.
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid != nullptr && grid->getCandy() == this) grid->setCandy(nullptr);
    map->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce(
        [this](float) {
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
        },
        kDeadDelay, kDeadKey);
    startFlight();
}

void GameCandy24::startFlight() {
    if (view_ != nullptr) {
        view_->removeFromParent();
        // Cleared so that the animation calls, which test view_, do nothing during the flight.
        view_ = nullptr;
    }
    streak_ = engine::MotionStreak::create(kStreakFade, kStreakMinSegment, kStreakStroke, engine::Color3B::WHITE,
                                           "streak_candy23.png");
    if (streak_ != nullptr && M3GVar::_IG_TileMap != nullptr) {
        // Additive blending: the streak only brightens what is behind it, and its black parts do
        // not show.
        streak_->setBlendFunc(engine::BlendFunc{GL_ONE, GL_ONE});
        streak_->setPosition(getPosition() + kStreakOffset);
        M3GVar::_IG_TileMap->addChildToLyCandy(streak_, kStreakZOrder);
    }
    // beatSelf has already checked _lyGame, so it is used below without a test.
    LyGame* game = M3GVar::_lyGame;
    const std::string colour = std::to_string(static_cast<int>(color_));
    fly_ = layoutLayerOrEmpty("Candy_Die_24_" + colour + ".ccbi");
    shadow_ = layoutLayerOrEmpty("Candy_Die_24touying.ccbi");
    lastFlyPos_ = getPosition() + kFlyOffset;
    if (fly_ != nullptr) fly_->setLocalZOrder(kFlyZOrder);
    for (QCoreLayer* layer : {fly_.get(), shadow_.get()}) {
        if (layer == nullptr) continue;
        layer->setPosition(lastFlyPos_);
        game->addChildToLyCol(layer);
    }
    if (shadow_ != nullptr) shadow_->iPlayAnim("init");
    // The step is announced to the controller at take-off and delivered by addMoveStep in arrive.
    CtlCandy23::getInstance()->addAdvanceMoveStep();
    scheduleUpdate();
    if (fly_ == nullptr) {
        // With no layer there is no take-off to wait for. The flight still runs on lastFlyPos_, so
        // the horse gets its step.
        flying_ = true;
        return;
    }
    fly_->iPlayAnim(
        "init",
        [this](float) {
            if (fly_ != nullptr) fly_->iPlayAnim("fly");
            if (shadow_ != nullptr) shadow_->iPlayAnim("fly");
            flying_ = true;
        },
        "GameCandy24_beatSelf");
}

void GameCandy24::update(float dt) {
    if (!flying_) return;
    const engine::RefPtr<GameCandy24> keepAlive(this);  // the arrival takes the piece off the scene
    ++frames_;
    flyTime_ += dt;
    const float step = stepLength(frames_);
    QCoreLayer* fly = fly_.get();
    const engine::Vec2 position = fly != nullptr ? fly->getPosition() : lastFlyPos_;
    // Read again each frame, so the feed follows a horse that moves during the flight.
    const engine::Vec2 horse = CtlCandy23::getInstance()->getHorsePos();
    const engine::Vec2 toHorse = fly != nullptr ? fly->convertToNodeSpace(horse) : horse - position;
    const float length = toHorse.length();
    // The share of the remaining way covered in this frame: a step of 15 with 60 left gives 0.25.
    // Once the rest is no longer than the step, f is 1 and the flight ends; a length of 0 is
    // caught before the division.
    const float f = length > 0 ? std::min(1.0f, step / length) : 1.0f;
    const engine::Vec2 next = position + toHorse * f;
    // Moving left gives 0 degrees, up 90 and right 180. lastFlyPos_ must still be the previous
    // position here, so it is updated only after this.
    const float heading = 180.0f - std::atan2(next.y - lastFlyPos_.y, next.x - lastFlyPos_.x) * kRadToDeg;
    // Shrinks with flight time: 0.8 after half a second, then 0.6 from one second on.
    const float scale = std::max(kMinScale, 1.0f - kShrinkPerSecond * flyTime_);
    for (QCoreLayer* layer : {fly, shadow_.get()}) {
        if (layer == nullptr) continue;
        layer->setPosition(next);
        if (engine::Node* rotation = layer->getByName("flyRotation")) rotation->setRotation(heading);
        layer->setScale(scale);
    }
    if (streak_ != nullptr) streak_->setPosition(next + kStreakOffset);
    lastFlyPos_ = next;
    if (f >= 1.0f) arrive(next);
}

void GameCandy24::arrive(const engine::Vec2& at) {
    // Stopped before anything else, so that one flight gives the horse exactly one step.
    flying_ = false;
    unscheduleUpdate();
    CtlCandy23::getInstance()->addMoveStep();
    if (LyGame* game = M3GVar::_lyGame) {
        if (QCoreLayer* landing = layoutLayerOrEmpty("Candy_24_go.ccbi")) {
            game->addChildToLyEfx(landing, kArrivalZOrder);
            landing->setPosition(at);
            landing->iPlayAnimOnce("impact");
        }
    }
    // These layers are not children of the piece, so removing the piece would leave them on the
    // board.
    for (QCoreLayer* layer : {fly_.get(), shadow_.get()}) {
        if (layer != nullptr) layer->removeFromParent();
    }
    // The streak is left to fade where it ends, then goes.
    if (engine::MotionStreak* streak = streak_) {
        // The timer runs on the streak and captures only the streak, because the piece is removed
        // right below.
        streak->scheduleOnce([streak](float) { streak->removeFromParent(); }, kStreakFade, "remove-streak");
        streak_ = nullptr;
    }
    removeSelf();
}
