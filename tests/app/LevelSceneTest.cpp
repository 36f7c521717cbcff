// How the runner sees that a level has ended: by the end dialogs among the level scene's
// children, followed through every change (a dialog added hidden, shown, hidden again, removed,
// and a new level scene in place of the old one).
#include "LevelScene.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/UI/SceneFixture.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LyGameWin.h"

namespace {

using marlowen::LevelEnd;
using marlowen::levelEnd;
using marlowen::winDialogStars;

class LevelEndTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        useScriptedAds();
        loadLevel({{0, 10}});
    }
};

TEST_F(LevelEndTest, FollowsTheEndDialogsAsTheyComeAndGo) {
    LyGame* game = enterLevel();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(levelEnd(), LevelEnd::Playing);

    LyGameWin* win = LyGameWin::Layer();
    ASSERT_NE(win, nullptr);
    win->setVisible(false);
    game->addChild(win, LyGame::kWinDialogZ);
    EXPECT_EQ(levelEnd(), LevelEnd::Playing) << "a win dialog built hidden";
    EXPECT_EQ(winDialogStars(), 0);
    win->initGameWin(2);
    win->setVisible(true);
    EXPECT_EQ(levelEnd(), LevelEnd::Won) << "shown in place";
    EXPECT_EQ(winDialogStars(), 2);
    win->setVisible(false);
    EXPECT_EQ(levelEnd(), LevelEnd::Playing) << "hidden again";

    LyGameLose* lose = LyGameLose::Layer();
    ASSERT_NE(lose, nullptr);
    game->addChild(lose);
    EXPECT_EQ(levelEnd(), LevelEnd::Lost);
    win->setVisible(true);
    EXPECT_EQ(levelEnd(), LevelEnd::Won) << "a shown win dialog comes before a lose popup";
    game->removeChild(win);
    EXPECT_EQ(levelEnd(), LevelEnd::Lost) << "the win dialog removed";
    EXPECT_EQ(winDialogStars(), 0);
    game->removeChild(lose);
    EXPECT_EQ(levelEnd(), LevelEnd::Playing) << "the lose popup removed";

    // The old scene lost, then a new one: nothing of the old one's dialogs is seen in it.
    game->addChild(LyGameLose::Layer());
    EXPECT_EQ(levelEnd(), LevelEnd::Lost);
    runningScene()->removeChild(game);
    frames(1);
    EXPECT_EQ(levelEnd(), LevelEnd::Playing) << "no level scene";
    LyGame* next = enterLevel();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(levelEnd(), LevelEnd::Playing) << "the new scene has no dialog";
    next->addChild(LyGameLose::Layer());
    EXPECT_EQ(levelEnd(), LevelEnd::Lost);
}

}  // namespace
