/*
 * Checks the audio manager against a recording audio engine: music start modes and fades, the
 * on/off switches, the repeat gate for effects, combo sounds, the looping level sound and
 * preloading by goal kind. Time moves only when a test steps frames or sets the clock, so fades
 * and intervals can be checked to the frame. The fixture puts the sound files in place, and tests
 * then compare played(), live ids and volumes. The manager keeps its state between calls, so tests
 * that need a fresh start destroy its instance first.
 */
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/AudioFixture.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/assets/AudioEngine.h"
#include "engine/base/Clock.h"
#include "Common/Engine/EngineSwitches.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "json/Json.h"

namespace {

using engine::AudioEngine;
using strings = std::vector<std::string>;

// One fade step: 0.15 s of 60 Hz frames.
constexpr int kStepFrames = 9;

// Base for all tests here. It registers the sound files and lets one second pass, so gates of up
// to 1000 ms accept a sound's first play.
class CtlAudioMgrTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        putSounds({"old.mp3", "new.mp3", "sound_game_musicIn.mp3", "sound_game_musicOut.mp3", "pop.mp3", "tick.mp3"});
        // Past the interval gate's start: a name never played passes once the clock reads the
        // interval.
        frames(60);
    }

    // Both fades are scheduled by name on the manager itself, so a fade that is still running or
    // was never unscheduled is found under one of the two names.
    static bool fadeScheduled() {
        auto* scheduler = engine::Director::getInstance()->getScheduler();
        return scheduler->isScheduled("BGMUSIC_IN", audio()) || scheduler->isScheduled("BGMUSIC_OUT", audio());
    }
};

TEST_F(CtlAudioMgrTest, StartsFromThePlayerDataSwitchesAndMirrorsTheSoundSwitch) {
    // The switches are read when a manager is created, so the old instance must go before the
    // stored settings change; the next audio() call then makes one that sees them.
    CtlAudioMgr::destroyInstance();
    PlayerData::getInstance()->setSoundEffectEnabled(false);
    PlayerData::getInstance()->setBackgroundMusicEnabled(false);
    EXPECT_FALSE(audio()->getSoundEnabled());
    EXPECT_FALSE(audio()->getMusicEnabled());
    EXPECT_FALSE(EngineSwitches::getLayoutAudioEnable());

    audio()->setSoundEnabled(true);
    EXPECT_TRUE(EngineSwitches::getLayoutAudioEnable());
    audio()->setMusicEnabled(true);
    // The settings must outlast the manager, which shows that its setters also write to the player
    // data.
    restart();
    EXPECT_TRUE(PlayerData::getInstance()->getSoundEffectEnabled());
    EXPECT_TRUE(PlayerData::getInstance()->getBackgroundMusicEnabled());
}

// The fade-out takes ten steps of 0.1 and the fade-in twenty of 0.05, so the whole change lasts 30
// steps, or 4.5 s. The new music starts, silent, in the very step that stops the old one.
TEST_F(CtlAudioMgrTest, FadingOutThenInStepsTheVolumeEveryFifteenHundredthsOfASecond) {
    const int oldId = audio()->playBackgroundMusic("old.mp3", AUDIO_BGM_PLAY, true);
    ASSERT_FLOAT_EQ(volumeOf(oldId), 1.0f);

    EXPECT_EQ(audio()->playBackgroundMusic("new.mp3", AUDIO_BGM_FADE_OUT_THEN_FADE_IN, true), oldId)
        << "the id of the music that fades out";
    // Stopping one frame short shifts all later samples: they fall at frames 17, 26 and so on, one
    // frame before the next step is due, so each loop turn sees exactly one more step.
    frames(kStepFrames - 1);
    EXPECT_FLOAT_EQ(volumeOf(oldId), 1.0f) << "no step before 0.15 s";
    for (int step = 1; step <= 9; ++step) {
        frames(kStepFrames);
        EXPECT_NEAR(volumeOf(oldId), 1.0f - 0.1f * step, 1e-6) << "fade-out step " << step;
    }
    EXPECT_EQ(played(), (strings{"old.mp3"}));
    frames(kStepFrames);
    EXPECT_FALSE(isLive(oldId)) << "silent music is stopped";
    ASSERT_EQ(played(), (strings{"old.mp3", "new.mp3"}));
    const int newId = audio()->getMusicId();
    EXPECT_FLOAT_EQ(volumeOf(newId), 0.0f);
    EXPECT_TRUE(AudioEngine::isLoop(newId));

    for (int step = 1; step <= 20; ++step) {
        frames(kStepFrames);
        EXPECT_NEAR(volumeOf(newId), 0.05f * step, 1e-6) << "fade-in step " << step;
    }
    EXPECT_FALSE(fadeScheduled()) << "the fade-in ends at the music volume";
}

