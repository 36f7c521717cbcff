/*
 * Two bombs are swapped on a full board and the resulting big bomb is followed frame by frame
 * through its four blasts. Each blast clears a diamond around one neighbour of the first bomb and
 * adds a wave, a shake and a sound; later the bombs' own cells are released. The board does not
 * refill here, so cleared cells add up and can be read off at any frame. Board words and tiles
 * must be set before swapBombs(), which starts the board.
 */
#include "Match3-Class/Efx/EfxCandyBigBomb.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Efx/CaptureNode.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/base/RefPtr.h"

namespace {

using game_test::EffectFixture;
using engine::Vec2;
using Cell = std::pair<int, int>;

// Blasts at 1/4, 5/12, 7/12 and 3/4 s; the cells come back at 11/12 s.
constexpr int kBlastFrames[] = {15, 25, 35, 45};
// Counted at 60 frames a second: 11/12 * 60 = 55, ten frames after the last blast.
constexpr int kRelease = 55;

class EfxCandyBigBombTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        putSounds({"sound_begin_candy_4_2.mp3"});
    }

    // Puts both bombs into the board data, starts the board and gives the game a capture node for
    // the blasts' waves. Both bombs are then marked and beaten before the effect starts, and their
    // cells stay busy until it releases them.
    EfxCandyBigBomb* swapBombs(int x, int y, int partnerX, int partnerY) {
        special(x, y, CANDY_TYPE_BOMB, 1);
        special(partnerX, partnerY, CANDY_TYPE_BOMB, 2);
        start();
        capture_ = CaptureNode::create(engine::Rect());
        game->addChild(capture_);
        game->setCaptureNode(capture_);
        for (const Vec2& cell : {Vec2(x, y), Vec2(partnerX, partnerY)}) {
            map()->getCandy(cell)->setSpe(true);
            map()->beat(cell, true);
        }
        // The bombs' own cells are noted so that hitCells() leaves them out and reports what the
        // blasts took.
        records_ = {{x, y}, {partnerX, partnerY}};
        auto* bomb = static_cast<EfxCandyBigBomb*>(effect(EFX_TYPE_BIG_BOMB));
        bomb->setDir(ZEL_DIR_RIGHT);
        bomb->start(s_candy_mes{static_cast<float>(x), static_cast<float>(y), 5, 1, 0},
                    s_candy_mes{static_cast<float>(partnerX), static_cast<float>(partnerY), 5, 2, 0});
        return bomb;
    }

    // A cell counts as hit when it belongs to the board and has no piece. One that was empty from
    // the start counts too.
    std::set<Cell> hitCells() const {
        std::set<Cell> cells;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (map()->getCtlGrid(Vec2(x, y)) && candy(x, y) == nullptr && !records_.count({x, y})) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }

    static int soundsPlayed(const std::string& file) {
        int n = 0;
        // Each match adds 1. The extension in the name matters: "sound_die_candy_5.mp3" does not
        // match "sound_die_candy_5_1.mp3".
        for (const std::string& f : played()) n += f.find(file) != std::string::npos;
        return n;
    }

    CaptureNode* capture_ = nullptr;
    std::set<Cell> records_;
};

TEST_F(EfxCandyBigBombTest, RingsAreTheFourDiamondsAroundTheFirstBombsNeighbours) {
    EfxCandyBigBomb* bomb = swapBombs(4, 5, 5, 5);
    // Offsets from the first bomb, with y growing downwards: above, left, right, below.
    const std::vector<Vec2> centres = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    ASSERT_EQ(bomb->getRingCentres(), centres);
    for (size_t n = 0; n < 4; ++n) {
        const std::vector<Vec2>& ring = bomb->getRings()[n];
        // A diamond of radius 2 has columns of 1, 3, 5, 3 and 1 cells, 13 together.
        ASSERT_EQ(ring.size(), 13u);
        // Column by column from the left, top down within a column.
        EXPECT_EQ(ring.front(), centres[n] + Vec2(-2, 0));
        EXPECT_EQ(ring[1], centres[n] + Vec2(-1, -1));
        EXPECT_EQ(ring.back(), centres[n] + Vec2(2, 0));
        EXPECT_NE(std::find(ring.begin(), ring.end(), Vec2(0, 0)), ring.end()) << "the first bomb's cell";
    }
}

