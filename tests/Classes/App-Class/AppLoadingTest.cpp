#include "App-Class/AppLoading.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/UI/SceneFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

namespace {

class AppLoadingTest : public game_test::SceneFixture {};

TEST_F(AppLoadingTest, ALevelTransitionReplacesTheLayerAndAnnouncesTheEntry) {
    loadLevel({{0, 10}});
    engine::RefPtr<engine::Node> map(engine::Node::create());  // held past its removal
    runningScene()->addChild(map, 0, AppLoading::kLayerTag);
    std::vector<std::string> events;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {"EVENT_ENTER_GAME", "EVENT_ENTER_MAP"}) {
        dispatcher->addCustomEventListener(name, [&events, name](engine::EventCustom*) { events.push_back(name); });
    }

    AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_LEVEL);
    runningScene()->addChild(loading, 0, AppLoading::kTransitionTag);
    EXPECT_EQ(loading->getLocalZOrder(), 999);
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kLayerTag), map.get()) << "kept while the animation comes in";
    seconds(0.55f);
    EXPECT_EQ(map->getParent(), nullptr);
    frames(2);
    ASSERT_NE(M3GVar::_lyGame, nullptr);
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kLayerTag), M3GVar::_lyGame);
    EXPECT_TRUE(events.empty());
    seconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"EVENT_ENTER_GAME", "EVENT_ENTER_MAP"}));
    seconds(0.1f);
    EXPECT_EQ(runningScene()->getChildByTag(AppLoading::kTransitionTag), nullptr);
}

}  // namespace