// Five steps of 0.05 reach 0.25 and the sixth reaches the music volume of 0.3, where the schedule
// must end. The loop flag given as false has to survive the fade as well.
TEST_F(CtlAudioMgrTest, AFadeInStopsAtTheMusicVolume) {
    audio()->setBackgroundMusicVolume(0.3f);
    const int id = audio()->playBackgroundMusic("new.mp3", AUDIO_BGM_FADE_IN, false);
    frames(5 * kStepFrames);
    EXPECT_NEAR(volumeOf(id), 0.25f, 1e-6);
    frames(kStepFrames);
    EXPECT_NEAR(volumeOf(id), 0.3f, 1e-6);
    EXPECT_FALSE(fadeScheduled());
    EXPECT_FALSE(AudioEngine::isLoop(id));
}

// FADE_IN and PLAY leave the old music running beside the new one, and the manager then holds just
// the new id. FADE_OUT and STOP start nothing new and keep the old id even though its sound has
// ended.
TEST_F(CtlAudioMgrTest, EachStartModeTreatsTheCurrentMusicItsOwnWay) {
    struct Case {
        AUDIO_BGM_PLAY_TYPE mode;
        bool oldLiveAtOnce;   // right after the call
        strings playedAtOnce;
        bool oldLiveAtEnd;    // after any fade has run
        strings playedAtEnd;
        float newVolumeAtOnce;  // -1: no new music yet
        bool idStaysOld;      // the manager's id is the old music's at the end
    };
    const Case cases[] = {
        {AUDIO_BGM_FADE_IN, true, {"old.mp3", "new.mp3"}, true, {"old.mp3", "new.mp3"}, 0.0f, false},
        {AUDIO_BGM_FADE_OUT, true, {"old.mp3"}, false, {"old.mp3"}, -1, true},
        {AUDIO_BGM_FADE_OUT_THEN_PLAY, true, {"old.mp3"}, false, {"old.mp3", "new.mp3"}, -1, false},
        {AUDIO_BGM_STOP_THEN_FADE_IN, false, {"old.mp3", "new.mp3"}, false, {"old.mp3", "new.mp3"}, 0.0f, false},
        {AUDIO_BGM_PLAY, true, {"old.mp3", "new.mp3"}, true, {"old.mp3", "new.mp3"}, 1.0f, false},
        {AUDIO_BGM_STOP, false, {"old.mp3"}, false, {"old.mp3"}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // Manager and engine are both reset, so no fade, id or recorded play from the previous
        // mode reaches this one.
        CtlAudioMgr::destroyInstance();
        AudioEngine::reset();
        const int oldId = audio()->playBackgroundMusic("old.mp3", AUDIO_BGM_PLAY, true);
        audio()->playBackgroundMusic("new.mp3", c.mode, true);
        EXPECT_EQ(isLive(oldId), c.oldLiveAtOnce);
        EXPECT_EQ(played(), c.playedAtOnce);
        if (c.newVolumeAtOnce >= 0) {
            EXPECT_FLOAT_EQ(volumeOf(audio()->getMusicId()), c.newVolumeAtOnce);
        }
        // 40 steps are 6 s, longer than the longest sequence of ten steps out and twenty in, so
        // every mode has settled.
        frames(40 * kStepFrames);
        EXPECT_EQ(isLive(oldId), c.oldLiveAtEnd);
        EXPECT_EQ(played(), c.playedAtEnd);
        EXPECT_EQ(audio()->getMusicId() == oldId, c.idStaysOld);
        EXPECT_FALSE(fadeScheduled());
    }
}

// Three steps bring the old music to 0.7. The 30 further steps would be enough for the cancelled
// fade to end and start new.mp3, so its absence proves that the pending start was dropped too.
TEST_F(CtlAudioMgrTest, ANewStartCancelsTheRunningFade) {
    const int oldId = audio()->playBackgroundMusic("old.mp3", AUDIO_BGM_PLAY, true);
    audio()->playBackgroundMusic("new.mp3", AUDIO_BGM_FADE_OUT_THEN_FADE_IN, true);
    frames(3 * kStepFrames);
    audio()->playBackgroundMusic("pop.mp3", AUDIO_BGM_PLAY, true);
    frames(30 * kStepFrames);
    EXPECT_NEAR(volumeOf(oldId), 0.7f, 1e-6) << "the fade-out stopped where it was";
    EXPECT_EQ(played(), (strings{"old.mp3", "pop.mp3"})) << "the cancelled fade starts nothing";
}

TEST_F(CtlAudioMgrTest, WithMusicOffNothingStarts) {
    audio()->setMusicEnabled(false);
    EXPECT_EQ(audio()->playBackgroundMusic("new.mp3", AUDIO_BGM_PLAY, true), -1);
    // A delayed start is also blocked while music is off; the 120 frames run well past its delay
    // of one second.
    audio()->delayPlayBackgroundMusic("new.mp3", 1.0f, AUDIO_BGM_FADE_IN, true);
    frames(120);
    EXPECT_TRUE(played().empty());
}

TEST_F(CtlAudioMgrTest, ADelayedStartRunsOnce) {
    audio()->delayPlayBackgroundMusic("sound_game_musicOut.mp3", 1.0f, AUDIO_BGM_FADE_IN, true);
    frames(59);
    EXPECT_TRUE(played().empty());
    frames(1);
    EXPECT_EQ(played(), (strings{"sound_game_musicOut.mp3"}));
    // Five more seconds would show further plays if the one-second schedule repeated.
    frames(300);
    EXPECT_EQ(played().size(), 1u);
}

// Ten fade-in steps reach 0.5, then four fade-out steps of 0.1 leave 0.1. If the fade-in were
// still running it would add 0.05 per step and the volume would be 0.3 instead.
TEST_F(CtlAudioMgrTest, FadingOutTheMusicCancelsItsFadeIn) {
    const int id = audio()->playBackgroundMusic("new.mp3", AUDIO_BGM_FADE_IN, true);
    frames(10 * kStepFrames);
    ASSERT_NEAR(volumeOf(id), 0.5f, 1e-6);
    audio()->fadeOutBackgroundMusic();
    frames(4 * kStepFrames);
    EXPECT_NEAR(volumeOf(id), 0.1f, 1e-6);
    frames(kStepFrames);
    // Ten float steps of 0.05 end a few ulps above 0.5, so the fade-out needs one more step.
    EXPECT_NEAR(volumeOf(id), 0.0f, 1e-6);
    EXPECT_TRUE(fadeScheduled());
    frames(kStepFrames);
    EXPECT_FALSE(isLive(id));
    EXPECT_EQ(audio()->getMusicId(), id) << "a plain fade-out keeps the stopped id";
    EXPECT_FALSE(fadeScheduled());
}

// Passing true lets a resume start music when there is none to resume. The choice depends on
// whether a level scene is running at that moment: the map's music without one, the level's music
// with one.
TEST_F(CtlAudioMgrTest, RestartingTheMusicPicksTheLevelOrTheMapMusic) {
    audio()->resumeBackgroundMusic(true);
    EXPECT_EQ(played(), (strings{"sound_game_musicOut.mp3"}));
    const int mapId = audio()->getMusicId();
    EXPECT_FLOAT_EQ(volumeOf(mapId), 0.0f) << "fading in";

    audio()->stopBackgroundMusic();
    // An explicit stop clears the id to -1, unlike a fade-out, which keeps the id of the stopped
    // sound.
    EXPECT_EQ(audio()->getMusicId(), -1);
    EXPECT_FALSE(isLive(mapId));
    LyGame* level = LyGame::create();
    runningScene()->addChild(level);
    audio()->resumeBackgroundMusic(true);
    EXPECT_EQ(played().back(), "sound_game_musicIn.mp3");
    runningScene()->removeChild(level);
}

// Switching music off only pauses it, so the same id continues afterwards. A resume while the
// switch is off must change nothing, or the music would come back against the player's setting.
TEST_F(CtlAudioMgrTest, TheMusicSwitchPausesAndResumesTheMusic) {
    const int id = audio()->playBackgroundMusic("old.mp3", AUDIO_BGM_PLAY, true);
    audio()->setMusicEnabled(false);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    audio()->resumeBackgroundMusic(false);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED) << "music is off";
    audio()->setMusicEnabled(true);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(played().size(), 1u) << "resumed, not restarted";
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic(false);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
}

