// The launch handler's engine steps: the switches it sets before the resource-pack reader is
// made, and the effect timings it reads once.
#include "App-Class/GameApplication.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/GameStoreFixture.h"
#include "Common/Engine/BigFile.h"
#include "Common/Engine/EngineSwitches.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "Match3-Class/Common/M3GVar.h"
#include "ResourcePack.h"
#include "ScopedSettings.h"
#include "engine/layout/LayoutReader.h"
#include "engine/net/HttpClient.h"
#include "platform/EngineHelper.h"
#include "platform/FakeJavaBackend.h"

namespace {

// The eighteen values as one comparable record.
struct Switches {
    // now() fills these fields by position. Neighbouring fields share a type, so a getter put in
    // the wrong place would still compile; keep both lists in the same order.
    bool audio, ignorePath, opacity, colour, visibleReset, particleOpacity, emitRate, autoAdd, ogg, webp, optimize;
    int32_t apiLevel;
    bool texturePlist, notify, positionType;
    std::string prefix, emptyPicture;

    static Switches now() {
        return {EngineSwitches::getLayoutAudioEnable(), EngineSwitches::getIgnoreLayoutPath(),
                EngineSwitches::getLayoutOpacityEnable(), EngineSwitches::getLayoutColorEnable(),
                EngineSwitches::getParticleVisibleReset(), EngineSwitches::getParticleOpacity(),
                EngineSwitches::isLayoutParticleUseEmitrate(), EngineSwitches::getAutoAddSingleImage2Cache(),
                EngineSwitches::isAndroidMp3ReplaceOgg(), EngineSwitches::isPictureReplaceWebp(),
                EngineSwitches::isParticleUpdateOptimize(), EngineSwitches::minAudioCacheSupportAndroidSystemVersion(),
                EngineSwitches::isLayoutParticleUseTexturePlist(), EngineSwitches::pushNotificationWhenLayoutSoundPlayed(),
                EngineSwitches::isLayoutParticlePositionTypeSettable(), EngineSwitches::getLayoutEfxPrefix(),
                EngineSwitches::getDefaultEmptyPic()};
    }
    // The defaulted comparison covers every field, including ones added later, and also provides
    // the != used below.
    bool operator==(const Switches&) const = default;
};

class GameApplicationTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        engine::LayoutReader::clearCache();
        // The timings are static, so they are emptied here and any value found later was read by
        // the test itself.
        VeeConfig::_rainbowShot = VeeConfig::_rainbowBeat = VeeConfig::_iceTime = VeeConfig::_veeSoundTime = 0;
        VeeConfig::_shake.clear();
        // The base set-up has to run first to provide the target directory. The copy throws if the
        // file is already there.
        std::filesystem::copy_file(std::string(MARLOWEN_SOURCE_DIR) + "/assets/layouts/veeConfig.ccbi",
                                   resourceRoot() / "veeConfig.ccbi");
    }
    void TearDown() override {
        BigFile::destroyInstance();
        platform::FakeJavaBackend::shared().reset();
        engine::LayoutReader::clearCache();
        GameStoreFixture::TearDown();
    }
};

TEST_F(GameApplicationTest, TheLaunchSetsSixSwitchesBeforeTheReaderIsMade) {
    // Starts from the current values and changes only the six that the launch should set, so the
    // comparison also catches a switch changed by mistake.
    Switches expected = Switches::now();
    expected.emitRate = expected.visibleReset = expected.opacity = expected.ogg = expected.colour = true;
    expected.emptyPicture = "bg_empty.png";
    // If the switches already had these values, the checks below would pass without the launch
    // doing anything.
    ASSERT_NE(expected, Switches::now());

    // The reader asks for the package name when it finds an index: that is when it is made.
    testsupport::ResourcePack(resourceRoot(), "com.marlowen.test").writeIndex();
    // Stays empty until the Java call arrives, so has_value() also proves that the reader was
    // made.
    std::optional<Switches> atReader;
    platform::FakeJavaBackend::shared().handle(
        {platform::EngineHelper::kClassPath, "getPackageName", "()Ljava/lang/String;"}, [&](const platform::JavaCall&) {
            atReader = Switches::now();
            return platform::JavaValue("com.marlowen.test");
        });

    GameApplication::prepareEngine();
    ASSERT_TRUE(atReader.has_value());
    // The snapshot shows that the switches were set before the reader asked; the next check shows
    // that they are unchanged after the whole step.
    EXPECT_EQ(*atReader, expected);
    EXPECT_EQ(Switches::now(), expected);
    EXPECT_TRUE(BigFile::inited);
}

TEST_F(GameApplicationTest, TheLaunchReadsTheShippedEffectTimings) {
    GameApplication::readEffectTimings();
    EXPECT_FLOAT_EQ(VeeConfig::_rainbowBeat, 0.05f);
    const LyGame::ShakeTables tables = LyGame::parseShakeText(VeeConfig::_shake);
    // Has to hold before the loop, which indexes both tables by shake type.
    ASSERT_EQ(tables.offsets.size(), static_cast<size_t>(SHAKE_TYPE_COUNT));
    for (int type = 0; type < SHAKE_TYPE_COUNT; ++type) {
        EXPECT_FALSE(tables.offsets[type].empty()) << "shake " << type;
        // Offsets and frames are read as pairs, so for every shake type both lists need the same
        // length.
        EXPECT_EQ(tables.offsets[type].size(), tables.frames[type].size()) << "shake " << type;
    }
}

}  // namespace

namespace {

TEST(GameApplicationSettingsTest, TheLevelPackSwitchesComeFromTheirSettingsAndStayOffByDefault) {
    {
        // The settings hold only inside this block. Leaving it brings back the former ones, which
        // the second call then applies.
        testsupport::ScopedSettings settings;
        settings.set("levels", "levelPackCheck", "true").set("levels", "levelServerTest", "true");
        GameApplication::applyDeploymentSettings();
        EXPECT_TRUE(M3GVar::_levelDownlad);
        EXPECT_TRUE(M3GVar::_levelServerTest);
    }
    // The flags are static and still true here, so the call must write false and not merely leave
    // them alone. This also puts them back for later tests.
    GameApplication::applyDeploymentSettings();
    EXPECT_FALSE(M3GVar::_levelDownlad);
    EXPECT_FALSE(M3GVar::_levelServerTest);
    // What the start-up also set, put back.
    engine::LayoutReader::setCacheBypass({});
    engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings{});
}

}  // namespace
