/*
 * Builds small boards from text rows plus tile-word bits, hits cells with beat() or sends board
 * events, and checks what the objects lying on those cells do. A test that compares pictures
 * registers its sprite frames first, then calls buildWith, then finds the object by type in its
 * tile. Results are read from the tile's flags, the goal counts left, the parent node and the play
 * records. Pet footprints and road looks are also checked through static functions, without
 * building a board.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Match3-Class/Tile/TileBoardFixture.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Tile/TileObjFilbertCollect.h"
#include "Match3-Class/Tile/TileObjHorseRoad.h"
#include "Match3-Class/Tile/TileObjPaper.h"
#include "Match3-Class/Tile/TileObjPet.h"
#include "Match3-Class/Tile/TileObjPetMask.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game_test {
namespace {

// Bits of the tile word. Further fields sit higher up: the tests put the mask's layer data at bit
// 27 and a road's direction at bit 29, where direction 4 reaches the sign bit (4 << 29 is
// 0x80000000), so tileBits shifts as unsigned.
constexpr int32_t kMask = 0x400;
constexpr int32_t kPet = 0x800;
constexpr int32_t kRoad = 0x100;

class TileObjTest : public TileBoardFixture {
protected:
    void SetUp() override {
        TileBoardFixture::SetUp();
        texture_ = new engine::Texture2D();
        texture_->initWithSize(90, 90, engine::Texture2D::PixelFormat::RGBA8888, engine::Size(90, 90));
    }
    void TearDown() override {
        // The cache outlives a test, so frames left in it could be found by name in the next one.
        // They are removed before the fixture gives up its own reference to their texture.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        texture_->release();
        TileBoardFixture::TearDown();
    }

    // Registers a frame whose rectangle tells the frames apart.
    engine::SpriteFrame* frame(const std::string& name, float x) {
        // The x of two frames in one test must differ, as 0 and 20 do, or isFrameDisplayed could
        // not tell which layer is drawn.
        engine::SpriteFrame* f = engine::SpriteFrame::createWithTexture(texture_, engine::Rect(x, 0, 10, 10));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
        return f;
    }

    static engine::Sprite* spriteOf(TileObj* obj) {
        for (engine::Node* child : obj->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        }
        return nullptr;
    }

    // Gives the first object of type T on the cell, or null. The pointer is borrowed: the tile
    // drops an object that breaks, so a test that goes on using it takes a RefPtr first.
    template <typename T>
    static T* objOf(int x, int y) {
        for (const auto& obj : map()->getTile(pos(x, y))->getTileObjs()) {
            if (auto* typed = dynamic_cast<T*>(obj.get())) return typed;
        }
        return nullptr;
    }

    engine::Texture2D* texture_ = nullptr;
};

TEST_F(TileObjTest, TwoLayerPaperCountsAGoalPerLayerAndBreaksOnTheSecondHit) {
    frame("tile_map_paper2.png", 0);
    engine::SpriteFrame* one = frame("tile_map_paper1.png", 20);
    // 0x2 puts paper on the cell and the 1 at bit 23 gives it a second layer, so it starts with
    // data 2. The goal of 5 drops with each layer: 4, then 3.
    buildWith({"1"}, {{{0, 0}, 0x2 | tileBits(1, 23)}}, goal(7, 5));
    GameTile* tile = map()->getTile(pos(0, 0));
    auto* paper = objOf<TileObjPaper>(0, 0);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->getTileObjData(), 2);
    EXPECT_EQ(tile->getBeatScore(), 100);

    tile->beat();
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray(), (std::vector<int32_t>{4}));
    EXPECT_TRUE(tile->hasPaper());
    EXPECT_EQ(paper->getTileObjData(), 1);
    ASSERT_NE(spriteOf(paper), nullptr);
    EXPECT_TRUE(spriteOf(paper)->isFrameDisplayed(one));

    // Taken before the second beat, which removes the paper from the tile; its data and parent are
    // read afterwards.
    engine::RefPtr<TileObjPaper> held(paper);
    tile->beat();
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray(), (std::vector<int32_t>{3}));
    EXPECT_FALSE(tile->hasPaper());
    EXPECT_EQ(tile->getBeatTileObjSize(), 0);
    EXPECT_EQ(held->getTileObjData(), 0);
    frames(20);  // it shrinks away in 0.25 s
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(TileObjTest, AOneLayerPaperBreaksOnItsFirstHit) {
    // Without the 1 at bit 23 the paper has a single layer, so the goal drops just once, from 5 to
    // 4.
    buildWith({"1"}, {{{0, 0}, 0x2}}, goal(7, 5));
    GameTile* tile = map()->getTile(pos(0, 0));
    tile->beat();
    EXPECT_FALSE(tile->hasPaper());
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray(), (std::vector<int32_t>{4}));
}

TEST_F(TileObjTest, ATwoLayerPetMaskSendsTheRemoveEventOnItsSecondHit) {
    frame("tile_pet_mask2.png", 0);
    engine::SpriteFrame* oneWithPet = frame("tile_pet_mask1_1.png", 20);
    // 3 at bit 27 sets two bits. The pet test below uses 2 there and its masks break on one hit,
    // so the lower bit is what adds the second layer.
    buildWith({"1"}, {{{0, 0}, kMask | tileBits(3, 27)}});
    GameTile* tile = map()->getTile(pos(0, 0));
    auto* mask = objOf<TileObjPetMask>(0, 0);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(tile->hasPet());
    EXPECT_EQ(mask->getTileObjData(), 2);

    std::vector<engine::Vec2> sent;
    dispatcher()->addCustomEventListener(EVENT_CHECK_REMOVE_PET, [&](engine::EventCustom* event) {
        // The event carries a pointer to the position, so the value is copied out while the event
        // is being dispatched.
        sent.push_back(*static_cast<engine::Vec2*>(event->getUserData()));
    });
    tile->beat();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(spriteOf(mask)->isFrameDisplayed(oneWithPet));
    EXPECT_EQ(mask->getTileObjData(), 1);

    tile->beat();
    EXPECT_EQ(sent, (std::vector<engine::Vec2>{pos(0, 0)}));
    EXPECT_FALSE(tile->hasPet());
    EXPECT_EQ(tile->getBeatTileObjSize(), 0);
}

TEST_F(TileObjTest, PetFootprintsAndCentres) {
    // Cells are listed column by column from the anchor, toward larger x and smaller y. Size n
    // covers n by 2n cells, upright for dir 0 and lying for dir 1. The centre is the mean of the
    // covered cells: dir 0, size 2 spans x 3 to 4 and y 7 to 4, giving (3.5, 5.5).
    struct Case {
        int dir, size;
        std::vector<engine::Vec2> cells;
        engine::Vec2 centre;
    };
    const std::vector<Case> cases{
        {0, 1, {{3, 7}, {3, 6}}, {3, 6.5f}},
        {0, 2, {{3, 7}, {3, 6}, {3, 5}, {3, 4}, {4, 7}, {4, 6}, {4, 5}, {4, 4}}, {3.5f, 5.5f}},
        {1, 1, {{3, 7}, {4, 7}}, {3.5f, 7}},
        {1, 2, {{3, 7}, {3, 6}, {4, 7}, {4, 6}, {5, 7}, {5, 6}, {6, 7}, {6, 6}}, {4.5f, 6.5f}},
        {0, 3, {}, {4, 4.5f}},
        {1, 3, {}, {5.5f, 6}},
        {0, 0, {}, {3, 6.5f}},  // size 0: the size-1 centre and no footprint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dir " + std::to_string(c.dir) + " size " + std::to_string(c.size));
        // Size 3 has no cells in the table because only its count (3 by 6) is checked below, so it
        // must be skipped here; size 0 really expects an empty footprint.
        if (!c.cells.empty() || c.size == 0) {
            EXPECT_EQ(TileObjPet::footprint(pos(3, 7), c.dir, c.size), c.cells);
        }
        EXPECT_EQ(TileObjPet::centre(pos(3, 7), c.dir, c.size), c.centre);
    }
    EXPECT_EQ(TileObjPet::footprint(pos(3, 7), 0, 3).size(), 18u);
    EXPECT_EQ(TileObjPet::footprint(pos(3, 7), 1, 3).size(), 18u);
}

TEST_F(TileObjTest, AnUprightPetOfSizeTwoLeavesWhenItsLastMaskBreaks) {
    // Anchor (3, 7), masks over (3, 7) and (4, 4); (6, 7) is masked but outside the footprint.
    buildWith({}, {{{3, 7}, 0x1 | kPet | tileBits(4, 29) | kMask | tileBits(2, 27)},
                   {{4, 4}, 0x1 | kMask | tileBits(2, 27)},
                   {{6, 7}, 0x1 | kMask}},
              goal(32, 2));
    // The 4 at bit 29 reads back as direction 0 and type 2, so the footprint is x 3 to 4, y 7 to 4
    // and holds two of the three masked cells.
    auto* pet = objOf<TileObjPet>(3, 7);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getNewLogicPos(), engine::Vec2(3.5f, 5.5f));
    EXPECT_EQ(pet->getPetDir(), 0);
    EXPECT_EQ(pet->getPetType(), 2);
    EXPECT_EQ(pet->getMaskedCells(), (std::vector<engine::Vec2>{pos(3, 7), pos(4, 4)}));
    EXPECT_EQ(pet->getPosition(), map()->getGridPosition(engine::Vec2(3.5f, 5.5f)));
    EXPECT_EQ(skeletonPlays("s_tile_Pet_Fly"), (std::vector<std::string>{"init0_2"}));

    engine::RefPtr<TileObjPet> held(pet);
    map()->getTile(pos(6, 7))->beat();  // not its cell
    map()->getTile(pos(3, 7))->beat();
    EXPECT_EQ(held->getMaskedCells(), (std::vector<engine::Vec2>{pos(4, 4)}));
    EXPECT_NE(held->getParent(), nullptr);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray(), (std::vector<int32_t>{2}));

    // This empties the list of masked cells: the pet leaves within the beat, with no frame in
    // between, and counts one goal for the whole pet, not one per cell.
    map()->getTile(pos(4, 4))->beat();
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray(), (std::vector<int32_t>{1}));
    EXPECT_EQ(map()->getTile(pos(3, 7))->getTileObjs().size(), 0u);  // the mask broke, the pet left
}

TEST_F(TileObjTest, APetWithNoMaskInItsFootprintNeverLeaves) {
    buildWith({}, {{{3, 7}, 0x1 | kPet | tileBits(2, 29)}, {{5, 5}, 0x1 | kMask}});
    auto* pet = objOf<TileObjPet>(3, 7);
    ASSERT_NE(pet, nullptr);
    // A mask list that was empty from the start must not be taken for one that has just run empty,
    // or this beat would free the pet.
    map()->getTile(pos(5, 5))->beat();
    EXPECT_NE(pet->getParent(), nullptr);
    EXPECT_EQ(map()->getTile(pos(3, 7))->getTileObjs().size(), 1u);
}

TEST_F(TileObjTest, TheFilbertExitJumpsOnlyForItsOwnCell) {
    buildWith({"1 1"}, {{{1, 0}, 0x20}});
    engine::Vec2 other = pos(0, 0);
    engine::Vec2 own = pos(1, 0);
    // The event names a cell through a pointer, and the exit has to compare it with its own. Play
    // records add up, so "in" from building stays in the list.
    dispatcher()->dispatchCustomEvent(EVENT_CANDY11_DROP, &other);
    EXPECT_EQ(skeletonPlays("s_candy_11_t"), (std::vector<std::string>{"in"}));
    dispatcher()->dispatchCustomEvent(EVENT_CANDY11_DROP, &own);
    EXPECT_EQ(skeletonPlays("s_candy_11_t"), (std::vector<std::string>{"in", "jump"}));
    EXPECT_EQ(objOf<TileObjFilbertCollect>(1, 0)->getParent(), view_->getLyStaticObj());
}

TEST_F(TileObjTest, HorseRoadLooksAndLightTimelines) {
    // prev and dir name sides of the cell: 0 none, 1 above, 2 below, 3 left, 4 right. With a 0 in
    // either, the variant is origin, turned toward the open side if there is one; two sides on the
    // same axis give line, turned by dir; one from each axis gives angle. An angle's rotation
    // ignores the direction of travel, but its light does not: 1 to 3 and 3 to 1 are both turned
    // by 90, with "angle copy copy" one way and "angle copy" the other.
    struct Case {
        int prev, dir;
        std::string variant;
        float rotation;
        std::string light;
    };
    const std::vector<Case> cases{
        {0, 0, "origin", 0, "origin copy copy"},   {0, 1, "origin", 180, "origin copy"},
        {0, 2, "origin", 0, "origin copy"},        {0, 3, "origin", 90, "origin copy"},
        {0, 4, "origin", -90, "origin copy"},      {1, 0, "origin", 180, "origin copy copy"},
        {1, 1, "line", 180, "line copy"},          {1, 2, "line", 0, "line copy"},
        {1, 3, "angle", 90, "angle copy copy"},    {1, 4, "angle", 180, "angle copy"},
        {2, 0, "origin", 0, "origin copy copy"},   {2, 1, "line", 180, "line copy"},
        {2, 2, "line", 0, "line copy"},            {2, 3, "angle", 0, "angle copy"},
        {2, 4, "angle", -90, "angle copy copy"},   {3, 0, "origin", 90, "origin copy copy"},
        {3, 1, "angle", 90, "angle copy"},         {3, 2, "angle", 0, "angle copy copy"},
        {3, 3, "line", 90, "line copy"},           {3, 4, "line", -90, "line copy"},
        {4, 0, "origin", -90, "origin copy copy"}, {4, 1, "angle", 180, "angle copy copy"},
        {4, 2, "angle", -90, "angle copy"},        {4, 3, "line", 90, "line copy"},
        {4, 4, "line", -90, "line copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.prev) + " to " + std::to_string(c.dir));
        const TileObjHorseRoad::Look look = TileObjHorseRoad::lookFor(c.prev, c.dir);
        EXPECT_EQ(look.variant, c.variant);
        EXPECT_EQ(look.rotation, c.rotation);
        EXPECT_EQ(TileObjHorseRoad::lightTimeline(look.variant, c.prev, c.dir), c.light);
    }
    // 5 is outside the table's 0 to 4; lookFor must still return a look, with rotation 0.
    EXPECT_EQ(TileObjHorseRoad::lookFor(0, 5).variant, "");
    EXPECT_EQ(TileObjHorseRoad::lookFor(0, 5).rotation, 0);
}

TEST_F(TileObjTest, AHorseRoadFindsWhereItStartsAndWhereEachCellIsEnteredFrom) {
    // (0, 0) right -> (1, 0) down -> (1, 1) end; (3, 1) points up into (3, 0), as does (2, 0)
    // from the left: above-below-left-right order makes (3, 0) entered from below.
    buildWith({". . . .", ". . . ."},
              {{{0, 0}, kRoad | tileBits(4, 29)},
               {{1, 0}, kRoad | tileBits(2, 29)},
               {{1, 1}, kRoad},
               {{3, 1}, kRoad | tileBits(1, 29)},
               {{2, 0}, kRoad | tileBits(4, 29)},
               {{3, 0}, kRoad}});
    auto* start = objOf<TileObjHorseRoad>(0, 0);
    auto* turn = objOf<TileObjHorseRoad>(1, 0);
    auto* end = objOf<TileObjHorseRoad>(1, 1);
    auto* twice = objOf<TileObjHorseRoad>(3, 0);
    // These looks are rows of the table in the test above: 0 to 4 gives origin at -90, 3 to 2
    // angle at 0, and 1 to 0 origin at 180.
    EXPECT_EQ(start->getPrevDir(), 0);
    EXPECT_EQ(start->getRoadVariant(), "origin");
    EXPECT_EQ(start->getRoadRotation(), -90);
    EXPECT_EQ(turn->getPrevDir(), 3);
    EXPECT_EQ(turn->getRoadVariant(), "angle");
    EXPECT_EQ(turn->getRoadRotation(), 0);
    EXPECT_EQ(end->getPrevDir(), 1);
    EXPECT_EQ(end->getRoadVariant(), "origin");
    EXPECT_EQ(end->getRoadRotation(), 180);
    EXPECT_EQ(twice->getPrevDir(), 2);
    // Cells are built row by row; the last start found is (3, 1), which nothing points into.
    EXPECT_EQ(CtlCandy23::getInstance()->getStartRoadPos(), pos(3, 1));

    // Drops what was played while the board was built, so only the light of (1, 0) is left: from 3
    // to 2, hence "angle copy copy".
    engine::AnimationManager::clearPlayRecords();
    map()->getTile(pos(1, 0))->playHorseRoadLight();
    std::vector<std::string> played;
    for (const auto& record : engine::AnimationManager::playRecords()) played.push_back(record.timeline);
    EXPECT_EQ(played, (std::vector<std::string>{"angle copy copy"}));
}

TEST_F(TileObjTest, EachKindLiesOnItsLayerAtItsZOrder) {
    struct Case {
        int32_t bit;
        int x;
        bool staticLayer;
        int z;
    };
    const Case cases[] = {{0x4, 0, false, 100},  {kMask, 1, false, 20}, {0x2, 2, false, 20},
                          {kPet, 3, false, 10},  {0x20, 4, true, 0},    {kRoad, 5, false, 20},
                          {0x1000, 6, false, 101}, {0x2000, 7, false, 101}};
    std::map<std::pair<int, int>, int32_t> bits;
    // Each bit gets a column of its own in row 0, so front() below is the object that bit made.
    // The mask's 20 against the pet's 10 keeps a mask drawn above its pet.
    for (const Case& c : cases) bits[{c.x, 0}] = c.bit;
    buildWith({"1 2 3 4 5 6 1 2 3", "2 3 4 5 6 1 2 3 4"}, bits);
    IG_TileMap* view = M3GVar::_IG_TileMap;
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("bit " + std::to_string(c.bit));
        const auto& objs = map()->getTile(pos(c.x, 0))->getTileObjs();
        ASSERT_FALSE(objs.empty());
        TileObj* obj = objs.front().get();
        EXPECT_EQ(obj->getParent(), c.staticLayer ? view->getLyStaticObj() : view->getLyCandy());
        EXPECT_EQ(obj->getLocalZOrder(), c.z);
    }
}

TEST_F(TileObjTest, PaperAndPetMaskBreakWithTheIceSound) {
    putResource("sound_die_tile_petice.mp3", "");
    buildWith({"1 2"}, {{{0, 0}, 0x2}, {{1, 0}, kMask}});
    for (int x : {0, 1}) {
        engine::Clock::setMonotonicSeconds(10.0 + x);  // past the sound's minimum interval
        // Clears the calls of the previous pass, so the count of 1 covers this beat alone.
        engine::AudioEngine::reset();
        map()->getTile(pos(x, 0))->beat();
        const auto calls = engine::AudioEngine::callsOf("play2d");
        ASSERT_EQ(calls.size(), 1u) << x;
        EXPECT_EQ(calls[0].file, "sound_die_tile_petice.mp3");
    }
}

TEST_F(TileObjTest, ARoadStartingInTheTopLeftCellReportsThatCell) {
    // The controller is a singleton that may already hold (0, 0); with another cell set first, the
    // check passes only if building the road reports its start.
    CtlCandy23::getInstance()->setStartRoadPos(pos(8, 9));
    buildWith({". ."}, {{{0, 0}, kRoad | tileBits(4, 29)}, {{1, 0}, kRoad}});
    EXPECT_EQ(CtlCandy23::getInstance()->getStartRoadPos(), pos(0, 0));
}

}  // namespace
}  // namespace game_test
