/*
 * Checks the behaviour that pieces share: score, sounds, colour counts, the wait before a cell is
 * free again, damage to neighbours, analytics, fades and bounces. Tests change single cells with
 * candyAt() and tileAt() before start() builds the level, then hit pieces and read the map, the
 * score and the recorded sounds. A normal hit takes the piece out of the map at once and leaves
 * its cell busy until a timer ends. No test here calls startUpdate(), so cells are seen as the hit
 * left them, without the board's own frame running.
 */
#include "Match3-Class/Candy/GameCandy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App-Class/CtlSdkEvent.h"
#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/assets/AudioEngine.h"

namespace {

using game_test::BoardViewFixture;

// Kinds for the first argument of encodeCandyWord(); the colour and the data value follow. The
// doughnut and the penguin are laid with colour 0, the feed with a colour.
constexpr int kDoughnut = 7;
constexpr int kPenguin = 11;
constexpr int kFeed = 24;

class GameCandyTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // Colours laid out so that no three of a kind line up.
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
    }

    // Opens the sound gates and forgets earlier sounds and combo steps.
    void freshSounds() {
        // Moving the clock on by a second keeps a sound of the previous case from holding back the
        // next one. The reset puts the cascade counter at its start, and clearing the calls leaves
        // only the sounds of the coming hit for playedSwapSound().
        engine::Clock::setMonotonicSeconds(engine::Clock::monotonicSeconds() + 1);
        audio()->resetFallAudio();
        engine::AudioEngine::clearCalls();
    }
    // Whether one of the five swap-combo sounds played.
    static bool playedSwapSound() {
        const std::vector<std::string> files = AudioFixture::played();
        // rfind() with position 0 can match only at the start of the name, so this is a prefix
        // test.
        return std::any_of(files.begin(), files.end(),
                           [](const std::string& file) { return file.rfind("sound_play_combo0_", 0) == 0; });
    }
    static int existColor(int color) { return CtlSpawnRate::getInstance()->getExistColor(color); }
};

TEST_F(GameCandyTest, ScoreFollowsTheTileUnderThePiece) {
    tileAt(0, 0) |= kTileLock;
    tileAt(1, 0) |= kTilePaper;
    candyAt(3, 0) = encodeCandyWord(kDoughnut, 0, 0);
    tileAt(3, 0) |= kTilePaper;
    start();

    // Taken from the tile and not written as a number, so the test checks that the two scores are
    // added, whatever the paper is worth.
    const int paperScore = map()->getTile(engine::Vec2(1, 0))->getBeatScore();
    EXPECT_EQ(candy(0, 0)->getBeatScore(), 0);                // locked: nothing, not even its own
    EXPECT_EQ(candy(1, 0)->getBeatScore(), 50 + paperScore);  // a plain candy beats its tile
    EXPECT_EQ(candy(2, 0)->getBeatScore(), 50);
    EXPECT_EQ(candy(3, 0)->getBeatScore(), 100);              // a doughnut does not

    // Sets the score to zero, so the total after the hit can be compared directly with the 50
    // points of one plain candy.
    CtlGameScore::getInstance()->init();
    candy(2, 0)->beat(false);
    EXPECT_EQ(CtlGameScore::getInstance()->getScore(), 50);
}

TEST_F(GameCandyTest, TheDeathSoundTellsAMatchASwapAndAnEffectApart) {
    start();
    struct Case {
        const char* name;
        bool swapped;
        EFX_TYPE effect;
        bool swapSound;
        int fallComb;    // the cascade counter armed by the clear
    };
    // The first two cases differ only in the swap mark, which alone decides the swap sound. The
    // third keeps the mark and adds an effect: the sound still plays, but the cascade counter
    // stays at 0 where a match sets it to 1.
    const Case cases[] = {
        {"cleared by a match", false, EFX_TYPE_NONE, false, 1},
        {"swapped by the player, then matched", true, EFX_TYPE_NONE, true, 1},
        {"cleared by an effect", true, EFX_TYPE_H, true, 0},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSounds();
        GameCandy* piece = candy(x++, 4);
        // Both marks have to be on the piece before beat(), which reads them and then clears the
        // swap mark, as the last check of the loop shows.
        piece->setTouchMerge(c.swapped);
        if (c.effect != EFX_TYPE_NONE) piece->beatBySpe(c.effect, engine::Vec2(-1, -1));
        piece->beat(false);
        EXPECT_EQ(playedSwapSound(), c.swapSound);
        EXPECT_EQ(audio()->getFallComb(), c.fallComb);
        EXPECT_FALSE(piece->isTouchMerge());
    }
}

