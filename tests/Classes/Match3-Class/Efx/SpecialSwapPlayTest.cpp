// Swaps of two specials dragged through the board's touch input in a level scene: each
// combination runs its effect to the end and the board settles and refills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/Controller/PlayFixture.h"
#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Efx/EfxCandyBigBomb.h"
#include "Match3-Class/Efx/EfxCandyBigCrossHor.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/EfxCandySmallCross.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "engine/core/EventListenerCustom.h"

namespace {

using engine::Vec2;
using game_test::PlayFixture;

// Nothing matches; the bottom row takes the two specials.
const std::vector<std::string> kBoard = {"123412341", "341234123", "123412341", "341234123", "123412341",
                                         "341234123", "123412341", "341234123", "123412341", "341234123"};

class SpecialSwapPlayTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        putSounds({"sound_play_moveOk.mp3", "sound_die_candy_2x3.mp3", "sound_begin_candy_4_2.mp3"});
        setMaxLevel(20);
    }
};

TEST_F(SpecialSwapPlayTest, EachCombinationRunsToTheEndAndTheBoardRefills) {
    struct Case {
        const char* name;
        int first, second;  // piece words at (3, 9) and (4, 9)
        // The effects share the base EfxCandyDie, so dynamic_cast tells them apart. A plain
        // function pointer is enough because the lambdas capture nothing.
        bool (*isEffect)(EfxCandyDie*);
    };
    const Case cases[] = {
        {"two stripes", encodeCandyWord(2, 1, 0), encodeCandyWord(3, 2, 0),
         [](EfxCandyDie* e) { return dynamic_cast<EfxCandySmallCross*>(e) != nullptr; }},
        {"a stripe and a bomb", encodeCandyWord(2, 1, 0), encodeCandyWord(5, 2, 0),
         [](EfxCandyDie* e) { return dynamic_cast<EfxCandyBigCrossHor*>(e) != nullptr; }},
        {"two bombs", encodeCandyWord(5, 1, 0), encodeCandyWord(5, 2, 0),
         [](EfxCandyDie* e) { return dynamic_cast<EfxCandyBigBomb*>(e) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t effectsBefore = EfxCandyDie::_count;
        loadLevel({{0, 99}}, 20, kBoard, {{3, 9, c.first}, {4, 9, c.second}}, true);
        LyGame* game = enterAndPlay();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(M3GVar::_IG_TileMap->isStarted());
        int stable = 0;
        // The listener writes to stable, a local of this pass, so it has to be removed before the
        // pass ends.
        auto* listener = engine::EventListenerCustom::create("EVENT_GRID_STABLE", [&](engine::EventCustom*) { ++stable; });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

        // Drags the piece at (3, 9) one cell to the right, onto (4, 9).
        dragToward(Vec2(3, 9), Vec2(1, 0));
        bool seen = false;
        // Waiting for seen as well matters: before the effect starts the count already equals
        // effectsBefore, and the loop would end at once. The limit of 600 frames is 10 s.
        for (int i = 0; i < 600 && !(seen && EfxCandyDie::_count == effectsBefore); ++i) {
            frames(1);
            for (engine::Node* child : game->getLyEfx()->getChildren()) {
                // seen stays set once the effect was found, since the effect has to be gone again
                // before the loop can end early.
                if (auto* e = dynamic_cast<EfxCandyDie*>(child); e && c.isEffect(e)) seen = true;
            }
        }
        EXPECT_TRUE(seen);
        // Then the board refills and settles.
        stable = 0;
        // The counter was set back to 0 after the effects ended, so an event raised before or
        // during the swap cannot end this wait.
        for (int i = 0; i < 600 && stable == 0; ++i) frames(1);
        EXPECT_GT(stable, 0);
        EXPECT_EQ(EfxCandyDie::_count, effectsBefore);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) EXPECT_NE(CtlGridMap::getInstance()->getCandy(Vec2(x, y)), nullptr) << x << "," << y;
        }
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        // Running both by hand gives the next case a fresh fixture. After the last case the final
        // SetUp is matched by the TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}

}  // namespace
