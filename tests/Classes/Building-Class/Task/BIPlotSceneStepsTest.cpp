// The scene steps around the items: the new day, the guide and the level entry.
#include <gtest/gtest.h>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Task/BIPlotGuide.h"
#include "Building-Class/Task/BIPlotNewDay.h"
#include "Building-Class/Task/BIPlotToGame.h"
#include "Building-Class/Task/BITaskPlotFactory.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"

namespace game_test {
namespace {

using building::PlayerData;
using building::TaskPlot;

// Stands in for the level module and records whether the task stage was still running when the
// level was entered. The flag starts as true, so a false value can only come from a real entry.
class GameBus : public LevelBus {
public:
    void enterLyGame() override {
        ++entered;
        stageRunningOnEntry = building::CtlTaskPlot::getInstance()->isTaskRunning();
    }
    int entered = 0;
    bool stageRunningOnEntry = true;
};

class BIPlotSceneStepsTest : public TaskRunFixture {
protected:
    // Adding the step to the map is part of the setup: it puts the step into the running scene,
    // where the frames reach it.
    TaskPlot* step(building::PlotType type, const std::string& layout = "", const std::string& anim = "") {
        building::s_plot_info plot;
        plot.type = type;
        plot.data.guideLayout = layout;
        plot.data.guideAnimName = anim;
        TaskPlot* made = building::TaskPlotFactory::createTaskPlot(plot);
        map_->addChild(made);
        return made;
    }
};

TEST_F(BIPlotSceneStepsTest, ANewDayStartsBeforeItsLayoutPlaysAndTheMusicReturnsASecondAfter) {
    enterWith({});
    putLayout("lyTaskNewDay", {{"in", 0.5f}});
    // Gives the current day some experience, so that the check for 0 shows the new day resetting
    // it.
    PlayerData::getInstance()->addDayExpNew(40);
    ::CtlAudioMgr::getInstance()->playBackgroundMusic("sound_game_musicOut.mp3", AUDIO_BGM_PLAY, true);
    // Forgets the playback started above, so the later counts cover just the stop and the restart
    // caused by the step.
    engine::AudioEngine::clearCalls();
    engine::RefPtr<TaskPlot> day(step(building::PLOT_TYPE_NEWDAY));
    // The day and its experience have changed as soon as the step is in the scene, before any time
    // passes, so the player data does not depend on the animation finishing.
    EXPECT_EQ(PlayerData::getInstance()->getCurDay(), 2);
    EXPECT_EQ(PlayerData::getInstance()->getDayExpNew(), 0);
    EXPECT_EQ(layoutPlays().back(), "lyTaskNewDay.ccbi:in");
    EXPECT_EQ(engine::AudioEngine::callsOf("stop").size(), 1u);
    seconds(0.45f);
    EXPECT_FALSE(day->hasFinished());
    seconds(0.1f);
    EXPECT_TRUE(day->isOver());
    // The layout ends at 0.5 s and the music returns a second later, at about 1.5 s. The checks at
    // 1.45 s and 1.6 s lie on either side of that moment. The step itself is over long before, so
    // the restart must not rely on it still running.
    seconds(0.9f);
    EXPECT_TRUE(engine::AudioEngine::callsOf("play2d").empty());
    seconds(0.15f);
    EXPECT_EQ(engine::AudioEngine::callsOf("play2d").size(), 1u);
}

TEST_F(BIPlotSceneStepsTest, AGuideEndsOnATouchElsewhereOrTheThirdPressOnItsButtons) {
    enterWith({});
    std::string buttons;
    // Makes four buttons named btn1 to btn4, joined by commas except before the first.
    for (int i = 1; i <= 4; ++i)
        buttons += std::string(i == 1 ? "" : ", ") + R"({"class": "QCoreBtn", "member": "btn)" + std::to_string(i) + R"("})";
    putResource("guide1.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "show", "duration": 0.3}],
        "root": {"class": "QCoreLayer", "children": [)" + buttons + "]}}");
    engine::RefPtr<TaskPlot> touched(step(building::PLOT_TYPE_GUIDE, "guide1", "show"));
    EXPECT_EQ(layoutPlays().back(), "guide1.ccbi:show");
    // The guide stays open on its own; it takes the player's touch to end it.
    frames(1);
    EXPECT_FALSE(touched->hasFinished());
    engine::Director::getInstance()->getEventDispatcher()->touchBegan(0, engine::Vec2(5, 5));
    engine::Director::getInstance()->getEventDispatcher()->touchEnded(0, engine::Vec2(5, 5));
    EXPECT_TRUE(touched->isOver());

    engine::RefPtr<TaskPlot> pressed(step(building::PLOT_TYPE_GUIDE, "guide1", "show"));
    // The loaded guide layout is the step's first child. The cast gives null if that child is of
    // another class, which the assertion below catches.
    auto* guide = dynamic_cast<building::QCoreLayer*>(pressed->getChildren().front());
    ASSERT_NE(guide, nullptr);
    // Presses count together over the different buttons: btn1 and btn4 are the first two and leave
    // the guide open, and btn2 is the third and ends it.
    for (const char* name : {"btn1", "btn4"}) {
        building::QCoreBtn* button = guide->getCoreBtn(name);
        ASSERT_NE(button, nullptr);
        button->clickCallback(button, 0);
    }
    EXPECT_FALSE(pressed->hasFinished());
    guide->getCoreBtn("btn2")->clickCallback(guide->getCoreBtn("btn2"), 0);
    EXPECT_TRUE(pressed->isOver());
}

TEST_F(BIPlotSceneStepsTest, AGuideWithoutItsLayoutEndsAtOnce) {
    enterWith({});
    // No layout of this name was put in place. The step has to end by itself, because without a
    // guide there is nothing the player could touch to finish it.
    EXPECT_TRUE(step(building::PLOT_TYPE_GUIDE, "missing")->isOver());
}

TEST_F(BIPlotSceneStepsTest, TheLevelEntryEndsTheStageFirstAndLeavesTheMapAsItIs) {
    GameBus game;
    // Takes the place of the fixture's bus, so the level entry reaches the counter in this test.
    building::ModuleBusMgr::getInstance()->registerModuleBus(&game);
    enterWith({{"m1_task_a", tasks::task("", {{"g", tasks::plot("TOGAME")}}, {{"s", R"([["g"]])"}})}});
    // Starts from 0 so that the 2 read afterwards must have been set by the step.
    building::CtlSdkEvent::getInstance()->setLvEntry(0);
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    frames(11);
    EXPECT_EQ(game.entered, 1);
    EXPECT_FALSE(game.stageRunningOnEntry) << "the end was reported before the level was entered";
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEntry(), 2);
    // The task is already saved as finished although the player has left for the level, so it is
    // not played again on return. The map's "in" animation is not played either.
    EXPECT_EQ(PlayerData::getInstance()->getTaskData("m1_task_a").finish, 1);
    EXPECT_EQ(plays("lyMap.ccbi:in"), 0u) << "the player is leaving the map";
    // The bus is a local object, so the fixture's own one is registered again before it goes out
    // of scope and leaves a dangling pointer behind.
    building::ModuleBusMgr::getInstance()->registerModuleBus(&levels_);
}

}  // namespace
}  // namespace game_test
