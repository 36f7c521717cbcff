/*
 * Checks the effects that follow the swap of two special pieces: a cross one cell wide, bands
 * three cells wide along a row or a column, and the short animation of the swap itself. Most tests
 * go through swapSpecials(), which puts both pieces on the board, starts it, hits them and
 * launches the effect. After that, frames() moves time to a chosen step and hitCells() tells which
 * other cells were emptied. The two swapped cells stay busy until the sweep ends, which is how the
 * tests recognise its last step.
 */
#include "Match3-Class/Efx/EfxCandySmallCross.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxCandyBigCrossHor.h"
#include "Match3-Class/Efx/EfxCandyBigCrossVer.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Efx/EfxCandySwapShow.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "PngFixture.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

using game_test::EffectFixture;
using engine::Vec2;
using Cell = std::pair<int, int>;

// The steps start 0.2 s after start and come every 1/12 s (five frames).
constexpr int kFirstStep = 17;
// At 60 frames a second the 0.2 s wait is 12 frames, and the first step falls one interval later:
// 12 + 5 = 17.
constexpr int kStep = 5;

class EfxCandyCrossTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // The texture cache is shared by the whole process. Emptying it before and after each test
        // keeps a picture loaded by one test from being served to the next.
        engine::TextureCache::getInstance()->removeAllTextures();
        putSounds({"sound_die_candy_2x3.mp3"});
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        EffectFixture::TearDown();
    }

    // The two swapped specials at their cells after the swap, hit by the board without giving
    // their cells back, then the effect started with the swap's direction.
    EfxCandyDie* swapSpecials(EFX_TYPE type, const s_candy_mes& first, const s_candy_mes& second, ZEL_DIR dir,
                              bool quiet = false) {
        // The specials belong to the board's setup, so this loop runs before start(); the second
        // loop needs the pieces that exist after it.
        for (const s_candy_mes& r : {first, second}) {
            special(static_cast<int>(r.x), static_cast<int>(r.y), r.type, r.color);
        }
        start();
        for (const s_candy_mes& r : {first, second}) {
            const Vec2 cell(r.x, r.y);
            map()->getCandy(cell)->setSpe(true);
            map()->beat(cell, true);
        }
        // These two pieces are taken by the calls above and not by the effect, so hitCells() has
        // to leave their cells out.
        records_ = {{static_cast<int>(first.x), static_cast<int>(first.y)},
                    {static_cast<int>(second.x), static_cast<int>(second.y)}};
        EfxCandyDie* e = effect(type);
        e->setDir(dir);
        if (quiet) e->setIgnorePlayMoveAction();
        e->start(first, second);
        return e;
    }

    // Cells whose piece has gone, but for the two swapped specials'.
    std::set<Cell> hitCells() const {
        std::set<Cell> cells;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                // A cell without a grid is a hole and has no piece to lose, so it is ruled out
                // before candy() is looked at.
                if (map()->getCtlGrid(Vec2(x, y)) && candy(x, y) == nullptr && !records_.count({x, y})) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }

    std::set<Cell> records_;
};

TEST_F(EfxCandyCrossTest, SmallCrossArmsRunOutOneCellPerStepAndGiveTheCellsBackAtTheEnd) {
    swapSpecials(EFX_TYPE_SMALL_CROSS, {4, 5, 2, 1, 0}, {4, 6, 3, 2, 0}, ZEL_DIR_UP);
    frames(kFirstStep - 1);
    EXPECT_TRUE(hitCells().empty());
    frames(1);
    EXPECT_EQ(hitCells(), (std::set<Cell>{{4, 4}, {3, 5}, {5, 5}}));  // (4, 6) is the partner's cell
    // Four steps out from (4, 5) bring the left, right and lower arms to the edge at columns 0 and
    // 8 and row 9. The upper arm has five cells to cover, so (4, 0) waits for the fifth step.
    frames(3 * kStep);
    std::set<Cell> fourth = hitCells();
    for (const Cell& c : {Cell{4, 1}, Cell{4, 9}, Cell{0, 5}, Cell{8, 5}}) EXPECT_EQ(fourth.count(c), 1u);
    EXPECT_EQ(fourth.count({4, 0}), 0u);
    frames(kStep);
    EXPECT_EQ(hitCells().size(), fourth.size() + 1);
    EXPECT_EQ(hitCells().count({4, 0}), 1u);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    EXPECT_EQ(state(4, 6), GRID_STATE_BUSY);
    // The sixth step hits nothing and ends the sweep.
    frames(kStep);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(state(4, 6), GRID_STATE_EMPTY);
    EXPECT_EQ(hitCells().size(), 8u + 9u - 1u);  // the row and the column, but the two specials' cells
}

