/*
 * Drives the win controller through a loaded level, from counting collected goals to opening the
 * win dialog. Goals are reported straight to the controller, and the tests then step frames by
 * hand so they can check when the win flow starts. That flow waits for a settled board and for
 * running collect flights, then turns leftover moves into points during a banner and ends in the
 * dialog. Level, score, moves and flight count live in shared singletons, so a level has to be
 * loaded and entered before its goals are touched.
 */
#include "Match3-Class/Controller/CtlWinCondition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/Controller/PlayFixture.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/ColEfx/ColEfxFactory.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using game_test::PlayFixture;

class CtlWinConditionTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        putSounds({"sound_ccb_bonus_time.mp3", "sound_candy23_win.mp3"});
        setMaxLevel(20);  // the skip button is offered from level 11 on
        ColEfx::resetEfxCount();  // a flight of an earlier test may have outlived a reset
    }
    static CtlWinCondition* goals() { return CtlWinCondition::getInstance(); }
    static CtlGameScore* score() { return CtlGameScore::getInstance(); }
    static CtlMoveLimit* moves() { return CtlMoveLimit::getInstance(); }
    // May be null, so a caller that doesn't know the cell is filled has to test the result first.
    static GameCandy* piece(int x, int y) { return CtlGridMap::getInstance()->getCandy(engine::Vec2(x, y)); }
    // The board's pieces are coloured (x + 2y) % 4 + 1.
    static GameCandy* pieceOfColour(int colour) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (piece(x, y) && piece(x, y)->getColor() == colour) return piece(x, y);
            }
        }
        return nullptr;
    }
    // Meets every goal of a level whose goals are one colour-1 piece.
    void winByOnePiece() { ASSERT_TRUE(goals()->checkWinCandyCondition(WIN_CANDY_COLOR_1)); }
};

TEST_F(CtlWinConditionTest, ItemsCountOnlyWhileTheirGoalNeedsThem) {
    loadLevel({{WIN_CANDY_COLOR_1, 2}, {13, 1}});
    LyGame* game = enterLevel();
    GameCandy* red = pieceOfColour(1);
    ASSERT_NE(red, nullptr);
    // Flights are compared with this starting count, not with zero, because the counter is shared
    // by the whole program.
    const int32_t flightsBefore = ColEfx::getEfxCount();

    EXPECT_TRUE(goals()->checkCandyCondition(red, true));
    EXPECT_EQ(ColEfx::getEfxCount(), flightsBefore + 1) << "a flight is under way";
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 0) << "the flight counts when it lands";
    EXPECT_TRUE(goals()->checkCandyCondition(red, false));
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 1) << "without a flight the counter counts at once";
    // What is still needed drops when an item is accepted, not when its flight lands. Both
    // colour-1 items are booked here, 2 - 2 = 0, while the goal cell shows just the one that came
    // without a flight.
    EXPECT_EQ(goals()->getConditionNumArray(), (std::vector<int32_t>{0, 1}));

    EXPECT_FALSE(goals()->checkCandyCondition(red, true)) << "the goal is met";
    EXPECT_EQ(ColEfx::getEfxCount(), flightsBefore + 1) << "and starts no flight";
    EXPECT_FALSE(goals()->checkCandyCondition(pieceOfColour(2), true)) << "no goal for colour 2";
    EXPECT_FALSE(goals()->isGameWin());
    EXPECT_EQ(goals()->getConditionNum(), 1);
    EXPECT_EQ(goals()->getNeedColWinType(), std::vector<WIN_CANDY>{static_cast<WIN_CANDY>(13)});

    // This is the last open goal, so the same call that meets it also wins the game and takes the
    // input hold. Repeating it must be refused, since nothing is needed any more.
    EXPECT_TRUE(goals()->checkWinCandyCondition(static_cast<WIN_CANDY>(13)));
    EXPECT_TRUE(goals()->isGameWin());
    EXPECT_TRUE(holds(INPUT_CONTROL_GAME_WIN));
    EXPECT_FALSE(goals()->checkWinCandyCondition(static_cast<WIN_CANDY>(13)));
}

