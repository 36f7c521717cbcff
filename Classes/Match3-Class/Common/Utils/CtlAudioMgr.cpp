/*
 * Plays the match-three music and sounds through AudioEngine from one manager made on first use.
 * Music goes through playBackgroundMusic, whose mode picks a direct play or stop or a fade; fades
 * are scheduler timers that step the volume of musicId_, where -1 means no music. playEffect
 * checks the sound switch and a time gate for each name, while the swap and cascade sounds share a
 * gate per family and climb through numbered files. Switch changes are stored in PlayerData and
 * read back when the manager is made.
 */
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/assets/AudioEngine.h"
#include "engine/base/Clock.h"
#include "Common/Engine/EngineSwitches.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

using engine::AudioEngine;

const std::map<int, std::string> AUDIO_CANDY_11_LIST = {
    {0, "sound_die_candy_11.mp3"},      {1, "sound_die_candy_11_jump.mp3"}, {2, "sound_die_candy_11_up.mp3"},
    {3, "sound_die_candy_11_loop.mp3"}, {4, "sound_die_candy_11_down.mp3"}, {5, "sound_candy_11_wow1.mp3"},
    {6, "sound_candy_11_wow2.mp3"},     {7, "sound_candy_11_wow3.mp3"},     {8, "sound_candy_11_wow4.mp3"},
    {9, "sound_candy_11_wow5.mp3"},     {10, "sound_candy_11_wow6.mp3"},
};
const std::map<int, std::string> AUDIO_CANDY_7_LIST = {
    {0, "sound_candy7_die_1.mp3"}, {1, "sound_candy7_iceb.mp3"}, {2, "sound_candy7_die_2.mp3"}};
const std::map<int, std::string> AUDIO_CANDY_16_LIST = {
    {0, "sound_candy16.mp3"}, {1, "sound_candy16_open.mp3"}, {2, "sound_candy16_close.mp3"}};
const std::map<int, std::string> AUDIO_CANDY_20_LIST = {{0, "sound_candy20_fly.mp3"},
                                                        {1, "sound_candy20_move_up.mp3"},
                                                        {2, "sound_candy20_move_down.mp3"},
                                                        {3, "sound_candy20_die.mp3"}};
const std::map<int, std::string> AUDIO_CANDY_23_LIST = {
    {0, "sound_candy23_run1.mp3"}, {1, "sound_candy23_run2.mp3"}, {2, "sound_candy23_win.mp3"}, {3, "sound_candy24_die.mp3"}};
const std::map<int, std::string> AUDIO_CANDY_29_LIST = {{0, "sound_ccb_candy_29.mp3"}, {1, "sound_candy29_shouji.mp3"}};
// ColEfxPet reads entries 1 and 0 with at(), which throws on a missing key, so both must stay.
const std::map<int, std::string> AUDIO_TILE_PET_LIST = {{0, "sound_die_tile_pet.mp3"}, {1, "candy_pet_fly.mp3"}};

namespace {

// A timer is found by its key and target together. Separate keys let a new fade cancel the old
// ones without dropping a delayed start.
constexpr const char* kKeyFadeIn = "BGMUSIC_IN";
constexpr const char* kKeyFadeOut = "BGMUSIC_OUT";
constexpr const char* kKeyDelayPlay = "DELAY_PLAY";

constexpr const char* kLevelMusic = "sound_game_musicIn.mp3";
constexpr const char* kMapMusic = "sound_game_musicOut.mp3";

constexpr int kComboGateMs = 50;
// Volume change per timer step: a full fade-in takes about 20 steps, a full fade-out about 10.
constexpr double kFadeInStep = 0.05;
constexpr double kFadeOutStep = 0.1;

CtlAudioMgr* instance = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Takes goal kinds, not the piece numbers in the list names: goal 8 uses the candy 11 list and
// goal 13 the candy 7 list.
const std::map<int, std::string>* extraSoundsOf(WIN_CANDY kind) {
    switch (static_cast<int>(kind)) {
        case 8: return &AUDIO_CANDY_11_LIST;
        case 13: return &AUDIO_CANDY_7_LIST;
        case 18: return &AUDIO_CANDY_16_LIST;
        case 23: return &AUDIO_CANDY_20_LIST;
        case 25: return &AUDIO_CANDY_23_LIST;
        case 31: return &AUDIO_CANDY_29_LIST;
        case 32: return &AUDIO_TILE_PET_LIST;
        default: return nullptr;
    }
}

// The combo sounds' file names, made once: "sound_play_combo<n>.mp3" for the cascade (1 to 12)
// and "sound_play_combo0_<n>.mp3" for the swap (1 to 5).
template <int Count>
std::array<std::string, Count> numberedNames(const char* stem) {
    std::array<std::string, Count> names;
    for (int i = 0; i < Count; ++i) names[i] = stem + std::to_string(i + 1) + ".mp3";
    return names;
}

// Steps count from 1: step 1 reads names[0], "sound_play_combo1.mp3". Step 0 or one above
// kMaxFallComb would read outside the array.
const std::string& cascadeSoundName(int step) {
    static const auto names = numberedNames<CtlAudioMgr::kMaxFallComb>("sound_play_combo");
    return names[step - 1];
}

const std::string& mergeSoundName(int step) {
    static const auto names = numberedNames<CtlAudioMgr::kMergeSoundCount>("sound_play_combo0_");
    return names[step - 1];
}

// A monotonic clock keeps the gates working when the device's time of day is changed.
int64_t monotonicMicros() { return std::llround(engine::Clock::monotonicSeconds() * 1e6); }

}  // namespace

