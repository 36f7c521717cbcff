/*
 * Plays levels to the point of loss and checks what follows: a continue offer or the lose popup.
 * The tests spend moves through the move counter, step a frame so that the settled board finds the
 * loss, then step past the board's exit, after which the popup opens. A video loaded for the
 * continue page brings the offer, and a level makes at most one. The fixture scripts the ads, so
 * load, reward and close happen when a test says so.
 */
#include "Match3-Class/Controller/CtlGameLose.h"

#include <gtest/gtest.h>

#include "App-Class/CtlSdkEvent.h"
#include "Classes/Match3-Class/Controller/PlayFixture.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/lyGameContinue.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {

using game_test::PlayFixture;

class CtlGameLoseTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        useScriptedAds();
    }
    static CtlGameLose* lose() { return CtlGameLose::getInstance(); }
    static CtlMoveLimit* moves() { return CtlMoveLimit::getInstance(); }
    void videoReady(bool ready) {
        if (ready) {
            ads.load(CtlGameLose::kVideoPage);
        } else {
            ads.fail(CtlGameLose::kVideoPage);
        }
    }
    // Spends every move left, as settled swaps do.
    static void spendAllMoves() {
        while (moves()->getMoveLimit() > 0) moves()->reduceMoveNum();
    }
    // The board's exit fans out from the last drag target, (0, 0) here: the far corner (8, 9)
    // starts after sqrt(145) x 0.15 s.
    static constexpr float kBoardExit = 1.8062391f;
};

TEST_F(CtlGameLoseTest, NoLossWhileMovesAreLeftOrWhenTheLastMoveMetTheGoals) {
    loadLevel({{WIN_CANDY_COLOR_1, 1}}, 2);
    enterAndPlay();
    // With 2 moves this leaves 1, so the first check is false because of the moves alone. The next
    // call brings the count to 0, where only the met goal prevents a loss.
    moves()->reduceMoveNum();
    EXPECT_FALSE(lose()->checkPopGameLoseLy());
    moves()->reduceMoveNum();
    ASSERT_TRUE(CtlWinCondition::getInstance()->checkWinCandyCondition(WIN_CANDY_COLOR_1));
    EXPECT_FALSE(lose()->checkPopGameLoseLy()) << "out of moves with the goals met: a win";
    EXPECT_FALSE(lose()->isPopGameLose());
    frames(1);
    EXPECT_TRUE(CtlWinCondition::getInstance()->isPopGameWinLy());
}

TEST_F(CtlGameLoseTest, WithoutAVideoTheBoardLeavesAndTheLosePopupOpensAndNoContinueComesLater) {
    loadLevel({{WIN_CANDY_COLOR_1, 5}}, 1);
    LyGame* game = enterAndPlay();
    spendAllMoves();
    frames(1);  // the settled board finds the loss
    EXPECT_TRUE(lose()->isPopGameLose());
    // The first loss uses up the offer even though no video was ready and none was shown. That is
    // why the later loss below gets no offer either, with a video loaded by then.
    EXPECT_TRUE(lose()->isContinueOffered());
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEndType(), 2);
    EXPECT_FLOAT_EQ(PlayerData::getInstance()->getLast10MoveRates().back(), 0.0f);
    EXPECT_EQ(childOf<lyGameContinue>(game), nullptr);
    // Stops 0.05 s before the exit ends, then goes 0.1 s further, which pins the popup's opening
    // to a narrow window around 1.806 s.
    seconds(kBoardExit - 0.05f);
    EXPECT_EQ(childOf<LyGameLose>(game), nullptr) << "the popup waits for the board to leave";
    seconds(0.1f);
    EXPECT_EQ(childrenOf<LyGameLose>(game), 1);
    EXPECT_TRUE(lose()->checkPopGameLoseLy()) << "stays lost";

    videoReady(true);
    lose()->showGameLose(LOSE_TYPE_MOVE_LIMIT);  // a later loss in the same level
    EXPECT_EQ(childOf<lyGameContinue>(game), nullptr);
    seconds(kBoardExit + 0.05f);
    // Nothing closed the first popup, so the second loss makes two.
    EXPECT_EQ(childrenOf<LyGameLose>(game), 2);
}

TEST_F(CtlGameLoseTest, AReadyVideoOffersOneContinueAndDecliningItOpensTheLosePopup) {
    loadLevel({{WIN_CANDY_COLOR_1, 5}}, 1);
    LyGame* game = enterAndPlay();
    videoReady(true);
    spendAllMoves();
    frames(1);
    lyGameContinue* offer = childOf<lyGameContinue>(game);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLoseType(), LOSE_TYPE_MOVE_LIMIT);
    EXPECT_TRUE(lose()->isContinueOffered());
    EXPECT_TRUE(PlayerData::getInstance()->getLast10MoveRates().empty()) << "no move rate for an offer";

    offer->onClose(nullptr, 0);
    seconds(kBoardExit + 0.05f);
    EXPECT_EQ(childrenOf<LyGameLose>(game), 1);
}

TEST_F(CtlGameLoseTest, ABoughtContinueLetsTheBoardRunAgainAndTheNextLossGoesStraightToThePopup) {
    loadLevel({{WIN_CANDY_COLOR_1, 5}}, 1);
    LyGame* game = enterAndPlay();
    videoReady(true);
    spendAllMoves();
    frames(1);
    lyGameContinue* offer = childOf<lyGameContinue>(game);
    ASSERT_NE(offer, nullptr);
    offer->onRetry(nullptr, 0);
    // The video is played through, reward first and then close. After both, the loss is cleared
    // and the move count has gone from 0 to 5.
    ads.reward(CtlGameLose::kVideoPage);
    ads.close(CtlGameLose::kVideoPage);
    EXPECT_FALSE(lose()->isPopGameLose());
    EXPECT_EQ(moves()->getMoveLimit(), 5);
    seconds(1);  // the extra moves fly in
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());

    spendAllMoves();
    frames(1);
    EXPECT_TRUE(lose()->isPopGameLose());
    EXPECT_EQ(childrenOf<lyGameContinue>(game), 0) << "one continue per level";
    seconds(kBoardExit + 0.05f);
    EXPECT_EQ(childrenOf<LyGameLose>(game), 1);
}

TEST_F(CtlGameLoseTest, ALossByReshuffleNeverOffersAContinue) {
    loadLevel({{WIN_CANDY_COLOR_1, 5}}, 10);
    LyGame* game = enterAndPlay();
    videoReady(true);
    // Moves are left and a video is ready, so the missing offer can only come from the kind of
    // loss.
    lose()->gameLoseByReroll();
    EXPECT_TRUE(lose()->isPopGameLose());
    EXPECT_TRUE(holds(INPUT_CONTROL_GAME_LOSE_REROLL));
    EXPECT_EQ(childOf<lyGameContinue>(game), nullptr);
    seconds(kBoardExit + 0.05f);
    EXPECT_EQ(childrenOf<LyGameLose>(game), 1);
}

}  // namespace