TEST_F(CtlAudioMgrTest, SwitchingMusicOnAfterAFadeOutStartsTheMusicAgain) {
    const int id = audio()->playBackgroundMusic("old.mp3", AUDIO_BGM_PLAY, true);
    audio()->fadeOutBackgroundMusic();
    // Thirty steps are three times what a fade from full volume needs, so the music has certainly
    // stopped.
    frames(30 * kStepFrames);
    ASSERT_FALSE(isLive(id));
    ASSERT_EQ(audio()->getMusicId(), id) << "the stopped id is kept";
    audio()->setMusicEnabled(false);
    // The kept id no longer names a live sound and cannot be resumed, so switching on has to
    // notice this and start music anew.
    audio()->setMusicEnabled(true);
    const int restarted = audio()->getMusicId();
    EXPECT_NE(restarted, id);
    EXPECT_TRUE(isLive(restarted));
    EXPECT_EQ(played().back(), "sound_game_musicOut.mp3") << "the map's music, as no level runs";

    audio()->playBackgroundMusic("new.mp3", AUDIO_BGM_STOP, true);
    audio()->resumeBackgroundMusic(false);
    EXPECT_FALSE(isLive(audio()->getMusicId())) << "a plain resume starts nothing";
}

// The refused attempt at 83 ms must not restart the interval: the next one, at 100 ms, is just 17
// ms later and still has to pass.
TEST_F(CtlAudioMgrTest, TheSameSoundWithinItsIntervalIsRefused) {
    const int first = audio()->playEffect("pop.mp3", 100);
    EXPECT_NE(first, -1);
    EXPECT_FLOAT_EQ(volumeOf(first), 1.0f);
    EXPECT_FALSE(AudioEngine::isLoop(first));
    frames(5);  // 83 ms
    EXPECT_EQ(audio()->playEffect("pop.mp3", 100), -1);
    EXPECT_NE(audio()->playEffect("tick.mp3", 100), -1) << "the gate is per name";
    frames(1);  // 100 ms since the first
    EXPECT_NE(audio()->playEffect("pop.mp3", 100), -1);
    EXPECT_NE(audio()->playEffect("pop.mp3", 0), -1) << "no interval, no gate";
}

