/*
 * Makes pieces straight from the factory, without placing them on the board, and compares what
 * they report with a table of expected values per kind. The tests share an empty board, so the
 * live colour counts of CtlSpawnRate move only with the pieces a test makes, and they are compared
 * with a reading taken beforehand. The pieces are autoreleased and nothing here keeps them, so a
 * test must finish with them before it runs a frame. The last test covers the ice block, which
 * makes a second piece inside itself.
 */
#include "Match3-Class/Candy/GameCandyFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Candy/GameCandyNormal.h"
#include "Match3-Class/Candy/GameCandyRainbow.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "engine/base/Log.h"

namespace {

using game_test::BoardViewFixture;

// The rows below are filled by position, so a field added or moved here has to be added or moved
// in every row.
struct KindRow {
    int kind;
    int z;
    bool move, drop, slope, color, merge, normal;
    int mergeType;
    bool beatsTile;
    int score;
};

// The kind table: z-order, can-move, can-drop, slope-drop (as the piece answers it: only with
// can-drop), coloured, can-merge, normal kind, merge type, beats tile, own score.
const KindRow kKinds[] = {
    {1, 30, 1, 1, 1, 1, 1, 1, 1, 1, 50},   {2, 30, 1, 1, 1, 1, 1, 1, 1, 1, 50},
    {3, 30, 1, 1, 1, 1, 1, 1, 1, 1, 50},   {4, 30, 1, 1, 1, 1, 1, 1, 1, 1, 50},
    {5, 30, 1, 1, 1, 1, 1, 1, 1, 1, 100},  {6, 30, 1, 1, 1, 0, 0, 0, 0, 1, 100},
    {7, 30, 1, 1, 1, 0, 0, 0, 0, 0, 100},  {8, 30, 1, 1, 1, 0, 0, 0, 0, 0, 100},
    {9, 80, 0, 0, 0, 0, 0, 0, 0, 0, 1000}, {10, 80, 0, 0, 0, 0, 0, 0, 0, 0, 100},
    {11, 80, 1, 1, 0, 0, 0, 0, 0, 0, 1000}, {12, 30, 0, 0, 0, 0, 0, 0, 0, 0, 100},
    {13, 30, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {15, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 30, 1, 1, 1, 0, 0, 0, 0, 0, 100}, {17, 30, 1, 1, 1, 0, 0, 0, 0, 0, 100},
    {18, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {19, 30, 0, 0, 0, 0, 0, 0, 0, 0, 100},
    {20, 80, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {23, 80, 0, 0, 0, 0, 0, 0, 0, 0, 100},
    {24, 30, 1, 1, 1, 1, 1, 1, 1, 1, 50},  {25, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {26, 30, 1, 1, 1, 0, 0, 0, 0, 0, 100}, {27, 30, 1, 1, 1, 0, 0, 0, 0, 0, 100},
    {28, 40, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {29, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {30, 80, 0, 0, 0, 0, 0, 0, 0, 0, 100},
};

class GameCandyFactoryTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"#########", "#########", "#########", "#########", "#########",
                  "#########", "#########", "#########", "#########", "#########"});
        start();
    }

    // Takes plain ints so that values outside the enum can be tried too. The last two arguments
    // are in the opposite order to the factory's, which wants data before uncounted.
    static GameCandy* make(int kind, int color, bool uncounted = false, int data = 0) {
        return GameCandyFactory::createCandy(engine::Vec2(2, 3), static_cast<CANDY_TYPE>(kind),
                                             static_cast<CANDY_COLOR>(color), data, uncounted);
    }
    static int existColor(int color) { return CtlSpawnRate::getInstance()->getExistColor(color); }
};

TEST_F(GameCandyFactoryTest, EveryKindWithAClassHasItsFlagsZOrderAndScore) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        // Every kind is offered colour 2, so that the kinds without colour show they drop it.
        GameCandy* piece = make(row.kind, 2);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getType(), row.kind);
        EXPECT_EQ(piece->getLocalZOrder(), row.z);
        EXPECT_EQ(piece->getSavedZOrder(), row.z);
        EXPECT_EQ(piece->canMoveBase(), row.move);
        EXPECT_EQ(piece->canDropBase(), row.drop);
        // Kind 11 is the case to watch: it can drop straight down but not down a slope.
        EXPECT_EQ(piece->canSlopeDropBase(), row.slope);
        EXPECT_EQ(piece->canMergeBase(), row.merge);
        EXPECT_EQ(piece->isNormalCandyType(), row.normal);
        EXPECT_EQ(piece->getMergeType(), row.mergeType);
        EXPECT_EQ(piece->canBeatTile(), row.beatsTile);
        EXPECT_EQ(piece->getMyBeatScore(), row.score);
        // A coloured kind keeps the colour it was given; every other kind has none.
        EXPECT_EQ(piece->getColor(), row.color ? 2 : 0);
        EXPECT_EQ(piece->getLogicPos(), engine::Vec2(2, 3));
        // The factory attaches the piece to nothing; adding it to the scene is left to the caller.
        EXPECT_EQ(piece->getParent(), nullptr);
    }
}

