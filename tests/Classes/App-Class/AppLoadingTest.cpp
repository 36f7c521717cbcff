/*
 * Plays whole transitions in a running scene and checks, step by step in simulated time, what
 * stands under the layer tag, which events fire and which track plays. A transition is an ordinary
 * child of the scene: once added it works by itself as seconds() and frames() move time on. It
 * removes the old layer, puts the destination under the same tag, announces the entry and then
 * takes itself out of the scene. The tests therefore look at the scene by tag instead of keeping
 * pointers to what the transition creates.
 */
#include "App-Class/AppLoading.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/UI/SceneFixture.h"
#include "Match3-Class/Common/Utils/LaunchResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

namespace {

class AppLoadingTest : public game_test::SceneFixture {};

TEST_F(AppLoadingTest, ALevelTransitionReplacesTheLayerAndAnnouncesTheEntry) {
    loadLevel({{0, 10}});
    // Without this reference the node could be destroyed when the transition removes it, and the
    // later getParent() check would read freed memory.
    engine::RefPtr<engine::Node> map(engine::Node::create());  // held past its removal
    runningScene()->addChild(map, 0, AppLoading::kLayerTag);
    std::vector<std::string> events;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {"EVENT_ENTER_GAME", "EVENT_ENTER_MAP"}) {
        dispatcher->addCustomEventListener(name, [&events, name](engine::EventCustom*) { events.push_back(name); });
    }

    AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_LEVEL);
    runningScene()->addChild(loading, 0, AppLoading::kTransitionTag);
    // The layer was added with order 0, so 999 shows that it sets its own order.
    EXPECT_EQ(loading->getLocalZOrder(), 999);
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kLayerTag), map.get()) << "kept while the animation comes in";
    seconds(0.55f);
    EXPECT_EQ(map->getParent(), nullptr);
    frames(2);
    ASSERT_NE(M3GVar::_lyGame, nullptr);
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kLayerTag), M3GVar::_lyGame);
    // The level layer is already in the scene here, so the entry is announced after the swap and
    // not together with it.
    EXPECT_TRUE(events.empty());
    seconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"EVENT_ENTER_GAME", "EVENT_ENTER_MAP"}));
    // The steps add up to 1.25 seconds and two frames, which is why the other tests let 1.3
    // seconds pass for a full transition.
    seconds(0.1f);
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kTransitionTag), nullptr);
}

TEST_F(AppLoadingTest, TheDestinationsMusicStartsAfterTheAnimationOut) {
    putSounds({"sound_game_musicIn.mp3", "sound_game_musicOut.mp3"});
    loadLevel({{0, 10}});
    runningScene()->addChild(AppLoading::Layer(RES_LOAD_TYPE_LEVEL), 0, AppLoading::kTransitionTag);
    seconds(1.3f);
    ASSERT_FALSE(played().empty());
    EXPECT_EQ(played().back(), "sound_game_musicIn.mp3");

    // Back to the map: the level layer goes, a map screen takes tag 1987, the map music plays.
    runningScene()->addChild(AppLoading::Layer(RES_LOAD_TYPE_MAP), 0, AppLoading::kTransitionTag);
    seconds(1.3f);
    engine::Node* map = runningScene()->getChildByTag(AppLoading::kLayerTag);
    ASSERT_NE(map, nullptr);
    // A null cast shows that the node now under the shared tag is no longer a level layer.
    EXPECT_EQ(dynamic_cast<LyGame*>(map), nullptr);
    EXPECT_EQ(played().back(), "sound_game_musicOut.mp3");
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kTransitionTag), nullptr);
}

TEST_F(AppLoadingTest, OnlyTheFirstLevelTransitionOfAProcessLoadsTheStartResources) {
    // The mark that the start resources were loaded outlives a test, so the manager is dropped
    // before the run and again after it.
    LaunchResourceMgr::destroyInstance();  // as a fresh process
    loadLevel({{0, 10}});
    engine::CapturingLog log;
    for (int transition = 0; transition < 2; ++transition) {
        runningScene()->addChild(AppLoading::Layer(RES_LOAD_TYPE_LEVEL), 0, AppLoading::kTransitionTag);
        seconds(1.3f);
    }
    EXPECT_EQ(log.count("M3loadResources---START"), 1u);
    LaunchResourceMgr::destroyInstance();
}

}  // namespace
