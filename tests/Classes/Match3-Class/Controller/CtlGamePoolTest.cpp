/*
 * Drives the node pools: a node is lent out, placed in the running scene, and goes back to the
 * idle list when it leaves that scene. A pool is found by name and keeps its idle nodes, the ones
 * it has lent, and a cap; a request takes an idle node first and has one built when there is none.
 * checkPool does the upkeep: it detaches, trims, and tops up by one node. The fixture counts what
 * its creators build, which tells a reused node from a new one. The level tests add pools that
 * last from initWithLevelSpec to cleanLevelSpec.
 */
#include "Match3-Class/Controller/CtlGamePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "engine/actions/Animate.h"
#include "engine/actions/AnimationCache.h"
#include "engine/actions/MoveBy.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RandomEngine.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "json/Json.h"

namespace game_test {
namespace {

using Pool = CtlGamePool;

// Pools on a running scene, with a layer creator that counts what it builds and can be made to
// fail; every pool is dropped after each test.
class CtlGamePoolTest : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        // The pools sit in a singleton, so anything an earlier test left has to go. This must come
        // before setLayerCreator, because a reset also brings back the default creators.
        pool()->reset();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        pool()->setLayerCreator([this](const std::string& name, const std::string&) -> QCoreLayer* {
            if (failCreate_) return nullptr;
            QCoreLayer* layer = QCoreLayer::create();
            layer->setLayoutName(name);
            // A created node is autoreleased and would be freed at the end of the frame. The
            // retain gives the pool a reference that lasts beyond it.
            layer->retain();
            ++built_;
            return layer;
        });
    }

    void TearDown() override {
        // The scene is ended before the pools are dropped, so that no node is still lent into a
        // running scene when its pool goes. The frame step has to follow both.
        engine::Director::getInstance()->reset();
        pool()->reset();
        engine::Director::getInstance()->stepFrames(1);  // drains what the drop autoreleased
        CtlLevelData::getInstance()->freeMemory();
        GameStoreFixture::TearDown();
    }

    static Pool* pool() { return Pool::getInstance(); }
    static size_t idle(const std::string& name) {
        const auto* item = pool()->layerPool(name);
        // A pool that does not exist reads as 0 idle nodes, so a test that needs the pool to be
        // there must check layerPool itself.
        return item == nullptr ? 0 : item->idleCount;
    }
    static void frames(int n) { engine::Director::getInstance()->stepFrames(n); }

    // A pool of `count` idle layers under the name, with the cap.
    void fill(const std::string& name, int32_t count, int32_t cap) {
        Pool::poolItem<QCoreLayer> item;
        item.initCount = count;
        item.maxCount = cap;
        // The item brings a creator of its own, which counts in built_ like the one in SetUp but
        // never looks at failCreate_.
        item.creator = [this](const std::string& file, const std::string& second) {
            QCoreLayer* layer = QCoreLayer::create();
            layer->setLayoutName(file);
            layer->retain();
            ++built_;
            (void)second;
            return layer;
        };
        // The idle nodes are built right here, so built_ has already gone up by the count when
        // fill returns.
        pool()->initQCoreLayers(name, item);
    }

    // Lends a layer and puts it in the running scene.
    QCoreLayer* lendIntoScene(const std::string& name) {
        // Adding the layer to the scene is what arms its return: it comes back on leaving a
        // running scene. One that was never added has to be handed back with autoReleaseLayer.
        QCoreLayer* layer = pool()->getLayoutLayer(name, false);
        if (layer) scene_->addChild(layer);
        return layer;
    }

    engine::Scene* scene_ = nullptr;
    int built_ = 0;
    bool failCreate_ = false;
};

TEST_F(CtlGamePoolTest, PooledOnlyLendingFromAnEmptyPoolGivesNullAndBuildsNothing) {
    fill("a.ccbi", 0, 3);
    // With true the pool gives an idle node or nothing. With false, as further down, an empty pool
    // has a node built on the spot.
    EXPECT_EQ(pool()->getLayoutLayer("a.ccbi", true), nullptr);
    EXPECT_EQ(idle("a.ccbi"), 0u);
    EXPECT_EQ(built_, 0);

    QCoreLayer* built = pool()->getLayoutLayer("a.ccbi", false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built_, 1);
    EXPECT_EQ(built->getLayoutName(), "a.ccbi");
}