TEST_F(EfxCandyCrossTest, SmallCrossNudgesTheDiagonalsOnceUnlessMovesAreIgnored) {
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "ignoring moves" : "moving");
        swapSpecials(EFX_TYPE_SMALL_CROSS, {4, 5, 2, 1, 0}, {5, 5, 3, 2, 0}, ZEL_DIR_LEFT, quiet);
        frames(kFirstStep);
        const Vec2 none(0, 0);
        // Pieces move away from the centre on both axes: (5, 4) is right of and above (4, 5),
        // which gives (20, 20) since positive y is up.
        EXPECT_EQ(candy(5, 4)->getCurPos(), quiet ? none : Vec2(20, 20));
        EXPECT_EQ(candy(3, 4)->getCurPos(), quiet ? none : Vec2(-20, 20));
        EXPECT_EQ(candy(5, 6)->getCurPos(), quiet ? none : Vec2(20, -20));
        EXPECT_EQ(candy(3, 6)->getCurPos(), quiet ? none : Vec2(-20, -20));
        EXPECT_EQ(hitCells(), (std::set<Cell>{{4, 4}, {4, 6}, {3, 5}}));
        frames(kStep);
        EXPECT_EQ(candy(2, 4)->getCurPos(), quiet ? none : Vec2(0, 20));  // beside the left arm from step 2
        // Each pass needs an untouched board, so the fixture is rebuilt by hand. The last SetUp()
        // leaves a live fixture for the TearDown() that gtest runs after the test body.
        TearDown();
        SetUp();
    }
}

TEST_F(EfxCandyCrossTest, SmallCrossArmsPassOverHolesAndBusyCells) {
    tileAt(4, 3) = 0;
    candyAt(4, 3) = 0;
    swapSpecials(EFX_TYPE_SMALL_CROSS, {4, 5, 2, 1, 0}, {4, 6, 3, 2, 0}, ZEL_DIR_UP);
    // The state is set after swapSpecials(), which starts the board, and before the first step at
    // frame 17.
    map()->setState(Vec2(2, 5), GRID_STATE_BUSY);
    // Four steps have run. The hole at (4, 3) and the busy cell at (2, 5) are both two cells out,
    // yet their arms still reach the cells three and four out.
    frames(kFirstStep + 3 * kStep);
    const std::set<Cell> hit = hitCells();
    EXPECT_EQ(hit.count({2, 5}), 0u);
    for (const Cell& c : {Cell{4, 2}, Cell{4, 1}, Cell{1, 5}, Cell{0, 5}}) EXPECT_EQ(hit.count(c), 1u);
}

