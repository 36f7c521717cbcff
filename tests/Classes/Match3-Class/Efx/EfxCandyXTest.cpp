/*
 * Checks how an X picks its target cell, flies there and hits it, and how the double X launches
 * three such flyers. Each test edits the board through tileAt, candyAt, special and goals, calls
 * start() to build the level from them, and then asks a flyer for its pick or steps a virtual
 * clock of 60 frames a second. Picks involve random draws, so tests of a free choice repeat over
 * several std::srand seeds. Timing is read from cell states and from EfxCandyDie::_count, which
 * must return to its earlier value once an effect is gone.
 */
#include "Match3-Class/Efx/EfxCandyX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxCandyXX.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

class EfxCandyXTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // Colours 2 to 4 that never line up; no candy of colour 1.
        std::vector<std::string> rows;
        // The colour steps by 1 along a row and by 2 down a column, modulo 3, so no two neighbours
        // match: row 0 begins 2, 3, 4 and row 1 begins 4, 2, 3. Nothing can therefore match by
        // itself and disturb the frame counts.
        for (int y = 0; y < 10; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += static_cast<char>('2' + (x + 2 * y) % 3);
            rows.push_back(row);
        }
        setBoard(rows);
        putSounds({"sound_begin_candy_4.mp3", "sound_die_candy_4.mp3", "sound_begin_candy_4_2.mp3"});
    }

    // Types other than EFX_TYPE_X keep their own playMove setting, so a combination runs as the
    // board would start it.
    EfxCandyX* flyer(EFX_TYPE type = EFX_TYPE_X) {
        auto* x = static_cast<EfxCandyX*>(effect(type));
        if (type == EFX_TYPE_X) x->playMove(false);
        return x;
    }
    std::vector<EfxCandyX*> flyers() const { return effectsOn<EfxCandyX>(game->getLyEfx()); }
};

TEST_F(EfxCandyXTest, WithoutGoalsALockedCellComesBeforeSpecialsAndCandies) {
    tileAt(2, 2) |= kTileLock;
    special(6, 6, CANDY_TYPE_HOR, 2);
    start();
    // One seed could hit the locked cell by luck; five equal answers show that the special at (6,
    // 6) never competes with it.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::srand(seed);
        EXPECT_EQ(flyer()->findPosByLevel(), Vec2(2, 2));
    }
}

TEST_F(EfxCandyXTest, ADoughnutGoalIsFoundWhicheverKindIsDrawnFirst) {
    // Of the two goals only 13 has something to aim at, the piece of kind 7 placed below. A draw
    // that begins with goal 0 must go on to the other goal instead of giving up.
    goals = {{0, 5}, {13, 3}};
    candyAt(3, 3) = encodeCandyWord(7, 0, 0);
    start();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::srand(seed);
        EXPECT_EQ(flyer()->findTarPos(), Vec2(3, 3)) << seed;
    }
}

TEST_F(EfxCandyXTest, APenguinGoalAimsAtTheCandyBelowThePenguin) {
    goals = {{8, 1}};
    candyAt(4, 2) = encodeCandyWord(11, 0, 0);
    start();
    // Rows count downwards, so the cell below (4, 2) is (4, 3).
    EXPECT_EQ(flyer()->findPosByWinType(static_cast<WIN_CANDY>(8)), Vec2(4, 3));
}

TEST_F(EfxCandyXTest, OnlyHoneyJarsServeTheHoneyGoalWhenTheXCannotSpreadHoney) {
    goals = {{24, 5}};
    candyAt(6, 6) = encodeCandyWord(8, 0, 1);
    start();
    EfxCandyX* x = flyer();
    EXPECT_EQ(x->findPosByWinType(static_cast<WIN_CANDY>(24)), Vec2(6, 6));
    // A busy cell cannot be picked. With the one jar out of reach the search returns (-1, -1), its
    // sign for no target.
    map()->getCtlGrid(Vec2(6, 6))->setState(GRID_STATE_BUSY);
    EXPECT_EQ(x->findPosByWinType(static_cast<WIN_CANDY>(24)), Vec2(-1, -1)) << "findPosByLevel decides then";
}

