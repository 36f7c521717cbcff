/*
 * Builds level boards through the shared fixture and checks what the view, the grid map and the
 * controllers hold afterwards. A test first fills in the board rows, the tile and candy words,
 * goals or portals, and then calls start(), which turns them into tiles and pieces; data changed
 * later would miss that step. Starting also takes an input lock, which stays until the opening has
 * played or the view leaves. The controllers are singletons and outlive a board, so several tests
 * check that entry resets them and exit releases them. Loops over several boards remove the game
 * and run a frame before the next start.
 */
#include "Match3-Class/UI/IG_TileMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandy13.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Controller/CtlCandy13.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/base/Log.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"

namespace {

using game_test::BoardViewFixture;

// Ten rows of nine cells. A '#' gives a tile without a starting piece, so such a cell is built but
// its state is empty.
const std::vector<std::string> kFullBoard = {"#########", "#########", "#########", "#########", "#########",
                                             "#########", "#########", "#########", "#########", "#########"};

// A board whose cells fill the columns and rows given, inclusive.
std::vector<std::string> rectangle(int minX, int maxX, int minY, int maxY) {
    // Rows come first, so a cell is rows[y][x], with x from 0 to 8 and y from 0 to 9; the bounds
    // are not checked. For example rectangle(2, 4, 3, 5) leaves rows 3 to 5 as "..###...." and the
    // others all dots.
    std::vector<std::string> rows(10, std::string(9, '.'));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) rows[y][x] = '#';
    }
    return rows;
}

// Adds event counting to the board fixture. The counters live as long as the test object, so a
// pointer from countEvent() can be read until the test ends.
class IG_TileMapTest : public BoardViewFixture {
protected:
    // Returns a copy, so keys taken inside a listener stay as they were at that moment, whatever
    // locks change later.
    static std::vector<std::string> inputKeys() { return CtlGameInput::getInstance()->getKeys(); }
    // Listens for a custom event for the rest of the test; counts it and runs `check` each time.
    int* countEvent(const std::string& name, std::function<void()> check = nullptr) {
        // Each counter has its own heap cell. The vector may move its unique_ptrs when it grows,
        // but the int stays put, so the pointer held by the listener and the caller remains valid.
        auto* count = new int(0);
        counters_.emplace_back(count);
        dispatcher()->addCustomEventListener(name, [count, check](engine::EventCustom*) {
            ++*count;
            // Runs after the count has gone up. Locals that the check captures by reference must
            // live as long as the event can still fire.
            if (check) check();
        });
        return count;
    }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

private:
    std::vector<std::unique_ptr<int>> counters_;
};

TEST_F(IG_TileMapTest, TheUsedRectangleIsCentredOnTheLayers) {
    struct Case {
        int minX, maxX, minY, maxY;
        engine::Vec2 offset;
    };
    // Cells are 90 units wide, so the offset is (8 - minX - maxX) x 45 across and (minY + maxY -
    // 9) x 45 upwards. Columns 2..4 with rows 3..5 give (8 - 6) x 45 = 90 and (8 - 9) x 45 = -45.
    // Rows count downwards while layer positions count upwards, hence the opposite signs.
    const Case cases[] = {
        {1, 7, 0, 9, {0, 0}},
        {0, 7, 0, 9, {45, 0}},
        {0, 8, 0, 9, {0, 0}},
        {0, 8, 0, 8, {0, -45}},
        {2, 4, 3, 5, {90, -45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minX) + ".." + std::to_string(c.maxX) + " x " + std::to_string(c.minY) + ".." +
                     std::to_string(c.maxY));
        setBoard(rectangle(c.minX, c.maxX, c.minY, c.maxY));
        start();
        EXPECT_EQ(view->getMapMinX(), c.minX);
        EXPECT_EQ(view->getMapMaxX(), c.maxX);
        EXPECT_EQ(view->getMapMinY(), c.minY);
        EXPECT_EQ(view->getMapMaxY(), c.maxY);
        EXPECT_EQ(map()->getMergePt(), c.offset);
        // Cell (0, 9) is the bottom left one. Its centre lies half a cell, 45 units, from both
        // edges before the offset is added.
        EXPECT_EQ(map()->getGridPosition(engine::Vec2(0, 9)), engine::Vec2(45, 45) + c.offset);
        game->removeFromParent();
        frames(1);
    }
}

