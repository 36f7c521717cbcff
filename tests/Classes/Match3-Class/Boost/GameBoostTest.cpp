/*
 * Checks free boosts in two ways. Whole-flow tests fill the shared free-boost list, let the board
 * view place it, then read the board back for turned candies and ask whether play has begun. The
 * other tests make a boost with the factory and call it directly, to look at its choice of cell or
 * its effect on a given cell. Either way the board must be set and started first, because the
 * boosts work on the pieces that the view has built.
 */
#include "Match3-Class/Boost/GameBoost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Boost/GameBoostFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "Match3-Class/UI/IG_BoostCandyEfx.h"

namespace game_test {
namespace {

// Free boosts placed on small boards built by the board view in a level scene.
class GameBoostTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // The list is static and outlives a test, so it is emptied on both sides of each one.
        M3GVar::_boostCandyFreeArray.clear();
        putSounds({"sound_boost_candyChange.mp3"});
    }

    void TearDown() override {
        M3GVar::_boostCandyFreeArray.clear();
        BoardViewFixture::TearDown();
    }

    // The pieces of the board that are not plain candies, as (x, y, kind, colour).
    static std::vector<std::vector<int>> specials() {
        // Scans row by row from the top, left to right, so the order of the results is fixed and
        // tests may index them. Cells without a piece are skipped.
        std::vector<std::vector<int>> found;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 9; ++x)
                if (GameCandy* piece = candy(x, y); piece && piece->getType() != CANDY_TYPE_NORMAL)
                    found.push_back({x, y, piece->getType(), piece->getColor()});
        return found;
    }

    void placeBoosts(std::vector<s_boost_mes> boosts) {
        // showBoost() takes no arguments, so the list has to be in place before the call.
        M3GVar::_boostCandyFreeArray = std::move(boosts);
        view->showBoost();
    }

    static bool effectPlaced() {
        for (engine::Node* child : M3GVar::_lyGame->getLyEfx()->getChildren())
            if (dynamic_cast<IG_BoostCandyEfx*>(child)) return true;
        return false;
    }
};

TEST_F(GameBoostTest, ABoostWithoutItsColourOnTheBoardTurnsACandyOfAnotherColour) {
    // In this board text '#' is a cell without a piece, so the board holds three candies, all of
    // colour 1, and none of the colour 3 asked for.
    setBoard({"11#", "1##"});
    start();
    placeBoosts({{BOOST_TYPE_HOR, CANDY_COLOR_3}});
    const auto changed = specials();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0][2], CANDY_TYPE_HOR);
    EXPECT_EQ(changed[0][3], CANDY_COLOR_1);  // the special keeps the candy's colour
    EXPECT_EQ(timelinesOf("efxChange.ccbi"), std::vector<std::string>{"change_candy_2"});
    EXPECT_FALSE(view->isStarted());
    frames(1);  // the effect node is gone: play starts
    EXPECT_TRUE(view->isStarted());
}

TEST_F(GameBoostTest, ABoostPrefersItsOwnColour) {
    setBoard({"1212", "1212"});
    start();
    // Several seeds, so that the result does not rest on one lucky draw; half of the eight candies
    // have the wrong colour.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::srand(seed);
        GameBoost* boost = GameBoostFactory::creatBoost({BOOST_TYPE_BOMB, CANDY_COLOR_2});
        ASSERT_NE(boost, nullptr);
        const engine::Vec2 cell = boost->findEffectPos();
        ASSERT_NE(candy(static_cast<int>(cell.x), static_cast<int>(cell.y)), nullptr);
        EXPECT_EQ(candy(static_cast<int>(cell.x), static_cast<int>(cell.y))->getColor(), CANDY_COLOR_2);
    }
}

TEST_F(GameBoostTest, TwoBoostsLandOnDifferentCells) {
    setBoard({"1#2", "###"});
    start();
    placeBoosts({{BOOST_TYPE_X, CANDY_COLOR_NONE}, {BOOST_TYPE_BOMB, CANDY_COLOR_NONE}});
    const auto changed = specials();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_NE(changed[0][0], changed[1][0]);
    std::vector<int> kinds = {changed[0][2], changed[1][2]};
    // Which boost gets which candy is left open, so the kinds are sorted before they are compared.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{CANDY_TYPE_X, CANDY_TYPE_BOMB}));
}

TEST_F(GameBoostTest, ASecondBoostWithoutTargetStillLetsTheBoardStart) {
    setBoard({"1##", "###"});
    start();
    // The first boost turns the only plain candy into a special, which leaves the second with
    // nothing to change.
    placeBoosts({{BOOST_TYPE_VER, CANDY_COLOR_1}, {BOOST_TYPE_HOR, CANDY_COLOR_1}});
    EXPECT_EQ(specials(), (std::vector<std::vector<int>>{{0, 0, CANDY_TYPE_VER, CANDY_COLOR_1}}));
    frames(1);
    EXPECT_TRUE(view->isStarted());
    EXPECT_FALSE(effectPlaced());
}

