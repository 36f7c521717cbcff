// The item steps: building, choosing a variant, moving and animating map items.
#include <gtest/gtest.h>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BILyItemStyles.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Task/BITaskPlot.h"
#include "Building-Class/Task/BITaskPlotFactory.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"

namespace game_test {
namespace {

using building::PlayerData;
using building::TaskPlot;

// Builds the JSON of one animation whose key and single timeline share the same name, played once
// without delay. For "b1p" and "sofa" the key is "b1p", the material names are "sofa" and
// "sofa_tex", and the mat is 3 by 2.
std::string anim(const std::string& name, const std::string& type = "SPINE", const std::string& stem = "sofa") {
    return "\"" + name + "\": {\"mat\": {\"type\": \"" + type + "\", \"name1\": \"" + stem + "\", \"name2\": \"" +
           stem + "_tex\", \"width\": 3, \"height\": 2}, \"animCfgs\": [{\"tlsNames\": [\"" + name +
           "\"], \"tlsRatios\": [1], \"type\": \"TimeLine\", \"loop\": 0, \"randomTl\": 0, \"delay\": 0}]}";
}

// A normal item of the skeleton `stem` with `steps` build steps and `styles` styles.
std::string buildable(const std::string& key, const std::string& stem, int steps, int styles) {
    // Build steps count from 1 and styles from 0, which is why the two comma tests differ. With
    // two steps and two styles the animations are old, b1p, b1i, b2p, b2i, s0 and s1. Because
    // "old" is always first, each later animation can be appended with a leading comma.
    std::string anims = anim("old", "SPINE", stem);
    std::string build;
    std::string looks;
    for (int i = 1; i <= steps; ++i) {
        const std::string p = "b" + std::to_string(i) + "p", d = "b" + std::to_string(i) + "i";
        anims += ", " + anim(p, "SPINE", stem) + ", " + anim(d, "SPINE", stem);
        build += std::string(i == 1 ? "" : ", ") + "{\"process\": \"" + p + "\", \"idle\": \"" + d + "\"}";
    }
    for (int i = 0; i < styles; ++i) {
        const std::string s = "s" + std::to_string(i);
        anims += ", " + anim(s, "SPINE", stem);
        looks += std::string(i == 0 ? "" : ", ") + "{\"animGp\": {\"swop\": \"\", \"process\": \"" + s + "\", \"idle\": \"" + s + "\"}}";
    }
    return "\"" + key + "\": {\"itemType\": \"NORMAL\", \"initAnim\": \"old\", \"anims\": {" + anims + "}, \"build\": [" +
           build + "], \"styles\": [" + looks + "]}";
}

class BIPlotItemStepsTest : public TaskRunFixture {
protected:
    void SetUp() override {
        TaskRunFixture::SetUp();
        // These names must match the ones buildable generates, since the item configurations refer
        // to skeleton animations by name.
        const std::vector<std::pair<std::string, float>> looks = {{"old", 1}, {"b1p", 0.5f}, {"b1i", 1}, {"b2p", 0.5f},
                                                                 {"b2i", 1}, {"s0", 0.4f}, {"s1", 0.4f}};
        for (const char* stem : {"sofa", "stool", "chair"}) putSkeleton(stem, looks);
        // The bench takes 1 second per build step where the other skeletons take 0.5. The group
        // test needs this difference to tell whose end carries the task on.
        putSkeleton("bench", {{"old", 1}, {"b1p", 1.0f}, {"b1i", 1}, {"b2p", 1.0f}, {"b2i", 1}});
        putLayout("cat", {{"walk", 0.5f}});
        // The plant has no build steps, which makes it an item the build step cannot use, and the
        // cat is the moveable one for the move and animation steps.
        putMap("{" + buildable("sofaCfg", "sofa", 2, 2) + ", " + buildable("stoolCfg", "stool", 1, 1) + ", " +
                   buildable("chairCfg", "chair", 2, 2) + ", " + buildable("benchCfg", "bench", 2, 0) +
                   R"(, "plantCfg": {"itemType": "DECORATION", "initAnim": "", "anims": {}, "build": []},
                   "catCfg": {"itemType": "MOVEABLE", "initAnim": "walk", "anims": {)" + anim("walk", "LAYOUT", "cat") +
                   R"(}, "build": []}})",
               itemInfos({placement("sofa", "sofaCfg", "1000", "1000"), placement("stool", "stoolCfg", "1100", "1000"),
                          placement("chair", "chairCfg", "1200", "1000"), placement("bench", "benchCfg", "1300", "1000"),
                          placement("plant", "plantCfg", "900", "900"),
                          placement("cat", "catCfg", "800", "700")}));
    }
    // Enters the map with a task whose one plot is the given one, played by the runner.
    void runTask(const std::string& plotObject, const std::string& extraPlot = "") {
        std::vector<std::pair<std::string, std::string>> pool = {{"x", plotObject}};
        std::string groups = R"([["x"]])";
        // The extra plot goes into a second group, not beside the first, so it shows whether the
        // runner has moved on from the first group.
        if (!extraPlot.empty()) {
            pool.push_back({"y", extraPlot});
            groups = R"([["x"], ["y"]])";
        }
        enterWith({{"m1_task_a", tasks::task("", pool, {{"s", groups}})}});
        // A failed ASSERT leaves this helper but not the calling test, which then continues with
        // its own checks.
        ASSERT_TRUE(runner()->startTask("m1_task_a"));
        // Ten frames are enough for the runner to reach the first step, so callers can look at its
        // effect straight away.
        frames(10);
    }
    // The items are passed as raw JSON array text, and wait becomes the plot's wait_finish flag.
    static std::string build(const std::string& items, int wait = 1) {
        return tasks::plot("ITEMBUILD", "0", R"("buildItems": )" + items + R"(, "gapTime": 0)", std::to_string(wait));
    }
    // Returns a copy of the record, so each check has to call it again to see later changes.
    static building::s_play_item_data saved(const std::string& item) { return PlayerData::getInstance()->getItemData(item); }
    building::LyItemStyles* picker() const { return map_->getPicker(); }
};

TEST_F(BIPlotItemStepsTest, ABuildStepThatLeavesMoreToBuildEndsWithoutAPicker) {
    // The sofa needs two steps and has two styles. Finishing step one saves buildStep 1 and ends
    // the task without offering the styles, since they belong to a completely built item.
    runTask(build(R"(["sofa"])"));
    EXPECT_EQ(spinePlays("sofa.skel").back(), "b1p");
    seconds(0.5f);
    EXPECT_EQ(picker(), nullptr);
    frames(2);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(PlayerData::getInstance()->getFixItemCnt(), 1);
    EXPECT_EQ(saved("sofa").buildStep, 1);
}

TEST_F(BIPlotItemStepsTest, ACompletelyBuiltItemOpensTheStylePickerAtOnce) {
    building::s_play_item_data done;
    // Two steps match the sofa's configuration, and with buildFinish set the item counts as
    // complete, so the step skips building and goes straight to the picker. The record has to be
    // saved before runTask enters the map.
    done.buildStep = 2;
    done.buildFinish = 1;
    PlayerData::getInstance()->saveItemData("sofa", done);
    runTask(build(R"(["sofa"])", 0));
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->getItemName(), "sofa");
    for (const std::string& play : spinePlays("sofa.skel")) EXPECT_NE(play.substr(0, 1), "b") << "no build animation";
    // Confirming does not end the task inside this call: the runner is still busy right after it
    // and stops within the next two frames. The wait flag is 0 here, yet the open picker still
    // holds the task.
    picker()->closePicker(true);
    EXPECT_TRUE(runner()->isTaskRunning());
    frames(2);
    EXPECT_FALSE(runner()->isTaskRunning()) << "the close callback ended the step a frame later";
    EXPECT_EQ(PlayerData::getInstance()->getFixItemCnt(), 1);
}

TEST_F(BIPlotItemStepsTest, CancellingThePickerCancelsTheTask) {
    building::s_play_item_data done;
    done.buildStep = 2;
    done.buildFinish = 1;
    PlayerData::getInstance()->saveItemData("sofa", done);
    runTask(build(R"(["sofa"])"));
    ASSERT_NE(picker(), nullptr);
    // Closing without a choice stops the runner like a normal end would, but the end is not
    // reported and the fixed-item count stays at 0.
    picker()->closePicker(false);
    frames(2);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(taskEnds_, 0) << "cancelled, not ended";
    EXPECT_EQ(PlayerData::getInstance()->getFixItemCnt(), 0);
}

TEST_F(BIPlotItemStepsTest, AFramedGroupBuildsTogetherAndItsLastItemCarriesOn) {
    // All three start together. Sofa and chair finish after 0.5 s and the bench, last in the list,
    // after 1 s. So the task still runs at 0.6 s and has stopped at 1.1 s.
    runTask(build(R"(["sofa", "chair", "bench"])"));
    for (const char* skeleton : {"sofa.skel", "chair.skel", "bench.skel"}) {
        ASSERT_FALSE(spinePlays(skeleton).empty()) << skeleton;
        EXPECT_EQ(spinePlays(skeleton).back(), "b1p") << skeleton;
    }
    seconds(0.6f);
    EXPECT_TRUE(runner()->isTaskRunning()) << "the sofa's and the chair's ends do not carry on";
    seconds(0.5f);
    EXPECT_FALSE(runner()->isTaskRunning()) << "the bench's does";
}

TEST_F(BIPlotItemStepsTest, AnItemWithOneStyleEndsAndTheGroupShowsIt) {
    // One step completes the stool, and a single style leaves nothing to choose, so its animation
    // s0 plays directly and no picker opens.
    runTask(build(R"(["stool"])"));
    seconds(0.55f);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(spinePlays("stool.skel").back(), "s0");
    frames(2);
    EXPECT_FALSE(runner()->isTaskRunning());
}

TEST_F(BIPlotItemStepsTest, ItemsTheStepCannotUseEndItAtOnce) {
    enterWith({});
    // The three cases are a name that is not on the map, an item without build steps and an empty
    // list. Each step must be over as soon as it is created, or a task containing it would never
    // get past it.
    const std::vector<std::vector<std::string>> lists = {{"nowhere"}, {"plant"}, {}};
    for (const auto& items : lists) {
        building::s_plot_info plot;
        plot.type = building::PLOT_TYPE_ITEMBUILD;
        plot.data.buildItems = items;
        EXPECT_TRUE(building::TaskPlotFactory::createTaskPlot(plot)->isOver()) << items.size();
    }
}

TEST_F(BIPlotItemStepsTest, AMoveKeepsItsReferenceAndCountsTheMoves) {
    // With an empty referItem the offsets count from the cat's own placement at (800, 700), so the
    // move runs from there to (900, 750) in one second. What is saved is the offset 100 and not
    // the map position, together with the empty reference and one move.
    runTask(tasks::plot("ITEMMOVE", "0", R"("moveItem": "cat", "referItem": "", "startPos": [0, 0], "endPos": [100, 50], "moveTime": 1)"));
    building::MapItem* cat = map_->getMapItem("cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getPosition(), engine::Vec2(800, 700)) << "relative to its own placement";
    seconds(1.05f);
    EXPECT_EQ(cat->getPosition(), engine::Vec2(900, 750));
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(saved("cat").referItem, "");
    EXPECT_EQ(saved("cat").moveCnt, 1);
    EXPECT_FLOAT_EQ(saved("cat").offsetX, 100);
}

TEST_F(BIPlotItemStepsTest, AConfiguredAnimationWithoutWaitingLetsTheNextStepsRun) {
    // The walk lasts 0.5 s, longer than the ten frames runTask steps, so reaching group 1 proves
    // that the runner did not wait for it.
    runTask(tasks::plot("ITEMCFGANIM", "0", R"("itemName": "cat", "animName": "walk")", "0"), tasks::plot("EMPTY", "5"));
    EXPECT_EQ(runner()->getGroupIndex(), 1) << "the next group runs while the cat walks";
}

}  // namespace
}  // namespace game_test