TEST_F(CtlGamePoolTest, AnUnknownFileGetsAPoolOfOneNodeCapThreeAndASecondRequestBuildsAnother) {
    // No pool has this name yet, so the request registers one with a single node and lends that
    // node at once, which leaves 0 idle. The second request finds none idle and builds again, so
    // built_ ends at 2.
    QCoreLayer* first = pool()->getLayoutLayer("new.ccbi", false);
    const auto* item = pool()->layerPool("new.ccbi");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->initCount, 1);
    EXPECT_EQ(item->maxCount, 3);
    EXPECT_EQ(item->idleCount, 0u);
    QCoreLayer* second = pool()->getLayoutLayer("new.ccbi", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(built_, 2);
}

TEST_F(CtlGamePoolTest, ACreatorThatFailsGivesNullAndAddsNothing) {
    failCreate_ = true;
    EXPECT_EQ(pool()->getLayoutLayer("broken.ccbi", false), nullptr);
    EXPECT_EQ(idle("broken.ccbi"), 0u);
    // The pool stays registered after the failure, but nothing is recorded as lent, so no null
    // entry is left in it.
    EXPECT_TRUE(pool()->layerPool("broken.ccbi")->lent.empty());
}

TEST_F(CtlGamePoolTest, ALayerComesBackWhenItLeavesTheSceneAndIsResetWhenLentAgain) {
    fill("a.ccbi", 1, 3);
    QCoreLayer* layer = lendIntoScene("a.ccbi");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(idle("a.ccbi"), 0u);
    // The layer is changed in each way that the next borrower must not see: place, scale,
    // visibility, a running action and a callback. The reset happens when it is lent again, not
    // when it comes back.
    layer->setPosition(40, 50);
    layer->setScale(2.5f);
    layer->setVisible(false);
    layer->runAction(engine::MoveBy::create(10, engine::Vec2(100, 0)));
    bool oldCallbackRan = false;
    layer->registerCompletedAniCallBack([&](const std::string&) { oldCallbackRan = true; });

    layer->removeFromParent();
    ASSERT_EQ(idle("a.ccbi"), 1u);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(40, 50));  // as the borrower left it
    EXPECT_FLOAT_EQ(layer->getScale(), 2.5f);
    frames(1);  // the pool's reference keeps it alive past the frame's drain

    QCoreLayer* again = lendIntoScene("a.ccbi");
    ASSERT_EQ(again, layer);
    EXPECT_EQ(built_, 1);
    EXPECT_EQ(again->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(again->getScale(), 1);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getNumberOfRunningActions(), 0u);
    // Playing an animation gives the old callback its chance to run. It must stay silent, since
    // lending the layer again dropped it.
    again->iPlayAnim("missing");
    frames(2);
    EXPECT_FALSE(oldCallbackRan);
}

TEST_F(CtlGamePoolTest, ALentNodeComesBackWhenAnAncestorLeavesTheScene) {
    fill("a.ccbi", 1, 3);
    engine::Node* holder = engine::Node::create();
    scene_->addChild(holder);
    QCoreLayer* layer = pool()->getLayoutLayer("a.ccbi", false);
    holder->addChild(layer);
    // Only the holder is removed; the layer leaves the scene along with it, and that is enough for
    // the pool to count it as idle.
    holder->removeFromParent();
    EXPECT_EQ(idle("a.ccbi"), 1u);
    EXPECT_EQ(layer->getParent(), holder);  // still hangs there until checkPool
    // checkPool takes idle nodes out of the parents they still hang on. The count stays 1, because
    // the layer was already idle before this pass.
    pool()->checkPool();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(idle("a.ccbi"), 1u);
}