CtlAudioMgr* CtlAudioMgr::getInstance() {
    if (instance == nullptr) instance = new CtlAudioMgr();
    return instance;
}

// The next getInstance makes a new manager, which reads the saved switches again and starts with
// fresh gates.
void CtlAudioMgr::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// The two gates point straight at their entries in lastPlayed_, which spares a name lookup for
// each combo sound. Those entries must therefore never be erased, and lastPlayed_ must be declared
// before the gate members, since members are initialised in declaration order.
CtlAudioMgr::CtlAudioMgr()
    : musicEnabled_(PlayerData::getInstance()->getBackgroundMusicEnabled()),
      soundEnabled_(PlayerData::getInstance()->getSoundEffectEnabled()),
      fallGate_(&lastPlayed_["playFallAudio"]),
      mergeGate_(&lastPlayed_["playFallAudio1"]) {
    EngineSwitches::setLayoutAudioEnable(soundEnabled_);
}

// The timers' lambdas capture this, so none may outlive the manager.
CtlAudioMgr::~CtlAudioMgr() { scheduler()->unscheduleAllForTarget(this); }

void CtlAudioMgr::setMusicEnabled(bool on) {
    // Set before resuming, because both ways of resuming test the flag. Switching off only pauses
    // and keeps the id, so switching on can continue the same music.
    musicEnabled_ = on;
    if (on) {
        resumeBackgroundMusic(true);
    } else {
        pauseBackgroundMusic();
    }
    PlayerData::getInstance()->setBackgroundMusicEnabled(on);
}

void CtlAudioMgr::setSoundEnabled(bool on) {
    soundEnabled_ = on;
    EngineSwitches::setLayoutAudioEnable(on);
    PlayerData::getInstance()->setSoundEffectEnabled(on);
    // A running level's loop sound does not pass through playEffect, so it is started or stopped
    // here.
    LyGame* level = M3GVar::_lyGame;
    if (level == nullptr) return;
    if (on) {
        level->playLoopAudio("", 0);
    } else {
        level->stopLoopAudio();
    }
}

// --- Background music ---------------------------------------------------------------------------

int CtlAudioMgr::playBackgroundMusic(const std::string& name, AUDIO_BGM_PLAY_TYPE mode, bool loop) {
    // With music off, even the stop and fade-out modes do nothing.
    if (!musicEnabled_) return -1;
    // Two fades would both write the volume of musicId_. Cancelling a fade-out also drops the
    // music that was to follow it.
    unscheduleFades();
    switch (mode) {
        case AUDIO_BGM_FADE_IN:
            startFadeIn(name, loop);
            break;
        case AUDIO_BGM_FADE_OUT:
            startFadeOut(nullptr);
            break;
        case AUDIO_BGM_FADE_OUT_THEN_PLAY:
            // The name is captured by value because the lambda runs steps later, when the caller's
            // string may be gone.
            startFadeOut([this, name, loop] { musicId_ = AudioEngine::play2d(name, loop, musicVolume_); });
            break;
        case AUDIO_BGM_FADE_OUT_THEN_FADE_IN:
            startFadeOut([this, name, loop] { startFadeIn(name, loop); });
            break;
        case AUDIO_BGM_STOP_THEN_FADE_IN:
            AudioEngine::stop(musicId_);
            startFadeIn(name, loop);
            break;
        case AUDIO_BGM_PLAY:
            musicId_ = AudioEngine::play2d(name, loop, musicVolume_);
            break;
        case AUDIO_BGM_STOP:
            AudioEngine::stop(musicId_);  // the id is kept: the music stays "stopped with id"
            break;
    }
    // For the two modes that fade out first, this is still the old music's id; the new one is
    // stored when the fade ends.
    return musicId_;
}

