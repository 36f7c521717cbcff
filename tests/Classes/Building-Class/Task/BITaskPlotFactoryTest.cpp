/*
 * Checks how a plot record becomes a running step: the type selects the class, the delay decides
 * when the action starts, and a finished step takes itself out of the scene. Steps come from the
 * factory and are then either inspected at once or put under a scene node and driven by frames.
 * Leaving the parent gives up the parent's reference, so the tests that run a step to its end in
 * the scene hold one of their own to keep the pointer valid.
 */
#include "Building-Class/Task/BITaskPlotFactory.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "Building-Class/Task/BIPlotDialogue.h"
#include "Building-Class/Task/BIPlotEmpty.h"
#include "Building-Class/Task/BIPlotGuide.h"
#include "Building-Class/Task/BIPlotItemBuild.h"
#include "Building-Class/Task/BIPlotItemCfgAnim.h"
#include "Building-Class/Task/BIPlotItemMove.h"
#include "Building-Class/Task/BIPlotItemPlay.h"
#include "Building-Class/Task/BIPlotLayoutAnim.h"
#include "Building-Class/Task/BIPlotNewDay.h"
#include "Building-Class/Task/BIPlotOffset.h"
#include "Building-Class/Task/BIPlotPlayerName.h"
#include "Building-Class/Task/BIPlotToGame.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"