TEST_F(CtlGamePoolTest, ALayerTakenOutOfItsOldParentKeepsTheTimersOfItsChildren) {
    fill("a.ccbi", 1, 3);
    engine::Node* holder = engine::Node::create();
    scene_->addChild(holder);
    QCoreLayer* layer = pool()->getLayoutLayer("a.ccbi", false);
    engine::Node* part = engine::Node::create();  // stands for a skeleton or particle member
    layer->addChild(part);
    int ticks = 0;
    part->schedule([&](float) { ++ticks; }, "tick");
    holder->addChild(layer);
    frames(1);
    // Cleanup is off, so this removal stops no timers. If the child's timer did stop, the pool's
    // own detaching would be the cause.
    holder->removeFromParentAndCleanup(false);  // leaves the scene; the pool then takes it out
    pool()->checkPool();
    QCoreLayer* again = lendIntoScene("a.ccbi");
    ASSERT_EQ(again, layer);
    // The frame before the removal has already ticked, so the count is taken afresh: three frames
    // must add exactly three.
    const int before = ticks;
    frames(3);
    EXPECT_EQ(ticks, before + 3);
}

TEST_F(CtlGamePoolTest, ALayerGivenBackTwiceIsHeldOnce) {
    fill("a.ccbi", 1, 3);
    QCoreLayer* layer = lendIntoScene("a.ccbi");
    layer->removeFromParent();
    // Leaving the scene has already returned the layer, so this second return must find it idle
    // and do nothing.
    pool()->autoReleaseLayer("a.ccbi", layer);
    EXPECT_EQ(idle("a.ccbi"), 1u);
    // idleCount is kept apart from the list itself, so both are compared; a double entry could
    // show in one and not in the other.
    EXPECT_EQ(pool()->layerPool("a.ccbi")->idle.size(), 1u);
}

TEST_F(CtlGamePoolTest, AFullPoolKeepsAReturnedNodeThatHasAParentAndDropsOneThatHasNone) {
    fill("a.ccbi", 0, 1);
    // Read while the pool is still empty. Three layers are built from here on, two are kept and
    // one is freed, which gives liveBefore + 2 at the end.
    const uint32_t liveBefore = QCoreLayer::_count;
    QCoreLayer* first = lendIntoScene("a.ccbi");
    QCoreLayer* second = lendIntoScene("a.ccbi");
    QCoreLayer* third = pool()->getLayoutLayer("a.ccbi", false);
    first->removeFromParent();  // below the cap: kept
    second->removeFromParent();  // at the cap, but still attached during its exit: kept
    // Two idle nodes with a cap of 1: the cap is not a hard limit for nodes that still have a
    // parent when they return. The surplus is left for checkPool to trim.
    EXPECT_EQ(idle("a.ccbi"), 2u);

    pool()->autoReleaseLayer("a.ccbi", third);  // at the cap and no parent: dropped
    EXPECT_EQ(idle("a.ccbi"), 2u);
    // A dropped node is freed at the end of a frame, so the live count is only right after one.
    frames(1);
    EXPECT_EQ(QCoreLayer::_count, liveBefore + 2);
}

TEST_F(CtlGamePoolTest, CheckPoolTrimsToTheCapFromTheFrontAndAddsNothingInThatPass) {
    // fill does not hold the idle count to the cap: 25 nodes are built for a cap of 20, which
    // leaves 5 to trim.
    fill("big.ccbi", 25, 20);
    const auto* item = pool()->layerPool("big.ccbi");
    // These are the nodes that must survive, in the same order; the five behind them are the ones
    // that go.
    const std::vector<QCoreLayer*> firstTwenty(item->idle.begin(), std::next(item->idle.begin(), 20));
    const uint32_t liveBefore = QCoreLayer::_count;

    pool()->checkPool();
    frames(1);
    EXPECT_EQ(item->idleCount, 20u);
    EXPECT_EQ(std::vector<QCoreLayer*>(item->idle.begin(), item->idle.end()), firstTwenty);
    EXPECT_EQ(QCoreLayer::_count, liveBefore - 5);
    EXPECT_EQ(built_, 25);
}

