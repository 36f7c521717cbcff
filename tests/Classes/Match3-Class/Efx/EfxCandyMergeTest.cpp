#include "Match3-Class/Efx/EfxCandyMerge.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "App-Class/CtlSdkEvent.h"
#include "EffectFixture.h"
#include "Match3-Class/Candy/GameCandyHor.h"
#include "Match3-Class/Candy/GameCandyRainbow.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

class EfxCandyMergeTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        building::CtlSdkEvent::getInstance()->resetLevelCounters();
    }

    static void birth(int x, int y, CANDY_TYPE type, CANDY_COLOR color) {
        EfxCandyMerge::create()->start(Vec2(x, y), type, color);
    }
};

TEST_F(EfxCandyMergeTest, NewPieceTakesTheCellAtOnceWhichStaysBusyForElevenThirtieths) {
    putLayout("Candy_Merge_2_1.ccbi", {{"impact", 1.0f}}, {"mergeEfx"});
    start();
    GameCandy* old = candy(3, 3);
    const uint32_t liveBefore = GameCandy::_count;
    birth(3, 3, CANDY_TYPE_HOR, CANDY_COLOR_1);
    GameCandy* born = candy(3, 3);
    ASSERT_NE(born, old);
    EXPECT_NE(dynamic_cast<GameCandyHor*>(born), nullptr);
    EXPECT_EQ(born->getColor(), CANDY_COLOR_1);
    EXPECT_EQ(state(3, 3), GRID_STATE_BUSY);
    EXPECT_FALSE(old->isVisible());
    EXPECT_NE(old->getParent(), nullptr);  // hidden, not removed
    EXPECT_EQ(GameCandy::_count, liveBefore + 2);  // the piece and its display copy
    EXPECT_EQ(effectsOn<EfxCandyMerge>(game->getLyEfx()).size(), 1u);
    EXPECT_EQ(effectsOn<EfxCandyMerge>(game->getLyEfx())[0]->getLocalZOrder(), 4);

    frames(21);
    EXPECT_EQ(state(3, 3), GRID_STATE_BUSY);
    frames(1);
    EXPECT_EQ(state(3, 3), GRID_STATE_STAND);
    EXPECT_EQ(effectsOn<EfxCandyMerge>(game->getLyEfx()).size(), 1u);  // "impact" still plays

    frames(39);
    EXPECT_TRUE(effectsOn<EfxCandyMerge>(game->getLyEfx()).empty());
    EXPECT_EQ(GameCandy::_count, liveBefore + 1);  // the copy went with the birth layout
    for (engine::Node* child : born->getChildren()) {
        auto* layer = dynamic_cast<QCoreLayer*>(child);
        EXPECT_TRUE(layer == nullptr || layer->getLayoutName() != "Candy_Merge_2_1.ccbi");
    }
    EXPECT_EQ(timelinesOf("Candy_Merge_2_1.ccbi"), std::vector<std::string>{"impact"});
}

TEST_F(EfxCandyMergeTest, BirthSoundsAndCountsByKind) {
    start();
    birth(1, 1, CANDY_TYPE_BOMB, CANDY_COLOR_2);
    birth(5, 5, CANDY_TYPE_VER, CANDY_COLOR_3);  // same frame: the sound gate holds it back
    EXPECT_EQ(played(), std::vector<std::string>{"sound_create_candy_2.mp3"});
    birth(7, 7, CANDY_TYPE_RAINBOW, CANDY_COLOR_4);
    EXPECT_EQ(played().back(), "sound_create_candy_5.mp3");
    EXPECT_NE(dynamic_cast<GameCandyRainbow*>(candy(7, 7)), nullptr);
    EXPECT_EQ(candy(7, 7)->getColor(), CANDY_COLOR_NONE);
    const size_t sounds = played().size();
    birth(2, 8, CANDY_TYPE_NORMAL, CANDY_COLOR_1);
    EXPECT_EQ(played().size(), sounds);
    EXPECT_EQ(state(2, 8), GRID_STATE_BUSY);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getCreateSpeRecord(), "024");
}

