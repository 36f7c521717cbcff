/*
 * Checks the two move counters of a level: the limit that is shown and spent, and the unreserved
 * moves that decide whether input stays open. A swap takes its move from the unreserved count when
 * it starts and from the limit when reduceMoveNum() runs, so the two may differ for a while.
 * Reaching zero unreserved moves holds an input lock, which a returned move or a continue
 * releases.
 */
#include "Match3-Class/Controller/CtlMoveLimit.h"

#include <gtest/gtest.h>

#include "App-Class/AppBgResourceMgr.h"
#include "Classes/Match3-Class/Controller/PlayFixture.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "engine/base/RefPtr.h"

namespace {

using game_test::PlayFixture;

class CtlMoveLimitTest : public PlayFixture {
protected:
    static CtlMoveLimit* moves() { return CtlMoveLimit::getInstance(); }
};

TEST_F(CtlMoveLimitTest, ReplayedLevelIdsGetFewerMoves) {
    loadLevel({{0, 10}}, 25);
    const struct {
        int lvId;
        int moves;
    } cases[] = {{1, 25}, {1600, 25}, {1601, 24}, {3199, 24}, {3200, 23}, {6399, 23}, {6400, 22}, {9999, 22}};
    // Both sides of each step are listed. The first step comes after 1600, so 1600 still has all
    // 25 moves, while 3200 and 6400 already belong to the lower group. The id is set before
    // init(), which works out the limit.
    for (const auto& c : cases) {
        M3GVar::_lvId = c.lvId;
        moves()->init();
        EXPECT_EQ(moves()->getMoveLimit(), c.moves) << "level " << c.lvId;
        EXPECT_EQ(moves()->getUnreservedMoves(), c.moves) << "level " << c.lvId;
        EXPECT_EQ(moves()->getUseMoveLimit(), 0);
    }
}

TEST_F(CtlMoveLimitTest, PlayTimeCountsWallClockSecondsSinceTheStart) {
    loadLevel({{0, 10}});
    moves()->init();
    engine::Clock::advance(42.5);
    EXPECT_EQ(moves()->getPlayTime(), 42);
}

TEST_F(CtlMoveLimitTest, ASpentMoveRefreshesTheCounterAndTellsTheBackgroundLoader) {
    loadLevel({{0, 30}}, 6);
    LyGame* game = enterLevel();
    ASSERT_EQ(moveText(game), "6");
    // A baseline, since the loader's call count need not start at zero here. Going from 6 to 5
    // moves adds no call, going from 5 to 4 adds one.
    const int32_t due = AppBgResourceMgr::getInstance()->getEndResourceCalls();
    moves()->reduceMoveNum();
    EXPECT_EQ(moveText(game), "5");
    EXPECT_EQ(moves()->getUseMoveLimit(), 1);
    EXPECT_EQ(moves()->getUnreservedMoves(), 6) << "the swap reserved its move when it started";
    EXPECT_EQ(AppBgResourceMgr::getInstance()->getEndResourceCalls(), due);
    moves()->reduceMoveNum();
    EXPECT_EQ(AppBgResourceMgr::getInstance()->getEndResourceCalls(), due + 1) << "fewer than 5 moves left";

    moves()->reduceMoveNumScore();  // the bonus time's: not a used move
    EXPECT_EQ(moves()->getMoveLimit(), 3);
    EXPECT_EQ(moves()->getUseMoveLimit(), 2);
}

TEST_F(CtlMoveLimitTest, ReservingTheLastMoveLocksInputAndAReturnedOneOpensIt) {
    loadLevel({{0, 10}}, 2);
    moves()->init();
    CtlGameInput::getInstance()->init();
    // Of two moves one is still free after this, so input stays open. The second reservation
    // brings the count to zero and sets the lock.
    moves()->changeFakeMoveNum(-1);
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());
    moves()->changeFakeMoveNum(-1);
    EXPECT_TRUE(holds(INPUT_CONTROL_GAME_LOSE_MOVELIMIT));
    moves()->changeFakeMoveNum(+1);
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());
}

TEST_F(CtlMoveLimitTest, AContinueSetsFiveMovesAndOpensInputWhenTheCircleArrives) {
    putSounds({"sound_lyContinue_on_retry.mp3"});
    loadLevel({{0, 10}}, 3);
    LyGame* game = enterLevel();
    CtlGameInput::getInstance()->init();
    moves()->changeFakeMoveNum(-3);
    ASSERT_TRUE(holds(INPUT_CONTROL_GAME_LOSE_MOVELIMIT));

    // The counters change at once, but the lock and the shown number wait for the circle to land.
    // That is why the text still reads 3 half a second later.
    moves()->addMoveLimit();
    EXPECT_EQ(moves()->getMoveLimit(), 5) << "set, not added: 3 were left";
    EXPECT_EQ(moves()->getUnreservedMoves(), 5);
    EXPECT_EQ(playsOf("sound_lyContinue_on_retry.mp3"), 1u);
    EXPECT_EQ(count(timelinesOf("efx_addMoveLimit_1_circle"), "in"), 1u);
    auto* effect = dynamic_cast<QCoreLayer*>(game->getChildren().back());
    ASSERT_NE(effect, nullptr);
    // Holding the effect also keeps its child, the circle, alive, so its position can be read
    // below once the effect has left the scene.
    engine::RefPtr<QCoreLayer> keptEffect(effect);  // to look at the circle after the effect has gone
    QCoreLayer* circle = effect->getCoreLayer("circle");
    ASSERT_NE(circle, nullptr);

    seconds(0.5f);  // "in" is over: the circle leaves
    EXPECT_EQ(count(timelinesOf("efx_addMoveLimit_1_circle"), "out"), 1u);
    EXPECT_TRUE(holds(INPUT_CONTROL_GAME_LOSE_MOVELIMIT));
    EXPECT_EQ(moveText(game), "3");
    // Taken while the effect is still attached, because the conversion goes through the circle's
    // parent and the nodes above it.
    const engine::Vec2 target = circle->getParent()->convertToNodeSpace(game->getLimitPos()) + engine::Vec2(20, 20);

    seconds(0.35f);
    EXPECT_EQ(circle->getPosition(), target);
    EXPECT_FALSE(holds(INPUT_CONTROL_GAME_LOSE_MOVELIMIT));
    EXPECT_EQ(moveText(game), "5");
    EXPECT_EQ(effect->getParent(), nullptr) << "the effect is gone";
}

}  // namespace
