#include "Building-Class/Task/BICtlTaskParse.h"

#include <gtest/gtest.h>

#include "Classes/GameStoreFixture.h"

namespace {

using building::CtlTaskParse;

class BICtlTaskParseTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        parser()->parseTask(building::MAP_IDX_NONE);  // forget an earlier parse
    }
    static CtlTaskParse* parser() { return CtlTaskParse::getInstance(); }
};

TEST_F(BICtlTaskParseTest, ReadsEachTaskOfTheMapOnce) {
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
    EXPECT_EQ(second->star, 0);
    EXPECT_EQ(parser()->getTaskInfo("m1_task_3"), nullptr);

    putResource("map1_taskInfos.json", "{}");
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_NE(parser()->getTaskInfo("m1_task_1"), nullptr) << "the same map is not read again";
}

TEST_F(BICtlTaskParseTest, AMissingOrBrokenFileGivesAnEmptyTable) {
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_EQ(parser()->getTaskInfo("m1_task_1"), nullptr);

    putResource("map1_taskInfos.json", "{\"m1_task_1\": ");
    parser()->parseTask(building::MAP_IDX_NONE);
    parser()->parseTask(building::MAP_IDX_1);
    EXPECT_EQ(parser()->getTaskInfo("m1_task_1"), nullptr);
}

}  // namespace