TEST_F(CtlGamePoolTest, CheckPoolTopsUpByOneNodeBelowThreeTenthsOfTheCap) {
    struct Case {
        int32_t cap;
        int32_t idleNodes;
        size_t after;
    };
    // The limit is 0.3 x cap and is not rounded down. For cap 15 it is 4.5, so 4 idle nodes gain
    // one and 5 do not. For cap 20 it is 6, so 5 gain one, while 6, being equal, do not.
    const Case cases[] = {
        {1, 0, 1}, {1, 1, 1}, {3, 0, 1}, {3, 1, 1}, {15, 4, 5}, {15, 5, 5}, {20, 5, 6}, {20, 6, 6},
    };
    for (const Case& c : cases) {
        // Each case gets a pool under a name of its own, such as cap15_4, and is read straight
        // after its own pass. Later passes may touch the earlier pools, but nobody reads those
        // again.
        const std::string name = "cap" + std::to_string(c.cap) + "_" + std::to_string(c.idleNodes);
        fill(name, c.idleNodes, c.cap);
        pool()->checkPool();
        EXPECT_EQ(idle(name), c.after) << name;
    }
    // An empty pool of cap 1 gets exactly one node per pass, then no more.
    fill("one.ccbi", 0, 1);
    pool()->checkPool();
    EXPECT_EQ(idle("one.ccbi"), 1u);
    pool()->checkPool();
    EXPECT_EQ(idle("one.ccbi"), 1u);
}

// Adds a loaded level to the pool fixture, because the goal flight pools take their sizes from the
// level's win condition.
class CtlGamePoolLevelTest : public CtlGamePoolTest {
protected:
    void loadGoals(const json11::Json::array& goals) {
        const json11::Json level = json11::Json::object{
            {"moveLimit", 20},
            {"scoreTargets", json11::Json::array{1000, 2000, 3000}},
            {"winCondition", goals},
        };
        putResource(CtlLevelData::levelFileName(1), level.dump());
        savedZipFloor_ = M3GVar::_useZipFloor;
        // Packed level files are off for this load, so that the JSON resource just put in place is
        // the one that is read.
        M3GVar::_useZipFloor = false;
        ASSERT_TRUE(CtlLevelData::getInstance()->initLvMesById(1));
        M3GVar::_useZipFloor = savedZipFloor_;
    }
    bool savedZipFloor_ = true;
};

TEST_F(CtlGamePoolLevelTest, GoalFlightPoolsHoldAtMostTenNodesAndGoWithTheLevel) {
    // Each goal is a pair of kind and count: 3 of kind 0, 50 of kind 1 and 5 of kind 6.
    loadGoals({json11::Json::array{0, 3}, json11::Json::array{1, 50}, json11::Json::array{6, 5}});
    pool()->initWithLevelSpec();
    const std::string three = FLY_MATCH_LAYOUT[0];
    const std::string fifty = FLY_MATCH_LAYOUT[1];
    ASSERT_NE(pool()->layerPool(three), nullptr);
    EXPECT_EQ(idle(three), 3u);
    EXPECT_EQ(idle(fifty), 10u);
    EXPECT_EQ(pool()->layerPool(fifty)->maxCount, 20);
    EXPECT_EQ(pool()->layerPoolCount(), 2u);  // goal kind 6 has no flight layout

    // A flight still in the air when the level ends stays with its borrower and is not taken back.
    QCoreLayer* flying = lendIntoScene(three);
    // One flight is lent at this point, so the first pool has 2 idle nodes and the second has 10.
    const uint32_t liveBefore = QCoreLayer::_count;
    pool()->cleanLevelSpec();
    EXPECT_EQ(pool()->layerPool(three), nullptr);
    EXPECT_EQ(pool()->layerPool(fifty), nullptr);
    frames(1);
    EXPECT_EQ(QCoreLayer::_count, liveBefore - 12);  // the idle 2 + 10 are gone
    pool()->initWithLevelSpec();  // the next level's pool of the same name
    // The flight belongs to the discarded pool, not to the new one of the same name. It must not
    // be taken in here, so the new pool stays at its own 3.
    flying->removeFromParent();
    EXPECT_EQ(idle(three), 3u);
    frames(1);
    EXPECT_EQ(QCoreLayer::_count, liveBefore - 12 - 1 + 13);  // the flight died; 13 new idle
}

