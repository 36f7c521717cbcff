/*
 * Checks how a task file turns into task infos, plots, unlock lists and the framing links of
 * items. Tests compose the JSON with the helpers of game_test::tasks, load it through parse, and
 * read the outcome from the parser, the trigger and the player data. These are singletons, and the
 * parser skips a map it already holds, so it is emptied around each test and before each load that
 * must read a new file.
 */
#include "Building-Class/Task/BICtlTaskParse.h"

#include <gtest/gtest.h>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "Classes/GameStoreFixture.h"
#include "engine/base/Log.h"

namespace {

using building::CtlTaskParse;
using namespace game_test::tasks;

class BICtlTaskParseTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        parser()->parseTask(building::MAP_IDX_NONE);  // forget an earlier parse
    }
    void TearDown() override {
        // Emptied before the base takes the store down, in the reverse order of SetUp.
        parser()->parseTask(building::MAP_IDX_NONE);
        GameStoreFixture::TearDown();
    }
    static CtlTaskParse* parser() { return CtlTaskParse::getInstance(); }
    static building::CtlTaskTrigger* unlocks() { return building::CtlTaskTrigger::getInstance(); }
    // The step through MAP_IDX_NONE makes the new file count: without it, a second call in one
    // test would leave the table of the first in place.
    void parse(const std::string& file) {
        putResource("map1_taskInfos.json", file);
        parser()->parseTask(building::MAP_IDX_NONE);
        parser()->parseTask(building::MAP_IDX_1);
    }
    // The task must exist, as the pointer is used unchecked; an unknown plot makes at() throw,
    // which GoogleTest reports as a failure. The reference points into the parser's table, so
    // don't keep it across another parse.
    const building::s_plot_info& plotOf(const std::string& task, const std::string& plot) const {
        return parser()->getTaskInfo(task)->plotPool.at(plot);
    }
};