// The display copy stands under "mergeEfx" and is not one of the board's colours; the real piece is.
TEST_F(EfxCandyMergeTest, DisplayCopyStandsUnderMergeEfxUncounted) {
    putLayout("Candy_Merge_3_2.ccbi", {{"impact", 1.0f}}, {"mergeEfx"});
    start();
    CtlSpawnRate* rate = CtlSpawnRate::getInstance();
    const int32_t colourBefore = rate->getExistColor(CANDY_COLOR_2);
    birth(4, 4, CANDY_TYPE_VER, CANDY_COLOR_2);
    GameCandy* born = candy(4, 4);
    QCoreLayer* layout = nullptr;
    for (engine::Node* child : born->getChildren()) {
        if (auto* layer = dynamic_cast<QCoreLayer*>(child)) layout = layer;
    }
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getLayoutName(), "Candy_Merge_3_2.ccbi");
    engine::Node* holder = layout->getByName("mergeEfx");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto* copy = dynamic_cast<GameCandy*>(holder->getChildren()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, born);
    EXPECT_TRUE(copy->isUncounted());
    EXPECT_EQ(copy->getType(), CANDY_TYPE_VER);
    EXPECT_EQ(copy->getColor(), CANDY_COLOR_2);
    // The old piece is only hidden, so its colour still counts; the new piece adds one.
    EXPECT_EQ(rate->getExistColor(CANDY_COLOR_2), colourBefore + 1);
}

// The counters of created specials: every kind but the plain candy.
TEST_F(EfxCandyMergeTest, CreatedSpecialsAreCountedForKindsTwoToSixOnly) {
    start();
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    const struct {
        CANDY_TYPE kind;
        int counted;
    } cases[] = {{CANDY_TYPE_NORMAL, 0}, {CANDY_TYPE_HOR, 1}, {CANDY_TYPE_VER, 1},
                 {CANDY_TYPE_X, 1},      {CANDY_TYPE_BOMB, 1}, {CANDY_TYPE_RAINBOW, 1}};
    int x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const int32_t before = events->getAutoCreateSpeNum() + events->getPlayerCreateSpeNum();
        birth(x++, 2, c.kind, CANDY_COLOR_1);
        EXPECT_EQ(events->getAutoCreateSpeNum() + events->getPlayerCreateSpeNum(), before + c.counted);
    }
}

// A rainbow's birth reads its own layout file; a birth on an empty cell runs every other step.
TEST_F(EfxCandyMergeTest, RainbowBirthReadsItsLayoutAndAnEmptyCellIsFilled) {
    putLayout("Candy_Merge_6_0.ccbi", {{"impact", 0.5f}}, {"mergeEfx"});
    start();
    GameCandy* old = candy(6, 6);
    map()->setCandy(Vec2(6, 6), nullptr);
    old->removeFromParent();
    birth(6, 6, CANDY_TYPE_RAINBOW, CANDY_COLOR_NONE);
    ASSERT_NE(candy(6, 6), nullptr);
    EXPECT_NE(dynamic_cast<GameCandyRainbow*>(candy(6, 6)), nullptr);
    EXPECT_EQ(state(6, 6), GRID_STATE_BUSY);
    EXPECT_EQ(timelinesOf("Candy_Merge_6_0.ccbi"), std::vector<std::string>{"impact"});
    frames(22);
    EXPECT_EQ(state(6, 6), GRID_STATE_STAND);
    frames(9);
    EXPECT_TRUE(effectsOn<EfxCandyMerge>(game->getLyEfx()).empty());
}

// A kind without a piece class makes no piece: each such birth still gives its own cell back.
TEST_F(EfxCandyMergeTest, TwoBirthsWithoutAPieceInOneFrameEachGiveTheirCellBack) {
    start();
    birth(2, 2, static_cast<CANDY_TYPE>(14), CANDY_COLOR_1);
    birth(5, 5, static_cast<CANDY_TYPE>(14), CANDY_COLOR_1);
    EXPECT_EQ(state(2, 2), GRID_STATE_BUSY);
    EXPECT_EQ(state(5, 5), GRID_STATE_BUSY);
    frames(22);
    EXPECT_EQ(state(2, 2), GRID_STATE_STAND);
    EXPECT_EQ(state(5, 5), GRID_STATE_STAND);
}

// A cascade can take the new piece before "impact" ends: the merge node still leaves the layer.
TEST_F(EfxCandyMergeTest, MergeNodeLeavesWhenTheNewPieceDiesBeforeImpactEnds) {
    putLayout("Candy_Merge_2_1.ccbi", {{"impact", 1.0f}}, {"mergeEfx"});
    start();
    birth(3, 3, CANDY_TYPE_HOR, CANDY_COLOR_1);
    frames(8);
    GameCandy* born = candy(3, 3);
    map()->setCandy(Vec2(3, 3), nullptr);
    born->removeFromParent();
    EXPECT_EQ(effectsOn<EfxCandyMerge>(game->getLyEfx()).size(), 1u);
    frames(60);
    EXPECT_TRUE(effectsOn<EfxCandyMerge>(game->getLyEfx()).empty());
}

}  // namespace
