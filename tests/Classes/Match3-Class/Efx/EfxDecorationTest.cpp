// The decorations: the falling shards of a cell and the snow pieces, on the virtual clock with the
// engine's generator seeded; only ranges are asserted of what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxFrameHeavy.h"
#include "Match3-Class/Efx/EfxGameBurstPiece.h"
#include "Match3-Class/Efx/EfxGameWinPiece.h"
#include "Match3-Class/Efx/EfxSnowPlayer.h"
#include "Match3-Class/Efx/pieceSprite.h"
#include "engine/base/RandomEngine.h"
#include "engine/base/RefPtr.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

// Both the engine's generator and the burst counter are shared by the whole process, so the
// fixture sets them anew around each test; otherwise the result would depend on which test ran
// before.
class EfxDecorationTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        engine::RandomEngine::shared().seed(42);
        EfxSnowPlayer::_gameSnowCount = 0;
    }
    void TearDown() override {
        // Some tests leave the counter off balance on purpose, for instance at -1, and later tests
        // must not inherit that.
        EfxSnowPlayer::_gameSnowCount = 0;
        EffectFixture::TearDown();
    }

    template <class T>
    std::vector<T*> piecesOn(engine::Node* layer) const {
        return effectsOn<T>(layer);
    }
};

// --- Falling shards -------------------------------------------------------------------------------

TEST_F(EfxDecorationTest, ShardsStartNearTheCentreAndAreGoneAfterHalfASecond) {
    start();
    const Vec2 centre = map()->getGridPosition(Vec2(4, 5));
    // The number of shards and their places are drawn, so eight throws are sampled. Each pass ends
    // with an empty layer, which lets the next one count its own shards alone.
    for (int throwNumber = 0; throwNumber < 8; ++throwNumber) {
        engine::RefPtr<EfxFrameHeavy> effect = EfxFrameHeavy::create();
        effect->start(Vec2(4, 5), CANDY_COLOR_2);
        const std::vector<pieceSprite*> shards = piecesOn<pieceSprite>(game->getLyEfxUpOne());
        ASSERT_GE(shards.size(), 4u);
        ASSERT_LE(shards.size(), 5u);
        for (pieceSprite* shard : shards) {
            EXPECT_LE(std::fabs(shard->getPositionX() - centre.x), 3.0f);
            EXPECT_LE(std::fabs(shard->getPositionY() - centre.y), 3.0f);
            // A shard begins invisible at scale 0 and has to grow before it can be seen.
            EXPECT_EQ(shard->getScale(), 0.0f);
        }
        // Half a second is 30 frames: at 29 some shards must remain, and at 31 none may.
        frames(29);
        EXPECT_FALSE(piecesOn<pieceSprite>(game->getLyEfxUpOne()).empty());
        frames(2);
        EXPECT_TRUE(piecesOn<pieceSprite>(game->getLyEfxUpOne()).empty());
    }
}

TEST_F(EfxDecorationTest, SteepThrowsAfterTheEllipseGoTwiceAsFast) {
    engine::RefPtr<EfxFrameHeavy> effect = EfxFrameHeavy::create();
    struct Case {
        float degrees;
        bool doubled;
    };
    // The ellipse (5, 10) steepens a throw: 45 degrees ends near 63 and is doubled too.
    const Case cases[] = {{90, true}, {45, true}, {20, false}, {160, false}, {130, true}};
    // The doubling is decided by the angle after the stretch, between 60 and 120 degrees. 45
    // degrees gives (3.54, 7.07), which is 63.4 degrees and 7.91 long, doubled to 15.8. 20 degrees
    // gives (4.70, 3.42), only 36 degrees, and keeps its length of 5.81.
    for (const Case& c : cases) {
        const float theta = c.degrees * 3.14159265f / 180;
        const float plain = std::hypot(std::cos(theta) * 5, std::sin(theta) * 10);
        const CVector velocity = effect->throwVelocity(c.degrees, 1);
        EXPECT_NEAR(velocity.length, c.doubled ? 2 * plain : plain, 1e-4) << c.degrees;
        EXPECT_EQ(velocity.angle > 60 && velocity.angle < 120, c.doubled) << c.degrees;
    }
}