TEST_F(CtlWinConditionTest, TheWinFlowWaitsForTheBoardAndForFlightsAtMostThreeAndAHalfSeconds) {
    loadLevel({{WIN_CANDY_COLOR_1, 1}});
    enterLevel();
    // The reference keeps the flight valid until the removeFromParent at the end of the test,
    // whatever the win flow does to the node in the meantime.
    engine::RefPtr<ColEfx> stuck(ColEfxFactory::create(WIN_CANDY_COLOR_1));  // never lands
    ASSERT_GT(ColEfx::getEfxCount(), 0);
    EXPECT_FALSE(goals()->checkPopGameWinLy()) << "nothing won yet";
    winByOnePiece();

    // The board settles every frame; the reset is timed from the first settled check.
    int frame = 0;
    // The check runs before each frame, so the loop proves 209 refusals and then stops on its
    // bound without asking again. The frame after it is the 210th, and 210 / 60 = 3.5 s, where the
    // check must first say yes. An earlier yes would leave the loop with a smaller count.
    for (; frame < 209 && !goals()->checkPopGameWinLy(); ++frame) frames(1);
    EXPECT_EQ(frame, 209) << "held back for 3.5 s";
    frames(1);
    EXPECT_TRUE(goals()->checkPopGameWinLy());
    EXPECT_TRUE(goals()->isPopGameWinLy());
    stuck->removeFromParent();
}

TEST_F(CtlWinConditionTest, TheWinFlowStartsAsSoonAsTheLastFlightLands) {
    loadLevel({{WIN_CANDY_COLOR_1, 1}});
    enterLevel();
    ColEfx* flight = ColEfxFactory::create(WIN_CANDY_COLOR_1);
    winByOnePiece();
    EXPECT_FALSE(goals()->checkPopGameWinLy());
    // Half a second is far below the 3.5 s limit, so the yes further down can only come from the
    // flight's removal and not from the timeout.
    frames(30);
    flight->removeFromParent();
    frames(1);  // the flight is gone at the end of the frame
    EXPECT_TRUE(goals()->checkPopGameWinLy());
}

TEST_F(CtlWinConditionTest, TheBonusTimeTurnsEachMoveLeftIntoPointsOnePerFrame) {
    loadLevel({{WIN_CANDY_COLOR_1, 1}}, 5);
    LyGame* game = enterAndPlay();
    moves()->reduceMoveNum();  // 4 left, 1 used
    // An unusual speed is set so that the return to 1.0 at the start of the bonus time can be
    // seen. The waits further down also rely on normal speed.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.3f);
    winByOnePiece();
    frames(1);  // the board settles: the bonus time starts
    ASSERT_TRUE(goals()->isPopGameWinLy());
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    // The rate is the share of moves left at the win: 4 of 5 is 0.8. It is taken before the bonus
    // time uses those moves up.
    EXPECT_FLOAT_EQ(PlayerData::getInstance()->getLast10MoveRates().back(), 0.8f);
    ASSERT_NE(goals()->getBonusLayer(), nullptr);
    EXPECT_EQ(goals()->getBonusLayer()->getParent(), game);
    EXPECT_EQ(goals()->getBonusLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(count(timelinesOf("efx_BonusTime"), "youwin"), 1u);
    EXPECT_EQ(playsOf("sound_ccb_bonus_time.mp3"), 1u);
    EXPECT_GE(playsOf("sound_game_win.mp3"), 1u);
    ASSERT_NE(game->getSkipLayer(), nullptr);
    EXPECT_TRUE(game->getSkipLayer()->isVisible());

    // Read after the frame that started the bonus time. That frame spends no move, as 3 of the 4
    // are still left after the next one.
    const int32_t before = score()->getScore();
    for (int i = 1; i <= 4; ++i) {
        frames(1);
        EXPECT_EQ(score()->getScore(), before + i * 1125) << "frame " << i;
        EXPECT_EQ(moves()->getMoveLimit(), 4 - i);
    }
    // Extra frames after the last move show that the total stays at 4 * 1125 = 4500 and that the
    // schedule has removed itself.
    frames(3);
    EXPECT_EQ(score()->getScore(), before + 4500);
    EXPECT_EQ(moves()->getUseMoveLimit(), 1) << "bonus moves are not used moves";
    EXPECT_FALSE(M3GVar::_IG_TileMap->isScheduled(CtlWinCondition::kAddMoveScoreKey));

    // "youwin" runs 2 s; the win dialog follows 0.3 s later with the score's stars.
    seconds(2.0f);
    EXPECT_EQ(childOf<LyGameWin>(game), nullptr);
    EXPECT_FALSE(game->getSkipLayer()->isVisible()) << "the skip button went when the banner ended";
    seconds(0.3f);
    LyGameWin* dialog = childOf<LyGameWin>(game);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(goals()->getBonusLayer()->isVisible());
    // The stars are read once the scene's "out1" timeline has run, with 0.05 s to spare.
    seconds(game->iAnimTime("out1") + 0.05f);
    EXPECT_EQ(dialog->getStars(), 3);
    EXPECT_EQ(childrenOf<LyGameWin>(game), 1);
}

TEST_F(CtlWinConditionTest, SkippingTheBonusTimeScoresTheMovesAtOnceAndOpensTheWinDialog) {
    loadLevel({{WIN_CANDY_COLOR_1, 1}}, 4);
    LyGame* game = enterAndPlay();
    winByOnePiece();
    frames(1);
    ASSERT_TRUE(goals()->isPopGameWinLy());
    const int32_t before = score()->getScore();

    goals()->skipBonusTime();
    EXPECT_TRUE(goals()->isSkip());
    // Skipping pays by position, not a flat amount per move: the four moves give 1125 * (0 + 1 + 2
    // + 3) = 6750, against 4500 if they were played out frame by frame.
    EXPECT_EQ(score()->getScore(), before + 0 + 1125 + 2250 + 3375);
    EXPECT_EQ(moves()->getMoveLimit(), 0);
    // No frame is stepped after the skip, so the dialog has to be created and shown inside the
    // call itself.
    LyGameWin* dialog = childOf<LyGameWin>(game);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getStars(), 3);
    EXPECT_FALSE(goals()->getBonusLayer()->isVisible());
    EXPECT_FALSE(game->getSkipLayer()->isVisible());

    // Longer than the 2.3 s after which an unskipped banner would open its dialog, so a second
    // dialog or a late bonus would show up here.
    seconds(3);  // the banner's end and the move schedule add nothing more
    EXPECT_EQ(score()->getScore(), before + 6750);
    EXPECT_EQ(childrenOf<LyGameWin>(game), 1);
}

