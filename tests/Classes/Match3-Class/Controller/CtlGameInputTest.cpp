/*
 * Exercises the input lock, a singleton that holds a list of string keys and lets input through
 * only while that list is empty. Passing false to enableInput takes a key and passing true
 * releases it, so input is back once the last holder has let go. Since the instance outlives a
 * test, the fixture empties it before and after.
 */
#include "Match3-Class/Controller/CtlGameInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CtlGameInputTest : public testing::Test {
protected:
    void SetUp() override { input->init(); }
    void TearDown() override { input->exit(); }

    CtlGameInput* input = CtlGameInput::getInstance();
};

TEST_F(CtlGameInputTest, InputIsAllowedOnlyWhileNoKeyIsHeld) {
    EXPECT_TRUE(input->canInput());
    input->enableInput(false, INPUT_CONTROL_REROLL);
    input->enableInput(false, INPUT_CONTROL_TUTORIAL);
    input->enableInput(false, INPUT_CONTROL_REROLL);  // held once however often it is taken
    EXPECT_EQ(input->getKeys(), (std::vector<std::string>{INPUT_CONTROL_REROLL, INPUT_CONTROL_TUTORIAL}));

    input->enableInput(true, INPUT_CONTROL_REROLL);
    EXPECT_FALSE(input->canInput());
    input->enableInput(true, INPUT_CONTROL_GAME_WIN);  // releasing a key not held changes nothing
    EXPECT_EQ(input->getKeys(), std::vector<std::string>{INPUT_CONTROL_TUTORIAL});
    input->enableInput(true, INPUT_CONTROL_TUTORIAL);
    EXPECT_TRUE(input->canInput());
}

TEST_F(CtlGameInputTest, KeysCompareAsWholeStrings) {
    input->enableInput(false, "INPUT_CONTROL_REROLL");
    // One character short, then one too long: neither a prefix nor an extension of a held key may
    // release it.
    input->enableInput(true, "INPUT_CONTROL_REROL");
    input->enableInput(true, "INPUT_CONTROL_REROLL_");
    EXPECT_FALSE(input->canInput());
}

TEST_F(CtlGameInputTest, InitAndExitReleaseEveryKey) {
    input->enableInput(false, INPUT_CONTROL_GAME_WIN);
    input->enableInput(false, INPUT_CONTROL_GAME_LOSE_REROLL);
    input->init();
    EXPECT_TRUE(input->canInput());
    input->enableInput(false, INPUT_CONTROL_GAME_FIRST_START);
    input->exit();
    EXPECT_TRUE(input->canInput());
}

}  // namespace