// A name without a record behaves as if it had last played at clock zero, so with an interval of
// 100 ms it is refused at 99 ms and accepted at 100 ms.
TEST_F(CtlAudioMgrTest, ANameNeverPlayedPassesOnceTheClockReadsTheInterval) {
    engine::Clock::setMonotonicSeconds(0.099);
    EXPECT_FALSE(audio()->IsIntervalTimeFinished("first", 100));
    engine::Clock::setMonotonicSeconds(0.1);
    EXPECT_TRUE(audio()->IsIntervalTimeFinished("first", 100));
}

// While sounds are off the combo calls must not count either; otherwise the combo would have
// climbed unheard and the first audible one would start in the middle of the series.
TEST_F(CtlAudioMgrTest, WithSoundsOffEffectsAndCombosAreSilentAndTheGateIsUntouched) {
    audio()->setSoundEnabled(false);
    EXPECT_EQ(audio()->playEffect("pop.mp3", 100), -1);
    for (int i = 0; i < 3; ++i) {
        audio()->playFallAudio();
        audio()->playTouchMergeAudio();
        frames(3);
    }
    EXPECT_EQ(audio()->getFallComb(), 0);
    EXPECT_TRUE(played().empty());
    audio()->setSoundEnabled(true);
    EXPECT_NE(audio()->playEffect("pop.mp3", 100), -1);
}

