/*
 * Checks that loading the veeConfig layout copies its custom properties into the static fields of
 * VeeConfig. Each test puts a layout in place, calls Layer() and reads the statics. Since those
 * fields and the layout cache outlive a test, the fixture resets them. The last test loads the
 * shipped file and passes its shake text on to LyGame's parser.
 */
#include "Match3-Class/UI/VeeConfig.h"

#include <gtest/gtest.h>

#include "Classes/GameStoreFixture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/layout/LayoutReader.h"

namespace {

// Wraps the given text as the property list of a VeeConfig root; several properties must already
// be separated by commas.
std::string config(const std::string& customProperties) {
    return LayoutFolder::layout(R"({"class": "VeeConfig", "customProperties": [)" + customProperties + "]}");
}

class VeeConfigTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        engine::LayoutReader::clearCache();
        VeeConfig::_rainbowShot = VeeConfig::_rainbowBeat = VeeConfig::_iceTime = VeeConfig::_veeSoundTime = 0;
        VeeConfig::_shake.clear();
    }
    void TearDown() override {
        engine::LayoutReader::clearCache();
        GameStoreFixture::TearDown();
    }
};

TEST_F(VeeConfigTest, ReadsTheTimingsAndKeepsTheLastOfARepeatedProperty) {
    putResource("veeConfig.ccbi", config(R"json(
        {"name": "rainbowShot", "type": "float", "value": 0.25},
        {"name": "rainbowBeat", "type": "float", "value": 0.5},
        {"name": "iceTime", "type": "float", "value": 1.5},
        {"name": "veeSoundTime", "type": "float", "value": 0.75},
        {"name": "shake", "type": "string", "value": "candy2[3](0,10)"},
        {"name": "rainbowBeat", "type": "float", "value": 0.125},
        {"name": "somethingElse", "type": "float", "value": 9})json"));
    // rainbowBeat is listed twice, 0.5 and then 0.125, and the later value stays. The unknown name
    // is skipped without failing the load.
    ASSERT_NE(VeeConfig::Layer(), nullptr);
    EXPECT_FLOAT_EQ(VeeConfig::_rainbowShot, 0.25f);
    EXPECT_FLOAT_EQ(VeeConfig::_rainbowBeat, 0.125f);
    EXPECT_FLOAT_EQ(VeeConfig::_iceTime, 1.5f);
    EXPECT_FLOAT_EQ(VeeConfig::_veeSoundTime, 0.75f);
    EXPECT_EQ(VeeConfig::_shake, "candy2[3](0,10)");
}

TEST_F(VeeConfigTest, AnAbsentPropertyOrFileLeavesTheValue) {
    VeeConfig::_iceTime = 2;
    EXPECT_EQ(VeeConfig::Layer(), nullptr) << "no file";
    EXPECT_FLOAT_EQ(VeeConfig::_iceTime, 2);

    // Makes the next load look for the file again after the failed one.
    engine::LayoutReader::clearCache();
    putResource("veeConfig.ccbi", config(R"({"name": "iceTime", "type": "float", "value": 3})"));
    ASSERT_NE(VeeConfig::Layer(), nullptr);
    EXPECT_FLOAT_EQ(VeeConfig::_iceTime, 3);
    EXPECT_FLOAT_EQ(VeeConfig::_rainbowBeat, 0) << "the rainbow step then repeats every frame";
}

TEST_F(VeeConfigTest, TheShippedConfigurationGivesEveryShakeItsSteps) {
    files().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
    files().addSearchPath("layouts");
    ASSERT_NE(VeeConfig::Layer(), nullptr);
    const LyGame::ShakeTables tables = LyGame::parseShakeText(VeeConfig::_shake);
    ASSERT_EQ(tables.offsets.size(), 11u);
    for (size_t type = 0; type < tables.offsets.size(); ++type) {
        EXPECT_GE(tables.offsets[type].size(), 2u) << "shake " << type;
        // Each offset needs its own frame count, so the two lists of a shake must have equal
        // length.
        EXPECT_EQ(tables.offsets[type].size(), tables.frames[type].size()) << "shake " << type;
        EXPECT_EQ(tables.offsets[type].back(), engine::Vec2(0, 0)) << "every shake ends at rest";
    }
    EXPECT_GT(VeeConfig::_rainbowBeat, 0);
}

}  // namespace
