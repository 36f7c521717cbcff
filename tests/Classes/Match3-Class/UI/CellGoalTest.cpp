/*
 * Checks a goal cell through what it shows and records: the strings of its three labels, the
 * timelines its layout plays and its counters. Most tests start from cell(), which makes the cell,
 * adds it to the running scene and sets the target; they then feed counts to updateLbGoal and
 * compare labels() and timelinesOf() with the expected values. The last test skips cell() because
 * it replaces the layout first.
 */
#include "Match3-Class/UI/CellGoal.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace {

class CellGoalTest : public game_test::SceneFixture {
protected:
    CellGoal* cell(WIN_CANDY kind = WIN_CANDY_COLOR_1, int target = 3) {
        CellGoal* made = CellGoal::Layer(kind);
        EXPECT_NE(made, nullptr);
        runningScene()->addChild(made);
        made->initLevelGoalInfo(target);
        return made;
    }
    // Dereferences the label, so it works just for a cell whose layout bound that name.
    static std::string text(CellGoal* goal, const char* label) { return goal->getLabel(label)->getString(); }
    static strings labels(CellGoal* goal) { return {text(goal, "lbGoal1"), text(goal, "lbGoal2"), text(goal, "lbGoal3")}; }
};

TEST_F(CellGoalTest, CountsUpToTheTargetThenPlaysFinishAndKeepsTheLastCount) {
    CellGoal* goal = cell();
    EXPECT_EQ(labels(goal), (strings{"0", "3", "3"}));
    goal->updateLbGoal(1);
    goal->updateLbGoal(1);
    EXPECT_EQ(text(goal, "lbGoal1"), "2");
    EXPECT_EQ(timelinesOf("Candy_1_1_Goal"), (strings{"collect", "collect"}));
    goal->updateLbGoal(1);
    EXPECT_EQ(timelinesOf("Candy_1_1_Goal"), (strings{"collect", "collect", "finish"}));
    // The finishing update moves the collected count from 2 to 3 but leaves the label alone, so
    // the two differ from here on.
    EXPECT_EQ(text(goal, "lbGoal1"), "2");
    EXPECT_EQ(goal->getCollected(), 3);
}

TEST_F(CellGoalTest, AFlightOfSeveralPassingTheTargetFinishes) {
    CellGoal* goal = cell();
    goal->updateLbGoal(2);
    // 2 + 2 = 4 passes the target of 3 without ever equalling it, so finishing has to test for "at
    // least", not for equality.
    goal->updateLbGoal(2);
    EXPECT_EQ(timelinesOf("Candy_1_1_Goal"), (strings{"collect", "finish"}));
    EXPECT_EQ(text(goal, "lbGoal1"), "2");
}

TEST_F(CellGoalTest, ANonPositiveCountRaisesTheTargetSilently) {
    CellGoal* goal = cell();
    // The target becomes 3 - (-2) = 5. Only lbGoal2 follows it; lbGoal3 keeps the 3 it was given
    // at the start.
    goal->updateLbGoal(-2);
    EXPECT_EQ(labels(goal), (strings{"0", "5", "3"}));
    goal->updateLbGoal(0);
    EXPECT_EQ(labels(goal), (strings{"0", "5", "3"}));
    EXPECT_TRUE(timelinesOf("Candy_1_1_Goal").empty());
    EXPECT_EQ(goal->getTarget(), 5);
}

TEST_F(CellGoalTest, EveryGoalKindWithALayoutBindsItsLabels) {
    // Must exist before the first cell is made, since binding errors are logged while the layout
    // is read.
    engine::CapturingLog log;
    for (int kind = 0; kind < WIN_CANDY_KIND_COUNT; ++kind) {
        if (GOAL_MATCH_LAYOUT[kind].empty()) continue;
        CellGoal* goal = cell(static_cast<WIN_CANDY>(kind), 4);
        EXPECT_EQ(labels(goal), (strings{"0", "4", "4"})) << GOAL_MATCH_LAYOUT[kind];
    }
    for (const auto& record : log.records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.text;
}

TEST_F(CellGoalTest, AKindWithoutALayoutStillCounts) {
    // This kind binds no labels, so the count is read from getCollected(). The second update
    // reaches the target of 2, which takes the finishing path without labels too.
    CellGoal* goal = cell(static_cast<WIN_CANDY>(9), 2);
    goal->updateLbGoal(1);
    goal->updateLbGoal(1);
    EXPECT_EQ(goal->getCollected(), 2);
    EXPECT_EQ(goal->getLabel("lbGoal1"), nullptr);
}

TEST_F(CellGoalTest, AMemberOfTheWrongKindIsLoggedAndLeftOut) {
    // One member of each sort: lbGoal1 has the wrong class, lbGoal2 is right and lbGoal3 is
    // absent. A bad member must not stop the good one from being bound.
    putResource("Candy_1_1_Goal.ccbi", R"({"format": "layout", "version": 1, "root": {"class": "CellGoal",
        "children": [{"class": "Node", "member": "lbGoal1"}, {"class": "Label", "member": "lbGoal2"}]}})");
    engine::CapturingLog log;
    CellGoal* goal = CellGoal::Layer(WIN_CANDY_COLOR_1);
    ASSERT_NE(goal, nullptr);
    goal->initLevelGoalInfo(3);
    EXPECT_EQ(log.count("\"lbGoal1\" is of the wrong kind"), 1u);
    EXPECT_EQ(log.count("no member \"lbGoal3\""), 1u);
    EXPECT_EQ(goal->getLabel("lbGoal2")->getString(), "3");
}

}  // namespace