// A target in a two-by-two block is hit at the block's centre: a bottle box, a nest, an ice box
// while it is closed; an open ice box is hit at its cell.
TEST_F(EfxCandyXTest, ATwoByTwoTargetIsAimedAtTheCentreOfItsBlock) {
    struct Case {
        const char* block;
        int goal, kind;
        bool openFirst;
        // Points from the position of corner 1 to the aim point. Corner 1 is the lower left cell
        // and screen y grows upwards, so (45, 45) leads half a cell right and half a cell up, to
        // the middle of the block.
        Vec2 offset;
    };
    const Case cases[] = {{"bottle box", 6, 12, false, {45, 45}},
                          {"nest", 27, 30, false, {45, 45}},
                          {"closed ice box", -1, 13, false, {45, 45}},
                          {"open ice box", -1, 13, true, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        // Each case needs a fresh level, so the fixture is rebuilt within one test. The extra
        // SetUp after the loop gives the framework's own final TearDown a level to take down.
        SetUp();
        if (c.goal >= 0) goals = {{c.goal, 3}};
        // One block, corner 1 at (3, 5); the ice box only lives in its own cell.
        const Vec2 cells[] = {{3, 5}, {3, 4}, {4, 4}, {4, 5}};
        for (int corner = 1; corner <= 4; ++corner) {
            const Vec2 cell = cells[corner - 1];
            const int x = static_cast<int>(cell.x);
            const int y = static_cast<int>(cell.y);
            if (c.kind == 13) {
                // The ice box is a property of the tile: the bit 0x40 marks it and the bits from
                // 25 up hold the corner counted from 0, so corner 3 stores 2 << 25.
                tileAt(x, y) |= 0x40 | ((corner - 1) << 25);
                candyAt(x, y) = encodeCandyWord(1, 2, 0);
            } else {
                // The low three bits hold the corner and the bits above them the value 3: corner 2
                // gives 24 | 2 = 26.
                candyAt(x, y) = encodeCandyWord(c.kind, 0, (3 << 3) | corner);
            }
        }
        start();
        if (c.openFirst) {
            map()->beat(Vec2(3, 5), false);
            frames(16);
        }
        EfxCandyX* x = flyer();
        x->start(Vec2(0, 0), CANDY_COLOR_3);
        const Vec2 target = x->getTargetCell();
        // Any of the four cells may be drawn as the target, so only membership is checked; the aim
        // point below is what must be exact.
        ASSERT_NE(std::find(std::begin(cells), std::end(cells), target), std::end(cells)) << target.x << "," << target.y;
        const Vec2 corner1 = map()->getGridPosition(Vec2(3, 5));
        const Vec2 expected = c.openFirst ? map()->getGridPosition(target) : corner1 + c.offset;
        EXPECT_EQ(x->getAimPoint(), expected);
        TearDown();
    }
    SetUp();
}

TEST_F(EfxCandyXTest, AnEmptiedIceBoxCompartmentIsNoLongerAnObstacle) {
    const Vec2 cells[] = {{3, 5}, {3, 4}, {4, 4}, {4, 5}};
    for (int i = 0; i < 4; ++i) {
        tileAt(static_cast<int>(cells[i].x), static_cast<int>(cells[i].y)) |= 0x40 | (i << 25);
        candyAt(static_cast<int>(cells[i].x), static_cast<int>(cells[i].y)) = encodeCandyWord(1, 2, 0);
    }
    start();
    map()->beat(Vec2(3, 5), false);  // opens
    frames(16);
    // cells[2] is (4, 4), the third compartment. The first hit only opened the box, so a second
    // one is needed to empty a compartment.
    map()->beat(Vec2(4, 4), false);  // frees compartment 3
    frames(7);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        const Vec2 pick = flyer()->findPosByLevel();
        EXPECT_NE(pick, Vec2(4, 4)) << seed;
        EXPECT_NE(std::find(std::begin(cells), std::end(cells), pick), std::end(cells)) << seed;
    }
}