TEST_F(IG_TileMapTest, TheBoardScaleFitsTheWindowWithinItsBounds) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        engine::Size design;
        float scale;
    };
    // The two 8 x 8 cases guard the window ratio: 0.85 x 650 / 648 is about 0.85262, which is
    // 0.0026 away from 0.85 and far outside the 1e-5 tolerance, so neither result can pass for the
    // other.
    const Case cases[] = {
        {"full board, tall window", kFullBoard, {680, 1200}, 0.8f},
        {"full board, short window", kFullBoard, {680, 1000}, 0.8f},
        {"8 x 8, short window: the fit scale", rectangle(0, 7, 0, 7), {680, 1000}, 0.85f},
        {"8 x 8, tall window: the fit scale times the window ratio", rectangle(0, 7, 0, 7), {680, 1200},
         0.85f * (650.0f / 648.0f)},
        {"3 x 3: at most 1/1.1", rectangle(3, 5, 3, 5), {680, 1200}, 0.9090909f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The design size has to be in place before start(), because the scale is read right after
        // it with no frame in between.
        engine::Director::getInstance()->setDesignResolutionSize(c.design.width, c.design.height,
                                                                 engine::ResolutionPolicy::EXACT_FIT);
        setBoard(c.board);
        start();
        EXPECT_NEAR(view->getTileMapScale(), c.scale, 1e-5f);
        // The global copy must follow the view's own scale; it is checked for each board, so a
        // value left by the previous case would show.
        EXPECT_NEAR(M3GVar::_tileMapScale, c.scale, 1e-5f);
        game->removeFromParent();
        frames(1);
    }
}

TEST_F(IG_TileMapTest, EntryResetsTheControllersBuildsTheBoardAndAnnouncesIt) {
    // Left over from an earlier level.
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_WIN);
    CtlGameLose::getInstance()->showGameLose(1);

    setBoard(kFullBoard);
    // The first two arguments are kind and colour: the word (1, 4, 0) in the ice test reads back
    // as colour 4.
    candyAt(0, 0) = encodeCandyWord(1, 2, 0);
    candyAt(1, 0) = encodeCandyWord(7, 0, 0);  // a doughnut on the starting board
    candyAt(2, 0) = encodeCandyWord(11, 0, 2);
    goals = {{13, 3}, {8, 4}};
    moves = 17;
    // The bit is added with |= so that the rest of the tile word, which setBoard() filled in,
    // survives.
    tileAt(4, 4) |= kTileLock;

    // The sum in the listener can only be 0 to 3, so -1 would reveal that the listener did not
    // run.
    int piecesAtEvent = -1;
    std::vector<std::string> keysAtEvent;
    // Registered before start(), since the event is sent while the level starts. The values are
    // captured inside the listener to prove that the pieces and the lock already exist when the
    // event goes out, not merely once start() returns.
    int* started = countEvent(EVENT_START_LEVEL, [&] {
        piecesAtEvent = (candy(0, 0) != nullptr) + (candy(1, 0) != nullptr) + (candy(2, 0) != nullptr);
        keysAtEvent = inputKeys();
    });
    start();

    EXPECT_EQ(*started, 1);
    EXPECT_EQ(piecesAtEvent, 3);
    // The lock of the first start is the only key: the input was reset before it was taken.
    EXPECT_EQ(keysAtEvent, std::vector<std::string>{INPUT_CONTROL_GAME_FIRST_START});
    EXPECT_FALSE(CtlGameInput::getInstance()->canInput());
    EXPECT_FALSE(CtlGameLose::getInstance()->isPopGameLose());
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 17);
    // The kinds' controllers were reset before the starting pieces registered with them.
    EXPECT_EQ(CtlCandyDoughnut::getInstance()->getOnBoardCount(), 1);
    EXPECT_EQ(CtlCandyDoughnut::getInstance()->getAllowance(), 2);
    EXPECT_EQ(CtlCandyFilbert::getInstance()->getOnBoardCount(), 1);
    EXPECT_EQ(CtlCandyFilbert::getInstance()->getRemaining(), 3);

    // The board is laid out and every built cell rests; the view itself waits hidden.
    EXPECT_FALSE(view->isVisible());
    for (engine::Node* layer : {view->getLyCandy(), view->getLyEdge(), view->getLyTouch(), view->getLyStaticObj()}) {
        ASSERT_NE(layer, nullptr);
        // The layers span the whole grid, 9 x 90 by 10 x 90, whichever cells are used.
        EXPECT_EQ(layer->getContentSize(), engine::Size(810, 900));
    }
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) ASSERT_NE(map()->getTile(engine::Vec2(x, y)), nullptr);
    }
    EXPECT_TRUE(map()->getTile(engine::Vec2(4, 4))->isLock());
    EXPECT_EQ(candy(0, 0)->getParent(), view->getLyCandy());
    EXPECT_EQ(candy(0, 0)->getPosition(), map()->getGridPosition(engine::Vec2(0, 0)));
    // Draw order does not follow the row: this piece in row 0 and the created one in row 6 both
    // use 80, while an ice block uses 40 and so lies below them.
    EXPECT_EQ(candy(2, 0)->getLocalZOrder(), 80);
    EXPECT_EQ(state(0, 0), GRID_STATE_STAND);
    EXPECT_EQ(state(3, 0), GRID_STATE_EMPTY);
}