// Adds the twelve cascade sounds and the five swap sounds, since the combo tests name them by
// number.
class ComboSoundsTest : public CtlAudioMgrTest {
protected:
    void SetUp() override {
        CtlAudioMgrTest::SetUp();
        for (int n = 1; n <= 12; ++n) putSounds({"sound_play_combo" + std::to_string(n) + ".mp3"});
        for (int n = 1; n <= 5; ++n) putSounds({"sound_play_combo0_" + std::to_string(n) + ".mp3"});
    }
    // Three frames: just past the combo gate of 50 ms.
    static void pastTheGate() { frames(3); }
};

// The counter stops at 12 while the swap sound keeps cycling. Clear 2 plays combo1 with combo0_1,
// clear 7 plays combo6 with combo0_1 again, and clear 14 plays combo12 with combo0_3.
TEST_F(ComboSoundsTest, CascadeClearsClimbTheTwelveComboSoundsWithASwapSoundEach) {
    strings expected;
    for (int clear = 1; clear <= 14; ++clear) {
        audio()->playFallAudio();
        pastTheGate();
        if (clear == 1) continue;  // the first clear only arms the counter
        const int combo = std::min(clear - 1, 12);
        expected.push_back("sound_play_combo" + std::to_string(combo) + ".mp3");
        expected.push_back("sound_play_combo0_" + std::to_string((clear - 2) % 5 + 1) + ".mp3");
    }
    EXPECT_EQ(played(), expected);
    EXPECT_EQ(audio()->getFallComb(), 12);

    audio()->resetFallAudio();
    EXPECT_EQ(audio()->getFallComb(), 0);
    // Earlier plays are dropped from the record so that played() shows just what follows the
    // reset. The gate has already passed by now, so the silence comes from the counter being armed
    // again.
    AudioEngine::clearCalls();
    audio()->playFallAudio();
    EXPECT_TRUE(played().empty()) << "silent again after a reset";
}

// Both the immediate repeat and the one at 33 ms fall inside the 50 ms gate. Had either counted,
// the counter would be above 1 and a combo sound would have played.
TEST_F(ComboSoundsTest, AClearInsideTheGateChangesNothing) {
    audio()->playFallAudio();
    audio()->playFallAudio();
    EXPECT_EQ(audio()->getFallComb(), 1);
    frames(2);  // 33 ms
    audio()->playFallAudio();
    EXPECT_EQ(audio()->getFallComb(), 1);
    EXPECT_TRUE(played().empty());
}

// Seven accepted calls wrap after the fifth, giving 1 to 5 and then 1 and 2. Without the gate the
// doubled calls would advance the cycle twice per turn.
TEST_F(ComboSoundsTest, SwapComboSoundsCycleOneToFive) {
    for (int i = 0; i < 7; ++i) {
        audio()->playTouchMergeAudio();
        audio()->playTouchMergeAudio();  // inside the gate: ignored
        pastTheGate();
    }
    EXPECT_EQ(played(), (strings{"sound_play_combo0_1.mp3", "sound_play_combo0_2.mp3", "sound_play_combo0_3.mp3",
                                 "sound_play_combo0_4.mp3", "sound_play_combo0_5.mp3", "sound_play_combo0_1.mp3",
                                 "sound_play_combo0_2.mp3"}));
}

