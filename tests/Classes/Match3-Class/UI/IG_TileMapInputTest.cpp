// Touch input of the board view: selection, taps, drags, swaps and the bump toward blocked cells.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/DrawNode.h"

namespace {

using game_test::BoardViewFixture;
using engine::Vec2;

// No match stands; swapping (2, 9) with (3, 9), or (1, 6) with (1, 7), makes one.
const std::vector<std::string> kQuietBoard = {"123412341", "341234123", "123412341", "341234123", "123412341",
                                              "341234123", "123412341", "341234123", "123412341", "221234123"};

// Sends touches through the director's event dispatcher in world coordinates, so they take the
// same way to the board view as a player's. Results are read from the view's selection, the grid
// states, the exchange list and the count of unreserved moves.
class IG_TileMapInputTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // The swap effect comes from the shipped layout, so the timings checked below are those of
        // the real timeline.
        putShippedLayout("efx_exchange_candy_ok");
    }

    // Builds the board and lets input through without the per-frame board update.
    void startQuiet(const std::vector<std::string>& rows = kQuietBoard) {
        // The board must be in place before start(), and input is released last. Since no board
        // update runs, a finished swap rests in GRID_STATE_EXCHANGED and is neither matched nor
        // swapped back, which lets a test look at each state in between.
        setBoard(rows);
        start();
        CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_FIRST_START);
    }

    void putShippedLayout(const std::string& name) const {
        std::ifstream in(std::string(MARLOWEN_SOURCE_DIR) + "/assets/layouts/" + name + ".ccbi", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be opened gives an empty string, so this check catches it and names
        // the layout.
        ASSERT_FALSE(bytes.str().empty()) << name;
        putResource(name + ".ccbi", bytes.str());
    }

    // Grid positions are in the touch layer's own space, while the dispatcher takes world
    // positions. Without the conversion the touches would land on other cells.
    Vec2 worldOf(const Vec2& cell) const {
        return view->getLyTouch()->convertToWorldSpace(map()->getGridPosition(cell));
    }
    static engine::EventDispatcher* touches() { return engine::Director::getInstance()->getEventDispatcher(); }
    void tapCell(const Vec2& cell) const { touches()->tap(worldOf(cell)); }
    // Down on the cell, one move by the offset (in board units), up again.
    void drag(const Vec2& cell, const Vec2& offset) const {
        touches()->touchBegan(0, worldOf(cell));
        touches()->touchMoved(0, worldOf(cell) + offset);
        touches()->touchEnded(0, worldOf(cell) + offset);
    }
    // One step of a chosen length, used where a check has to fall exactly on the end of an
    // animation step.
    static void frameOf(float seconds) { engine::Director::getInstance()->stepFrames(1, seconds); }
};

TEST_F(IG_TileMapInputTest, ADragSwapsOnceItPassesTheThresholdTowardTheDominantAxis) {
    struct Case {
        const char* name;
        Vec2 offset;
        Vec2 target;  // (-1, -1): no swap
    };
    const Vec2 cell(4, 4);
    // The distance has to exceed 18.75: exactly 18.75 does nothing, 18.8 swaps. Screen y grows
    // upward but rows count downward, so (0, 40) from (4, 4) leads to (4, 3). When both axes are
    // equal the vertical one wins, so (25, 25) also leads to (4, 3).
    const Case cases[] = {
        {"exactly 18.75 right", {18.75f, 0}, {-1, -1}},
        {"exactly 18.75 down", {0, -18.75f}, {-1, -1}},
        {"just past it, right", {18.8f, 0}, {5, 4}},
        {"left", {-30, 5}, {3, 4}},
        {"down: screen y falls, the row grows", {3, -19}, {4, 5}},
        {"up", {0, 40}, {4, 3}},
        {"diagonal tie up-right: vertical", {25, 25}, {4, 3}},
        {"diagonal tie down-left: vertical", {-25, -25}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startQuiet();
        drag(cell, c.offset);
        if (c.target.x < 0) {
            EXPECT_EQ(state(4, 4), GRID_STATE_STAND);
            EXPECT_EQ(view->getSelectedGrid(), map()->getCtlGrid(cell)) << "the piece stays selected";
            // A drag that stays too short acts like a tap: it selects the piece and costs no move.
            EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), moves);
        } else {
            EXPECT_EQ(view->getTargetPos(), c.target);
            EXPECT_EQ(state(4, 4), GRID_STATE_EXCHANGE);
            EXPECT_EQ(map()->getState(c.target), GRID_STATE_EXCHANGE);
            EXPECT_EQ(view->getSelectedGrid(), nullptr);
            // The move is reserved as soon as the swap starts, before it is known whether it
            // matches.
            EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), moves - 1);
        }
        // Each case starts its own level, so the old one is removed and given a frame to go before
        // the next is built.
        game->removeFromParent();
        frames(1);
    }
}