TEST_F(IG_TileMapTest, ExitEndsTheControllersAndLiftsTheStartLock) {
    setBoard(kFullBoard);
    start();
    // Without this check the test could pass on a lock that was not taken in the first place.
    ASSERT_FALSE(CtlGameInput::getInstance()->canInput());
    game->removeFromParent();
    // Checked before any frame runs, so the lock must be lifted by the removal itself.
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());
    frames(1);
    EXPECT_EQ(M3GVar::_IG_TileMap, nullptr);
}

TEST_F(IG_TileMapTest, ColourlessStartingCandiesAreColouredUnlessTheLevelDrops) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop level" : "ordinary level");
        // Row 0 holds colourless candies and row 1 candies of colour 1. The second row shows that
        // a drop level leaves out only the colourless ones.
        setBoard({"000000000", "111111111", "#########", "#########", "#########",
                  "#########", "#########", "#########", "#########", "#########"});
        dropLevel = drop;
        start();
        for (int x = 0; x < 9; ++x) {
            GameCandy* piece = candy(x, 0);
            if (drop) {
                EXPECT_EQ(piece, nullptr);
                EXPECT_EQ(state(x, 0), GRID_STATE_EMPTY);
            } else {
                ASSERT_NE(piece, nullptr);
                // The colour chosen is not fixed by the test; it only has to be one of the level's
                // starting colours.
                EXPECT_NE(std::find(initColors.begin(), initColors.end(), piece->getColor()), initColors.end());
                EXPECT_EQ(state(x, 0), GRID_STATE_STAND);
            }
            EXPECT_EQ(candy(x, 1)->getColor(), 1);  // a colour given stays
        }
        game->removeFromParent();
        frames(1);
    }
}