// A level scene whose water exists, so that its looping sound plays.
class WaterLevel : public LyGame {
public:
    static WaterLevel* create() { return engine::createAutoreleased<WaterLevel>(); }
    WaterLevel() = default;
    bool init() override {
        // The base scene must be set up before a child is added to it, and its failure is passed
        // on to the caller.
        if (!LyGame::init()) return false;
        // A bare node is enough, because the loop sound asks for water to exist and not for what
        // it draws.
        water_ = engine::Node::create();
        addChild(water_);
        return true;
    }
};

// Puts a level with water into the running scene, where the audio manager can reach it when the
// sound switch changes. Tests that remove the level themselves set level_ to null so that
// TearDown() does not remove it a second time.
class LevelLoopSoundTest : public CtlAudioMgrTest {
protected:
    void SetUp() override {
        CtlAudioMgrTest::SetUp();
        putSounds({"loop.mp3"});
        level_ = WaterLevel::create();
        runningScene()->addChild(level_);
    }
    void TearDown() override {
        if (level_ != nullptr) runningScene()->removeChild(level_);
        CtlAudioMgrTest::TearDown();
    }
    // Counts all plays recorded so far, including those that have ended; liveLoops() counts the
    // ones still sounding.
    static size_t loopPlays() {
        size_t n = 0;
        for (const std::string& file : played()) n += file == "loop.mp3";
        return n;
    }
    static int liveLoops() {
        int n = 0;
        for (int id : AudioEngine::liveIds()) n += AudioEngine::instance(id)->file == "loop.mp3";
        return n;
    }
    WaterLevel* level_ = nullptr;
};

// The level remembers its sound and interval while sounds are off, which is what makes the restart
// possible. Switching off has two things to end: the sound now playing and the scheduled replay.
TEST_F(LevelLoopSoundTest, SoundOffStopsTheLoopAndSoundOnRestartsIt) {
    ASSERT_EQ(M3GVar::_lyGame, level_);
    level_->playLoopAudio("loop.mp3", 2.0f);
    EXPECT_EQ(loopPlays(), 1u) << "the first user plays at once";
    frames(120);
    EXPECT_EQ(loopPlays(), 2u) << "replayed every 2 s";

    // Each replay gets a new id, so the most recent play2d call names the sound that is held now.
    const int heldId = AudioEngine::callsOf("play2d").back().audioId;
    audio()->setSoundEnabled(false);
    EXPECT_FALSE(isLive(heldId)) << "the held loop sound is stopped";
    // Ten seconds would hold five replays at the 2 s interval if the schedule were still alive.
    frames(600);
    EXPECT_EQ(loopPlays(), 2u) << "the replay is cancelled";

    audio()->setSoundEnabled(true);
    EXPECT_EQ(loopPlays(), 3u) << "the stored sound plays again at once";
    frames(120);
    EXPECT_EQ(loopPlays(), 4u) << "and at the stored interval";
}

// The effect has just used the gate for this name, so the single play counted is the effect's own
// and the loop holds no sound. Stopping must still remove the schedule, rather than depend on a
// held id.
TEST_F(LevelLoopSoundTest, AStopCancelsTheReplayEvenWhenTheFirstPlayWasRefused) {
    audio()->playEffect("loop.mp3", 100);  // the sound that opens the loop, same name
    level_->playLoopAudio("loop.mp3", 2.0f);
    EXPECT_EQ(loopPlays(), 1u) << "refused by the gate";
    level_->stopLoopAudio();
    frames(600);
    EXPECT_EQ(loopPlays(), 1u);
}

TEST_F(LevelLoopSoundTest, ALevelWithoutWaterHasNoLoopSound) {
    runningScene()->removeChild(level_);
    level_ = nullptr;
    LyGame* dry = LyGame::create();
    runningScene()->addChild(dry);
    dry->playLoopAudio("loop.mp3", 2.0f);
    // Switching sounds off and on restarts a stored loop, so this also checks that the refused
    // request was not stored.
    audio()->setSoundEnabled(false);
    audio()->setSoundEnabled(true);
    frames(300);
    EXPECT_EQ(loopPlays(), 0u);
    runningScene()->removeChild(dry);
}

