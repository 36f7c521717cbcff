/*
 * Checks the bus through which the house side reaches the puzzle side: its answers, its music
 * switch, its registration and the entry into a level. The first fixture calls a bus object
 * directly, with audio at hand. The second has a running scene, which the level entry needs for
 * its transition layer. The registered bus belongs to the whole process, so one test depends on
 * what ran before it.
 */
#include "App-Class/BIModuleBusImpl.h"

#include <gtest/gtest.h>

#include "App-Class/AppLoading.h"
#include "App-Class/AppModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/AudioFixture.h"
#include "Classes/Match3-Class/UI/SceneFixture.h"
#include "ReportLogCapture.h"
#include "Match3-Class/Common/M3GVar.h"

namespace {

class BIModuleBusImplTest : public game_test::AudioFixture {};

TEST_F(BIModuleBusImplTest, AnswersFromThePuzzleSide) {
    // The group is a static shared by all tests, so it is put back once the bus has answered.
    const int savedGroup = M3GVar::_userGroup;
    M3GVar::_userGroup = 3;
    BIModuleBusImpl bus;
    EXPECT_EQ(bus.getUserGroup(), 3);
    M3GVar::_userGroup = savedGroup;

    PlayerData::getInstance()->updateMaxLevel();
    EXPECT_EQ(bus.getMaxLevel(), 2);
    // The counter is written straight into the level's record, and the bus must read that same
    // record.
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
    // The switch must reach the audio manager itself; the bus then reads its state back from
    // there.
    bus.setMusicEnabled(false);
    EXPECT_FALSE(audio()->getMusicEnabled());
    EXPECT_FALSE(bus.getMusicEnabled());
    bus.setMusicEnabled(true);
    EXPECT_EQ(played(), (std::vector<std::string>{"sound_game_musicOut.mp3"})) << "no music yet: the map music starts";
}

class ModuleBusEntryTest : public game_test::SceneFixture {};

TEST_F(ModuleBusEntryTest, TheHouseSideGetsTheStandByAnswersUntilTheAppRegistersItsBus) {
    building::ModuleBus* standBy = building::ModuleBusMgr::getInstance()->getModuleBus();
    // A registration lasts for the rest of the process, so the stand-by bus can only be seen if no
    // earlier test replaced it.
    if (dynamic_cast<BIModuleBusImpl*>(standBy) != nullptr) GTEST_SKIP() << "an earlier test registered the app's bus";
    PlayerData::getInstance()->updateMaxLevel();
    // The player data already holds level 2 at this point, so the 0 comes from the stand-by bus
    // and not from missing data.
    EXPECT_EQ(standBy->getMaxLevel(), 0);
    EXPECT_FALSE(standBy->getMusicEnabled());
    EXPECT_EQ(standBy->getLyRate(), nullptr);
    AppModuleBus::getInstance()->init();
    EXPECT_EQ(building::ModuleBusMgr::getInstance()->getModuleBus()->getMaxLevel(), 2);
}

TEST_F(ModuleBusEntryTest, EnteringALevelTwiceStartsOneTransitionForTheHighestLevel) {
    PlayerData::getInstance()->updateMaxLevel();
    // Starts from a level other than the highest, so the check below proves that the entry
    // replaced it.
    M3GVar::_lvId = 7;
    BIModuleBusImpl bus;
    bus.enterLyGame();
    // The first transition is still in the scene, so this second request must not add another.
    bus.enterLyGame();
    EXPECT_EQ(M3GVar::_lvId, PlayerData::getInstance()->getMaxLevel());
    int transitions = 0;
    for (engine::Node* child : runningScene()->getChildren()) transitions += child->getTag() == AppLoading::kTransitionTag;
    EXPECT_EQ(transitions, 1);
}

}  // namespace
