#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"

#include <gtest/gtest.h>

#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"

namespace {

using gtuser2::GTUser;

TEST(GTUserTest, OnlyCustomIntegersOneToFiveAreStored) {
    GTUser* user = GTUser::getInstance();
    user->setup(3);
    for (int index : {0, 6, -1}) user->customInt(index, 42);
    for (int index = 1; index <= 5; ++index) EXPECT_EQ(user->getCustomInt(index), 0) << index;

    user->customInt(1, 11);
    user->customInt(5, 55);
    EXPECT_EQ(user->getCustomInt(1), 11);
    EXPECT_EQ(user->getCustomInt(5), 55);

    user->setup(4);
    EXPECT_EQ(user->getCustomInt(1), 0) << "a new setup starts the record afresh";
    EXPECT_EQ(user->getUserGroup(), 4);
}

TEST(GTUserTest, AZeroValueLeavesTheCustomIntegerMapAlone) {
    GTUser* user = GTUser::getInstance();
    user->setup(0);
    user->updateCustomIntDic(30000, 0);
    EXPECT_TRUE(user->getCustomIntDic().empty());
    user->updateCustomIntDic(30000, 2);
    user->updateCustomIntDic(30000, 0);
    EXPECT_EQ(user->getCustomIntDic().at(30000), 2);
}

TEST(KestrowRetainedTest, KeepsTheUserGroup) {
    KestrowRetained::getInstance()->setGroup1_10(7);
    EXPECT_EQ(KestrowRetained::getInstance()->getGroup1_10(), 7);
}

}  // namespace