TEST_F(EfxCandyXTest, APearlGoalTakesBarePearlsAndOpenShellsOnly) {
    goals = {{18, 3}};
    candyAt(2, 2) = encodeCandyWord(16, 0, 1);  // closed shell
    start();
    EXPECT_EQ(flyer()->findPosByWinType(static_cast<WIN_CANDY>(18)), Vec2(-1, -1));
    // The level is taken down before the loop so that every SetUp in it starts from nothing; the
    // SetUp at the end again balances the framework's TearDown.
    TearDown();
    for (int word : {0, 3}) {  // bare, open shell
        SetUp();
        goals = {{18, 3}};
        candyAt(2, 2) = encodeCandyWord(16, 0, word);
        start();
        EXPECT_EQ(flyer()->findPosByWinType(static_cast<WIN_CANDY>(18)), Vec2(2, 2)) << word;
        TearDown();
    }
    SetUp();
}

TEST_F(EfxCandyXTest, TheFlyerTakesOffOnTheNextTickAndLandsOnItsTarget) {
    tileAt(2, 2) |= kTileLock;
    candyAt(4, 5) = 0;
    start();
    // Puts the origin in the state an X leaves behind when it is hit: no candy, and the cell held
    // until the effect releases it.
    map()->setState(Vec2(4, 5), GRID_STATE_BUSY);
    const int32_t before = EfxCandyDie::_count;
    EfxCandyX* x = flyer();
    x->start(Vec2(4, 5), CANDY_COLOR_3);
    EXPECT_EQ(x->getTargetCell(), Vec2(2, 2));
    // The target is reserved inside start(), before any frame runs, so that other pieces find the
    // cell already spoken for.
    EXPECT_EQ(state(2, 2), GRID_STATE_FAKE_BEAT);
    ASSERT_NE(x->getFlyingNode(), nullptr);
    EXPECT_EQ(x->getLocalZOrder(), ZORDER_IN_LYEFX_EFX);
    frames(1);
    EXPECT_EQ(x->getLocalZOrder(), ZORDER_IN_LYEFX_RAINBOW_LIGHT);
    frames(13);
    // 1 + 13 = 14 frames have passed; the release comes with the 15th, at 15 / 60 = 0.25 s.
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    frames(1);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY) << "the origin 0.25 s after the flyer was built";
    EXPECT_TRUE(map()->getTile(Vec2(2, 2))->isLock());
    frames(50 - 15);
    EXPECT_FALSE(map()->getTile(Vec2(2, 2))->isLock()) << "landed 0.81 s after take-off";
    frames(3);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandyXTest, WithoutATargetTheXGoesAtOnceAndACombinationReleasesBothCells) {
    // SetUp filled the whole board, so both tables are cleared before row 5 names the two cells of
    // the combination. With both busy, nothing is left to aim at.
    tiles.fill(0);
    candies.fill(0);
    setBoard({"", "", "", "", "", "....##..."});
    start();
    map()->setState(Vec2(4, 5), GRID_STATE_BUSY);
    map()->setState(Vec2(5, 5), GRID_STATE_BUSY);
    const int32_t before = EfxCandyDie::_count;
    EfxCandyX* combo = flyer(EFX_TYPE_X_H);
    combo->start(s_candy_mes{4, 5, 4, 1, 0}, s_candy_mes{5, 5, 2, 2, 0});
    frames(1);
    // The effect is gone after one frame, yet its cells are released at frame 15. The release must
    // not depend on the effect still being alive.
    EXPECT_EQ(EfxCandyDie::_count, before);
    frames(14);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(state(5, 5), GRID_STATE_EMPTY);
}

