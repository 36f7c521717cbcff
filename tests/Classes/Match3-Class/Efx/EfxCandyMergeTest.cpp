#include "Match3-Class/Efx/EfxCandyMerge.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "App-Class/CtlSdkEvent.h"
#include "EffectFixture.h"
#include "Match3-Class/Candy/GameCandyHor.h"
#include "Match3-Class/Candy/GameCandyRainbow.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"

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

}  // namespace
