#pragma once
// The level score and its stars. The score label counts up toward the score in steps of a
// thirtieth of the gap (plus one) every 0.01 s on the board view's timer; the star bar follows
// the shown score, and "EVENT_STAR_REACH" announces each star as the shown score enters its band.
// Engine thread only.
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

inline constexpr const char* EVENT_STAR_REACH = "EVENT_STAR_REACH";

class CtlGameScore {
public:
    static constexpr const char* kCountUpKey = "SCHEDULE_KEY_UPDATE_SCORE_LABEL";
    static constexpr float kCountUpInterval = 0.01f;

    static CtlGameScore* getInstance();

    // Level start (the level scene's entry): nothing scored, the level's targets, the scene's
    // score label and a star bar made from its progress sprite.
    void init();
    // Level end: the count-up stops; the scene's label and bar are let go.
    void exit();
    void addScore(int32_t points);
    // A hit or a match scored: adds the points when they are not 0. Position and colour are
    // where the score would show.
    void popScoreEfx(int32_t points, const engine::Vec2& position, CANDY_COLOR color);
    int32_t getScore() const { return score_; }
    int32_t getShownScore() const { return shownScore_; }
    int32_t getStarReached() const { return starReached_; }
    bool isCountingUp() const { return countingUp_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    // 3 from the third target up, 2 from the second, else 1: a won level has a star.
    int32_t getStar() const;
    void stopCheckCurScore() {}

    // The star bar's percentage for a shown score against the three targets. A band of no width
    // counts as full.
    static float barPercent(float shown, float t1, float t2, float t3);

private:
    CtlGameScore() = default;

    // After every gain: a new step, and the count-up starts when the label lags behind.
    void checkCurScore();
    // One count-up tick.
    void update(float dt);
    void updateStar();
    float target(size_t index) const { return index < targets_.size() ? targets_[index] : 0.0f; }

    bool countingUp_ = false;
    int32_t shownScore_ = 0;
    int32_t score_ = 0;
    int32_t step_ = 0;
    int32_t starReached_ = 0;
    std::vector<float> targets_;
    engine::Label* scoreLabel_ = nullptr;        // the level scene's, from init to exit
    engine::ProgressTimer* progressBar_ = nullptr;  // in the level scene, from init to exit
};
