/*
 * Steps the rainbow effect frame by frame on a board written as text and checks which cells it
 * picks, when its beams leave and land, and when pieces and cells are given up. The effect tests
 * edit the raw piece and tile words first, then call start(), then change live cell states where
 * needed, and last start the effect with both swap records. From there time moves on by frames(n),
 * so the expected moments are sums of the frame constants. The static EfxCandyDie::_count, read
 * before the effect starts, shows at the end whether the effect is gone.
 */
#include "Match3-Class/Efx/EfxRainbowLight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "engine/base/RefPtr.h"

namespace {

using game_test::EffectFixture;
using engine::Vec2;

// The firing starts 0.2 s after start and fires every 0.1 s; a beam lands 0.3333 s after it is
// fired; the clearing stage starts 0.21666668 s after the last landing.
constexpr int kFirstBeam = 18;
// At 60 frames a second the first beam waits one interval after the firing starts, (0.2 + 0.1) *
// 60 = 18; the others are 0.1 * 60 = 6, 0.3333 * 60 = 20 and 0.21666668 * 60 = 13. Beam n, counted
// from 0, lands on frame 18 + 6n + 20.
constexpr int kBeamGap = 6;
constexpr int kFlight = 20;
constexpr int kToClearing = 13;

class EfxRainbowLightTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // _rainbowBeat is static and outlives a test, and one test loads the shipped value into
        // it, so it is kept here and put back in TearDown.
        savedBeat_ = VeeConfig::_rainbowBeat;
        // Colours 2 to 4 that never line up, with candies of colour 1 at a few cells.
        std::vector<std::string> rows;
        // Along a row the colour steps by 1 and down a column by 2, modulo 3, so direct neighbours
        // differ: row 0 is 234234234 and row 1 is 423423423.
        for (int y = 0; y < 10; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += static_cast<char>('2' + (x + 2 * y) % 3);
            rows.push_back(row);
        }
        for (const Vec2& c : kColourOne) rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] = '1';
        setBoard(rows);
        putSounds({"sound_die_candy_6.mp3", "sound_die_candy_6_1.mp3", "sound_die_candy_6_2.mp3"});
    }

    void TearDown() override {
        VeeConfig::_rainbowBeat = savedBeat_;
        EffectFixture::TearDown();
    }

    // The rainbow at (4, 5) swapped with the partner at (5, 5): the board hits the rainbow
    // without releasing its cell, then starts the effect with both records.
    EfxRainbowLight* swapRainbow(EFX_TYPE type, int partnerKind, int partnerColor = 1) {
        candyAt(4, 5) = encodeCandyWord(6, 0, 0);
        candyAt(5, 5) = encodeCandyWord(partnerKind, partnerColor, 0);
        start();
        return startOnBoard(type, partnerKind, partnerColor);
    }

    // Needs start() to have run and a piece at (4, 5). The partner's cell state is left as the
    // caller set it, so a test can make that cell busy first.
    EfxRainbowLight* startOnBoard(EFX_TYPE type, int partnerKind, int partnerColor) {
        const Vec2 rainbow(4, 5);
        candy(4, 5)->setSpe(true);
        map()->setState(rainbow, GRID_STATE_STAND);
        map()->beat(rainbow, true);
        auto* light = static_cast<EfxRainbowLight*>(effect(type));
        light->start(s_candy_mes{4, 5, 6, 0, 0}, s_candy_mes{5, 5, partnerKind, partnerColor, 0});
        return light;
    }

    // An empty cell answers 0, so a vanished piece fails a comparison instead of stopping the run
    // on a null pointer.
    static int kindAt(const Vec2& c) {
        GameCandy* piece = map()->getCandy(c);
        return piece ? piece->getType() : 0;
    }

    // Loads the layout from the source tree. The layout cache is cleared before, so that nothing
    // read earlier is reused, and after, so that later reads go through the restored root.
    void readShippedConfig() {
        const std::string root = files().getResourceRoot();
        engine::LayoutReader::clearCache();
        files().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
        files().addSearchPath("layouts");
        ASSERT_NE(VeeConfig::Layer(), nullptr);
        files().setResourceRoot(root);
        engine::LayoutReader::clearCache();
    }

    // Row-major: the partner (5, 5) comes between (6, 2) and (3, 8).
    static inline const std::vector<Vec2> kColourOne = {{1, 1}, {6, 2}, {3, 8}};
    float savedBeat_ = 0;
};