TEST_F(GameCandyFactoryTest, KindsWithoutAClassCreateNothingAndLog) {
    engine::CapturingLog log;
    // Three gaps inside the table (14, 21, 22) and three values beyond its ends.
    for (int kind : {0, 14, 21, 22, 31, -1}) {
        EXPECT_EQ(make(kind, 1), nullptr) << "kind " << kind;
        EXPECT_FALSE(GameCandyFactory::hasClass(static_cast<CANDY_TYPE>(kind)));
    }
    // One line for each failed creation. hasClass() was asked about the same six kinds and logs
    // nothing, or the count would be higher.
    EXPECT_EQ(log.count("no piece class for kind"), 6u);
}

TEST_F(GameCandyFactoryTest, OnlyTheXFlyerTargetsKeepCanBeatByX) {
    EXPECT_TRUE(make(1, 1)->canBeatByX());
    EXPECT_FALSE(make(6, 0)->canBeatByX());
    EXPECT_FALSE(make(11, 0)->canBeatByX());
}

TEST_F(GameCandyFactoryTest, ColourRulesAndColourCounts) {
    // Indexed by colour, so before[3] belongs to colour 3. Later checks look at the difference,
    // not at the absolute count.
    const int before[7] = {existColor(0), existColor(1), existColor(2), existColor(3),
                           existColor(4), existColor(5), existColor(6)};

    // A rainbow has no colour, whatever it was given, and is never counted.
    GameCandy* rainbow = make(6, 3);
    EXPECT_EQ(rainbow->getColor(), 0);
    EXPECT_EQ(existColor(3), before[3]);

    // A plain candy given colour 0 draws one from the level's initial list and is counted.
    for (int i = 0; i < 20; ++i) {
        // No frame runs in this loop, so all twenty pieces are still alive when the counts are
        // added up.
        GameCandy* drawn = make(1, 0);
        const int color = drawn->getColor();
        EXPECT_NE(std::find(initColors.begin(), initColors.end(), color), initColors.end()) << color;
    }
    int counted = 0;
    // Which colour each piece draws is not fixed, so only the rise over all six colours together
    // can be checked: exactly 20.
    for (int c = 1; c <= 6; ++c) counted += existColor(c) - before[c];
    EXPECT_EQ(counted, 20);

    // The same made uncounted changes no count.
    GameCandy* copy = make(1, 5, true);
    EXPECT_TRUE(copy->isUncounted());
    EXPECT_EQ(existColor(5), before[5]);
}

TEST_F(GameCandyFactoryTest, ThePiecesAreAutoreleasedAndCountedLive) {
    // Other pieces may be alive already, so the test measures from this number and not from zero.
    const uint32_t live = GameCandy::_count;
    make(1, 1);
    make(13, 0);
    EXPECT_EQ(GameCandy::_count, live + 2);
    frames(1);  // nobody kept them: the pool frees them at the end of the frame
    EXPECT_EQ(GameCandy::_count, live);
}

TEST_F(GameCandyFactoryTest, AnIceBlockHoldsAnUncountedPictureWithTheColourItDrew) {
    auto* ice = static_cast<GameCandy28*>(make(28, 0));
    const int before = existColor(1) + existColor(2) + existColor(3) + existColor(4);
    // The word asks for a plain candy of colour 0, so the picture has to draw its own colour. The
    // block's stored description must then hold the drawn colour and not the 0 it was given.
    ice->initIceCandy(decodeCandyWord(encodeCandyWord(1, 0, 0), 2, 3));
    GameCandy* picture = ice->getIceCandy();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), ice);
    EXPECT_TRUE(picture->isUncounted());
    EXPECT_EQ(ice->getIceCandyMes().color, picture->getColor());
    EXPECT_NE(picture->getColor(), 0);
    // The picture is a real candy with a colour, but only a picture: it must not shift the tally
    // the spawner reads.
    EXPECT_EQ(existColor(1) + existColor(2) + existColor(3) + existColor(4), before);

    auto* empty = static_cast<GameCandy28*>(make(28, 0));
    // A zero word describes no piece, so the block stays empty and getIceCandy() gives null.
    empty->initIceCandy(decodeCandyWord(0, 2, 3));
    EXPECT_EQ(empty->getIceCandy(), nullptr);
}

}  // namespace
