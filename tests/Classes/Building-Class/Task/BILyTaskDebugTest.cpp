/*
 * Opens the task debug table over a small set of tasks and checks which names it lists, in what
 * order, and the totals it prints. The fixture writes the table's layout first, enterWithNames
 * enters the map with one task per name, and a test then creates the layer and adds it to the
 * scene before reading labels and cells.
 */
#include "Building-Class/Task/BILyTaskDebug.h"

#include <gtest/gtest.h>

#include "Classes/Building-Class/Task/TaskBoardFixture.h"
#include "engine/scene/Label.h"

namespace game_test {
namespace {

using building::LyTaskDebug;
using Names = std::vector<std::string>;

class BILyTaskDebugTest : public TaskBoardFixture {
protected:
    void SetUp() override {
        TaskBoardFixture::SetUp();
        putResource("lyTaskDebug.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "out", "duration": 0.3}],
            "root": {"class": "LyTaskDebug", "children": [
            {"class": "LayoutFile", "member": "btnClose", "properties": [{"name": "file", "type": "file", "value": "lyTaskClose"}]},
            {"class": "Sprite", "member": "spBg", "properties": [{"name": "contentSize", "type": "size", "value": [660, 1000]}]},
            {"class": "Label", "member": "totalNum"}, {"class": "Label", "member": "totalStar"}]}})");
    }
    void enterWithNames(const Names& names) {
        std::vector<std::pair<std::string, std::string>> objects;
        // Each task carries two stars, so the expected star total is twice the number of names
        // passed in.
        for (const std::string& name : names)
            objects.push_back({name, tasks::task("\"star\": 2", {{"p", tasks::plot("EMPTY")}}, {{"s", R"([["p"]])"}})});
        enterWith(objects);
    }
};

TEST_F(BILyTaskDebugTest, NumberedTasksAreListedByNumberAndOthersLeftOut) {
    // The names come in shuffled to prove the sort: 2 comes before 10 by number, where plain text
    // order would put 10 first, and 2_1 follows its parent 2. The totals have a wider base than
    // the list: all seven tasks count, giving 7 and 7 * 2 = 14, while the table has four cells.
    enterWithNames({"m1_task_2", "m1_task_10", "m1_task_2_1", "m1_task_1", "m1_task_d2", "m1_task_d8", "m1_t"});
    EXPECT_EQ(LyTaskDebug::getTaskNames(), (Names{"m1_task_1", "m1_task_2", "m1_task_2_1", "m1_task_10"}));
    LyTaskDebug* table = LyTaskDebug::Layer();
    ASSERT_NE(table, nullptr);
    scene_->addChild(table);
    EXPECT_EQ(table->getLabel("totalNum")->getString(), "总任务：7");
    EXPECT_EQ(table->getLabel("totalStar")->getString(), "总耗星：14");
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTable()), 4);
    EXPECT_EQ(table->tableCellSizeForIndex(table->getTable(), 0), engine::Size(600, 135));
}

TEST_F(BILyTaskDebugTest, AnEmptyTableHasNoCellsAndZeroTotals) {
    enterWithNames({});
    LyTaskDebug* table = LyTaskDebug::Layer();
    ASSERT_NE(table, nullptr);
    scene_->addChild(table);
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTable()), 0);
    EXPECT_EQ(table->getLabel("totalNum")->getString(), "总任务：0");
    EXPECT_EQ(table->getLabel("totalStar")->getString(), "总耗星：0");
}

}  // namespace
}  // namespace game_test
