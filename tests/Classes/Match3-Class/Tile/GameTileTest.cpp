/*
 * Exercises a board tile: the cover objects it makes from the bits of its word, the order in which
 * they take hits, and what this means for the cell and its piece. A board is first built from
 * text, and where a test needs a particular word, a new tile then takes a cell's place in the map.
 * Hits, honey and touches go in through the map or the tile itself, and results are read from the
 * tile's hit stack, the cell's state and the recorded sound calls. Since animations finish on
 * stepped frames, several checks hold only after the right number of them.
 */
#include "Match3-Class/Tile/GameTile.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Tile/TileObj.h"
#include "engine/assets/AudioEngine.h"
#include "engine/scene/DrawNode.h"

namespace game_test {
namespace {

class GameTileTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::AudioEngine::reset();
        // The manager is dropped so that no gate or sound state carries over from an earlier test;
        // it has to happen before the frames below are stepped.
        CtlAudioMgr::destroyInstance();
        frames(12);  // past the sound gate's first interval
    }
    void TearDown() override {
        CtlAudioMgr::destroyInstance();
        engine::AudioEngine::reset();
        BoardFixture::TearDown();
    }

    // A tile with the word, in the scene, on a board that has a cell there.
    GameTile* tileWith(int32_t word, int x = 0, int y = 0) {
        GameTile* tile = GameTile::create();
        layer_->addChild(tile);
        tile->tileInit(pos(x, y), word);
        // Replaces the map's tile for this cell, so that hits sent through the map reach the new
        // one. The board must therefore have been built before.
        map()->setTile(pos(x, y), tile);
        return tile;
    }

    // Object types in the order in which they will be hit; the front one takes the next hit.
    static std::vector<int> hitStackTypes(const GameTile* tile) {
        std::vector<int> types;
        for (TileObj* obj : tile->getBeatTileObjArr()) types.push_back(obj->getObjType());
        return types;
    }

    static int plays(const std::string& file) {
        int count = 0;
        for (const auto& call : engine::AudioEngine::callsOf("play2d")) count += call.file == file;
        return count;
    }
};

TEST_F(GameTileTest, ALockOverPaperBreaksFirstThenThePaperTakesTheHits) {
    build({"1"});
    GameTile* tile = tileWith(0x1 | 0x4 | 0x2);
    EXPECT_EQ(hitStackTypes(tile), (std::vector<int>{TileObj::TYPE_LOCK, TileObj::TYPE_PAPER}));
    EXPECT_EQ(tile->getLockCount(), 1);
    EXPECT_TRUE(tile->hasPaper());

    // One hit removes one object only: the lock goes, and the paper behind it moves to the front
    // unharmed.
    ASSERT_TRUE(map()->beat(pos(0, 0), false));
    EXPECT_FALSE(tile->isLock());
    EXPECT_EQ(hitStackTypes(tile), (std::vector<int>{TileObj::TYPE_PAPER}));
    EXPECT_EQ(tile->getTileObjs().size(), 1u);
    // The cell is busy while the lock breaks, then its piece is at rest again.
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_BUSY);
    frames(2);
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_STAND);
    EXPECT_NE(candy(0, 0), nullptr);  // the lock took the hit, not the candy
}

TEST_F(GameTileTest, AnEmptyLockedCellIsEmptyAgainOnceTheLockIsGone) {
    build({"."});
    tileWith(0x1 | 0x4);
    ASSERT_TRUE(map()->beat(pos(0, 0), false));
    frames(2);
    // Without a piece the cell must come back as empty, not as standing, once the busy time is
    // over.
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_EMPTY);
    EXPECT_FALSE(grid(0, 0)->isTileLock());
}

TEST_F(GameTileTest, PuzzleAndCurtainStackPuzzleFirstAndBothShield) {
    build({"."});
    GameTile* tile = tileWith(0x1 | 0x1000 | 0x2000);
    EXPECT_EQ(hitStackTypes(tile), (std::vector<int>{TileObj::TYPE_PUZZLE, TileObj::TYPE_CURTAIN}));
    EXPECT_EQ(tile->getLockCount(), 2);
    EXPECT_NE(tile->getObjPuzzle(), nullptr);
    EXPECT_NE(tile->getObjCurtain(), nullptr);
    EXPECT_FALSE(tile->canMergeBase());

    // An unfilled puzzle slot absorbs a hit and stays.
    tile->beat();
    // The hit ends at the puzzle in front, so the curtain behind it is not reached either.
    EXPECT_EQ(tile->getBeatTileObjSize(), 2);
    EXPECT_EQ(tile->getLockCount(), 2);
}

TEST_F(GameTileTest, ALoneCurtainKeepsItsCellOutOfMatchesUntilItBreaks) {
    build({"1"});
    GameTile* tile = tileWith(0x1 | 0x2000);
    EXPECT_FALSE(tile->canMergeBase());
    EXPECT_FALSE(grid(0, 0)->canMerge());

    tile->beat();
    EXPECT_EQ(tile->getObjCurtain(), nullptr);
    EXPECT_TRUE(tile->canMergeBase());
    // The cell reads its tile again once the curtain is gone.
    EXPECT_TRUE(grid(0, 0)->canMerge());
    EXPECT_TRUE(grid(0, 0)->swapFacts().merges);
    // -1 is the fallback for a cell with no colour to match, so any other value means the candy's
    // colour is readable again.
    EXPECT_NE(grid(0, 0)->mergeColorOr(-1), -1);
}