TEST_F(EfxRainbowLightTest, XPartnerTurnsEveryReachedCandyIntoAnXInScanOrder) {
    candyAt(7, 7) = encodeCandyWord(5, 1, 0);  // a bomb of the colour stays a bomb
    EfxRainbowLight* light = swapRainbow(EFX_TYPE_RAINBOW_X, 4);
    // Row by row, then by column: (7, 7) comes before (3, 8) because row 7 is scanned before row
    // 8.
    const std::vector<Vec2> order = {{1, 1}, {6, 2}, {5, 5}, {7, 7}, {3, 8}};
    std::vector<Vec2> matched(light->getMatchedCells().begin(), light->getMatchedCells().end());
    EXPECT_EQ(matched, order);
    for (const Vec2& c : order) EXPECT_EQ(map()->getState(c), GRID_STATE_BUSY);

    frames(kFirstBeam - 1);
    EXPECT_EQ(light->getBeamCount(), 0u);
    frames(1);
    EXPECT_EQ(light->getBeamCount(), 1u);
    frames(kBeamGap);
    EXPECT_EQ(light->getBeamCount(), 2u);
    // The first beam lands 0.3333 s after it was fired.
    frames(kFlight - kBeamGap - 1);
    // This is frame 18 + 6 + 13 = 37, one short of the landing on 18 + 20 = 38. The second beam
    // left on 24 and lands on 44.
    EXPECT_EQ(kindAt({1, 1}), 1);
    frames(1);
    EXPECT_EQ(kindAt({1, 1}), 4);
    EXPECT_EQ(map()->getCandy({1, 1})->getColor(), 1);
    EXPECT_EQ(kindAt({6, 2}), 1);
    frames(kBeamGap);
    EXPECT_EQ(kindAt({6, 2}), 4);
    // Frame 44 + 18 = 62 is the landing of the fifth beam, 18 + 4 * 6 + 20, so all five hits are
    // in.
    frames(3 * kBeamGap);
    EXPECT_EQ(kindAt({5, 5}), 4);
    EXPECT_EQ(kindAt({7, 7}), 5);
    EXPECT_EQ(kindAt({3, 8}), 4);
    // The bomb counts as a hit although its kind stayed 5.
    EXPECT_EQ(light->getHitPieceCount(), 5u);
    // Marked pieces wait in busy cells until the clearing stage.
    EXPECT_EQ(map()->getState({3, 8}), GRID_STATE_BUSY);
}

