/*
 * Drives the static AudioEngine interface and checks two things it keeps: the state of a playing
 * sound under its id, and a record of the calls made. Plays resolve their file name through an
 * optional hook before the file is looked up. The record holds the name as asked and as resolved,
 * while instance() answers only for ids that are still alive. Preload callbacks wait for the
 * Director to step a frame.
 */
#include "engine/assets/AudioEngine.h"

#include <gtest/gtest.h>

#include <optional>

#include "TempAssets.h"
#include "engine/base/Log.h"

using engine::AudioEngine;
using AudioEngineTest = TempAssets;

TEST_F(AudioEngineTest, PlaysRecordTheSubstitutedNameAndMissingFilesGiveTheInvalidId) {
    writeFile("sound/tap.ogg", "ogg");
    // Swaps the extension: "sound/tap.mp3" is cut at its last dot to "sound/tap" and becomes
    // "sound/tap.ogg". Only the .ogg file exists, so a play can succeed only through the
    // substituted name.
    AudioEngine::setFileNameHook([](const std::string& file) {
        const auto dot = file.find_last_of('.');
        return (dot == std::string::npos ? file : file.substr(0, dot)) + ".ogg";
    });

    const int tap = AudioEngine::play2d("sound/tap.mp3", true, 0.5f);
    const int again = AudioEngine::play2d("sound/tap.mp3");
    const int missing = AudioEngine::play2d("sound/none.mp3");

    EXPECT_NE(tap, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(again, tap);
    EXPECT_EQ(missing, AudioEngine::INVALID_AUDIO_ID);
    // A failed play is recorded too, with the invalid id and the name that was tried, hence three
    // records for two sounds.
    const auto plays = AudioEngine::callsOf("play2d");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].file, "sound/tap.mp3");
    EXPECT_EQ(plays[0].resolvedFile, "sound/tap.ogg");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[2].audioId, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(plays[2].resolvedFile, "sound/none.ogg");
    EXPECT_EQ(AudioEngine::instance(tap)->fullPath, fullPath("sound/tap.ogg"));
}

TEST_F(AudioEngineTest, KeepsPerIdStateUntilStopped) {
    writeFile("music.mp3", "mp3");
    const int id = AudioEngine::play2d("music.mp3", false, 1.0f);

    AudioEngine::setVolume(id, 0.3f);
    AudioEngine::pause(id);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.3f);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    AudioEngine::resume(id);
    AudioEngine::setLoop(id, true);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
    EXPECT_TRUE(AudioEngine::isLoop(id));
    // Volumes are clamped to the range 0 to 1 and not refused: 7.0 reads back as 1.0 and -1.0 as
    // 0.0.
    AudioEngine::setVolume(id, 7.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 1.0f);
    AudioEngine::setVolume(id, -1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.0f);

    AudioEngine::stop(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::instance(id), nullptr);
    AudioEngine::stop(id);  // a stale id is harmless

    // Both stops are recorded, but the second finds no instance under the id any more and so has
    // no file name to give.
    const auto stops = AudioEngine::callsOf("stop");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].file, "music.mp3");
    EXPECT_EQ(stops[1].file, "");
    const auto volumes = AudioEngine::callsOf("setVolume");
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.3f);
}

TEST_F(AudioEngineTest, WhileRecordingIsOffSoundsPlayAsEverButLeaveNoRecord) {
    writeFile("tap.mp3", "mp3");
    AudioEngine::setRecordingCalls(false);
    const int id = AudioEngine::play2d("tap.mp3", false, 0.5f);
    AudioEngine::stop(AudioEngine::play2d("tap.mp3"));
    EXPECT_TRUE(AudioEngine::calls().empty());
    // Turning recording on again brings back nothing from before: the pause below becomes the
    // first record. Its file and volume come from the live instance, which was kept while
    // recording was off.
    AudioEngine::setRecordingCalls(true);

    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::instance(id)->resolvedFile, "tap.mp3");
    EXPECT_EQ(AudioEngine::instance(id)->fullPath, fullPath("tap.mp3"));
    ASSERT_EQ(AudioEngine::calls().size(), 1u);
    EXPECT_EQ(AudioEngine::calls()[0].operation, "pause");
    EXPECT_EQ(AudioEngine::calls()[0].file, "tap.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::calls()[0].volume, 0.5f);
}

TEST_F(AudioEngineTest, PreloadCompletesOnALaterFrameWithWhetherTheFileExists) {
    writeFile("fx/boom.mp3", "mp3");
    // An optional tells a callback that has not run from one that ran with false.
    std::optional<bool> present, absent;
    AudioEngine::preload("fx/boom.mp3", [&](bool ok) { present = ok; });
    AudioEngine::preload("fx/none.mp3", [&](bool ok) { absent = ok; });
    AudioEngine::preload("fx/boom.mp3");
    // Uncaching before the frame is stepped does not cancel the pending preload: its callback
    // still reports true below.
    AudioEngine::uncache("fx/boom.mp3");
    EXPECT_FALSE(present.has_value());

    engine::Director::getInstance()->stepFrames(1);
    EXPECT_EQ(present, std::optional<bool>(true));
    EXPECT_EQ(absent, std::optional<bool>(false));
    EXPECT_EQ(AudioEngine::callsOf("preload").size(), 3u);
    EXPECT_EQ(AudioEngine::callsOf("uncache").at(0).resolvedFile, "fx/boom.mp3");
}