TEST_F(GameCandyTest, ColourCountsFollowCountedPiecesOnly) {
    start();
    GameCandy* counted = candy(0, 0);
    const int color = counted->getColor();
    const int before = existColor(color);
    counted->beat(false);
    EXPECT_EQ(existColor(color), before - 1);

    // The piece hit above has colour 1, so its death does not disturb this count of colour 2.
    const int twos = existColor(2);
    // The last argument makes a piece that is not counted. It must be left out both when it is
    // created and when it dies; if only one side skipped it, the count would drift by one with
    // each such piece.
    GameCandy* uncounted = GameCandyFactory::createCandy(engine::Vec2(2, 0), CANDY_TYPE_NORMAL, CANDY_COLOR_2, 0, true);
    EXPECT_EQ(existColor(2), twos);
    map()->setCandy(engine::Vec2(2, 0), uncounted);
    view->getLyCandy()->addChild(uncounted);
    uncounted->beat(false);
    EXPECT_EQ(existColor(2), twos);
}

TEST_F(GameCandyTest, TheCellWaitsByTheEffectThatClearedThePiece) {
    start();
    struct Case {
        EFX_TYPE effect;
        int frames;
    };
    // Effects that clear along lines hold the cell for 20 frames (1/3 s); a plain match, a bomb
    // and the X effect hold it for 15 (0.25 s).
    const Case cases[] = {
        {EFX_TYPE_NONE, 15},           {EFX_TYPE_H, 20},   {EFX_TYPE_V, 20},
        {EFX_TYPE_SMALL_CROSS, 20},    {EFX_TYPE_BIG_CROSS_HOR, 20}, {EFX_TYPE_BIG_CROSS_VER, 20},
        {EFX_TYPE_BOMB, 15},           {EFX_TYPE_X, 15},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const engine::Vec2 cell(x++, 5);
        GameCandy* piece = map()->getCandy(cell);
        // The last frame removes the piece from its parent, which may drop the final reference.
        // The extra one keeps the pointer usable for the getParent() check and is given back at
        // the end of the loop.
        piece->retain();
        if (c.effect != EFX_TYPE_NONE) piece->beatBySpe(c.effect, engine::Vec2(-1, -1));
        piece->beat(false);
        EXPECT_EQ(map()->getState(cell), GRID_STATE_BUSY);
        EXPECT_EQ(map()->getCandy(cell), nullptr);
        EXPECT_FALSE(piece->isVisible());
        // Stopping one frame short and then adding one pins the wait exactly: for a bomb the cell
        // is busy after 14 frames and empty after 15.
        frames(c.frames - 1);
        EXPECT_EQ(map()->getState(cell), GRID_STATE_BUSY);
        EXPECT_NE(piece->getParent(), nullptr);
        frames(1);
        EXPECT_EQ(map()->getState(cell), GRID_STATE_EMPTY);
        EXPECT_EQ(piece->getParent(), nullptr);
        piece->release();
    }
}

TEST_F(GameCandyTest, AHitThatIgnoresTheCellStateLeavesItBusy) {
    start();
    candy(3, 3)->beat(true);
    // Thirty frames outlast both waits of 15 and 20, so the cell is not just late: after
    // beat(true) it is up to the caller to free it.
    frames(30);
    EXPECT_EQ(state(3, 3), GRID_STATE_BUSY);
    EXPECT_EQ(candy(3, 3), nullptr);
}

TEST_F(GameCandyTest, ADyingPieceThatDamagesNeighboursHitsOnlyObstacles) {
    candyAt(4, 3) = encodeCandyWord(kDoughnut, 0, 0);  // up: an obstacle, hit
    candyAt(3, 4) = encodeCandyWord(kPenguin, 0, 1);    // left: never hit this way
    candyAt(5, 4) = encodeCandyWord(kFeed, 2, 0);       // right: a coloured kind, not hit
    candyAt(4, 6) = encodeCandyWord(kDoughnut, 0, 0);   // two below: out of reach
    candyAt(8, 8) = encodeCandyWord(kDoughnut, 0, 0);
    start();
    // Down (4, 5) holds a plain candy, which is not hit.
    GameCandy* dying = candy(4, 4);
    // The mark has to be set before beat(), which hits the neighbours within the same call. No
    // frames run before the checks, so a busy cell means a direct hit.
    dying->setNeedBeatNaber();
    dying->beat(false);
    EXPECT_EQ(state(4, 3), GRID_STATE_BUSY);
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    EXPECT_EQ(state(3, 4), GRID_STATE_STAND);
    EXPECT_EQ(state(5, 4), GRID_STATE_STAND);
    EXPECT_EQ(state(4, 6), GRID_STATE_STAND);

    // Without the mark nothing around is hit.
    candy(7, 8)->beat(false);
    EXPECT_EQ(state(8, 8), GRID_STATE_STAND);
}

TEST_F(GameCandyTest, AnObstacleUnderALockIsNotHitByANeighbour) {
    candyAt(1, 0) = encodeCandyWord(kDoughnut, 0, 0);
    tileAt(1, 0) |= kTileLock;
    start();
    GameCandy* dying = candy(1, 1);
    dying->setNeedBeatNaber();
    dying->beat(false);
    // A piece that is cleared leaves the map and turns invisible at once, so these two checks
    // would notice a hit without waiting. ASSERT stops the test before a null piece is used.
    ASSERT_NE(candy(1, 0), nullptr);
    EXPECT_TRUE(candy(1, 0)->isVisible());
}

