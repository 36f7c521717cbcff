#pragma once
// The audio engine stand-in. Nothing sounds: each play hands out an id and keeps the state of that
// id (file, loop, volume, playing or paused) until it is stopped, and every call is recorded with
// the file name it resolved to, so tests can follow plays, fades and stops step by step.
// Engine thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;

    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    // Accepted for the call's shape; the stand-in does not limit instances.
    struct AudioProfile {
        std::string name;
        unsigned maxInstances = 0;
        double minDelay = 0.0;
    };

    // One call as it reached the engine.
    struct Call {
        std::string operation;     // "play2d", "stop", "pause", "resume", "setVolume", "setLoop",
                                   // "preload", "uncache", "stopAll", "pauseAll", "resumeAll",
                                   // "uncacheAll", "end"
        int audioId = INVALID_AUDIO_ID;
        std::string file;          // as the caller named it; for calls by id, the file of the id
        std::string resolvedFile;  // after the game's name substitution
        bool loop = false;
        float volume = 1.0f;
    };

    // The state of a live id.
    struct Instance {
        std::string file;
        std::string resolvedFile;
        std::string fullPath;
        bool loop = false;
        float volume = 1.0f;
        AudioState state = AudioState::PLAYING;
        // Played by a player that streams from the file (no decoded-sound cache).
        bool streamed = false;
    };

    // Rewrites a sound's file name before it is used (play, preload, uncache): the game's
    // substitution rule. Empty function: names are used as given.
    using FileNameHook = std::function<std::string(const std::string& file)>;
    static void setFileNameHook(FileNameHook hook);

    // Whether the device offers the decoded-sound cache and mixer: asked once, on the first play
    // or preload, and remembered until reset. Without it (or with no hook) the cache is used.
    // Without the cache every sound streams from its file and a preload succeeds at once, inside
    // the call, decoding nothing.
    using DecodedCacheHook = std::function<bool()>;
    static void setDecodedCacheHook(DecodedCacheHook hook);
    static bool usesDecodedCache();

    // INVALID_AUDIO_ID (and a log line) when the file, after substitution, does not exist.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f,
                      const AudioProfile* profile = nullptr);
    static void stop(int audioId);
    static void stopAll();
    static void pause(int audioId);
    static void pauseAll();
    static void resume(int audioId);
    static void resumeAll();
    // Clamped to [0, 1].
    static void setVolume(int audioId, float volume);
    // 1.0 for an unknown id.
    static float getVolume(int audioId);
    static void setLoop(int audioId, bool loop);
    static bool isLoop(int audioId);
    // ERROR for an unknown or stopped id.
    static AudioState getState(int audioId);
    static float getDuration(int audioId) { (void)audioId; return TIME_UNKNOWN; }

    static void preload(const std::string& file);
    // The completion comes on the engine thread on a later frame, with success = the file exists.
    static void preload(const std::string& file, std::function<void(bool isSuccess)> callback);
    static void uncache(const std::string& file);
    static void uncacheAll();
    // Stops everything; the record stays.
    static void end();

    // Queries for tests.
    static const std::vector<Call>& calls();
    static std::vector<Call> callsOf(const std::string& operation);
    static const Instance* instance(int audioId);
    static std::vector<int> liveIds();
    static void clearCalls();
    // Whether calls are recorded (they are by default). A long run that reads no record turns
    // it off, so that a sound costs no copy of its names.
    static void setRecordingCalls(bool recording);
    static bool isRecordingCalls();
    // Forgets ids, the record and the hook, and records again; ids start again at 0.
    static void reset();
};

}  // namespace engine