TEST_F(EfxCandyBigBombTest, FourBlastsOneSixthApartEachWithWaveShakeAndSound) {
    // The counter is static, so the end of the test compares with this value to see that the
    // effects are gone.
    const int32_t before = EfxCandyDie::_count;
    swapBombs(4, 5, 5, 5);
    int frame = 0;
    for (size_t n = 0; n < 4; ++n) {
        // Stops one frame before the blast to show that it does not come early: 14 frames for the
        // first, then 25 - 1 - 15 = 9 for the second.
        frames(kBlastFrames[n] - 1 - frame);
        EXPECT_EQ(game->getShakeLog().size(), n) << "blast " << n;
        frames(1);
        frame = kBlastFrames[n];
        ASSERT_EQ(game->getShakeLog().size(), n + 1);
        EXPECT_EQ(game->getShakeLog().back(), SHAKE_TYPE_CANDY5_5);
        EXPECT_EQ(soundsPlayed("sound_die_candy_5.mp3"), static_cast<int>(n + 1));
    }
    EXPECT_EQ(capture_->getEffects().size(), 4u);
    // Together the diamond of radius 3 around the first bomb.
    std::set<Cell> diamond;
    // Four diamonds of radius 2, each one step off the bomb, cover exactly the diamond of radius
    // 3. That is 25 cells, or 23 without the two bombs, and around (4, 5) all of them lie on the
    // board.
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const Cell c{4 + dx, 5 + dy};
            if (std::abs(dx) + std::abs(dy) <= 3 && !records_.count(c)) diamond.insert(c);
        }
    }
    std::set<Cell> hit = hitCells();
    EXPECT_EQ(hit, diamond);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    // The last blast was on frame 45, so 55 - 45 - 1 = 9 frames lead to the one before the
    // release.
    frames(kRelease - frame - 1);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
    frames(1);
    EXPECT_EQ(state(4, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(state(5, 5), GRID_STATE_EMPTY);
    frames(60);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandyBigBombTest, EmptyLockedCellsAreHitAndEveryPieceCarriesLevelOne) {
    // The locked, empty cell lies two above the bomb, at the top half of the first blast's diamond
    // centred on (4, 4).
    tileAt(4, 3) |= kTileLock;
    candyAt(4, 3) = 0;
    special(0, 0, CANDY_TYPE_NORMAL, 1);
    // The reference keeps the piece alive after it leaves the board, so its level can still be
    // read. It is fetched after the start, when the pieces exist, and before the blast.
    engine::RefPtr<GameCandy> beside;
    swapBombs(4, 5, 5, 5);
    beside = candy(3, 4);
    ASSERT_TRUE(map()->getTile(Vec2(4, 3))->isLock());
    frames(kBlastFrames[0]);
    EXPECT_FALSE(map()->getTile(Vec2(4, 3))->isLock());
    EXPECT_EQ(candy(3, 4), nullptr);
    EXPECT_EQ(beside->getEfxLevel(), EFX_LEVEL_1);
}

TEST_F(EfxCandyBigBombTest, BombOnTheTopRowBlastsFromAboveTheBoard) {
    swapBombs(4, 0, 5, 0);
    frames(kBlastFrames[0]);
    const std::set<Cell> hit = hitCells();
    // Blast 0 is centred on (4, -1): of its diamond only (3, 0), (4, 1) and the bombs' cells lie on the board.
    EXPECT_EQ(hit, (std::set<Cell>{{3, 0}, {4, 1}}));
    bool above = false;
    for (engine::Node* child : view->getLyCandy()->getChildren()) {
        auto* layer = dynamic_cast<QCoreLayer*>(child);
        if (layer && layer->getLayoutName() == "Candy_Die_5_1.ccbi") {
            // Node positions grow upwards, unlike board rows, so a larger y than the top row's
            // means above the board.
            above = above || layer->getPosition().y > map()->getGridPosition(Vec2(4, 0)).y;
        }
    }
    EXPECT_TRUE(above);
}

}  // namespace