TEST_F(CtlWinConditionTest, TheHorseLevelEndsWithItsOwnBannerAndNoSkip) {
    putResource("rainbow.ccbi", R"({"format": "layout", "version": 1,
        "timelines": [{"name": "youwin2", "duration": 1}],
        "root": {"class": "QCoreLayer", "children": [
          {"class": "Node", "name": "nd_caihong", "member": "nd_caihong",
           "properties": [{"name": "position", "type": "position", "value": [10, 20]}]}]}})");
    loadLevel({{25, 1}}, 3);
    LyGame* game = enterAndPlay();
    QCoreLayer* rainbow = layoutLayerOrEmpty("rainbow");
    game->addChild(rainbow);
    // The layer has to be handed over before the win flow starts, because the flow plays "youwin2"
    // on it.
    goals()->setCaiHongWinEfx(rainbow);
    ASSERT_TRUE(goals()->checkWinCandyCondition(static_cast<WIN_CANDY>(25)));
    frames(1);
    ASSERT_TRUE(goals()->isPopGameWinLy());

    EXPECT_EQ(count(timelinesOf("efx_BonusTime_xiaoma"), "youwin"), 1u);
    EXPECT_EQ(count(timelinesOf("efx_BonusTime"), "youwin"), 0u);
    EXPECT_EQ(playsOf("sound_candy23_win.mp3"), 1u);
    EXPECT_EQ(playsOf("sound_ccb_bonus_time.mp3"), 0u);
    // SetUp's level progress would allow the skip button, so its absence comes from this kind of
    // level.
    EXPECT_EQ(game->getSkipLayer(), nullptr);
    EXPECT_EQ(count(timelinesOf("rainbow"), "youwin2"), 1u);
    bool finale = false;
    // Other pieces may have played animations too, so one matching record anywhere in the list is
    // enough.
    for (const auto& record : engine::SkeletonAnimation::playRecords()) {
        finale |= record.skeletonFile == "s_candy_23_jiesuan.skel" && record.animation == "jiesuan" && !record.loop;
    }
    EXPECT_TRUE(finale);
    seconds(1);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(rainbow->getByName("nd_caihong")->getPosition(), engine::Vec2(window.width / 2, window.height / 2));
}

}  // namespace