TEST_F(EfxRainbowLightTest, PlainPartnerClearsEveryMarkInOneFrameAtLevelOne) {
    putLayout("Candy_Die_6_circle.ccbi", {{"in", 0.2f}, {"out", 0.5f}});
    const int32_t before = EfxCandyDie::_count;
    EfxRainbowLight* light = swapRainbow(EFX_TYPE_RAINBOW_CANDY, 1);
    (void)light;
    const std::vector<Vec2> marked = {{1, 1}, {6, 2}, {5, 5}, {3, 8}};
    std::vector<engine::RefPtr<GameCandy>> pieces;
    // The references keep the pieces alive after the board lets go of them, so that their level
    // can still be read.
    for (const Vec2& c : marked) pieces.emplace_back(map()->getCandy(c));

    // Four marks have three gaps: the last landing is 18 + 18 + 20 = 56 and the stage starts on 56
    // + 13 = 69. The pieces go together on 69 + 8 = 77.
    const int lastLanding = kFirstBeam + 3 * kBeamGap + kFlight;
    const int clearing = lastLanding + kToClearing;
    frames(clearing + 8 - 1);
    for (const Vec2& c : marked) EXPECT_NE(map()->getCandy(c), nullptr);
    frames(1);
    for (size_t i = 0; i < marked.size(); ++i) {
        EXPECT_EQ(map()->getCandy(marked[i]), nullptr);
        EXPECT_EQ(pieces[i]->getEfxLevel(), EFX_LEVEL_1);
    }
    EXPECT_EQ(timelinesOf("Candy_Die_6_circle.ccbi"), (std::vector<std::string>{"in", "out"}));
    // The rainbow's cell is given back when the circle's "out" ends, 0.5 s into the stage.
    EXPECT_EQ(map()->getState({4, 5}), GRID_STATE_BUSY);
    // From frame 77 this reaches 98; the cell is free on 69 + 30 = 99.
    frames(30 - 8 - 1);
    EXPECT_EQ(map()->getState({4, 5}), GRID_STATE_BUSY);
    frames(1);
    EXPECT_EQ(map()->getState({4, 5}), GRID_STATE_EMPTY);
    frames(1);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxRainbowLightTest, SpecialPartnersClearOnePerShippedBeatAtLevelZero) {
    readShippedConfig();
    ASSERT_FLOAT_EQ(VeeConfig::_rainbowBeat, 0.05f);
    const int32_t before = EfxCandyDie::_count;
    swapRainbow(EFX_TYPE_RAINBOW_HV, 2);
    const std::vector<Vec2> marked = {{1, 1}, {6, 2}, {5, 5}, {3, 8}};
    const int clearing = kFirstBeam + 3 * kBeamGap + kFlight + kToClearing;
    frames(clearing);
    std::vector<engine::RefPtr<GameCandy>> pieces;
    for (const Vec2& c : marked) {
        pieces.emplace_back(map()->getCandy(c));
        ASSERT_NE(pieces.back().get(), nullptr);
        // The test does not fix which of the two kinds a mark takes, so both are accepted for each
        // piece.
        EXPECT_TRUE(pieces.back()->getType() == 2 || pieces.back()->getType() == 3);
    }
    // One piece every 0.05 s (three frames), in landing order.
    for (size_t i = 0; i < marked.size(); ++i) {
        // With the stage starting on frame 69 the pieces go on 72, 75, 78 and 81. Looking at the
        // next mark as well proves that a beat takes no more than one.
        frames(2);
        EXPECT_NE(map()->getCandy(marked[i]), nullptr) << i;
        frames(1);
        EXPECT_EQ(map()->getCandy(marked[i]), nullptr) << i;
        EXPECT_EQ(pieces[i]->getEfxLevel(), EFX_LEVEL_0);
        if (i + 1 < marked.size()) { EXPECT_NE(map()->getCandy(marked[i + 1]), nullptr); }
    }
    frames(120);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxRainbowLightTest, CurtainsOtherColoursAndBusyCellsGetNoBeam) {
    tileAt(1, 1) |= 0x2000;  // a curtain over the candy
    // (2, 0) lies in the first scanned row, so it would head the list if its busy state did not
    // rule it out.
    candyAt(2, 0) = encodeCandyWord(1, 1, 0);
    candyAt(4, 5) = encodeCandyWord(6, 0, 0);
    candyAt(5, 5) = encodeCandyWord(1, 1, 0);
    start();
    map()->setState({2, 0}, GRID_STATE_BUSY);
    EfxRainbowLight* light = startOnBoard(EFX_TYPE_RAINBOW_CANDY, 1, 1);
    std::vector<Vec2> matched(light->getMatchedCells().begin(), light->getMatchedCells().end());
    EXPECT_EQ(matched, (std::vector<Vec2>{{6, 2}, {5, 5}, {3, 8}}));
}