void CtlAudioMgr::delayPlayBackgroundMusic(const std::string& name, float delay, AUDIO_BGM_PLAY_TYPE mode, bool loop) {
    scheduler()->schedule(
        [this, name, mode, loop](float) {
            // Played before unscheduling, which drops the timer and with it the captured name and
            // mode.
            playBackgroundMusic(name, mode, loop);
            scheduler()->unschedule(kKeyDelayPlay, this);
        },
        this, delay, false, kKeyDelayPlay);
}

// Does not test the music switch, unlike the fade-out mode of playBackgroundMusic.
void CtlAudioMgr::fadeOutBackgroundMusic() {
    unscheduleFades();
    startFadeOut(nullptr);
}

void CtlAudioMgr::pauseBackgroundMusic() { AudioEngine::pause(musicId_); }

void CtlAudioMgr::resumeBackgroundMusic(bool restart) {
    // A fade-out or stop without a follow-up keeps the stopped id, which plays nothing any more.
    if (musicId_ != -1 && AudioEngine::getState(musicId_) == AudioEngine::AudioState::ERROR) musicId_ = -1;
    // Only missing music is started afresh, with the track chosen by whether a level is live;
    // paused music falls through and continues where it stopped.
    if (restart && musicId_ == -1) {
        playBackgroundMusic(M3GVar::_lyGame != nullptr ? kLevelMusic : kMapMusic, AUDIO_BGM_FADE_IN, true);
        return;
    }
    if (musicEnabled_) AudioEngine::resume(musicId_);
}

// Forgets the id, unlike the AUDIO_BGM_STOP mode, so a later resume does not have to find out that
// it is dead.
void CtlAudioMgr::stopBackgroundMusic() {
    AudioEngine::stop(musicId_);
    musicId_ = -1;
}

// Only stores the value: music already at its level keeps its volume, while a running fade-in
// heads for the new one.
void CtlAudioMgr::setBackgroundMusicVolume(float volume) { musicVolume_ = volume; }

void CtlAudioMgr::unscheduleFades() {
    scheduler()->unschedule(kKeyFadeIn, this);
    scheduler()->unschedule(kKeyFadeOut, this);
}

void CtlAudioMgr::startFadeIn(const std::string& name, bool loop) {
    musicId_ = AudioEngine::play2d(name, loop, 0.0f);
    fadeInVolume_ = 0;
    scheduler()->schedule([this](float) { fadeInStep(); }, this, kFadeStepInterval, false, kKeyFadeIn);
}

void CtlAudioMgr::startFadeOut(std::function<void()> then) {
    // Starts from the actual volume, so cutting off a half-done fade-in makes no jump.
    fadeOutVolume_ = AudioEngine::getVolume(musicId_);
    scheduler()->schedule([this, then = std::move(then)](float) { fadeOutStep(then); }, this, kFadeStepInterval, false,
                          kKeyFadeOut);
}

void CtlAudioMgr::fadeInStep() {
    // Stepped in double precision and kept as float.
    fadeInVolume_ = static_cast<float>(fadeInVolume_ + kFadeInStep);
    // The cap makes the last step land on the target, so the end test below holds. For a music
    // volume of 0.12 the steps are 0.05, 0.10 and 0.12.
    fadeInVolume_ = std::min({fadeInVolume_, musicVolume_, 1.0f});
    AudioEngine::setVolume(musicId_, fadeInVolume_);
    if (fadeInVolume_ >= musicVolume_ || fadeInVolume_ >= 1.0f) scheduler()->unschedule(kKeyFadeIn, this);
}