TEST_F(LevelLoopSoundTest, TheLoopEndsWithTheLevelScene) {
    level_->playLoopAudio("loop.mp3", 2.0f);
    runningScene()->removeChild(level_);
    level_ = nullptr;
    frames(1);  // the scene dies when the pool drains
    EXPECT_EQ(M3GVar::_lyGame, nullptr);
    EXPECT_EQ(liveLoops(), 0);
}

// The level type and floor flag are globals, so they are saved and put back after each test.
// TearDown() also frees the loaded level data, so that its goals do not reach other tests.
class GoalSoundPreloadTest : public CtlAudioMgrTest {
protected:
    void SetUp() override {
        CtlAudioMgrTest::SetUp();
        savedType_ = M3GVar::_levelType;
        savedZipFloor_ = M3GVar::_useZipFloor;
        M3GVar::_levelType = 24;
        M3GVar::_useZipFloor = false;
    }
    void TearDown() override {
        CtlLevelData::getInstance()->freeMemory();
        M3GVar::_levelType = savedType_;
        M3GVar::_useZipFloor = savedZipFloor_;
        CtlAudioMgrTest::TearDown();
    }
    static strings preloaded() {
        strings files;
        for (const auto& call : AudioEngine::callsOf("preload")) files.push_back(call.file);
        return files;
    }
    int savedType_ = 0;
    bool savedZipFloor_ = true;
};

// Kind 8 appears twice but is loaded once with 11 files, kind 0 adds nothing and kind 13 adds 3,
// which makes 14. The lists follow the order of the goals in the level.
TEST_F(GoalSoundPreloadTest, ALevelPreloadsTheSoundsOfItsGoalKindsOnce) {
    using json11::Json;
    putResource("level0001.json",
                Json(Json::object{{"winCondition", Json::array{Json::array{8, 3}, Json::array{8, 2}, Json::array{0, 9},
                                                               Json::array{13, 1}}}})
                    .dump());
    ASSERT_TRUE(CtlLevelData::getInstance()->initLvMesById(1));

    audio()->preLoadAudioLevel();
    strings expected;
    for (const auto& [index, file] : AUDIO_CANDY_11_LIST) expected.push_back(file);
    for (const auto& [index, file] : AUDIO_CANDY_7_LIST) expected.push_back(file);
    EXPECT_EQ(preloaded(), expected);
    ASSERT_EQ(expected.size(), 14u);

    // Neither another pass over the level nor a direct request for kind 8 may load anything again.
    audio()->preLoadAudioLevel();
    audio()->preLoadAudioWinCandy(WIN_CANDY(8));
    EXPECT_EQ(preloaded().size(), 14u) << "each kind once while the app runs";
}

// The number beside each kind is the length of its sound list; kind 7 has none and must load
// nothing rather than fail.
TEST_F(GoalSoundPreloadTest, EveryListedGoalKindHasItsList) {
    const std::pair<int, size_t> kinds[] = {{8, 11}, {13, 3}, {18, 3}, {23, 4}, {25, 4}, {31, 2}, {32, 2}, {7, 0}};
    for (const auto& [kind, count] : kinds) {
        // Cleared on each turn so that the count belongs to this kind alone.
        AudioEngine::clearCalls();
        audio()->preLoadAudioWinCandy(WIN_CANDY(kind));
        EXPECT_EQ(preloaded().size(), count) << "goal kind " << kind;
    }
    EXPECT_EQ(AUDIO_CANDY_23_LIST.at(3), "sound_candy24_die.mp3");
    EXPECT_EQ(AUDIO_TILE_PET_LIST.at(1), "candy_pet_fly.mp3");
}

// Map sounds are started and stopped through static calls, and the returned id is the caller's
// handle for stopping the loop.
TEST_F(CtlAudioMgrTest, MapSoundsLoopAtFullVolume) {
    const int id = CtlAudioMgr::playMapAudioByName("tick.mp3");
    EXPECT_TRUE(AudioEngine::isLoop(id));
    EXPECT_FLOAT_EQ(volumeOf(id), 1.0f);
    CtlAudioMgr::stopMapAudioById(id);
    EXPECT_FALSE(isLive(id));
}

}  // namespace
