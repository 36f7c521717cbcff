// The level scene's animations over the board: the jump wave, the move-light hint, the push of
// pieces and the water with its looping sound.
#include <gtest/gtest.h>

#include "Match3-Class/Candy/GameCandyNormal.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "SceneFixture.h"

using engine::Vec2;

namespace {

class LyGameAnimTest : public game_test::SceneFixture {
protected:
    static GameCandy* candy(int x, int y) { return CtlGridMap::getInstance()->getCandy(Vec2(x, y)); }
    // The plain candies of that colour that played the timeline.
    static size_t played(int color, const std::string& timeline) {
        return count(timelinesOf("Candy_Init_1_" + std::to_string(color)), timeline);
    }
    static size_t lights(int color) { return played(color, "1") + played(color, "2") + played(color, "3"); }
};

TEST_F(LyGameAnimTest, TheJumpWaveSparesTheBlastAndLockedTilesAndSpreadsAStepEvery50ms) {
    // Colours mark the pieces: 1 (4,8), 2 (1,5), 3 (7,5) lie within the blast of (4,5); 5 sits on
    // a locked tile at (0,5); 4 (4,9) and 6 (8,5) lie four steps out.
    loadLevel({{0, 10}}, 20,
              {"#########", "#########", "#########", "#########", "#########", "e2#####36", "#########",
               "#########", "####1####", "####4####"});
    LyGame* game = enterLevel();
    game->startJumpCandy(Vec2(4, 5), Vec2(4, 4));
    frames(8);  // 0.133 s: three steps so far
    for (int color = 1; color <= 6; ++color) EXPECT_EQ(played(color, "tiao"), 0u) << color;
    frames(2);  // 0.167 s: the fourth step ran at 0.15 s
    EXPECT_EQ(played(4, "tiao"), 1u);
    EXPECT_EQ(played(6, "tiao"), 1u);
    seconds(1);
    for (int color : {1, 2, 3, 5}) EXPECT_EQ(played(color, "tiao"), 0u) << color;
    EXPECT_EQ(played(4, "tiao"), 1u) << "each cell is visited once";

    // A finished wave has cleared its marks: the next one reaches the same pieces again.
    game->startJumpCandy(Vec2(4, 5), Vec2(4, 4));
    seconds(1);
    EXPECT_EQ(played(4, "tiao"), 2u);
}

TEST_F(LyGameAnimTest, TheMoveLightLightsOneFreeCandyPerColour) {
    // Colour 1: one busy candy; colour 2: two busy ones; colour 3: a busy and two free ones.
    loadLevel({{0, 10}}, 20,
              {"1########", "#2#######", "##2######", "###3#####", "####3####", "#####3###", "#########",
               "#########", "#########", "#########"});
    LyGame* game = enterLevel();
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}}) static_cast<GameCandyNormal*>(candy(x, y))->playIdelAni();
    for (int pass = 0; pass < 10; ++pass) game->startMoveLight();
    EXPECT_EQ(lights(1), 0u);
    EXPECT_EQ(lights(2), 0u);
    EXPECT_EQ(lights(3), 10u);
}

TEST_F(LyGameAnimTest, APushGoesOutAndBackAndIgnoresARepeatOfTheSameOffset) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    GameCandy* piece = candy(4, 4);
    const Vec2 centre = CtlGridMap::getInstance()->getGridPosition(Vec2(4, 4));
    game->candyMoveActionBySpe(Vec2(4, 4), Vec2(20, 0), false, false);
    game->candyMoveActionBySpe(Vec2(4, 4), Vec2(20, 0), false, false);
    EXPECT_EQ(piece->getCurPos(), Vec2(20, 0));
    frames(4);  // the wait
    EXPECT_EQ(piece->getPosition(), centre);
    frames(8);
    EXPECT_NEAR(piece->getPositionX(), centre.x + 20, 0.01f);
    frames(5);
    EXPECT_EQ(piece->getPosition(), centre);
    EXPECT_EQ(piece->getCurPos(), Vec2(0, 0));
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u) << "the repeat started nothing";

    game->candyMoveActionBySpe(Vec2(4, 4), Vec2(0, -20), false, true);
    frames(8);
    EXPECT_NEAR(piece->getPositionY(), centre.y - 20, 0.01f) << "no wait";
    frames(5);
    EXPECT_EQ(piece->getPosition(), centre);

    game->candyMoveActionBySpe(Vec2(4, 4), Vec2(20, 0), true, true);
    game->candyMoveActionBySpe(Vec2(9, 4), Vec2(20, 0), false, true);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
}

TEST_F(LyGameAnimTest, TheRaisedWaterStartsItsLoopingSound) {
    loadLevel({{8, 2}});
    LyGame* game = enterLevel();
    game->waterPlayAniUp();
    EXPECT_EQ(playsOf("sound_die_candy_11_up.mp3"), 1u);
    seconds(2.5f);
    EXPECT_EQ(playsOf("sound_die_candy_11_loop.mp3"), 0u);
    seconds(0.05f);
    EXPECT_EQ(playsOf("sound_die_candy_11_loop.mp3"), 1u) << "the start and the first loop pass one gate";
    seconds(6.7f);
    EXPECT_EQ(playsOf("sound_die_candy_11_loop.mp3"), 2u);
    game->stopLoopAudio();
    seconds(14);
    EXPECT_EQ(playsOf("sound_die_candy_11_loop.mp3"), 2u);
}

}  // namespace
