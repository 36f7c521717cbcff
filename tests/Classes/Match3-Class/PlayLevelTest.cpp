// Whole levels played through the level scene from its entry, by touches injected at the event
// dispatcher, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/Controller/PlayFixture.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LyGameTip.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "Match3-Class/UI/lyGameContinue.h"
#include "engine/core/EventDispatcher.h"

namespace {

using engine::Vec2;
using game_test::PlayFixture;

// Nothing matches; dragging (3, 9) left onto (2, 9) lines up three colour-2 candies on the bottom
// row.
const std::vector<std::string> kBoard = {"123412341", "341234123", "123412341", "341234123", "123412341",
                                         "341234123", "123412341", "341234123", "123412341", "221234123"};

// Goal kinds of plain candies are the colour - 1.
constexpr int kGoalColour2 = 1;

class PlayLevelTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        putSounds({"sound_play_moveOk.mp3", "sound_ccb_bonus_time.mp3"});
        setMaxLevel(20);
    }

    // The scene enters, the loading transition ends, the goal tip plays and closes, the board
    // comes in: until play starts.
    LyGame* enterFromTheTransition() {
        LyGame* game = enterLevel();
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(LyGameTip::kEnterGameEvent);
        for (int i = 0; i < 900 && !(M3GVar::_IG_TileMap && M3GVar::_IG_TileMap->isStarted()); ++i) frames(1);
        return game;
    }

    template <class T>
    T* waitFor(LyGame* game, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (T* found = childOf<T>(game)) return found;
            frames(1);
        }
        return childOf<T>(game);
    }
};

TEST_F(PlayLevelTest, AMatchingDragMeetsTheGoalAndTheLevelEndsInTheWinDialog) {
    loadLevel({{kGoalColour2, 3}}, 3, kBoard);
    LyGame* game = enterFromTheTransition();
    ASSERT_TRUE(M3GVar::_IG_TileMap->isStarted());
    EXPECT_EQ(moveText(game), "3");

    dragToward(Vec2(3, 9), Vec2(-1, 0));
    EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), 2) << "the swap reserved its move";
    seconds(1);
    EXPECT_TRUE(CtlWinCondition::getInstance()->isGameWin());
    EXPECT_EQ(CtlMoveLimit::getInstance()->getUseMoveLimit(), 1);
    const int32_t matchScore = CtlGameScore::getInstance()->getScore();
    EXPECT_GT(matchScore, 0);

    LyGameWin* dialog = waitFor<LyGameWin>(game, 12);
    ASSERT_NE(dialog, nullptr) << "the win dialog opens after the flights, the bonus time and its banner";
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 3) << "every flight has landed";
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 0);
    const int32_t total = CtlGameScore::getInstance()->getScore();
    EXPECT_EQ(total, matchScore + 2 * 1125) << "two moves were left for the bonus time";
    seconds(game->iAnimTime("out1") + 0.05f);
    EXPECT_TRUE(dialog->isVisible());
    // The targets are 1000, 2000 and 3000: the match's few points and the bonus's 2250 make two.
    ASSERT_GE(total, 2000);
    ASSERT_LT(total, 3000);
    EXPECT_EQ(dialog->getStars(), 2);
    EXPECT_EQ(childrenOf<LyGameLose>(game), 0);
}

TEST_F(PlayLevelTest, SpendingTheLastMoveWithoutMeetingTheGoalEndsInTheLosePopup) {
    loadLevel({{kGoalColour2, 10}}, 1, kBoard);
    LyGame* game = enterFromTheTransition();
    ASSERT_TRUE(M3GVar::_IG_TileMap->isStarted());

    dragToward(Vec2(4, 4), Vec2(1, 0));  // matches nothing: swapped back, no move spent
    seconds(1);
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 1);
    EXPECT_FALSE(CtlGameLose::getInstance()->isPopGameLose());

    dragToward(Vec2(3, 9), Vec2(-1, 0));
    LyGameLose* popup = waitFor<LyGameLose>(game, 8);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 0);
    EXPECT_FALSE(CtlWinCondition::getInstance()->isGameWin());
    EXPECT_TRUE(CtlGameLose::getInstance()->isPopGameLose());
    EXPECT_EQ(childrenOf<lyGameContinue>(game), 0) << "no video was ready";
    EXPECT_EQ(childrenOf<LyGameWin>(game), 0);
}

}  // namespace
