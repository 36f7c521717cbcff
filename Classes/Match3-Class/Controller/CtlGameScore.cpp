/*
 * Keeps a real score and a shown score, and lets the second catch up with the first on a timer
 * that hangs on the board view. A gain goes through checkCurScore, which sets the pace and starts
 * the timer if none runs; each tick then moves the label, the stars and the bar together. One
 * instance serves all levels, so init must follow the loading of the level data and exit must end
 * each level.
 */
#include "Match3-Class/Controller/CtlGameScore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/UIUtil.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"

namespace {

constexpr const char* kTag = "CtlGameScore";
// The label closes a thirtieth of the gap per tick, plus one point.
constexpr int32_t kCountUpParts = 30;

// How far into a band the score is, 0..1; a band of no width is full.
float bandShare(float into, float width) { return width > 0 ? into / width : 1.0f; }

}  // namespace

CtlGameScore* CtlGameScore::getInstance() {
    static CtlGameScore instance;
    return &instance;
}

void CtlGameScore::init() {
    score_ = 0;
    shownScore_ = 0;
    starReached_ = 0;
    countingUp_ = false;
    // Copied, so the level data has to be loaded before this call.
    targets_ = *CtlLevelData::getInstance()->getScoreTargets();
    scoreLabel_ = nullptr;
    progressBar_ = nullptr;
    LyGame* game = M3GVar::_lyGame;
    if (!game) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "init without a level scene: no label and no star bar");
        return;
    }
    scoreLabel_ = game->getScoreLabel();
    if (scoreLabel_) scoreLabel_->setString("0");
    s_progress_args bar;
    bar.midpointX = 0;
    bar.midpointY = 0.5f;
    bar.barChangeRateX = 1;
    bar.barChangeRateY = 0;
    bar.reverseDirection = false;
    bar.type = 1;
    progressBar_ = UIUtil::createProgressTimeFromSprite(game->getSpScoreProgress(), bar);
}

void CtlGameScore::exit() {
    // The timer's callback lives on the board view and would go on ticking; init clears the flag
    // without unscheduling, so this is the place that stops it.
    if (countingUp_ && M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->unschedule(kCountUpKey);
    countingUp_ = false;
    scoreLabel_ = nullptr;
    progressBar_ = nullptr;
}

void CtlGameScore::addScore(int32_t points) {
    score_ += points;
    checkCurScore();
}

void CtlGameScore::popScoreEfx(int32_t points, const engine::Vec2&, CANDY_COLOR) {
    if (points != 0) addScore(points);
}

int32_t CtlGameScore::getStar() const {
    // Judged by the real score, so the result does not wait for the count-up.
    if (score_ >= target(2)) return 3;
    if (score_ >= target(1)) return 2;
    return 1;
}

void CtlGameScore::checkCurScore() {
    // Set before the early return, so a gain during a running count-up changes its pace at once.
    // The plus one keeps gaps below 30 moving: a gap of 300 gives steps of 11 and closes in 28
    // ticks.
    step_ = (score_ - shownScore_) / kCountUpParts + 1;
    if (shownScore_ >= score_ || countingUp_) return;
    IG_TileMap* board = M3GVar::_IG_TileMap;
    if (!board) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "no board view to count the score up on");
        return;
    }
    countingUp_ = true;
    board->schedule([this](float dt) { update(dt); }, kCountUpInterval, kCountUpKey);
}

void CtlGameScore::update(float) {
    shownScore_ += step_;
    // The last step may overshoot (28 x 11 = 308 for a score of 300), hence the clamp.
    if (shownScore_ >= score_) {
        shownScore_ = score_;
        countingUp_ = false;
        if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->unschedule(kCountUpKey);
    }
    if (scoreLabel_) scoreLabel_->setString(std::to_string(shownScore_));
    updateStar();
}

// With targets 3000, 5000 and 8000, a shown 4000 gives trunc(0.5 x 35) + 27 = 44 and 6500 gives 18
// + 62 = 80; 8400 would pass 100 and is capped.
float CtlGameScore::barPercent(float shown, float t1, float t2, float t3) {
    if (shown >= t3) return std::min(100.0f, std::trunc(bandShare(shown - t3, t3) * 100) + 98);
    if (shown >= t2) return std::trunc(bandShare(shown - t2, t3 - t2) * 36) + 62;
    if (shown >= t1) return std::trunc(bandShare(shown - t1, t2 - t1) * 35) + 27;
    return std::trunc(bandShare(shown, t1) * 27);
}

// Stars are announced one at a time, and only from the band the shown score is in.
void CtlGameScore::updateStar() {
    const float shown = static_cast<float>(shownScore_);
    int32_t reached = 0;
    if (shown >= target(2)) {
        reached = starReached_ == 2 ? 3 : 0;
    } else if (shown >= target(1)) {
        reached = starReached_ == 1 ? 2 : 0;
    } else if (shown >= target(0)) {
        reached = starReached_ == 0 ? 1 : 0;
    }
    if (reached != 0) {
        // Raised before the dispatch, so a listener asking getStarReached sees the new star and
        // later ticks in the same band announce nothing.
        starReached_ = reached;
        // The star travels in the event's user-data word.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_STAR_REACH, reinterpret_cast<void*>(static_cast<intptr_t>(reached)));
    }
    if (progressBar_) progressBar_->setPercentage(barPercent(shown, target(0), target(1), target(2)));
}