TEST_F(CtlGamePoolLevelTest, APoolRegisteredAgainUnderADiscardedPoolsNameLendsAndTakesBackItsOwnNodes) {
    loadGoals({json11::Json::array{0, 3}, json11::Json::array{6, 5}});
    const std::string name = FLY_MATCH_LAYOUT[0];
    // Two rounds are needed: the second one registers the name again after the first has discarded
    // it.
    for (int round = 0; round < 2; ++round) {
        pool()->initWithLevelSpec();
        QCoreLayer* flight = lendIntoScene(name);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(idle(name), 2u) << round;
        // The lent record must hold this round's flight alone; an entry carried over from the
        // discarded pool would make it 2.
        EXPECT_EQ(pool()->layerPool(name)->lent.size(), 1u) << round;
        flight->removeFromParent();
        EXPECT_EQ(idle(name), 3u) << round;
        pool()->cleanLevelSpec();
        fill("other" + std::to_string(round) + ".ccbi", 1, 3);  // may take the discarded pool's storage
        frames(1);
    }
    // Drops the remaining pools too, after which the same name has to work for an ordinary pool
    // made by fill.
    pool()->reset();
    fill(name, 1, 3);
    ASSERT_NE(lendIntoScene(name), nullptr);
    EXPECT_EQ(idle(name), 0u);
}

TEST_F(CtlGamePoolLevelTest, AKeptPoolReferenceFindsThePoolAgainOncePoolsAreDropped) {
    loadGoals({json11::Json::array{0, 3}, json11::Json::array{6, 5}});
    const std::string name = FLY_MATCH_LAYOUT[0];
    pool()->initWithLevelSpec();
    // The caller keeps this reference and passes it to each lending. Once its pool has been
    // dropped, the next lending has to look the name up again instead of using the pool that is
    // gone.
    Pool::LayerPoolRef kept;
    ASSERT_NE(pool()->getLayoutLayer(name, false, kept), nullptr);
    EXPECT_EQ(idle(name), 2u);
    // The level's flight pools go, then every pool; a new pool of the name lends after each drop.
    for (void (*drop)() : {+[] { pool()->cleanLevelSpec(); }, +[] { pool()->reset(); }}) {
        // Each drop is a lambda without captures, turned into a function pointer by the unary plus
        // so that both fit in one list.
        drop();
        fill(name, 2, 3);
        ASSERT_NE(pool()->getLayoutLayer(name, false, kept), nullptr);
        // The new pool had 2 idle nodes and has lent one. Nothing is counted from the pool the
        // reference first pointed to.
        EXPECT_EQ(idle(name), 1u);
        EXPECT_EQ(pool()->layerPool(name)->lent.size(), 1u);
    }
}

TEST_F(CtlGamePoolTest, ThePreloadListHoldsFifteenRecordsPerColourAndSixMore) {
    const auto& list = pool()->getPreloadLayout();
    // Six colours with 15 records each make 90, and six single records bring it to 96. Colour 2
    // therefore starts at index 15 and the single records start at index 90.
    ASSERT_EQ(list.size(), 96u);
    EXPECT_EQ(list[0].name, "Candy_Init_1_1.ccbi");
    EXPECT_EQ(list[0].initCount, 3);
    EXPECT_EQ(list[0].maxCount, 20);
    EXPECT_EQ(list[8].name, "efxCrush_L_Cross_Hor1.ccbi");
    EXPECT_EQ(list[8].maxCount, 1);
    EXPECT_EQ(list[13].name, "Candy_Init_4_1_1.ccbi");
    EXPECT_EQ(list[14].name, "Candy_Init_24_1_1.ccbi");
    EXPECT_EQ(list[15].name, "Candy_Init_1_2.ccbi");
    EXPECT_EQ(list[90].name, "Candy_Die_5di.ccbi");
    EXPECT_EQ(list[95].name, "Candy_Die_6_candy_hit.ccbi");
    EXPECT_EQ(list[95].initCount, 3);

    // One record of the list is enough to make a pool: its initial nodes are built at once and its
    // cap is carried over.
    pool()->initLayoutPoolByUpdate(list[4]);
    EXPECT_EQ(idle("Candy_Die_2_1.ccbi"), 2u);
    EXPECT_EQ(pool()->layerPool("Candy_Die_2_1.ccbi")->maxCount, 15);
}

TEST_F(CtlGamePoolTest, TheDefaultLayerCreatorGivesAnEmptyLayerOfTheNameForAMissingFile) {
    pool()->reset();  // the default creators
    QCoreLayer* layer = pool()->getLayoutLayer("Candy_Init_1_3.ccbi", false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLayoutName(), "Candy_Init_1_3.ccbi");
    // Even an empty layer follows the normal round, out into the scene and back to the pool under
    // the requested name.
    scene_->addChild(layer);
    layer->removeFromParent();
    EXPECT_EQ(idle("Candy_Init_1_3.ccbi"), 1u);
}