TEST_F(IG_TileMapTest, AStartingKindWithoutAPieceBecomesAPlainCandy) {
    setBoard(kFullBoard);
    candyAt(5, 5) = encodeCandyWord(14, 0, 0);
    candyAt(6, 5) = encodeCandyWord(22, 3, 0);
    // Must exist before start(), because the messages are logged while the pieces are built.
    engine::CapturingLog log;
    start();
    for (int x : {5, 6}) {
        GameCandy* piece = candy(x, 5);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getType(), CANDY_TYPE_NORMAL);
        // Kind 22 was given colour 3, yet the test asks only for a colour from the starting list,
        // as it does for the colourless kind 14.
        EXPECT_NE(std::find(initColors.begin(), initColors.end(), piece->getColor()), initColors.end());
        EXPECT_EQ(state(x, 5), GRID_STATE_STAND);
    }
    // One message for each of the two replaced cells.
    EXPECT_EQ(log.count("has no piece; a plain candy instead"), 2u);
}

TEST_F(IG_TileMapTest, IceBoxesAndIceBlocksComeFromTheTileWord) {
    setBoard(kFullBoard);
    // The compartment number sits in the tile word from bit 25 up: 2 << 25 sets bit 26, and the
    // box reads it back as data 2.
    tileAt(0, 0) |= 0x40 | (2 << 25);                          // box compartment 2
    candyAt(0, 0) = encodeCandyWord(1, 3, 0);                 // its frozen candy, kept for the box
    tileAt(1, 0) |= 0x200 | (1 << 24);                         // two-layer ice block
    candyAt(1, 0) = encodeCandyWord(1, 4, 0);                 // frozen inside
    tileAt(2, 0) |= 0x200;                                     // an empty block
    start();

    GameCandy* box = candy(0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 13);
    EXPECT_EQ(box->getData(), 2);
    const auto& boxes = CtlCandy13::getInstance()->getBoxes();
    // Compares addresses, so the controller must list this very box and not just one like it.
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), static_cast<GameCandy13*>(box)), boxes.end());

    auto* ice = static_cast<GameCandy28*>(candy(1, 0));
    // The cast above checks nothing at run time, so the kind is confirmed before members of the
    // ice block are used.
    ASSERT_EQ(ice->getType(), 28);
    EXPECT_EQ(ice->getData(), 2) << "the layer count: tile bit 24 plus one";
    EXPECT_EQ(ice->getLocalZOrder(), 40);
    ASSERT_NE(ice->getIceCandy(), nullptr);
    EXPECT_EQ(ice->getIceCandy()->getColor(), 4);
    // This block has the tile bit but no candy word, so it is built without anything frozen
    // inside.
    EXPECT_EQ(static_cast<GameCandy28*>(candy(2, 0))->getIceCandy(), nullptr);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(state(x, 0), GRID_STATE_STAND);
}

TEST_F(IG_TileMapTest, SpawnPointsAndPortalsReachTheirTiles) {
    setBoard(rectangle(0, 8, 0, 8));
    // Each end is written row first: {2, 1} is the tile at column 1, row 2, and so becomes Vec2(1,
    // 2) below.
    portals.push_back(json11::Json::array{json11::Json::array{2, 1}, json11::Json::array{7, 1}, "0"});
    portals.push_back(json11::Json::array{json11::Json::array{3, 3}, json11::Json::array{9, 3}, "0"});  // no exit tile
    start();
    GameTile* entrance = map()->getTile(engine::Vec2(1, 2));
    GameTile* exit = map()->getTile(engine::Vec2(1, 7));
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_NE(entrance->isPortalBegin(), nullptr);
    EXPECT_NE(exit->isPortalEnd(), nullptr);
    // Row 9 is not on this board, so the second portal has no exit. Its entrance tile exists but
    // must stay without a portal, or a piece could enter and have nowhere to come out.
    EXPECT_EQ(map()->getTile(engine::Vec2(3, 3))->isPortalBegin(), nullptr);
}

