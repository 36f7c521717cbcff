#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAttributionJava.h"
#include "ServiceTest.h"

namespace {

using testsupport::FakeAttributionJava;

class IDFAToolTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        IDFATool::destroyInstance();
        runScene();
    }
    void TearDown() override {
        IDFATool::destroyInstance();
        ServiceTest::TearDown();
    }
    static IDFATool* tool() { return IDFATool::getInstance(); }
    static void seconds(int count) { step(60 * count); }

    IDFATool::Callback recordAs(const std::string& name) {
        return [this, name](const std::string& idfa) { heard.push_back(name + ":" + idfa); };
    }
    std::vector<std::string> heard;
};

TEST_F(IDFAToolTest, AKnownIdIsHandedOverAtOnce) {
    FakeAttributionJava::storeIdfa("id-1");
    tool()->getIdfa(recordAs("a"));
    EXPECT_EQ(heard, std::vector<std::string>{"a:id-1"});
    EXPECT_FALSE(tool()->isChecking());
    EXPECT_EQ(tool()->getIDFAForUnity(), "id-1");
}

TEST_F(IDFAToolTest, WaitingCallersShareOneCheckAndAreServedInOrder) {
    tool()->getIdfa(recordAs("a"));
    tool()->getIdfa(recordAs("b"));
    EXPECT_TRUE(tool()->isChecking());
    EXPECT_EQ(tool()->getIDFAForUnity(), "") << "no placeholder";
    seconds(2);
    EXPECT_TRUE(heard.empty());
    FakeAttributionJava::storeIdfa("id-2");
    step(59);
    EXPECT_TRUE(heard.empty()) << "the check runs on whole seconds";
    step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:id-2", "b:id-2"}));
    EXPECT_FALSE(tool()->isChecking());
    EXPECT_EQ(tool()->failedCheckCount(), 2);
    seconds(3);
    EXPECT_EQ(heard.size(), 2u) << "nobody is served twice";
}

TEST_F(IDFAToolTest, WithoutAnIdTheCheckGivesUpAfterThirtyLooks) {
    tool()->getIdfa(recordAs("a"));
    seconds(29);
    EXPECT_TRUE(tool()->isChecking());
    seconds(1);
    EXPECT_EQ(tool()->failedCheckCount(), 30);
    EXPECT_FALSE(tool()->isChecking());
    seconds(5);
    EXPECT_EQ(tool()->failedCheckCount(), 30);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(tool()->queuedCallbackCount(), 1u);

    // A later caller brings one more look, which serves the whole queue once the id is there.
    FakeAttributionJava::storeIdfa("late");
    engine::UserDefault::getInstance().setStringForKey(IDFATool::kIdfaRealKey, "");
    tool()->getIdfa(recordAs("b"));
    seconds(2);
    EXPECT_EQ(tool()->failedCheckCount(), 31);
    EXPECT_FALSE(tool()->isChecking());
    engine::UserDefault::getInstance().setStringForKey(IDFATool::kIdfaRealKey, "late");
    tool()->getIdfa(recordAs("c"));
    EXPECT_EQ(heard, std::vector<std::string>{"c:late"}) << "a present id serves only its own caller";
}

}  // namespace
