/*
 * Runs the Director through whole frames and checks what happens in them and in what order.
 * Scenes, drawn nodes and pooled objects append words to one journal, which a test compares as a
 * whole, so a missing, extra or misplaced event fails it. Once a scene is running, a change of
 * scene is only requested by the call and carried out by the next frame, which is why the tests
 * step before they look at the result. The remaining tests cover pausing, time scaling, the
 * visible area and what a reset drops.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace engine::testing;

namespace {

class DirectorTest : public EngineTest {
protected:
    std::vector<std::string> journal;  // outlives the scene, which dies in TearDown
};

// Notes its entry after the base class has entered, but its exit and cleanup before the base class
// handles them.
class JournalScene : public Scene {
public:
    // The scene comes back autoreleased, so it lives past the next drain of the pool only if
    // something has retained it by then.
    static JournalScene* create(std::vector<std::string>* journal, std::string name) {
        auto* scene = new JournalScene(journal, std::move(name));
        scene->init();
        scene->autorelease();
        return scene;
    }
    JournalScene(std::vector<std::string>* journal, std::string name) : journal_(journal) { setName(std::move(name)); }
    void onEnter() override {
        Scene::onEnter();
        journal_->push_back("enter " + getName());
    }
    void onExit() override {
        journal_->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        journal_->push_back("cleanup " + getName());
        Scene::cleanup();
    }
    // The base parts are destroyed after this body, so the name can still be read here.
    ~JournalScene() override { journal_->push_back("destroy " + getName()); }

private:
    std::vector<std::string>* journal_;
};

// Marks the moment its scene is drawn; draw() ignores the renderer, so a fake one will do.
class DrawJournal : public Node {
public:
    explicit DrawJournal(std::vector<std::string>* journal) : journal_(journal) {}
    void draw(Renderer*, const AffineTransform&) override { journal_->push_back("visit"); }

private:
    std::vector<std::string>* journal_;
};

// Autoreleased in the middle of a frame, so that its destructor marks when the pool is drained.
class DestroyJournal : public Ref {
public:
    explicit DestroyJournal(std::vector<std::string>* journal) : journal_(journal) {}
    ~DestroyJournal() override { journal_->push_back("pool"); }

private:
    std::vector<std::string>* journal_;
};

// Gives an address that must never be used as a Renderer, since only an int lies behind it.
Renderer* fakeRenderer() {
    static int storage;
    return reinterpret_cast<Renderer*>(&storage);
}

}  // namespace

// The order within one frame; later code relies on it.
TEST_F(DirectorTest, FrameRunsActionsUpdatesTimersQueueSceneChangeVisitThenPool) {
    auto* node = createAutoreleased<DrawJournal>(&journal);
    scene_->addChild(node);
    node->scheduleUpdateWithPriority(-100);
    node->runAction(ProbeAction::create(1.0f, [&](ProbeAction*) { journal.push_back("action"); }));
    // The address of the journal serves only as the key of this update; the callback does the
    // noting.
    scheduler()->scheduleUpdate(&journal, -100, false, [&](float) { journal.push_back("update"); });
    node->scheduleOnce(
        [&](float) {
            journal.push_back("timer");
            (new DestroyJournal(&journal))->autorelease();
            // Posted during the timer phase, yet expected in this same frame, because the queue is
            // drained after the scheduler has run.
            EngineThreadQueue::shared().post([&] { journal.push_back("queue"); });
            auto* next = JournalScene::create(&journal, "next");
            next->addChild(createAutoreleased<DrawJournal>(&journal));
            director()->replaceScene(next);
            journal.push_back("replace asked");
        },
        0.0f, "once");
    director()->setRenderer(fakeRenderer());
    director()->mainLoop(Director::DEFAULT_FRAME);
    // The single "visit" comes from the new scene: the change happens before drawing, so the
    // DrawJournal in the old scene is not drawn in this frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "update", "timer", "replace asked", "queue", "enter next",
                                                 "visit", "pool"}));
}

TEST_F(DirectorTest, SceneStackPushPopReplaceTakeEffectInTheFrame) {
    // Drops the scene that the fixture set running, so that "first" really is the first one.
    director()->reset();
    auto* first = JournalScene::create(&journal, "first");
    director()->runWithScene(first);
    EXPECT_EQ(director()->getRunningScene(), first) << "the first scene enters at once";

    director()->pushScene(JournalScene::create(&journal, "pushed"));
    EXPECT_EQ(director()->getRunningScene(), first);
    step();
    EXPECT_EQ(director()->getRunningScene()->getName(), "pushed");
    EXPECT_EQ(director()->getSceneCount(), 2u);

    director()->popScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), first);
    director()->replaceScene(JournalScene::create(&journal, "replacement"));
    step();
    // A scene that is pushed over exits without cleanup, as it stays on the stack and enters again
    // after the pop. One that is popped or replaced exits, is cleaned up, and is destroyed only
    // after the next scene has entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "exit first", "enter pushed", "exit pushed",
                                                 "cleanup pushed", "enter first", "destroy pushed", "exit first",
                                                 "cleanup first", "enter replacement", "destroy first"}));
    director()->popScene();  // the last scene: the run ends
    step();
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, PausedDirectorStopsTheSchedulerButStillDrainsQueueAndPool) {
    int ticks = 0, tasks = 0;
    scheduler()->schedule([&](float) { ++ticks; }, &ticks, 0.0f, false, "tick");
    director()->pause();
    EngineThreadQueue::shared().post([&] { ++tasks; });
    // Nobody keeps this node, so the pool has something to drain and the size of 0 below proves
    // that it did.
    Node::create();
    step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
    director()->resume();
    step();
    EXPECT_EQ(ticks, 1);

    director()->stopAnimation();
    step(5);
    EXPECT_EQ(ticks, 1);
    // The three paused steps and the resumed one count as frames, the five with the animation
    // stopped do not: 3 + 1 = 4.
    EXPECT_EQ(director()->getTotalFrames(), 4u);
    director()->startAnimation();
    step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(DirectorTest, TimeScaleSpeedsTimersUpdatesAndActionsAlike) {
    struct Counter : Node {
        void update(float dt) override { seconds += dt; }
        float seconds = 0;
    };
    auto* node = createAutoreleased<Counter>();
    scene_->addChild(node);
    node->scheduleUpdate();
    int repeats = 0;
    node->schedule([&](float) { ++repeats; }, 0.1f, "beat");
    RefPtr<ProbeAction> action = ProbeAction::create(100.0f);
    node->runAction(action);

    // The scale is set on the scheduler alone, and the action has to follow it as well.
    scheduler()->setTimeScale(1.6f);
    step(60);  // one real second is 1.6 s of game time
    EXPECT_NEAR(node->seconds, 1.6f, 1e-4);
    EXPECT_NEAR(action->elapsed(), 1.6f, 1e-4);
    // At one beat per 0.1 s, 1.6 s of game time gives 16 beats; the next second at normal speed
    // adds 10, which makes 26.
    EXPECT_EQ(repeats, 16);
    scheduler()->setTimeScale(1.0f);
    step(60);
    EXPECT_NEAR(node->seconds, 2.6f, 1e-4);
    EXPECT_EQ(repeats, 26);
}

TEST_F(DirectorTest, VisibleSizeFollowsTheResolutionPolicy) {
    struct Case {
        const char* name;
        Size window;
        ResolutionPolicy policy;
        Size win;
        Size visible;
        Vec2 origin;
    };
    // Fixed width scales by 720 / 680, so the height becomes 1600 * 680 / 720 = 1511.11. No border
    // takes the larger of 1360 / 680 = 2 and 1200 / 1200 = 1: the window then shows 1200 / 2 = 600
    // of the 1200 units of height, centred, so the origin lies at (1200 - 600) / 2 = 300.
    const Case cases[] = {
        {"fixed width, tall window", {720, 1600}, ResolutionPolicy::FIXED_WIDTH, {680, 1511.1111f}, {680, 1511.1111f}, {0, 0}},
        {"fixed height, wide window", {900, 1200}, ResolutionPolicy::FIXED_HEIGHT, {900, 1200}, {900, 1200}, {0, 0}},
        {"show all", {340, 1200}, ResolutionPolicy::SHOW_ALL, {680, 1200}, {680, 1200}, {0, 0}},
        {"no border", {1360, 1200}, ResolutionPolicy::NO_BORDER, {680, 1200}, {680, 600}, {0, 300}},
        {"exact fit", {100, 100}, ResolutionPolicy::EXACT_FIT, {680, 1200}, {680, 1200}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director()->setWindowSize(c.window);
        director()->setDesignResolutionSize(680, 1200, c.policy);
        EXPECT_TRUE(director()->getWinSize().equals(c.win));
        EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_EQ(director()->getVisibleOrigin(), c.origin);
    }
    CapturingLog log;
    // A width of zero is refused with a log message, and the window keeps the 100 by 100 of the
    // last case.
    director()->setWindowSize(Size(0, 10));
    EXPECT_TRUE(log.contains("not usable"));
    EXPECT_EQ(director()->getWindowSize(), Size(100, 100));
}

TEST_F(DirectorTest, ResetDropsScenesTimersListenersAndTasks) {
    // The timer, the listener and the task all raise this one counter, so a final 0 shows that
    // none of them outlived the reset.
    int ticks = 0;
    scheduler()->schedule([&](float) { ++ticks; }, &ticks, 0.0f, false, "tick");
    dispatcher()->addCustomEventListener("E", [&](EventCustom*) { ++ticks; });
    EngineThreadQueue::shared().post([&] { ++ticks; });
    scheduler()->setTimeScale(2.0f);
    director()->reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
    EXPECT_EQ(scheduler()->getTimeScale(), 1.0f);
    step();
    dispatcher()->dispatchCustomEvent("E");
    EXPECT_EQ(ticks, 0);
    // The action manager still runs after a reset.
    auto* scene = Scene::create();
    director()->runWithScene(scene);
    // The test holds its own reference, so the step count can be read whatever the manager does
    // with the action.
    RefPtr<ProbeAction> action = ProbeAction::create(1.0f);
    scene->runAction(action);
    step();
    EXPECT_EQ(action->steps, 1);
}
