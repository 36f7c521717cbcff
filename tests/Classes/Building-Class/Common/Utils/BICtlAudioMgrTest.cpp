/*
 * Checks that the house-side audio manager asks the registered module bus whether sound is on
 * before it plays. The stand-by bus gives -1 and no playback, while the app bus follows the
 * match-three audio manager's switch.
 */
#include "Building-Class/Common/Utils/BICtlAudioMgr.h"

#include <gtest/gtest.h>

#include "App-Class/BIModuleBusImpl.h"
#include "Building-Class/Map/BIModuleBusFake.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/AudioFixture.h"

namespace {

using building::ModuleBusMgr;

class BICtlAudioMgrTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        putSounds({"sound_map_click.mp3"});
        // The bus is process-wide and each test registers one that lives on its own stack, so the
        // earlier pointer is kept and put back in TearDown.
        saved_ = ModuleBusMgr::getInstance()->getModuleBus();
    }
    void TearDown() override {
        ModuleBusMgr::getInstance()->registerModuleBus(saved_);
        AudioFixture::TearDown();
    }
    static int play() { return building::CtlAudioMgr::getInstance()->playEffect("sound_map_click.mp3"); }

    building::ModuleBus* saved_ = nullptr;
};

TEST_F(BICtlAudioMgrTest, TheStandByBusKeepsTheHouseSilent) {
    building::ModuleBusFake fake;
    ModuleBusMgr::getInstance()->registerModuleBus(&fake);
    EXPECT_EQ(play(), -1);
    EXPECT_TRUE(played().empty());
}

TEST_F(BICtlAudioMgrTest, TheAppBusSharesTheMatchThreeSoundSwitch) {
    BIModuleBusImpl bus;
    ModuleBusMgr::getInstance()->registerModuleBus(&bus);
    const int first = play();
    EXPECT_NE(first, -1);
    EXPECT_NE(play(), -1) << "no interval gate";
    EXPECT_FLOAT_EQ(volumeOf(first), 1.0f);

    bus.setSoundEnabled(false);
    EXPECT_FALSE(audio()->getSoundEnabled());
    EXPECT_EQ(play(), -1);
    // The restart makes the next read come from saved data, not from a value held in memory.
    restart();
    EXPECT_FALSE(PlayerData::getInstance()->getSoundEffectEnabled()) << "saved through the audio manager";
}

}  // namespace