TEST_F(GameBoostTest, ABoardWithoutPlainCandiesStartsAllTheSame) {
    setBoard({"###", "###"});
    start();
    placeBoosts({{BOOST_TYPE_BOMB, CANDY_COLOR_2}});
    EXPECT_TRUE(specials().empty());
    frames(1);
    EXPECT_TRUE(view->isStarted());
}

TEST_F(GameBoostTest, CandiesOnLockedTilesAreNeverChosen) {
    setBoard({"1#1", "###"});
    // The lock bit must be set before start(), which writes the tile words into the level.
    tileAt(0, 0) |= kTileLock;
    start();
    // Were the locked candy eligible too, an even choice between the two would miss it eight times
    // running only once in 256.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        GameBoost* boost = GameBoostFactory::creatBoost({BOOST_TYPE_HOR, CANDY_COLOR_1});
        EXPECT_EQ(boost->findEffectPos(), engine::Vec2(2, 0)) << seed;
    }
}

TEST_F(GameBoostTest, AnEmptyListStartsTheBoardAtOnceWithoutAnEffect) {
    setBoard({"12", "21"});
    start();
    placeBoosts({});
    // No frame is run before this check: with nothing to show, play begins within showBoost()
    // itself.
    EXPECT_TRUE(view->isStarted());
    EXPECT_FALSE(effectPlaced());
}

TEST_F(GameBoostTest, ThreeEntriesApplyTheFirstTwoAndStartTheBoard) {
    setBoard({"123", "456"});
    start();
    // Each colour occurs once, which fixes the targets: colour 1 at (0,0) and colour 2 at (1,0).
    // The colour 3 candy at (2,0) has to stay plain.
    placeBoosts({{BOOST_TYPE_HOR, CANDY_COLOR_1}, {BOOST_TYPE_VER, CANDY_COLOR_2}, {BOOST_TYPE_X, CANDY_COLOR_3}});
    const auto changed = specials();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], (std::vector<int>{0, 0, CANDY_TYPE_HOR, CANDY_COLOR_1}));
    EXPECT_EQ(changed[1], (std::vector<int>{1, 0, CANDY_TYPE_VER, CANDY_COLOR_2}));
    frames(1);
    EXPECT_TRUE(view->isStarted());
}

TEST_F(GameBoostTest, TheFactoryMakesOneClassPerTypeAndEveryTypeButTheStripeIsReplayed) {
    setBoard({"1111", "1111"});
    start();
    CtlUserActRec::getInstance()->levelStart();
    // Makes sure that a count of 0 below means the boost left no record, not that the recorder was
    // off.
    ASSERT_TRUE(CtlUserActRec::getInstance()->isRecording());
    EXPECT_EQ(GameBoostFactory::creatBoost({BOOST_TYPE_NONE, CANDY_COLOR_1}), nullptr);
    EXPECT_EQ(GameBoostFactory::creatBoost({static_cast<BOOST_TYPE>(5), CANDY_COLOR_1}), nullptr);
    struct Case {
        BOOST_TYPE type;
        CANDY_TYPE kind;
        const char* timeline;
        // How many entries the boost adds to the recorder's boost list.
        size_t replayed;
    };
    const Case cases[] = {
        {BOOST_TYPE_HOR, CANDY_TYPE_HOR, "change_candy_2", 0},
        {BOOST_TYPE_VER, CANDY_TYPE_VER, "change_candy_3", 1},
        {BOOST_TYPE_X, CANDY_TYPE_X, "change_candy_4", 1},
        {BOOST_TYPE_BOMB, CANDY_TYPE_BOMB, "change_candy_5", 1},
    };
    int x = 0;
    for (const Case& c : cases) {
        GameBoost* boost = GameBoostFactory::creatBoost({c.type, CANDY_COLOR_1});
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(boost->getBoostType(), c.type);
        EXPECT_EQ(boost->getBoostColor(), CANDY_COLOR_1);
        // The list grows over the loop, by 0, 1, 1 and 1, so each boost is judged by the
        // difference. The play records are cleared instead, leaving just this boost's timeline.
        const size_t before = CtlUserActRec::getInstance()->getOutBoost().size();
        engine::AnimationManager::clearPlayRecords();
        boost->useBoostInPos(engine::Vec2(x, 0));
        EXPECT_EQ(candy(x, 0)->getType(), c.kind);
        EXPECT_EQ(timelinesOf("efxChange.ccbi"), std::vector<std::string>{c.timeline});
        EXPECT_EQ(CtlUserActRec::getInstance()->getOutBoost().size() - before, c.replayed) << c.timeline;
        // The next boost gets the next candy of row 0, which is still plain.
        ++x;
    }
}

}  // namespace
}  // namespace game_test