TEST_F(BICtlTaskParseTest, ReadsEachTaskOfTheMapOnce) {
    // The second task carries a type in the wrong case and a star that is no number, to show that
    // such values fall back and do not cost the task.
    putResource("map1_taskInfos.json", R"({
        "m1_task_1": {"taskType": "AUTO", "icon": "ic_1.png", "des": "TASK_1", "star": 2,
                      "trigger": {"lvId": 3, "preTasks": ["m1_task_0"]}},
        "m1_task_2": {"taskType": "auto", "star": "many"}
    })");
    parser()->parseTask(building::MAP_IDX_1);
    const building::s_task_info* first = parser()->getTaskInfo("m1_task_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->taskType, 2);
    EXPECT_EQ(first->icon, "ic_1.png");
    EXPECT_EQ(first->des, "TASK_1");
    EXPECT_EQ(first->star, 2);
    EXPECT_EQ(first->trigger.lvId, 3);
    EXPECT_EQ(first->trigger.preTasks, std::vector<std::string>{"m1_task_0"});
    const building::s_task_info* second = parser()->getTaskInfo("m1_task_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->taskType, 1) << "only \"AUTO\" makes an auto task";
    // The text "many" reads as 0.
    EXPECT_EQ(second->star, 0);
    EXPECT_EQ(parser()->getTaskInfo("m1_task_3"), nullptr);

    // The file on disk is now empty, so the first task can still be found only if the parser did
    // not read it again.
    putResource("map1_taskInfos.json", "{}");
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_NE(parser()->getTaskInfo("m1_task_1"), nullptr) << "the same map is not read again";
}

// Covers two ways to get no tasks: first no file at all, then a file cut off in the middle of a
// value.
TEST_F(BICtlTaskParseTest, AMissingOrBrokenFileGivesAnEmptyTable) {
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_EQ(parser()->getTaskInfo("m1_task_1"), nullptr);

    putResource("map1_taskInfos.json", "{\"m1_task_1\": ");
    // Needed even though the first parse found nothing, so that the broken file is sure to be
    // read.
    parser()->parseTask(building::MAP_IDX_NONE);
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_EQ(parser()->getTaskInfo("m1_task_1"), nullptr);
    // The total comes back as text, hence "0" and not a number.
    EXPECT_EQ(parser()->getTotalTaskNum(), "0");
}

TEST_F(BICtlTaskParseTest, StagesCountTheirStarsAndATaskWithoutStagesStillRegisters) {
    const std::string pause = plot("EMPTY");
    // Task a has two stages of three stars each, b has no stages, and c has no stages but names a
    // as a task to finish first. b and c carry 5 stars, which would show up in the total if they
    // were counted without a stage.
    parse(file({{"m1_task_a", task("\"star\": 3", {{"p", pause}}, {{"s1", R"([["p"]])"}, {"s2", R"([["p"], ["p"]])"}}, 7)},
                {"m1_task_b", "{\"star\": 5, \"plotPool\": {}, \"plays\": {}}"},
                {"m1_task_c", "{\"star\": 5, " + trigger(0, {"m1_task_a"}) + ", \"plotPool\": {}, \"plays\": {}}"}}));
    const building::s_task_info* a = parser()->getTaskInfo("m1_task_a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->stagePlays.size(), 2u);
    EXPECT_EQ(a->stagePlays[1].name, "s2");
    EXPECT_EQ(a->stagePlays[1].exp, 7);
    // Counts the groups of the play, not its plots: "s2" names the plot "p" twice, in two groups.
    EXPECT_EQ(a->plays.at("s2").size(), 2u);
    EXPECT_TRUE(parser()->getTaskInfo("m1_task_b")->stagePlays.empty());
    EXPECT_EQ(parser()->getTotalTaskStar(), "6") << "3 x 2 stages; the stageless tasks add nothing";
    EXPECT_EQ(parser()->getTotalTaskNum(), "3");
    EXPECT_EQ(parser()->getTakNames(), (std::vector<std::string>{"m1_task_a", "m1_task_b", "m1_task_c"}));
    // a and b have nothing to wait for and become current at once; c is held back in the wait list
    // until a is done.
    EXPECT_EQ(building::PlayerData::getInstance()->getCurTasks(), (std::vector<std::string>{"m1_task_a", "m1_task_b"}));
    EXPECT_EQ(unlocks()->getWaitTasks().count("m1_task_c"), 1u);
}

TEST_F(BICtlTaskParseTest, PlotsReadTheirKindsKeys) {
    // The text after the kind is the delay, then come the keys of that kind, and the last one is
    // the wait flag, as "w_two" shows with 1.5 and 2.
    parse(file({{"m1_task_1", task("", {
        {"w_true", plot("EMPTY", "0", "", "true")},
        {"w_two", plot("EMPTY", "1.5", "", "2")},
        {"o", plot("OFFSET", "0", R"("centerItem": "sofa", "offsetPos": [100, -40], "toScale": 2)")},
        {"m", plot("ITEMMOVE", "0", R"("moveItem": "cat", "referItem": "sofa", "startPos": [1, 2], "endPos": [3, 4.5])")},
        {"v", plot("ITEMPLAY", "0", R"("buildItems": ["lamp"], "gapTime": 0.2, "triggerPlays": {"0_1": "next"})")},
        {"d", plot("DIALOGUE", "0", R"("dialogInfos": [{"r1Pic": "a.png", "words": "HI"}, {"r2Name": "B"}])")},
        {"g", plot("GUIDE", "0", R"("ccbi": "guide1", "animName": "tap")")},
        {"c", plot("CCBANIM", "0", R"("ccbi": "story1")")},
    }, {})}}));
    EXPECT_FALSE(plotOf("m1_task_1", "w_true").waitFinish) << "the literal true reads as 0";
    // A number other than 0 counts as set, not just 1.
    EXPECT_TRUE(plotOf("m1_task_1", "w_two").waitFinish);
    EXPECT_FLOAT_EQ(plotOf("m1_task_1", "w_two").delay, 1.5f);
    const building::s_plot_data& offset = plotOf("m1_task_1", "o").data;
    EXPECT_EQ(plotOf("m1_task_1", "o").type, building::PLOT_TYPE_OFFSET);
    // The offset is divided by the scale: 100 / 2 = 50 and -40 / 2 = -20. With a scale of 1, as in
    // the framing test below, it stays as written.
    EXPECT_EQ(offset.offsetPos, engine::Vec2(50, -20));
    EXPECT_FLOAT_EQ(offset.toScale, 2);
    // The file gives no time for this plot; a missing one reads as 0 and the plot is kept. The
    // move plot below does the same.
    EXPECT_FLOAT_EQ(offset.offsetTime, 0);
    const building::s_plot_data& move = plotOf("m1_task_1", "m").data;
    EXPECT_EQ(move.endPos, engine::Vec2(3, 4.5f));
    EXPECT_FLOAT_EQ(move.moveTime, 0);
    const building::s_plot_data& variant = plotOf("m1_task_1", "v").data;
    // The key is "buildItems" for this kind too, but the list lands in playItems.
    EXPECT_EQ(variant.playItems, std::vector<std::string>{"lamp"});
    EXPECT_EQ(variant.triggerPlays.at("0_1"), "next");
    const building::s_plot_data& dialogue = plotOf("m1_task_1", "d").data;
    // Each line of dialogue may leave out keys: the first has no r2Name and the second no words,
    // yet both are kept in order.
    ASSERT_EQ(dialogue.dialogInfos.size(), 2u);
    EXPECT_EQ(dialogue.dialogInfos[0].words, "HI");
    EXPECT_EQ(dialogue.dialogInfos[1].r2Name, "B");
    // Both kinds use the key "ccbi", and the kind decides which field takes it.
    EXPECT_EQ(plotOf("m1_task_1", "g").data.guideLayout, "guide1");
    EXPECT_EQ(plotOf("m1_task_1", "c").data.animLayout, "story1");
}

TEST_F(BICtlTaskParseTest, PlotsGroupsAndStagesThatBreakTheFormatAreLeftOutWithALogLine) {
    // Has to exist before the parse, since the lines are written during it.
    engine::CapturingLog log;
    // Each bad plot breaks one rule: "jump" has an unknown kind, "flat" a scale of 0, "short" a
    // start point with one number, "noItems" an empty list, "noGap" no gap time and "noDelay" no
    // delay. "ok" shows that a bad neighbour does not take a sound plot with it.
    parse(file({{"m1_task_1", task("", {
        {"ok", plot("EMPTY")},
        {"jump", plot("JUMP")},
        {"flat", plot("OFFSET", "0", R"("centerItem": "sofa", "offsetPos": [1, 2], "toScale": 0)")},
        {"short", plot("ITEMMOVE", "0", R"("startPos": [1], "endPos": [3, 4])")},
        {"noItems", plot("ITEMPLAY", "0", R"("buildItems": [], "gapTime": 0, "triggerPlays": {})")},
        {"noGap", plot("ITEMBUILD", "0", R"("buildItems": ["sofa"])")},
        {"noDelay", R"({"type": "EMPTY", "wait_finish": 0})"},
    }, {{"good", R"([["ok"], ["ok", "jump"], ["ok"]])"}})},
                {"m1_task_2", R"({"plotPool": {}, "plays": {}, "stagePlays": [{"name": "gone", "exp": 1}, {"name": "x"}]})"}}));
    const building::s_task_info* task = parser()->getTaskInfo("m1_task_1");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->plotPool.size(), 1u) << "only the sound plot is kept";
    for (const char* name : {"jump", "flat", "short", "noItems", "noGap", "noDelay"})
        EXPECT_TRUE(log.contains(std::string("task m1_task_1: plot ") + name + " left out")) << name;
    // Of the three groups, the middle one names "jump" and goes as a whole, although its "ok" is
    // sound; 3 - 1 = 2 remain.
    EXPECT_EQ(task->plays.at("good").size(), 2u) << "the group naming the left-out plot goes";
    EXPECT_TRUE(log.contains("task m1_task_1: a group of play good left out"));
    // "gone" has no play of that name and "x" lacks its exp as well, so neither stage is kept and
    // each logs its own line.
    EXPECT_TRUE(parser()->getTaskInfo("m1_task_2")->stagePlays.empty());
    EXPECT_EQ(log.count("task m1_task_2: a stage left out"), 2u);
}

TEST_F(BICtlTaskParseTest, FramingLinksTakeTheLastOffsetOfTheirStage) {
    const std::string offset = plot("OFFSET", "0", R"("centerItem": "sofa", "offsetPos": [30, 10], "toScale": 1)");
    const auto build = [](const std::string& items) { return plot("ITEMBUILD", "0", R"("buildItems": )" + items + R"(, "gapTime": 0.5)"); };
    // In s1 the offset plot comes before "b1" and "p1", so both take its centre. In s2 "b2" comes
    // before the offset plot, so "plant" gets none, which shows that neither the centre of s1 nor
    // a later one is used. "rug" appears in "b1", "b2" and "b3" to test which link wins.
    parse(file({{"m1_task_1", task("", {{"o", offset}, {"b1", build(R"(["lamp", "rug"])")},
                                        {"p1", plot("ITEMPLAY", "0", R"("buildItems": ["cat"], "gapTime": 0.1, "triggerPlays": {})")},
                                        {"b2", build(R"(["plant", "rug"])")}},
                                   {{"s1", R"([["o"], ["b1"], ["p1"]])"}, {"s2", R"([["b2"], ["o"]])"}})},
                {"m1_task_2", task("", {{"b3", build(R"(["rug"])")}}, {{"s", R"([["b3"]])"}})}}));
    const building::s_item_link* lamp = parser()->getItemsLink("lamp");
    const building::s_item_link* cat = parser()->getItemsLink("cat");
    const building::s_item_link* plant = parser()->getItemsLink("plant");
    ASSERT_TRUE(lamp && cat && plant);
    EXPECT_EQ(lamp->centerItem, "sofa");
    EXPECT_EQ(lamp->offset, engine::Vec2(30, 10));
    EXPECT_FLOAT_EQ(lamp->gapTime, 0.5f);
    EXPECT_EQ(cat->centerItem, "sofa");
    EXPECT_EQ(cat->offset, engine::Vec2(30, 10));
    // The centre is shared by the stage, but the gap time comes from the item's own plot: 0.1 here
    // against 0.5 for the lamp.
    EXPECT_FLOAT_EQ(cat->gapTime, 0.1f);
    EXPECT_EQ(plant->centerItem, "") << "a new stage starts without a centre";
    EXPECT_EQ(plant->offset, engine::Vec2(0, 0));
    // Comparing pointers shows that items of one plot share a single link object; equal contents
    // would not prove that.
    EXPECT_EQ(parser()->getItemsLink("rug"), lamp) << "the first link built frames an item named twice";

    // Started this late so that it holds the lines of the lookup alone and none from the parse.
    engine::CapturingLog log;
    // The sofa is a centre, but no build or play plot lists it, so it has no link of its own.
    EXPECT_EQ(parser()->getItemsLink("sofa"), nullptr);
    EXPECT_TRUE(log.contains("itemName:sofa"));
}

TEST_F(BICtlTaskParseTest, ASecondParseOfTheMapKeepsTheUnlockLists) {
    parse(file({{"m1_task_1", task("\"taskType\": \"AUTO\"", {{"p", plot("EMPTY")}}, {{"s", R"([["p"]])"}})}}));
    // Asking for the task also takes it off the list, so this check is a needed step: it leaves
    // the list empty for the last expectation.
    ASSERT_EQ(unlocks()->getAutoRunTask(), "m1_task_1");
    putResource("map1_taskInfos.json", "{}");
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_NE(parser()->getTaskInfo("m1_task_1"), nullptr);
    // Had the second parse filled the lists again, "m1_task_1" would be returned here once more.
    EXPECT_EQ(unlocks()->getAutoRunTask(), "") << "the auto-run list is not filled again";
}

}  // namespace