void CtlAudioMgr::fadeOutStep(const std::function<void()>& then) {
    // From 0.25 the volume goes to 0.15, 0.05 and 0, and the third step stops the music. A volume
    // already at 0 ends on the first step, so the follow-up still runs.
    fadeOutVolume_ = static_cast<float>(std::max(fadeOutVolume_ - kFadeOutStep, 0.0));
    AudioEngine::setVolume(musicId_, fadeOutVolume_);
    if (fadeOutVolume_ > 0) return;
    AudioEngine::stop(musicId_);
    if (!then) {
        scheduler()->unschedule(kKeyFadeOut, this);  // the id is kept: "stopped with id"
        return;
    }
    // Copied first: unscheduling drops the timer that holds `then`.
    const std::function<void()> next = then;
    // Must come before next(), which may schedule a fade-in that this call would otherwise cancel.
    unscheduleFades();
    next();
}

// --- Sound effects ------------------------------------------------------------------------------

int CtlAudioMgr::playEffect(const std::string& name, int minIntervalMs) {
    // The switch is tested first, so a muted request does not use up the name's interval.
    if (!soundEnabled_ || !IsIntervalTimeFinished(name, minIntervalMs)) return -1;
    return AudioEngine::play2d(name, false, 1.0f);
}

void CtlAudioMgr::stopEffect(int audioId) { AudioEngine::stop(audioId); }

// Asking has a side effect: a true answer starts the name's interval again, so ask once per sound.
bool CtlAudioMgr::IsIntervalTimeFinished(const std::string& name, int milliseconds) {
    return passGate(lastPlayed_[name], milliseconds);  // 0 for a name never seen
}

bool CtlAudioMgr::passGate(int64_t& last, int milliseconds) {
    const int64_t now = monotonicMicros();
    const int64_t elapsedMs = std::llabs(now - last) / 1000;
    // A refusal leaves the old time in place, so frequent requests cannot block a sound for good:
    // with a 50 ms gate and a request every 30 ms, those at 0, 60 and 120 ms pass.
    if (elapsedMs < milliseconds) return false;
    last = now;
    return true;
}

// Skips the gate by name, since the callers have already passed the gate of their sound family.
void CtlAudioMgr::playComboSound(const std::string& file) { AudioEngine::play2d(file, false, 1.0f); }

void CtlAudioMgr::playTouchMergeAudio() {
    if (!soundEnabled_ || !passGate(*mergeGate_, kComboGateMs)) return;
    playComboSound(mergeSoundName(mergeIndex_ + 1));
    // Moves on only when a sound was played, and wraps from the last file to the first.
    mergeIndex_ = (mergeIndex_ + 1) % kMergeSoundCount;
}

void CtlAudioMgr::playFallAudio() {
    if (!soundEnabled_ || !passGate(*fallGate_, kComboGateMs)) return;
    // The first fall of a count from 0 is silent; the second plays cascade sound 1 together with a
    // swap sound, if the swap gate lets it through. At kMaxFallComb the count stays put and the
    // last sound repeats.
    if (fallComb_ > 0) {
        playComboSound(cascadeSoundName(fallComb_));
        playTouchMergeAudio();
    }
    fallComb_ = std::min(fallComb_ + 1, kMaxFallComb);
}

// --- Preloading ---------------------------------------------------------------------------------

void CtlAudioMgr::preLoadAudio(const std::string& name) { AudioEngine::preload(name); }

void CtlAudioMgr::preLoadAudioWinCandy(WIN_CANDY kind) {
    // insert reports whether the kind is new, so each kind's sounds are requested once per
    // manager, however many levels share it.
    if (!preloadedGoals_.insert(kind).second) return;
    const std::map<int, std::string>* sounds = extraSoundsOf(kind);
    if (sounds == nullptr) return;
    for (const auto& [index, file] : *sounds) preLoadAudio(file);
}

void CtlAudioMgr::preLoadAudioLevel() {
    const std::vector<s_win_condition>* goals = CtlLevelData::getInstance()->getWinCondition();
    if (goals == nullptr) return;
    for (const s_win_condition& goal : *goals) preLoadAudioWinCandy(goal.kind);
}

// --- Map sounds ---------------------------------------------------------------------------------

int CtlAudioMgr::playMapAudioByName(const std::string& name) {
    // Loops and ignores the sound switch, so the caller must keep the id to end it with
    // stopMapAudioById.
    const int audioId = AudioEngine::play2d(name, true, 1.0f);
    AudioEngine::setVolume(audioId, 1.0f);
    return audioId;
}

void CtlAudioMgr::stopMapAudioById(int audioId) { getInstance()->stopEffect(audioId); }