TEST_F(GameCandyTest, EffectHitsFakeHitsAndAnalytics) {
    start();
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    // The counters sit in a shared instance, so they are reset to count only the hits of this
    // test.
    events->resetLevelCounters();

    GameCandy* target = candy(2, 2);
    // beatBySpe() alone counts the struck object and stores the type and origin; the piece is not
    // cleared until a beat() follows.
    target->beatBySpe(EFX_TYPE_BIG_CROSS_HOR, engine::Vec2(4, 4));
    EXPECT_EQ(events->getPropObjs(), 1);
    EXPECT_EQ(target->getBeatEfxType(), EFX_TYPE_BIG_CROSS_HOR);
    EXPECT_EQ(target->getBeatEfxPos(), engine::Vec2(4, 4));

    // A fake hit gives the cell a state of its own instead of the busy state of a real one.
    candy(5, 5)->fakeBeat();
    EXPECT_EQ(state(5, 5), GRID_STATE_FAKE_BEAT);

    // A hit reports the special it sets off; plain candies and rainbows record nothing.
    GameCandy* stripe = view->createCandy(engine::Vec2(6, 6), CANDY_TYPE_HOR, CANDY_COLOR_1, 0);
    GameCandy* rainbow = view->createCandy(engine::Vec2(7, 7), CANDY_TYPE_RAINBOW, CANDY_COLOR_NONE, 0);
    map()->setState(engine::Vec2(6, 6), GRID_STATE_STAND);
    map()->setState(engine::Vec2(7, 7), GRID_STATE_STAND);
    candy(0, 0)->beat(false);
    stripe->beat(false);
    rainbow->beat(false);
    EXPECT_EQ(events->getUseSpeRecord(), "1");
    // The rainbow survives its hit, so only the candy and the stripe were cleared.
    EXPECT_EQ(events->getTotalBeatItemNum(), 2);
}

TEST_F(GameCandyTest, FadesOfEntryExitAndSpawn) {
    start();
    GameCandy* in = candy(0, 0);
    // The argument is a wait before the fade. After 0.1 s the opacity is still 0, and by 0.7 s it
    // is full: 0.2 s of waiting and at most 0.5 s of fading. The way out follows the same sum, 0.1
    // + 0.5 = 0.6 s.
    in->playInAni(0.2f);
    GameCandy* spawned = candy(1, 0);
    spawned->spawnDropAni();
    EXPECT_EQ(in->getOpacity(), 0);
    EXPECT_EQ(spawned->getOpacity(), 0);
    // The picture is a child of the piece, so it fades along only if opacity is passed down to
    // children.
    EXPECT_TRUE(in->isCascadeOpacityEnabled());
    frames(6);  // 0.1 s
    EXPECT_EQ(spawned->getOpacity(), 255);
    EXPECT_EQ(in->getOpacity(), 0);
    frames(36);  // 0.7 s
    EXPECT_EQ(in->getOpacity(), 255);

    in->playOutAni(0.1f);
    frames(36);  // 0.6 s
    EXPECT_EQ(in->getOpacity(), 0);
}

TEST_F(GameCandyTest, TheEndOfABouncePutsThePieceBackOnItsCell) {
    start();
    GameCandy* piece = candy(3, 2);
    piece->addJumpCount();
    piece->addJumpCount();
    // Offset and scale stand for a bounce stopped halfway. resetJumpCount() has to undo both and
    // drop the count from 2 to 0 in one call, not by one step.
    piece->setPosition(piece->getPosition() + engine::Vec2(0, 12));
    piece->setScale(1.2f);
    piece->resetJumpCount();
    EXPECT_EQ(piece->getJumpCount(), 0);
    EXPECT_EQ(piece->getPosition(), map()->getGridPosition(engine::Vec2(3, 2)));
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);

    piece->setInitSpeed(300);
    piece->addDropTotalTime(0.5f);
    // Speed and fall time are both cleared, so that the next fall does not begin with values from
    // the last one.
    piece->resetDropMes();
    EXPECT_EQ(piece->getInitSpeed(), 0);
    EXPECT_EQ(piece->getDropTotalTime(), 0);
}

TEST_F(GameCandyTest, RemoveSelfLeavesTheCellAlone) {
    start();
    GameCandy* piece = candy(2, 7);
    piece->removeSelf();
    EXPECT_EQ(piece->getParent(), nullptr);
    // removeSelf() takes only the node out of its layer. The map still points to the piece and the
    // cell still counts as standing, so the cell has to be cleared by a separate call, as the end
    // of this test does.
    EXPECT_EQ(candy(2, 7), piece);
    EXPECT_EQ(state(2, 7), GRID_STATE_STAND);
    map()->setCandy(engine::Vec2(2, 7), nullptr);
}

}  // namespace
