#include "App-Class/BIModuleBusImpl.h"

#include <gtest/gtest.h>

#include "Classes/AudioFixture.h"
#include "ReportLogCapture.h"
#include "Match3-Class/Common/M3GVar.h"

namespace {

class BIModuleBusImplTest : public game_test::AudioFixture {};

TEST_F(BIModuleBusImplTest, AnswersFromThePuzzleSide) {
    const int savedGroup = M3GVar::_userGroup;
    M3GVar::_userGroup = 3;
    BIModuleBusImpl bus;
    EXPECT_EQ(bus.getUserGroup(), 3);
    M3GVar::_userGroup = savedGroup;

    PlayerData::getInstance()->updateMaxLevel();
    EXPECT_EQ(bus.getMaxLevel(), 2);
    PlayerData::getInstance()->getLevelMes(4)->failCounter = 6;
    EXPECT_EQ(bus.getLevelFailCounter(4), 6);

    ReportLogCapture capture;
    bus.reportLog("map entered");
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"map entered"}));
}

TEST_F(BIModuleBusImplTest, TheMusicSlotsDriveTheAudioManager) {
    putSounds({"sound_game_musicOut.mp3"});
    BIModuleBusImpl bus;
    EXPECT_TRUE(bus.getMusicEnabled());
    bus.setMusicEnabled(false);
    EXPECT_FALSE(audio()->getMusicEnabled());
    EXPECT_FALSE(bus.getMusicEnabled());
    bus.setMusicEnabled(true);
    EXPECT_EQ(played(), (std::vector<std::string>{"sound_game_musicOut.mp3"})) << "no music yet: the map music starts";
}

}  // namespace