TEST_F(EfxDecorationTest, BelowThePenguinWaterShardsSlowFifteenTimesMore) {
    putResource("s_sea.skel", R"({"format": "skeleton", "version": 1, "width": 680, "height": 200,
        "bones": [{"name": "root"}], "events": [], "animations": [{"name": "low", "duration": 1}]})");
    putResource("s_sea.atlas", R"({"format": "atlas", "version": 1, "pages": [], "regions": []})");
    start();
    auto speedAfterOneFrame = [this](float height) {
        pieceSprite* shard = pieceSprite::create();
        game->getLyEfxUpOne()->addChild(shard);
        shard->setPosition(Vec2(100, height));
        // The shard moves at speed 10 along angle 0. The second vector points down but has length
        // 0, so the slowing is the sole change that one updatePos() can make to the speed.
        shard->playMoveAni(CVector{0, 10}, CVector{270, 0});
        shard->updatePos();
        const float length = shard->getVelocity().length;
        shard->removeFromParent();
        return length;
    };
    // This has to be measured before waterInit(), as the level has no water line until then.
    EXPECT_NEAR(speedAfterOneFrame(100), 9.7f, 1e-4) << "no water: 3 % per frame";
    game->waterInit();
    ASSERT_TRUE(game->isFilbertLevel());
    // The line lies 180 points above getWaterY(). One point under it a shard loses 15 * 3 = 45 %
    // in a frame, 10 to 5.5; one point over it, the usual 3 %.
    const float line = game->getWaterY() + 180;
    EXPECT_NEAR(speedAfterOneFrame(line - 1), 5.5f, 1e-4);
    EXPECT_NEAR(speedAfterOneFrame(line + 1), 9.7f, 1e-4);
}

TEST_F(EfxDecorationTest, ShardsDrawFromTheSharedGeneratorAndLeaveRandAlone) {
    start();
    auto throwOnce = [this]() {
        // The same seed before each throw makes the shards repeatable, whatever was drawn earlier.
        engine::RandomEngine::shared().seed(9);
        engine::RefPtr<EfxFrameHeavy> effect = EfxFrameHeavy::create();
        effect->start(Vec2(4, 5), CANDY_COLOR_1);
        std::vector<Vec2> at;
        for (pieceSprite* shard : piecesOn<pieceSprite>(game->getLyEfxUpOne())) {
            at.push_back(shard->getPosition());
            // Angle and length are packed into a Vec2 so that one list can hold both place and
            // velocity.
            at.push_back(Vec2(shard->getVelocity().angle, shard->getVelocity().length));
        }
        // Long enough for the shards to vanish, so the next call does not read them again.
        frames(40);
        return at;
    };
    throwOnce();  // the node pool builds its death animations on first use
    std::srand(5);
    const std::vector<Vec2> first = throwOnce();
    const int afterFirst = std::rand();
    std::srand(5);
    const std::vector<Vec2> second = throwOnce();
    EXPECT_EQ(first, second);
    // Equal values after equal seeds show that both runs used up the same number of std::rand()
    // draws, the 40 frames of the level included.
    EXPECT_EQ(std::rand(), afterFirst);
    std::srand(5);
    const int untouched = std::rand();
    std::srand(5);
    engine::RefPtr<EfxFrameHeavy> effect = EfxFrameHeavy::create();
    effect->start(Vec2(4, 5), CANDY_COLOR_1);
    // A stricter check with no frames in it: the first value after the seed is still unused, so
    // start() itself took no draw.
    EXPECT_EQ(std::rand(), untouched);
}

// --- Snow pieces -------------------------------------------------------------------------------------

TEST_F(EfxDecorationTest, APointBurstMakesFourPiecesATickAllDriftingLeft) {
    start();
    EfxSnowPlayer* snow = EfxSnowPlayer::getInstance();
    const Vec2 p(200, 300);
    // The point is also the key of the burst, so stopPlayH must be given the same one.
    snow->snowStartH(p);
    EXPECT_EQ(EfxSnowPlayer::_gameSnowCount, 1);
    // A tick comes every 6 frames: 4 pieces at frame 6 and 8 at frame 12, the first four still
    // being there.
    frames(6);
    std::vector<EfxGameHPiece*> pieces = piecesOn<EfxGameHPiece>(game->getLyEfx());
    ASSERT_EQ(pieces.size(), 4u);
    frames(2);
    for (EfxGameHPiece* piece : pieces) EXPECT_LT(piece->getPositionX(), p.x);
    frames(4);
    EXPECT_EQ(piecesOn<EfxGameHPiece>(game->getLyEfx()).size(), 8u);
    // The same point stops it.
    snow->stopPlayH(p);
    EXPECT_EQ(EfxSnowPlayer::_gameSnowCount, 0);
    const size_t before = piecesOn<EfxGameHPiece>(game->getLyEfx()).size();
    frames(6);
    // Not an exact count, because older pieces may fade out meanwhile; what matters is that no new
    // four appear.
    EXPECT_LE(piecesOn<EfxGameHPiece>(game->getLyEfx()).size(), before);
}