TEST_F(IG_TileMapInputTest, TheSwapStartsOnTheFirstMoveBeyondTheThresholdAndOnlyOnce) {
    startQuiet();
    const Vec2 start = worldOf(Vec2(4, 4));
    touches()->touchBegan(0, start);
    touches()->touchMoved(0, start + Vec2(10, 0));
    touches()->touchMoved(0, start + Vec2(18.75f, 0));
    EXPECT_EQ(state(4, 4), GRID_STATE_STAND);
    // The offset is measured from where the finger went down, not from the last event: this step
    // adds only 0.25, but the total of 19 passes 18.75.
    touches()->touchMoved(0, start + Vec2(19, 0));
    EXPECT_EQ(state(5, 4), GRID_STATE_EXCHANGE);
    // Taken alone this offset would swap (4, 4) with (4, 5), so it shows that one touch can start
    // no second swap.
    touches()->touchMoved(0, start + Vec2(0, -60));  // the gesture is spent
    touches()->touchEnded(0, start + Vec2(0, -60));
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    EXPECT_EQ(map()->getExchangeList().size(), 1u);
    EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), moves - 1);
}

TEST_F(IG_TileMapInputTest, TappingMovesTheSelectionAndTappingANeighbourSwaps) {
    startQuiet();
    tapCell(Vec2(2, 2));
    EXPECT_EQ(view->getSelectedGrid(), map()->getCtlGrid(Vec2(2, 2)));
    ASSERT_NE(view->getSelectMarker(), nullptr);
    EXPECT_TRUE(view->getSelectMarker()->isVisible());
    EXPECT_EQ(view->getSelectMarker()->getPosition(), map()->getGridPosition(Vec2(2, 2)));

    // The marker has to follow the selection; both positions are compared with the new cell.
    tapCell(Vec2(6, 6));  // not a neighbour: the selection moves
    EXPECT_EQ(view->getSelectedGrid(), map()->getCtlGrid(Vec2(6, 6)));
    EXPECT_EQ(view->getSelectMarker()->getPosition(), map()->getGridPosition(Vec2(6, 6)));
    EXPECT_EQ(state(2, 2), GRID_STATE_STAND);

    tapCell(Vec2(6, 7));  // a neighbour: swap without a drag
    EXPECT_EQ(view->getSelectedGrid(), nullptr);
    EXPECT_FALSE(view->getSelectMarker()->isVisible());
    EXPECT_EQ(state(6, 6), GRID_STATE_EXCHANGE);
    EXPECT_EQ(state(6, 7), GRID_STATE_EXCHANGE);
    ASSERT_EQ(map()->getExchangeList().size(), 1u);
    // The order counts: from is the piece selected first, and to is the neighbour tapped
    // afterwards.
    EXPECT_EQ(map()->getExchangeList()[0].from, Vec2(6, 6));
    EXPECT_EQ(map()->getExchangeList()[0].to, Vec2(6, 7));
}