TEST_F(EfxCandyCrossTest, BeamsTakeTheColumnFromTheFirstRecordAndTheRowFromTheSecond) {
    putLayout("Candy_Die_3_5.ccbi", {{"in", 0.2f}, {"in copy", 0.5f}}, {"tou1", "tou2"});
    putLayout("Candy_Die_2_6.ccbi", {{"in", 0.2f}, {"in copy", 0.5f}}, {"tou1", "tou2"});
    const int32_t before = EfxCandyDie::_count;
    // The first record is the vertical stripe: the column beam still takes its colour.
    swapSpecials(EFX_TYPE_SMALL_CROSS, {4, 5, 3, 5, 0}, {4, 6, 2, 6, 0}, ZEL_DIR_UP);
    frames(15);
    // Timelines that have played stay in the log, so a lone "in copy" means the beam began with it
    // and did not play "in".
    EXPECT_EQ(timelinesOf("Candy_Die_3_5.ccbi"), std::vector<std::string>{"in copy"});
    EXPECT_EQ(timelinesOf("Candy_Die_2_6.ccbi"), std::vector<std::string>{"in copy"});
    // Layout names carry type and colour, so a row beam wrongly drawn in the first record's colour
    // 5 would show up under this name.
    EXPECT_EQ(timelinesOf("Candy_Die_2_5.ccbi"), std::vector<std::string>{});
    // The arms need six steps, the last at frame 17 + 5 * 5 = 42. By frame 75 the 0.5 s beams are
    // over as well.
    frames(60);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandyCrossTest, SwapAnimationShowsTheUpperOrRightPieceInTheFirstSprite) {
    putResource("efxCrush_L_move3.ccbi", R"({"format": "layout", "version": 1, "timelines": [
        {"name": "shu_shang", "duration": 0.2}, {"name": "shu_xia", "duration": 0.2},
        {"name": "heng_zuo", "duration": 0.2}, {"name": "heng_you", "duration": 0.2}],
        "root": {"class": "QCoreLayer", "children": [
        {"class": "Sprite", "member": "sp1_1"}, {"class": "Sprite", "member": "sp2_1"}]}})");
    // Both pictures have to exist as files, because the sprites are told apart below by the path
    // of their texture.
    for (const char* picture : {"efx_2_1_base.png", "efx_3_4_base.png"}) {
        ASSERT_TRUE(testing_support::writePng(files().getResourceRoot() + "/" + picture, 90, 90));
    }
    struct Case {
        ZEL_DIR dir;
        const char* timeline;
        Vec2 offset;
        const char* sp1;
    };
    // The offset points from the first record's piece towards its partner. With ZEL_DIR_UP the
    // first piece has gone up and the partner is below, hence (0, -45); being the upper piece, its
    // picture efx_2_1_base.png is expected in sp1_1. With ZEL_DIR_DOWN the partner is the upper
    // one and takes that sprite.
    const Case cases[] = {{ZEL_DIR_UP, "shu_shang", {0, -45}, "efx_2_1_base.png"},
                          {ZEL_DIR_DOWN, "shu_xia", {0, 45}, "efx_3_4_base.png"},
                          {ZEL_DIR_LEFT, "heng_zuo", {45, 0}, "efx_3_4_base.png"},
                          {ZEL_DIR_RIGHT, "heng_you", {-45, 0}, "efx_2_1_base.png"}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        // The play log is shared by the cases; without clearing it, timelinesOf() would also
        // return the timelines of the earlier ones.
        engine::AnimationManager::clearPlayRecords();
        engine::Node* parent = engine::Node::create();
        game->addChild(parent);
        QCoreLayer* layer = EfxCandySwapShow::play(parent, "efxCrush_L_move3.ccbi", c.dir, {4, 5, 2, 1, 0},
                                                   {4, 6, 3, 4, 0});
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getPosition(), c.offset);
        EXPECT_EQ(timelinesOf("efxCrush_L_move3.ccbi"), std::vector<std::string>{c.timeline});
        const std::string sp1 = layer->getSprite("sp1_1")->getTexture()->getPath();
        const std::string sp2 = layer->getSprite("sp2_1")->getTexture()->getPath();
        // The file name is searched for inside the path. The second check makes sure that the
        // other sprite does not show the same picture.
        EXPECT_NE(sp1.find(c.sp1), std::string::npos) << sp1;
        EXPECT_EQ(sp2.find(c.sp1), std::string::npos) << sp2;
        parent->removeFromParent();
    }
}

