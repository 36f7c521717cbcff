#pragma once
// The one place through which the match-three side plays sound: the music and sound switches
// (kept in the player data), the background music with its timed fades, the minimum-interval gate
// of sound effects, the cascade and swap combo sounds, and the preloading of the extra sounds a
// level's goals need. Fades and the delayed start are keyed timers of the engine scheduler with
// the manager as target. Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "Match3-Class/Common/M3Define.h"

// How playBackgroundMusic starts the new music.
enum AUDIO_BGM_PLAY_TYPE : int32_t {
    AUDIO_BGM_FADE_IN = 0,                 // new music from volume 0, fading in; the old one plays on
    AUDIO_BGM_FADE_OUT = 1,                // fade the current music out; no new music
    AUDIO_BGM_FADE_OUT_THEN_PLAY = 2,      // fade out, then the new music at the music volume
    AUDIO_BGM_FADE_OUT_THEN_FADE_IN = 3,   // fade out, then the new music fading in
    AUDIO_BGM_STOP_THEN_FADE_IN = 4,       // stop at once, then the new music fading in
    AUDIO_BGM_PLAY = 5,                    // new music at once at the music volume; the old one plays on
    AUDIO_BGM_STOP = 6,                    // stop the current music at once; no new music
};

// The extra sounds of goal kinds, by index; preLoadAudioWinCandy preloads a kind's list.
extern const std::map<int, std::string> AUDIO_CANDY_11_LIST;  // goal kind 8
extern const std::map<int, std::string> AUDIO_CANDY_7_LIST;   // goal kind 13
extern const std::map<int, std::string> AUDIO_CANDY_16_LIST;  // goal kind 18
extern const std::map<int, std::string> AUDIO_CANDY_20_LIST;  // goal kind 23
extern const std::map<int, std::string> AUDIO_CANDY_23_LIST;  // goal kind 25
extern const std::map<int, std::string> AUDIO_CANDY_29_LIST;  // goal kind 31
extern const std::map<int, std::string> AUDIO_TILE_PET_LIST;  // goal kind 32

class CtlAudioMgr {
public:
    static constexpr int kMaxFallComb = 12;
    static constexpr int kMergeSoundCount = 5;
    static constexpr float kFadeStepInterval = 0.15f;

    // Created on first use from the player data's switches.
    static CtlAudioMgr* getInstance();
    // Tests: drops the manager and its timers; the next getInstance starts afresh.
    static void destroyInstance();

    bool getMusicEnabled() const { return musicEnabled_; }
    bool getSoundEnabled() const { return soundEnabled_; }
    // On resumes (or starts) the music, off pauses it; the switch is saved.
    void setMusicEnabled(bool on);
    // The switch is saved and mirrored to the layout timelines' sound switch; in a level the
    // level's looping sound follows it.
    void setSoundEnabled(bool on);

    // -1 with music off; otherwise the id of the current music once the mode has been carried out
    // (for the fading modes, the music that is fading out).
    int playBackgroundMusic(const std::string& name, AUDIO_BGM_PLAY_TYPE mode, bool loop);
    // playBackgroundMusic once, `delay` seconds from now.
    void delayPlayBackgroundMusic(const std::string& name, float delay, AUDIO_BGM_PLAY_TYPE mode, bool loop);
    void fadeOutBackgroundMusic();
    void pauseBackgroundMusic();
    // With restart and no music, starts the level or map music fading in; otherwise resumes the
    // current music while music is on.
    void resumeBackgroundMusic(bool restart);
    void stopBackgroundMusic();
    // The volume of music started at once, and the ceiling of a fade-in.
    void setBackgroundMusicVolume(float volume);
    // The id of the current music, -1 when none.
    int getMusicId() const { return musicId_; }

    // Plays the sound once at volume 1 and returns its id; -1 with sounds off or when the same
    // name passed the gate less than `minIntervalMs` ago.
    int playEffect(const std::string& name, int minIntervalMs);
    void stopEffect(int audioId);
    // True, and the name's time taken, when at least `milliseconds` have passed on the monotonic
    // clock since the name last passed (since clock zero for a name that never did).
    bool IsIntervalTimeFinished(const std::string& name, int milliseconds);

    // Combo sounds of cleared pieces. A cascade's first clear only arms the counter; each further
    // clear climbs one cascade sound (up to the twelfth) and plays the next swap sound with it.
    void playTouchMergeAudio();
    void playFallAudio();
    void resetFallAudio() { fallComb_ = 0; }
    int getFallComb() const { return fallComb_; }

    void preLoadAudio(const std::string& name);
    // Preloads the extra sounds of a goal kind, once per kind while the app runs.
    void preLoadAudioWinCandy(WIN_CANDY kind);
    // The same for every goal of the current level.
    void preLoadAudioLevel();

    // Looping map sound at full volume, regardless of the switches.
    static int playMapAudioByName(const std::string& name);
    static void stopMapAudioById(int audioId);

private:
    CtlAudioMgr();
    ~CtlAudioMgr();

    void unscheduleFades();
    void startFadeIn(const std::string& name, bool loop);
    // Fades the current music out; `then`, when given, runs once it is silent and stopped.
    void startFadeOut(std::function<void()> then);
    void fadeInStep();
    void fadeOutStep(const std::function<void()>& then);
    void playComboSound(const std::string& file);
    // IsIntervalTimeFinished for a gate entry already looked up.
    bool passGate(int64_t& last, int milliseconds);

    bool musicEnabled_;
    bool soundEnabled_;
    std::map<std::string, int64_t> lastPlayed_;  // monotonic microseconds of the last pass
    // The combo gates' entries of lastPlayed_ (map entries stay put).
    int64_t* fallGate_;
    int64_t* mergeGate_;
    int32_t fallComb_ = 0;
    int32_t mergeIndex_ = 0;
    float musicVolume_ = 1.0f;
    int musicId_ = -1;
    std::set<WIN_CANDY> preloadedGoals_;
    float fadeInVolume_ = 0;
    float fadeOutVolume_ = 0;
};
