/*
 * Checks the score controller, which keeps the real score and a shown score that a timer counts up
 * towards it. Star announcements and the star bar follow the shown score, while the stars of a win
 * are taken from the real one. A tick adds the gap divided by 30, plus 1, and never goes past the
 * real score. The tests step frames of exactly one tick, so each label value can be worked out by
 * hand.
 */
#include "Match3-Class/Controller/CtlGameScore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/Match3-Class/Controller/PlayFixture.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"

namespace {

using game_test::PlayFixture;

// The level's targets are 1000, 2000 and 3000.
class CtlGameScoreTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        loadLevel({{0, 10}});
        game = enterLevel();
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            EVENT_STAR_REACH, [this](engine::EventCustom* event) {
                // The star number itself travels in the pointer-sized user data, so it is cast
                // back and never dereferenced.
                stars.push_back(static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData())));
            });
    }
    static CtlGameScore* score() { return CtlGameScore::getInstance(); }
    // Frames of exactly one count-up tick.
    static void ticks(int n) { engine::Director::getInstance()->stepFrames(n, CtlGameScore::kCountUpInterval); }

    LyGame* game = nullptr;
    std::vector<int> stars;
};

TEST_F(CtlGameScoreTest, AGainCountsTheLabelUpInThirtiethsOfTheGap) {
    EXPECT_EQ(scoreText(game), "0");
    score()->addScore(300);  // steps of 300 / 30 + 1 = 11
    EXPECT_EQ(score()->getScore(), 300);
    EXPECT_TRUE(score()->isCountingUp());
    ticks(1);
    EXPECT_EQ(scoreText(game), "11");
    ticks(26);
    EXPECT_EQ(scoreText(game), "297");
    ticks(1);
    // 27 ticks of 11 make 297. The 28th would give 308 and is held at 300, which ends the
    // count-up.
    EXPECT_EQ(scoreText(game), "300");
    EXPECT_FALSE(score()->isCountingUp());
    ticks(5);
    EXPECT_EQ(scoreText(game), "300");

    score()->addScore(50);  // a new gain starts a new count-up
    ticks(1);
    // The gap is 50, so the step is 50 / 30 + 1 = 2.
    EXPECT_EQ(scoreText(game), "302");
}

TEST_F(CtlGameScoreTest, AGainDuringACountUpRecomputesTheStep) {
    score()->addScore(300);
    ticks(1);  // 11 shown
    score()->addScore(600);  // (900 - 11) / 30 + 1 = 30
    ticks(1);
    EXPECT_EQ(scoreText(game), "41");
}

TEST_F(CtlGameScoreTest, StarsAreAnnouncedOneByOneAsTheShownScoreEntersTheirBands) {
    score()->addScore(3000);  // steps of 101: every band is entered on some tick
    ticks(9);  // 909
    EXPECT_TRUE(stars.empty());
    ticks(1);  // 1010
    EXPECT_EQ(stars, std::vector<int>{1});
    // The 20th tick shows 2020 and enters the second band. The 30th is held at 3000, exactly the
    // third target, and that already counts as reached.
    ticks(40);
    EXPECT_EQ(stars, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(score()->getStarReached(), 3);
    score()->addScore(5000);
    ticks(60);
    EXPECT_EQ(stars.size(), 3u) << "no star beyond the third";
}

TEST_F(CtlGameScoreTest, AGainThatSkipsABandAnnouncesNoLaterStarEither) {
    // The step is 100000 / 30 + 1 = 3334, so the shown score is never between 1000 and 2000, and
    // star 1 is never announced.
    score()->addScore(100000);  // the first tick already passes all three targets
    ticks(40);
    EXPECT_TRUE(stars.empty());
    EXPECT_EQ(score()->getStarReached(), 0);
    EXPECT_EQ(score()->getStar(), 3) << "the stars of the win still count by the score";
}

TEST_F(CtlGameScoreTest, TheStarBarFollowsTheShownScore) {
    ASSERT_NE(score()->getProgressBar(), nullptr);
    EXPECT_FALSE(game->getSpScoreProgress()->isVisible()) << "the bar takes the sprite's place";
    score()->addScore(2000);
    ticks(60);
    EXPECT_FLOAT_EQ(score()->getProgressBar()->getPercentage(), 62);
}

// The bar reaches 27, 62 and 98 at the three targets and runs evenly in between, with fractions
// cut off. Halfway through the first band 13.5 gives 13; halfway through the second, 27 + 17.5 =
// 44.5 gives 44. Past the last target it creeps on and stops at 100.
TEST(CtlGameScoreBar, PercentByBand) {
    const struct {
        float shown, t1, t2, t3, percent;
    } cases[] = {
        {0, 1000, 2000, 3000, 0},     {500, 1000, 2000, 3000, 13},  {1000, 1000, 2000, 3000, 27},
        {1500, 1000, 2000, 3000, 44}, {2000, 1000, 2000, 3000, 62}, {2500, 1000, 2000, 3000, 80},
        {3000, 1000, 2000, 3000, 98}, {3030, 1000, 2000, 3000, 99}, {6000, 1000, 2000, 3000, 100},
        // Bands of no width count as full.
        {1000, 1000, 1000, 1000, 98}, {1000, 500, 1000, 1000, 98}, {0, 0, 0, 0, 100},
        {10, 0, 0, 0, 100},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CtlGameScore::barPercent(c.shown, c.t1, c.t2, c.t3), c.percent)
            << c.shown << " of " << c.t1 << "/" << c.t2 << "/" << c.t3;
    }
}

TEST_F(CtlGameScoreTest, AWonLevelHasAtLeastOneStar) {
    const struct {
        int32_t score;
        int32_t stars;
    } cases[] = {{0, 1}, {999, 1}, {1000, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3000, 3}, {9000, 3}};
    for (const auto& c : cases) {
        // Clears the score of the previous case, since addScore adds to what is there.
        score()->init();
        score()->addScore(c.score);
        EXPECT_EQ(score()->getStar(), c.stars) << c.score;
    }
}

TEST_F(CtlGameScoreTest, OnlyNonZeroHitScoresCountAndLeavingStopsTheCountUp) {
    score()->popScoreEfx(0, engine::Vec2(), CANDY_COLOR_1);
    EXPECT_FALSE(score()->isCountingUp());
    // A hit of 60 goes through addScore's count-up: 60 / 30 + 1 = 3 on the first tick.
    score()->popScoreEfx(60, engine::Vec2(3, 3), CANDY_COLOR_1);
    ticks(1);
    EXPECT_EQ(scoreText(game), "3");
    runningScene()->removeChild(game);  // the scene leaves: the score controller ends
    EXPECT_FALSE(score()->isCountingUp());
    // The tile map pointer may be null once the scene has left, so it is tested before the timer
    // is looked up.
    EXPECT_FALSE(M3GVar::_IG_TileMap && M3GVar::_IG_TileMap->isScheduled(CtlGameScore::kCountUpKey));
    frames(1);  // the scene goes at the end of the frame
}

}  // namespace