TEST_F(EfxRainbowLightTest, LockedOrEmptiedTargetsMarkNothingAndTheEffectStillEnds) {
    tileAt(1, 1) |= kTileLock;
    const int32_t before = EfxCandyDie::_count;
    // The targets are already picked when this returns, so emptying (6, 2) below gives a cell that
    // is on the list but has no piece when its turn comes.
    EfxRainbowLight* light = swapRainbow(EFX_TYPE_RAINBOW_CANDY, 1);
    // (6, 2) loses its piece before its beam is due.
    GameCandy* gone = candy(6, 2);
    map()->getCtlGrid({6, 2})->setCandy(nullptr);
    gone->removeSelf();

    frames(kFirstBeam + kBeamGap);
    EXPECT_EQ(light->getBeamCount(), 1u) << "no beam for the emptied cell";
    frames(kFlight - kBeamGap);
    // The locked cell took a plain hit: the lock broke, the candy stays, unmarked.
    EXPECT_FALSE(map()->getTile({1, 1})->isLock());
    EXPECT_EQ(kindAt({1, 1}), 1);
    // By frame 38 only the first beam has landed, as one fired after frame 24 lands after 44. The
    // count of 0 therefore speaks for the locked cell alone.
    EXPECT_EQ(light->getHitPieceCount(), 0u);
    frames(200);
    EXPECT_EQ(EfxCandyDie::_count, before);
    EXPECT_EQ(kindAt({1, 1}), 1);
    EXPECT_EQ(map()->getState({6, 2}), GRID_STATE_BUSY) << "the effect never hands that cell back";
}

TEST_F(EfxRainbowLightTest, WithoutMatchOnlyTheCircleOutPlays) {
    putLayout("Candy_Die_6_circle.ccbi", {{"in", 0.2f}, {"out", 0.25f}});
    candyAt(4, 5) = encodeCandyWord(6, 0, 0);
    // The rest of the board holds colours 1 to 4, so the partner is the single piece of colour 5,
    // and making its cell busy leaves nothing to match.
    candyAt(5, 5) = encodeCandyWord(1, 5, 0);
    start();
    map()->setState({5, 5}, GRID_STATE_BUSY);  // a colour no free cell holds
    const int32_t before = EfxCandyDie::_count;
    startOnBoard(EFX_TYPE_RAINBOW_CANDY, 1, 5);
    EXPECT_EQ(timelinesOf("Candy_Die_6_circle.ccbi"), std::vector<std::string>{"out"});
    // "out" lasts 0.25 * 60 = 15 frames here and starts at once, with no beams to wait for.
    frames(14);
    EXPECT_EQ(map()->getState({4, 5}), GRID_STATE_BUSY);
    frames(1);
    EXPECT_EQ(map()->getState({4, 5}), GRID_STATE_EMPTY);
    frames(1);
    EXPECT_EQ(EfxCandyDie::_count, before - 0);
    EXPECT_TRUE(played().empty() || played().back() != "sound_die_candy_6_2.mp3");
}

// The four axis directions read clockwise from straight up, so left comes out as 270 and not as
// -90.
TEST_F(EfxRainbowLightTest, AngleOfLine) {
    EXPECT_FLOAT_EQ(EfxRainbowLight::angleOfLine({0, 0}, {0, 5}), 0);
    EXPECT_FLOAT_EQ(EfxRainbowLight::angleOfLine({0, 0}, {0, -5}), 180);
    EXPECT_NEAR(EfxRainbowLight::angleOfLine({0, 0}, {5, 0}), 90, 1e-4);
    EXPECT_NEAR(EfxRainbowLight::angleOfLine({0, 0}, {-5, 0}), 270, 1e-4);
    EXPECT_FLOAT_EQ(EfxRainbowLight::angleOfLine({3, 3}, {-1, 7}), EfxRainbowLight::angleOfLine({3, 3}, {0, 0}));
}

}  // namespace