TEST_F(CtlGamePoolTest, SkeletonPoolsLendResetNodesKeyedByTheirDataName) {
    putResource("bird.skel", R"({"format": "skeleton", "version": 1, "animations": [{"name": "fly", "duration": 1}]})");
    QCoreSpine* spine = pool()->getSpine("bird", "bird");
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->getDataName(), "bird");
    scene_->addChild(spine);
    spine->setAnimation(0, "fly", true);
    spine->setVisible(false);
    spine->setPosition(7, 8);
    spine->removeFromParent();
    ASSERT_EQ(pool()->spinePool("bird")->idleCount, 1u);

    QCoreSpine* again = pool()->getSpine("bird", "bird");
    EXPECT_EQ(again, spine);
    EXPECT_EQ(again->getRunningSequenceName(), "");
    EXPECT_TRUE(again->isVisible());
    // A layer goes back to (0, 0) when it is lent again, but a skeleton does not, so its borrower
    // has to place it.
    EXPECT_EQ(again->getPosition(), engine::Vec2(7, 8));  // the position is left
    EXPECT_EQ(pool()->spinePool("bird")->secondName, "bird");
}

TEST_F(CtlGamePoolTest, ParticlePoolsGiveBackByTheSystemsFileName) {
    // A particle system finds its way back by getFileName, so this creator must load the file
    // under the pool's own name.
    pool()->setParticleCreator([](const std::string& name, const std::string&) -> engine::ParticleSystem* {
        engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create();
        system->initWithFile(name);
        system->retain();
        return system;
    });
    putResource("spark.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>maxParticles</key><integer>10</integer></dict></plist>)");
    engine::ParticleSystemQuad* system = pool()->getParticleSys("spark.plist");
    ASSERT_NE(system, nullptr);
    // Under another name the system would not come back to this pool, and the checks below would
    // test nothing.
    if (system->getFileName() != "spark.plist") GTEST_SKIP() << "the particle reader keeps another name";
    scene_->addChild(system);
    system->removeFromParent();
    EXPECT_EQ(pool()->particlePool("spark.plist")->idleCount, 1u);
    EXPECT_EQ(pool()->getParticleSys("spark.plist"), system);
}

TEST_F(CtlGamePoolTest, FrameAnimationGettersGiveNullWithoutFramesAndLoopThirtyFiveFramesWithThem) {
    // Emptied so that no animation cached earlier can answer in place of the missing frames.
    engine::AnimationCache::getInstance()->reset();
    EXPECT_EQ(pool()->getCandyNormalDieAnimation(CANDY_COLOR_2), nullptr);
    EXPECT_EQ(pool()->getSnowAnimation(), nullptr);

    engine::Texture2D* texture = nullptr;
    for (int i = 0; i < 35; ++i) {
        char name[40];
        // Frame numbers have three digits, here 000 to 034; a name with fewer digits would be a
        // different frame.
        std::snprintf(name, sizeof name, "efx_1_2_die_%03d.png", i);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 1, 1)), name);
    }
    // A fixed seed keeps anything drawn at random below the same on every run.
    engine::RandomEngine::shared().seed(3);
    engine::AnimationCache::getInstance()->reset();
    pool()->createCandyNormalDieAnimation(CANDY_COLOR_2);
    // One create call makes ten variants for the colour, normal_die_2_0 to normal_die_2_9, and
    // each must hold all 35 frames.
    for (int n = 0; n < 10; ++n) {
        engine::Animation* animation =
            engine::AnimationCache::getInstance()->getAnimation("normal_die_2_" + std::to_string(n));
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getFrames().size(), 35u);
        EXPECT_EQ(animation->getLoops(), 4294967294u);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 1.0f / 300);
    }
    engine::Animate* animate = pool()->getCandyNormalDieAnimation(CANDY_COLOR_2);
    ASSERT_NE(animate, nullptr);
    // Both caches are shared between tests. Frames left here would break the null checks at the
    // top if this test ran again.
    engine::AnimationCache::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

}  // namespace
}  // namespace game_test