TEST_F(IG_TileMapInputTest, TouchesOffTheBoardOrUnderALockSelectNothing) {
    std::vector<std::string> rows = kQuietBoard;
    // Rows are indexed first, so rows[y][x] is the cell (x, y), and '.' leaves that cell out.
    rows[0][0] = '.';  // a hole in the corner
    startQuiet(rows);
    tapCell(Vec2(3, 3));
    tapCell(Vec2(0, 0));  // a hole, not a neighbour of (3, 3): the selection is dropped
    EXPECT_EQ(view->getSelectedGrid(), nullptr);
    // The touched position is stored even though the hole cannot be selected. That makes it a sign
    // that a gesture began, which the next check uses.
    EXPECT_EQ(view->getSelPos(), Vec2(0, 0));

    touches()->tap(view->getLyTouch()->convertToWorldSpace(Vec2(-5, 450)));  // left of the surface
    EXPECT_EQ(view->getSelPos(), Vec2(0, 0)) << "not claimed: no gesture began";

    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_REROLL);
    tapCell(Vec2(5, 5));
    EXPECT_EQ(view->getSelectedGrid(), nullptr);
    // Released under the same reason that locked it, after which the same tap selects again.
    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_REROLL);
    tapCell(Vec2(5, 5));
    EXPECT_EQ(view->getSelectedGrid(), map()->getCtlGrid(Vec2(5, 5)));
}

TEST_F(IG_TileMapInputTest, AMoveAfterInputLocksMidGestureIsIgnored) {
    startQuiet();
    touches()->touchBegan(0, worldOf(Vec2(4, 4)));
    // The lock comes between touch-down and the move, so testing for it only when the finger goes
    // down would not be enough. The move of 40 is far beyond 18.75 and would otherwise swap with
    // (5, 4).
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_TUTORIAL);
    touches()->touchMoved(0, worldOf(Vec2(4, 4)) + Vec2(40, 0));
    touches()->touchEnded(0, worldOf(Vec2(4, 4)) + Vec2(40, 0));
    EXPECT_EQ(state(5, 4), GRID_STATE_STAND);
    EXPECT_TRUE(map()->getExchangeList().empty());
}

TEST_F(IG_TileMapInputTest, TheBumpTowardABlockedCellTakesItsThreeSteps) {
    std::vector<std::string> rows = kQuietBoard;
    // Row 4, column 5, which is the cell (5, 4).
    rows[4][5] = '.';  // right of (4, 4): no cell
    startQuiet(rows);
    GameCandy* piece = candy(4, 4);
    const Vec2 home = map()->getGridPosition(Vec2(4, 4));
    drag(Vec2(4, 4), Vec2(30, 0));
    // A bump uses the same state as a swap, so the state alone does not tell them apart; the
    // exchange list stays empty and no move is reserved.
    EXPECT_EQ(state(4, 4), GRID_STATE_EXCHANGE);
    EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), moves) << "no move is reserved";
    EXPECT_TRUE(map()->getExchangeList().empty());

    // The piece is 10 units out after 0.05 s, back after 0.12 s and then settles for 0.2 s. The
    // cell is thus released at 0.05 + 0.07 + 0.2 = 0.32 s: the steps here reach 0.31 s, where it
    // is still held, and then 0.32 s.
    frameOf(0.05f);
    EXPECT_NEAR(piece->getPositionX(), home.x + 10, 1e-3f);
    EXPECT_NEAR(piece->getPositionY(), home.y, 1e-3f);
    frameOf(0.07f);
    EXPECT_NEAR(piece->getPositionX(), home.x, 1e-3f);
    frameOf(0.19f);
    EXPECT_EQ(state(4, 4), GRID_STATE_EXCHANGE) << "the settle step runs 0.2 s";
    frameOf(0.01f);
    EXPECT_EQ(state(4, 4), GRID_STATE_STAND);
    EXPECT_EQ(piece->getPosition(), home);
}

TEST_F(IG_TileMapInputTest, TheBumpMovesTenUnitsTowardEachDirection) {
    const struct {
        Vec2 drag;
        Vec2 offset;
    } cases[] = {{{0, 30}, {0, 10}}, {{0, -30}, {0, -10}}, {{-30, 0}, {-10, 0}}, {{30, 0}, {10, 0}}};
    for (const auto& c : cases) {
        std::vector<std::string> rows = kQuietBoard;
        // Removes all four neighbours of (4, 4), so a drag in any direction meets a missing cell
        // and bumps.
        for (auto [x, y] : {std::pair{4, 3}, std::pair{4, 5}, std::pair{3, 4}, std::pair{5, 4}}) rows[y][x] = '.';
        startQuiet(rows);
        drag(Vec2(4, 4), c.drag);
        frameOf(0.05f);
        // The offset from the cell's own position at 0.05 s, when the piece is farthest out.
        // Upward is positive y, as in the drag.
        const Vec2 moved = candy(4, 4)->getPosition() - map()->getGridPosition(Vec2(4, 4));
        EXPECT_NEAR(moved.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.offset.y, 1e-3f);
        game->removeFromParent();
        frames(1);
    }
}