namespace game_test {
namespace {

using building::PlotType;
using building::TaskPlot;
using building::TaskPlotFactory;

// Fields not set here keep the record's own defaults. The layout name matters to the
// PLOT_TYPE_CCBANIM records; the other callers leave it empty.
building::s_plot_info plotOf(PlotType type, float delay, const std::string& layout = "") {
    building::s_plot_info plot;
    plot.type = type;
    plot.delay = delay;
    plot.data.animLayout = layout;
    return plot;
}

class BITaskPlotFactoryTest : public TaskRunFixture {};

TEST_F(BITaskPlotFactoryTest, EachKindHasItsClass) {
    const std::pair<PlotType, const std::type_info*> table[] = {
        {building::PLOT_TYPE_EMPTY, &typeid(building::PlotEmpty)},
        {building::PLOT_TYPE_ITEMBUILD, &typeid(building::PlotItemBuild)},
        {building::PLOT_TYPE_ITEMPLAY, &typeid(building::PlotItemPlay)},
        {building::PLOT_TYPE_ITEMMOVE, &typeid(building::PlotItemMove)},
        {building::PLOT_TYPE_ITEMCFGANIM, &typeid(building::PlotItemCfgAnim)},
        {building::PLOT_TYPE_DIALOGUE, &typeid(building::PlotDialogue)},
        {building::PLOT_TYPE_NEWDAY, &typeid(building::PlotNewDay)},
        {building::PLOT_TYPE_PLAYERNAME, &typeid(building::PlotPlayerName)},
        {building::PLOT_TYPE_OFFSET, &typeid(building::PlotOffset)},
        {building::PLOT_TYPE_TOGAME, &typeid(building::PlotToGame)},
        {building::PLOT_TYPE_GUIDE, &typeid(building::PlotGuide)},
        {building::PLOT_TYPE_CCBANIM, &typeid(building::PlotLayoutAnim)},
    };
    for (const auto& [type, klass] : table) {
        // A delay of 5 keeps the action from starting inside the factory, so the step can be
        // examined while it still waits.
        TaskPlot* step = TaskPlotFactory::createTaskPlot(plotOf(type, 5));
        ASSERT_NE(step, nullptr) << type;
        // typeid on the dereferenced pointer gives the most derived class, so a step of a subclass
        // or of a shared base would fail here.
        EXPECT_EQ(typeid(*step), *klass) << type;
        EXPECT_EQ(step->getType(), type);
        EXPECT_FLOAT_EQ(step->getPlotInfo()->delay, 5);
    }
    EXPECT_EQ(TaskPlotFactory::createTaskPlot(plotOf(static_cast<PlotType>(0), 0)), nullptr);
    EXPECT_EQ(TaskPlotFactory::createTaskPlot(plotOf(static_cast<PlotType>(13), 0)), nullptr);
}

TEST_F(BITaskPlotFactoryTest, WithoutDelayTheActionStartsInsideTheFactory) {
    // A negative delay counts as no delay: the step is finished before the factory returns it.
    for (float delay : {0.0f, -1.0f}) {
        TaskPlot* step = TaskPlotFactory::createTaskPlot(plotOf(building::PLOT_TYPE_EMPTY, delay));
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->hasFinished()) << delay;
    }
}

TEST_F(BITaskPlotFactoryTest, TheDelayCountsWhileTheStepIsInTheScene) {
    TaskPlot* step = TaskPlotFactory::createTaskPlot(plotOf(building::PLOT_TYPE_EMPTY, 1.5f));
    engine::RefPtr<TaskPlot> kept(step);
    seconds(2);
    EXPECT_FALSE(step->hasFinished()) << "not in the scene yet";
    scene_->addChild(step);
    // The two seconds before addChild counted for nothing. From here 89 frames of 1/60 s make
    // about 1.483 s, just short of the delay, and the 90th frame reaches 1.5 s.
    frames(89);
    EXPECT_FALSE(step->hasFinished());
    frames(1);
    EXPECT_TRUE(step->hasFinished());
    EXPECT_EQ(step->getParent(), nullptr) << "a finished step leaves";

    TaskPlot* leaving = TaskPlotFactory::createTaskPlot(plotOf(building::PLOT_TYPE_EMPTY, 1.5f));
    engine::RefPtr<TaskPlot> held(leaving);
    engine::Node* screen = engine::Node::create();
    scene_->addChild(screen);
    screen->addChild(leaving);
    seconds(1);
    // One second of the 1.5 has run. Taking the parent away takes the step off the running scene
    // with it, so the two seconds that follow do not complete the delay.
    screen->removeFromParent();
    seconds(2);
    EXPECT_FALSE(leaving->hasFinished()) << "its screen left before the delay was over";
}

TEST_F(BITaskPlotFactoryTest, ALayoutAnimationReportsAfterInAndTheMusicReturnsASecondLater) {
    putLayout("story1", {{"in", 0.5f}});
    building::s_plot_info plot = plotOf(building::PLOT_TYPE_CCBANIM, 0, "story1");
    plot.waitFinish = false;
    ::CtlAudioMgr::getInstance()->playBackgroundMusic("sound_game_musicOut.mp3", AUDIO_BGM_PLAY, true);
    // Starting the music above was itself recorded as a call. Clearing here makes the counts below
    // speak of the step alone.
    engine::AudioEngine::clearCalls();
    TaskPlot* step = TaskPlotFactory::createTaskPlot(plot);
    engine::RefPtr<TaskPlot> kept(step);
    scene_->addChild(step);
    EXPECT_EQ(engine::AudioEngine::callsOf("stop").size(), 1u) << "the music stops";
    EXPECT_EQ(layoutPlays().back(), "story1.ccbi:in");
    // The "in" timeline lasts 0.5 s: at 0.45 s the step must still run, and at 0.55 s it must be
    // over.
    seconds(0.45f);
    EXPECT_FALSE(step->hasFinished()) << "wait_finish 0 does not end it early";
    seconds(0.1f);
    EXPECT_TRUE(step->hasFinished());
    EXPECT_EQ(step->getParent(), nullptr);
    // The step ended at about 0.5 s, so the music is due at about 1.5 s. This wait reaches 1.45 s,
    // still silent, and the next one 1.6 s. The step has left the scene by then, so the return of
    // the music does not depend on its being there.
    seconds(0.9f);
    EXPECT_TRUE(engine::AudioEngine::callsOf("play2d").empty());
    seconds(0.15f);
    ASSERT_EQ(engine::AudioEngine::callsOf("play2d").size(), 1u);
    EXPECT_EQ(engine::AudioEngine::callsOf("play2d")[0].file, "sound_game_musicOut.mp3");
    EXPECT_TRUE(engine::AudioEngine::callsOf("play2d")[0].loop);
}

TEST_F(BITaskPlotFactoryTest, ALayoutAnimationWithoutItsLayoutEndsAtOnce) {
    // No layout of this name was put in place, so there is no timeline whose end could finish the
    // step. It has to finish by itself, inside the factory, or whoever waits for it would wait
    // forever.
    TaskPlot* step = TaskPlotFactory::createTaskPlot(plotOf(building::PLOT_TYPE_CCBANIM, 0, "missing"));
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->hasFinished());
}

}  // namespace
}  // namespace game_test