TEST_F(EfxDecorationTest, PiecesDriftingRightComeOnlyWhileNoBurstIsCounted) {
    start();
    EfxSnowPlayer* snow = EfxSnowPlayer::getInstance();
    snow->snowStartV(Vec2(100, 100));
    // The running burst would otherwise be counted, and no piece would drift to the right.
    EfxSnowPlayer::_gameSnowCount = 0;  // as after an extra stop elsewhere
    frames(6);
    EXPECT_EQ(piecesOn<EfxGameVPiece>(game->getLyEfx()).size(), 8u);
    snow->stopPlayV(Vec2(100, 100));
}

TEST_F(EfxDecorationTest, ABurstPieceSlowsAfterTwelveStepsAndFadesOutsideItsBand) {
    start();
    EfxSnowPlayer::getInstance()->creatHPiece(Vec2(500, 300), 1, 1);
    EfxGameHPiece* piece = piecesOn<EfxGameHPiece>(game->getLyEfx()).front();
    // 5 points sideways and 1 point of height per step. Calling updateDropH by hand makes each
    // step countable without the clock.
    piece->setSpeeds(5, 1);
    std::vector<float> moves;
    for (int step = 1; step <= 31; ++step) {
        const float x = piece->getPositionX();
        piece->updateDropH(0);
        moves.push_back(x - piece->getPositionX());
        // After 30 steps the piece is exactly 30 points off, still inside the band, so it must be
        // fully opaque up to there.
        if (step < 31) { EXPECT_EQ(piece->getOpacity(), 255) << step; }
    }
    const std::vector<float> expected = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0, 0};
    EXPECT_EQ(std::vector<float>(moves.begin(), moves.begin() + 18), expected);
    // The 31st step left the band of 30 points: a fade of 0.6 s, then removal at opacity 0.
    piece->unschedule("snow_piece_update");
    // 36 frames are the 0.6 s of the fade. Its own updates are stopped first, or one of them would
    // remove the piece before the checks below.
    frames(36);
    EXPECT_EQ(piece->getOpacity(), 0);
    EXPECT_EQ(piece->getParent(), game->getLyEfx());
    // The fade does not remove the piece when it ends; the next update does, on finding opacity 0.
    piece->updateDropH(0);
    EXPECT_TRUE(piecesOn<EfxGameHPiece>(game->getLyEfx()).empty());
}

TEST_F(EfxDecorationTest, AWinPieceBelowTheScreenComesBackAtTheTop) {
    start();
    EfxSnowPlayer* snow = EfxSnowPlayer::getInstance();
    snow->creatWinPiece();
    ASSERT_FALSE(snow->getPieceArr().empty());
    EfxGameWinPiece* piece = snow->getPieceArr().back();
    EXPECT_EQ(piece->getParent(), game);
    EXPECT_EQ(piece->getLocalZOrder(), 999);
    const float height = engine::Director::getInstance()->getWinSize().height;
    EXPECT_GE(piece->getPositionY(), height);
    piece->setPosition(Vec2(300, 1));
    // A value far outside the allowed range, so that the check below proves a new scale was drawn
    // on the way back to the top.
    piece->setScale(5);
    piece->updateDrop(0);
    EXPECT_EQ(piece->getPositionY(), height);
    EXPECT_GE(piece->getScale(), 0.2f);
    EXPECT_LE(piece->getScale(), 0.9f);
}

TEST_F(EfxDecorationTest, WithoutALevelSceneNothingStartsAndAStopOnlyCounts) {
    EfxSnowPlayer* snow = EfxSnowPlayer::getInstance();
    // The list belongs to the single shared instance and may hold pieces from earlier tests, so
    // its size is compared with this one and not with 0.
    const size_t winPieces = snow->getPieceArr().size();
    snow->snowStartBigH(Vec2(1, 2));
    snow->creatWinPiece();
    EXPECT_EQ(EfxSnowPlayer::_gameSnowCount, 0);
    EXPECT_EQ(snow->getPieceArr().size(), winPieces);
    snow->stopPlayBigH();
    // A stop lowers the counter even when nothing was started, so it can fall below zero.
    EXPECT_EQ(EfxSnowPlayer::_gameSnowCount, -1);
}

TEST_F(EfxDecorationTest, PointKeysAreWrittenTheSameForStartAndStop) {
    // The numbers are written without trailing zeros. If start and stop formed this text
    // differently, a stop would not find its burst.
    EXPECT_EQ(EfxSnowPlayer::pointKey("SHOW_SNOW_H", Vec2(12.5f, -3)), "SHOW_SNOW_H12.5_-3");
}

}  // namespace