TEST_F(IG_TileMapInputTest, TheSwapAnimationRaisesThePiecesAndHandsThemOverWhenTheSecondArrives) {
    startQuiet();
    GameCandy* left = candy(4, 4);
    GameCandy* right = candy(5, 4);
    const int zBefore = left->getLocalZOrder();
    drag(Vec2(4, 4), Vec2(30, 0));
    // The dragged piece is raised by one so that it passes over the other, which keeps its order.
    EXPECT_EQ(left->getLocalZOrder(), zBefore + 1);
    EXPECT_EQ(right->getLocalZOrder(), zBefore);
    EXPECT_TRUE(left->isTouchMerge());
    // The effect's timeline is named after the direction of the swap.
    EXPECT_EQ(timelinesOf("efx_exchange_candy_ok.ccbi"), std::vector<std::string>{"right"});
    EXPECT_EQ(played().back(), "sound_play_moveOk.mp3");

    // The swap timeline lasts 0.3 s; the second piece arrives after 0.21 s and ends the swap.
    frames(12);  // 0.2 s
    EXPECT_EQ(candy(4, 4), left);
    EXPECT_EQ(state(4, 4), GRID_STATE_EXCHANGE);
    frames(1);  // 0.2167 s
    EXPECT_EQ(candy(4, 4), right);
    // The grid hands over both cells at once, so the first piece already belongs to (5, 4) while
    // it is still on its way there.
    EXPECT_EQ(candy(5, 4), left);
    EXPECT_EQ(state(4, 4), GRID_STATE_EXCHANGED);
    EXPECT_EQ(state(5, 4), GRID_STATE_EXCHANGED);
    EXPECT_EQ(right->getPosition(), map()->getGridPosition(Vec2(4, 4)));
    EXPECT_EQ(right->getLocalZOrder(), zBefore);
    EXPECT_FALSE(right->isTouchMerge());
    EXPECT_TRUE(left->isTouchMerge()) << "the first piece is still under way";
    // That makes 19 frames, just past the 0.3 s of the swap timeline, so the first piece has
    // arrived and its order and flag are back as they were.
    frames(6);  // 0.317 s
    EXPECT_EQ(left->getPosition(), map()->getGridPosition(Vec2(5, 4)));
    EXPECT_EQ(left->getLocalZOrder(), zBefore);
    EXPECT_FALSE(left->isTouchMerge());
}

TEST_F(IG_TileMapInputTest, ASwapReservesAMoveAndTheLastOneLocksInputUntilItIsGivenBack) {
    // Has to be set before the level is built, so that it starts with a single move.
    moves = 1;
    setBoard(kQuietBoard);
    start();
    // Uses the real board update instead of startQuiet(), because the match test and the swap back
    // depend on it.
    view->startUpdate();
    // Confirms that the board does hold a matching swap, so the swap chosen below fails by its own
    // position.
    ASSERT_TRUE(CtlCandyIdel::getInstance()->checkHaveEffectiveCandyExchange());

    drag(Vec2(4, 4), Vec2(30, 0));  // matches nothing
    // Reserving is not spending: the limit stays 1 while the unreserved count drops to 0, and that
    // zero is what locks input.
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 1);
    EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), 0);
    EXPECT_FALSE(CtlGameInput::getInstance()->canInput());
    tapCell(Vec2(2, 2));
    EXPECT_EQ(view->getSelectedGrid(), nullptr) << "no touch while the last move is reserved";

    frames(60);  // the swap, the match test, the swap back
    // Row 4 is "123412341", whose column 4 holds 1, so the original piece is back in its cell.
    EXPECT_EQ(candy(4, 4)->getColor(), 1);
    EXPECT_EQ(state(4, 4), GRID_STATE_STAND);
    EXPECT_EQ(state(5, 4), GRID_STATE_STAND);
    EXPECT_EQ(played().back(), "sound_play_moveWrong.mp3");
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 1);
    // The failed swap gives its move back, and with one move free again input opens.
    EXPECT_EQ(CtlMoveLimit::getInstance()->getUnreservedMoves(), 1);
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());

}