TEST_F(EfxCandyXTest, AnXHitByAMatchSendsItsFlyerFromItsCellAndASpentOneDoesNot) {
    special(4, 5, CANDY_TYPE_X, 3);
    special(6, 5, CANDY_TYPE_X, 4);
    start();
    map()->beat(Vec2(4, 5), false);
    EXPECT_EQ(candy(4, 5), nullptr);
    ASSERT_EQ(flyers().size(), 1u);
    EXPECT_EQ(flyers().front()->getOriginPos(), Vec2(4, 5));
    EXPECT_EQ(flyers().front()->getColor(), 3);
    EXPECT_FALSE(flyers().front()->isPlayMove());
    // Marks the X as spent. It still disappears when hit, but the flyer count stays at the 1 left
    // by the first X, as no frame has run in between.
    candy(6, 5)->setSpe(true);
    map()->beat(Vec2(6, 5), false);
    EXPECT_EQ(candy(6, 5), nullptr);
    EXPECT_EQ(flyers().size(), 1u);
}

TEST_F(EfxCandyXTest, TheDoubleXLaunchesThreeFlyersAlternatelyThenGoes) {
    start();
    auto* xx = static_cast<EfxCandyXX*>(effect(EFX_TYPE_X_X));
    xx->setDir(ZEL_DIR_RIGHT);
    xx->start(s_candy_mes{5, 5, 4, 1, 0}, s_candy_mes{4, 5, 4, 2, 0});
    frames(12);
    std::vector<EfxCandyX*> seen;
    std::vector<Vec2> origins;
    std::vector<int> colours;
    // One, two and three flyers must exist by frames 17, 22 and 27. Those already in seen are
    // skipped, so each pass records just the new one.
    for (int launch = 0; launch < 3; ++launch) {
        frames(5);
        for (EfxCandyX* f : flyers()) {
            if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
            seen.push_back(f);
            origins.push_back(f->getOriginPos());
            colours.push_back(f->getColor());
            EXPECT_EQ(f->getEfxType(), EFX_TYPE_X_X);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(launch + 1));
    }
    EXPECT_EQ(origins, (std::vector<Vec2>{{5, 5}, {4, 5}, {5, 5}}));
    // Place and colour cross over: the flyer from (5, 5) carries colour 2, given with (4, 5), and
    // the one from (4, 5) carries colour 1.
    EXPECT_EQ(colours, (std::vector<int>{2, 1, 2}));
    EXPECT_TRUE(effectsOn<EfxCandyXX>(game->getLyEfx()).empty()) << "removed with the third launch";
}

TEST_F(EfxCandyXTest, TwoOverlappingDoubleXEachLaunchThree) {
    start();
    for (int i = 0; i < 2; ++i) {
        auto* xx = static_cast<EfxCandyXX*>(effect(EFX_TYPE_X_X));
        xx->setDir(ZEL_DIR_RIGHT);
        xx->start(s_candy_mes{5, static_cast<float>(2 + 4 * i), 4, 1, 0}, s_candy_mes{4, static_cast<float>(2 + 4 * i), 4, 2, 0});
        frames(3);
    }
    // The second pair started 3 frames after the first, so both are well past their third launch
    // by now. Six flyers show that neither pair cuts the other's launches short.
    frames(40);
    EXPECT_EQ(flyers().size(), 6u);
    EXPECT_TRUE(effectsOn<EfxCandyXX>(game->getLyEfx()).empty());
}

TEST_F(EfxCandyXTest, BezierConfigBendsByWhetherTheEndLiesAbove) {
    const engine::BezierConfig up = EfxCandyX::getBezierConfig(Vec2(0, 0), Vec2(10, 20));
    EXPECT_EQ(up.endPosition, Vec2(10, 20));
    // The point lies halfway along the line and is pushed sideways by 0.3 of its length: (5 + 6,
    // 10 - 3) = (11, 7).
    EXPECT_EQ(up.controlPoint_1, Vec2(0.5f * 10 + 0.3f * 20, 0.5f * 20 - 0.3f * 10));
    EXPECT_EQ(up.controlPoint_2, Vec2(10 + 30, 20 + 10));
    const engine::BezierConfig down = EfxCandyX::getBezierConfig(Vec2(0, 0), Vec2(10, -20));
    // For an end below the start the curve first swings back behind it: (-13 - 6, 26 - 3) = (-19,
    // 23).
    EXPECT_EQ(down.controlPoint_1, Vec2(-1.3f * 10 + 0.3f * -20, -1.3f * -20 - 0.3f * 10));
}

}  // namespace