TEST_F(IG_TileMapTest, CreateCandyPutsThePieceIntoItsCellAndLayer) {
    setBoard(kFullBoard);
    start();
    GameCandy* piece = view->createCandy(engine::Vec2(3, 6), static_cast<CANDY_TYPE>(9), CANDY_COLOR_NONE, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(candy(3, 6), piece);
    EXPECT_EQ(piece->getLogicPos(), engine::Vec2(3, 6));
    EXPECT_EQ(piece->getParent(), view->getLyCandy());
    EXPECT_EQ(piece->getLocalZOrder(), 80);
    EXPECT_EQ(piece->getPosition(), map()->getGridPosition(engine::Vec2(3, 6)));

    // A kind without a piece gives null here and leaves the cell empty, unlike the starting board,
    // where a plain candy takes its place.
    EXPECT_EQ(view->createCandy(engine::Vec2(4, 6), static_cast<CANDY_TYPE>(21), CANDY_COLOR_NONE, 0), nullptr);
    EXPECT_EQ(candy(4, 6), nullptr);
}

TEST_F(IG_TileMapTest, DirectionsAndCellRectangles) {
    // getDir() is static and works from the two cells alone, so it is called before any board
    // exists. A smaller y means up, because rows count from the top.
    EXPECT_EQ(IG_TileMap::getDir({3, 3}, {2, 3}), ZEL_DIR_LEFT);
    EXPECT_EQ(IG_TileMap::getDir({3, 3}, {4, 3}), ZEL_DIR_RIGHT);
    EXPECT_EQ(IG_TileMap::getDir({3, 3}, {3, 2}), ZEL_DIR_UP);
    EXPECT_EQ(IG_TileMap::getDir({3, 3}, {3, 4}), ZEL_DIR_DOWN);
    // The target is one column right and two rows up, and the answer is still right: the row is
    // not looked at once the columns differ.
    EXPECT_EQ(IG_TileMap::getDir({3, 3}, {4, 1}), ZEL_DIR_RIGHT);  // columns decide first

    setBoard(kFullBoard);
    start();
    const engine::Rect rect = view->getCandyRect(engine::Vec2(0, 9));
    // The cell's centre is (45, 45), so the origin is that centre less half of 90 each way.
    EXPECT_EQ(rect.origin, engine::Vec2(0, 0));
    EXPECT_EQ(rect.size, engine::Size(90, 90));
}

TEST_F(IG_TileMapTest, TheOpeningBringsTheBoardInThenStartsPlay) {
    // A full board, so that nothing falls once play starts.
    setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
              "341234123", "123412341", "341234123", "123412341", "341234123"});
    start();
    int* opened = countEvent(EVENT_LYGAMETIP_OUT);

    view->lyGameTipFinish();
    view->lyGameTipFinish();  // only the first call counts
    EXPECT_FALSE(view->isVisible());
    frames(1);  // the scene's "in" comes first; this scene has none, so it ends on the next frame
    EXPECT_TRUE(view->isVisible());
    // The view is visible now, but its pieces start transparent and fade in after their own
    // delays.
    EXPECT_EQ(candy(4, 4)->getOpacity(), 0);
    // Delays grow by 0.1 s a cell from the centre (4, 4): the corner (0, 0) waits sqrt(32) x 0.1 s,
    // the farthest cell (0, 9) sqrt(41) x 0.1 s, and play starts after that.
    frames(30);
    EXPECT_EQ(candy(4, 4)->getOpacity(), 255);
    // After 0.5 s the centre has finished fading, while the corner's delay of about 0.566 s is
    // still running.
    EXPECT_EQ(candy(0, 0)->getOpacity(), 0);
    frames(8);  // 0.633 s
    // The farthest delay is sqrt(41) x 0.1 s, about 0.640 s. That falls between 38 frames (0.633
    // s) and 39 frames (0.65 s), so the two checks pin the start of play to a single frame.
    EXPECT_EQ(*opened, 0);
    EXPECT_FALSE(view->isStarted());
    frames(1);  // 0.65 s
    EXPECT_EQ(*opened, 1);
    EXPECT_TRUE(view->isStarted());
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());
    frames(30);
    EXPECT_EQ(candy(0, 0)->getOpacity(), 255);
    // Still one: the second lyGameTipFinish() did not queue another opening.
    EXPECT_EQ(*opened, 1);
}

}  // namespace