TEST_F(IG_TileMapInputTest, ACellEffectPlaysOnceInTheEffectLayerAndLeaves) {
    startQuiet();
    // Counted first because the effect layer may already have children; the checks compare with
    // this number.
    const size_t before = game->getLyEfx()->getChildrenCount();
    view->playEfxInLogicPos("efx_exchange_candy_ok", "up", Vec2(2, 3));
    ASSERT_EQ(game->getLyEfx()->getChildrenCount(), before + 1);
    engine::Node* layer = game->getLyEfx()->getChildren().back();
    EXPECT_EQ(layer->getLocalZOrder(), 5);
    EXPECT_EQ(layer->getPosition(), map()->getGridPosition(Vec2(2, 3)));
    EXPECT_EQ(timelinesOf("efx_exchange_candy_ok.ccbi"), std::vector<std::string>{"up"});
    // The effect has to remove itself when its timeline ends, or each one played would stay in the
    // layer.
    frames(19);  // 0.317 s: the 0.3 s timeline is over
    EXPECT_EQ(game->getLyEfx()->getChildrenCount(), before);
}

// The exit fades the board's background once per cell, each after its own delay (growing with the
// distance from the last swap's target) and over the longest delay of the cells before it. The
// fades overlap on the one node: each starts from the opacity the background has when it starts,
// and among those running the one added last shows, so the background follows this uneven curve
// frame by frame.
TEST_F(IG_TileMapInputTest, TheExitFadesTheBackgroundOutCellByCellFromTheSwapTarget) {
    startQuiet();
    // The fade spreads from the last swap's target, so a swap is made first to put it at (5, 4).
    drag(Vec2(4, 4), Vec2(30, 0));
    ASSERT_EQ(view->getTargetPos(), Vec2(5, 4));
    engine::DrawNode* background = view->getTileBg();
    // From (5, 4) to (0, 9) is 5 columns and 5 rows, so the distance is sqrt(25 + 25) = 7.07 and
    // the delay 7.07 * 0.15 = 1.061 s. The corner (0, 0) is nearer, at sqrt(41).
    EXPECT_FLOAT_EQ(view->doQuitAction(), std::sqrt(50.0f) * 0.15f);  // the farthest cell, (0, 9)
    // One opacity for each of 130 frames, or 2.167 s. The last fade starts after at most 1.061 s
    // and lasts no longer than that, so everything is over by 2.12 s. The short rises near the
    // end, such as 0, 0, 3, come when the fade that was showing ends while one added earlier still
    // runs.
    const std::vector<int> expected{
        250, 246, 241, 237, 232, 228, 224, 219, 215, 211, 207, 203, 199, 195, 192, 188, 185, 181, 177, 174,
        168, 165, 162, 159, 156, 151, 148, 145, 140, 138, 135, 133, 128, 126, 124, 121, 118, 114, 112, 110,
        106, 104, 102, 100, 99,  96,  95,  93,  91,  89,  88,  86,  84,  82,  81,  80,  78,  77,  76,  74,
        73,  72,  70,  69,  68,  66,  65,  64,  62,  61,  60,  58,  57,  56,  54,  53,  52,  50,  49,  48,
        46,  45,  44,  42,  41,  40,  38,  37,  36,  34,  33,  32,  30,  29,  28,  26,  25,  24,  22,  21,
        20,  18,  17,  16,  14,  13,  12,  10,  9,   8,   6,   5,   4,   2,   1,   0,   0,   3,   2,   1,
        0,   0,   4,   3,   2,   1,   0,   0,   0,   0,
    };
    // Gathered in full and compared once, so a failure shows the whole curve and not just its
    // first wrong frame.
    std::vector<int> seen;
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        frames(1);
        seen.push_back(background->getOpacity());
    }
    EXPECT_EQ(seen, expected);
    // An opacity of 0 also occurs between fades, so this check is what proves that none is left to
    // run.
    EXPECT_EQ(background->getNumberOfRunningActions(), 0u);
}

}  // namespace