TEST_F(EfxCandyCrossTest, BigCrossWidensAThreeRowBandByAColumnEachStep) {
    putLayout("efxCrush_L_Cross_Hor4.ccbi", {{"in", 0.2f}, {"blast", 0.4f}});
    const int32_t before = EfxCandyDie::_count;
    // The bomb moved; the band takes the stripe's colour.
    swapSpecials(EFX_TYPE_BIG_CROSS_HOR, {4, 5, 5, 3, 0}, {5, 5, 2, 4, 0}, ZEL_DIR_RIGHT);
    EXPECT_EQ(game->getShakeLog(), std::vector<SHAKE_TYPE>{SHAKE_TYPE_CANDY5_2});
    frames(kFirstStep - 1);
    EXPECT_TRUE(hitCells().empty());
    frames(1);
    // The first step covers columns 3 to 5 of rows 4 to 6, nine cells less the two swapped ones.
    // Each later step adds a column on both sides, so after four steps the band spans columns 0 to
    // 8.
    EXPECT_EQ(hitCells(), (std::set<Cell>{{4, 4}, {4, 6}, {3, 4}, {3, 5}, {3, 6}, {5, 4}, {5, 6}}));
    frames(3 * kStep);
    std::set<Cell> hit = hitCells();
    for (int row : {4, 5, 6}) {
        EXPECT_EQ(hit.count({0, row}), 1u);
        EXPECT_EQ(hit.count({8, row}), 1u);
    }
    EXPECT_EQ(hit.size(), 3u * 9u - 2u);  // the band, but the two specials' cells
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    // The fifth step finds no column left, so the hits stay as they were and the sweep ends by
    // giving both cells back.
    frames(kStep);
    EXPECT_EQ(hitCells(), hit);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(state(5, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(timelinesOf("efxCrush_L_Cross_Hor4.ccbi"), (std::vector<std::string>{"in", "blast"}));
    frames(10);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandyCrossTest, BigCrossOnTheTopRowPassesOverTheRowAboveTheBoard) {
    swapSpecials(EFX_TYPE_BIG_CROSS_HOR, {4, 0, 2, 1, 0}, {5, 0, 5, 2, 0}, ZEL_DIR_RIGHT);
    // With the centre on row 0 the band would cover rows -1 to 1. Row -1 is passed over, and the
    // sweep still runs its five steps and frees its cells.
    frames(kFirstStep + 4 * kStep);
    std::set<Cell> band;
    for (int x = 0; x < 9; ++x) {
        for (int y : {0, 1}) {
            if (!records_.count({x, y})) band.insert({x, y});
        }
    }
    EXPECT_EQ(hitCells(), band);
    EXPECT_EQ(state(4, 0), GRID_STATE_EMPTY);
}

TEST_F(EfxCandyCrossTest, BigCrossTellsEveryPieceItsTypeAndCentreAtLevelOne) {
    // Two stripes in the band: two columns from the centre it stays quiet, three columns away not.
    special(2, 5, CANDY_TYPE_HOR, 1);
    // Both stripes are placed before swapSpecials(), because that call starts the board.
    special(1, 4, CANDY_TYPE_VER, 2);
    swapSpecials(EFX_TYPE_BIG_CROSS_HOR, {4, 5, 2, 3, 0}, {5, 5, 5, 4, 0}, ZEL_DIR_RIGHT);
    // Held by a RefPtr, since the first step takes the piece off its cell and its level is read
    // afterwards.
    engine::RefPtr<GameCandy> plain = candy(3, 6);
    frames(kFirstStep);
    EXPECT_EQ(plain->getEfxLevel(), EFX_LEVEL_1);
    // Step 2 reaches column 2 and step 3 reaches column 1, so both stripes have gone off by now
    // and their sweeps are still on the layer.
    frames(2 * kStep);
    std::vector<EfxCandyDie*> sweeps;
    for (EfxCandyDie* e : effectsOn<EfxCandyDie>(game->getLyEfx())) {
        if (e->getEfxType() == EFX_TYPE_H || e->getEfxType() == EFX_TYPE_V) sweeps.push_back(e);
    }
    ASSERT_EQ(sweeps.size(), 2u);
    for (EfxCandyDie* sweep : sweeps) {
        // The factory gives new effects EFX_LEVEL_2, so level 1 here was handed down from the big
        // cross.
        EXPECT_EQ(sweep->getEfxLevel(), EFX_LEVEL_1);
        const bool near = sweep->getOriginPos() == Vec2(2, 5);
        EXPECT_EQ(sweep->isIgnoreEfx(), near) << sweep->getOriginPos().x;
        EXPECT_EQ(sweep->isIgnorePlayMoveAction(), near);
    }
}

TEST_F(EfxCandyCrossTest, VerticalBigCrossWidensThreeColumnsByRowsWithoutMovesWhenIgnored) {
    swapSpecials(EFX_TYPE_BIG_CROSS_VER, {4, 5, 3, 2, 0}, {4, 4, 5, 1, 0}, ZEL_DIR_DOWN, true);
    frames(kFirstStep);
    EXPECT_EQ(hitCells(), (std::set<Cell>{{3, 5}, {5, 5}, {3, 6}, {4, 6}, {5, 6}, {3, 4}, {5, 4}}));
    EXPECT_EQ(candy(2, 6)->getCurPos(), Vec2(0, 0));
    EXPECT_EQ(game->getShakeLog(), std::vector<SHAKE_TYPE>{SHAKE_TYPE_CANDY5_3});
    // The centre row 5 is five rows from the top edge: steps 2 to 5 carry the band up to row 0,
    // and the sixth has nothing left to hit.
    frames(5 * kStep);
    std::set<Cell> band;
    for (int y = 0; y < 10; ++y) {
        for (int x : {3, 4, 5}) {
            if (!records_.count({x, y})) band.insert({x, y});
        }
    }
    EXPECT_EQ(hitCells(), band);
}

}  // namespace