TEST_F(GameTileTest, ObjectsAreMadeInHitOrder) {
    build({"."});
    // Every object bit at once: the exit, pet and road absorb no hits.
    GameTile* tile = tileWith(0x1 | 0x20 | 0x1000 | 0x4 | 0x2 | 0x400 | 0x800 | 0x100 | 0x2000);
    std::vector<int> all;
    for (const auto& obj : tile->getTileObjs()) all.push_back(obj->getObjType());
    // Nine bits give eight objects, since 0x1 makes none. Types 5, 4 and 7 are missing from the
    // hit stack below, while the rest keep their relative order.
    EXPECT_EQ(all, (std::vector<int>{5, 8, 1, 3, 2, 4, 7, 9}));
    EXPECT_EQ(hitStackTypes(tile), (std::vector<int>{8, 1, 3, 2, 9}));
    EXPECT_EQ(tile->getLockCount(), 3);
}

TEST_F(GameTileTest, TilesDrawACheckeredBackgroundButAFakeTileDrawsNone) {
    build({"1 1 1F", "# 1"});
    const auto& squares = view_->getTileBg()->getShapes();
    // The fake tile and the # cell add no square, so the index into this list is not a cell index.
    ASSERT_EQ(squares.size(), 3u);  // (0, 0), (1, 0) and (1, 1)
    const engine::Color4F even(engine::Color4B(57, 86, 111, 224));
    const engine::Color4F odd(engine::Color4B(57, 95, 120, 224));
    EXPECT_EQ(squares[0].fillColor, even);
    EXPECT_EQ(squares[1].fillColor, odd);
    EXPECT_EQ(squares[2].fillColor, even);
    // A 90 x 90 square centred on the cell.
    const engine::Vec2 centre = map()->getGridPosition(pos(1, 0));
    EXPECT_EQ(squares[1].points.front(), centre - engine::Vec2(45, 45));
    EXPECT_EQ(squares[1].points[2], centre + engine::Vec2(45, 45));
    EXPECT_EQ(map()->getTile(pos(2, 0))->getTileObjs().size(), 0u);
    EXPECT_TRUE(map()->getTile(pos(2, 0))->isFakeTile());
}

TEST_F(GameTileTest, ASpawnSignIsOddOnAFilbertSpawnPoint) {
    build({". . ."});
    GameTile* filbertTwo = tileWith(0x1 | 0x8 | 0x10, 0);
    GameTile* filbertZero = tileWith(0x1 | 0x8 | 0x10, 1);
    GameTile* plainZero = tileWith(0x1 | 0x8, 2);
    filbertTwo->initSpawnNd(2);
    filbertZero->initSpawnNd(0);
    plainZero->initSpawnNd(0);
    // The 0x10 bit makes the difference: 2 becomes 3 and 0 becomes 1, while the plain spawn point
    // keeps its 0.
    EXPECT_EQ(filbertTwo->getSpawnSign(), 3);
    EXPECT_EQ(filbertZero->getSpawnSign(), 1);
    EXPECT_EQ(plainZero->getSpawnSign(), 0);
}

TEST_F(GameTileTest, HoneySpreadsOnceAndCountsOneGoal) {
    json11::Json::object level = board_text::level({". ."});
    level["winCondition"] = json11::Json::array{json11::Json::array{24, 5}};
    buildLevel(level);
    GameTile* tile = map()->getTile(pos(0, 0));
    tile->honeyEffect();
    // The second call finds honey already there and must not count again: the goal goes from 5 to
    // 4, not to 3.
    tile->honeyEffect();
    EXPECT_TRUE(tile->hasHoney());
    EXPECT_FALSE(tile->honeyFinish());  // joins the outline when its animation ends
    frames(10);
    EXPECT_TRUE(tile->honeyFinish());
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray(), (std::vector<int32_t>{4}));
}

TEST_F(GameTileTest, HoneyNeitherSpreadsUnderALockNorOntoAnImmovablePiece) {
    build({".L k9 ."});
    map()->honeyEffect(pos(0, 0));
    map()->honeyEffect(pos(1, 0));
    EXPECT_FALSE(map()->getTile(pos(0, 0))->hasHoney());
    EXPECT_FALSE(map()->getTile(pos(1, 0))->hasHoney());

    // It spreads only from a cell that has honey.
    map()->honeyEffect(pos(2, 0), pos(1, 0));
    map()->honeyEffect(pos(1, 0), pos(2, 0));
    EXPECT_FALSE(map()->getTile(pos(2, 0))->hasHoney());
}

TEST_F(GameTileTest, TheLockIdleAnimationPlaysTwiceOneSecondApart) {
    putResource("sound_tile_map_lock.mp3", "");
    build({"1L"});
    map()->playLockIdelAni(pos(0, 0));
    EXPECT_EQ(plays("sound_tile_map_lock.mp3"), 1);
    // The repeat is due on frame 60; stopping one short shows that it does not come early.
    frames(59);
    EXPECT_EQ(plays("sound_tile_map_lock.mp3"), 1);
    frames(1);
    EXPECT_EQ(plays("sound_tile_map_lock.mp3"), 2);
    // Two more seconds would be enough for a third and fourth play if the animation went on
    // repeating.
    frames(120);
    EXPECT_EQ(plays("sound_tile_map_lock.mp3"), 2);
}

TEST_F(GameTileTest, ATouchOnALockedCellPlaysTheLockNotThePiece) {
    putResource("sound_tile_map_lock.mp3", "");
    build({"1L 1"});
    map()->playTouchAni(pos(0, 0));
    EXPECT_EQ(plays("sound_tile_map_lock.mp3"), 1);
    // The unlocked neighbour must not add a lock sound, so the count stays at 1.
    map()->playTouchAni(pos(1, 0));
    map()->playTouchAni(pos(5, 5));  // no cell: nothing
    EXPECT_EQ(plays("sound_tile_map_lock.mp3"), 1);
}

}  // namespace
}  // namespace game_test
