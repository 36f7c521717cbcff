/*
 * Simulates playback in one process-wide registry that holds the live sounds, the recorded calls
 * and the two hooks. A play runs the name through the substitution hook, looks the file up and,
 * when it is found, stores an instance under a fresh id. Later calls by id find that instance and
 * change or remove it. Operations that change or request something also append a Call, while the
 * plain getters leave no trace. Nothing here takes a lock, so all calls must come from one thread.
 */
#include "engine/assets/AudioEngine.h"

#include "engine/base/RecordHistory.h"
#include <algorithm>
#include <optional>

#include "engine/assets/FileUtils.h"
#include "engine/assets/LaterFrame.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Everything that changes lives in this one struct, so that reset() can restore the initial state
// by assigning a default-made one.
struct AudioRegistry {
    AudioEngine::FileNameHook hook;
    AudioEngine::DecodedCacheHook decodedCacheHook;
    std::optional<bool> decodedCache;  // the hook's answer, once asked
    std::map<int, AudioEngine::Instance> instances;
    std::vector<AudioEngine::Call> calls;
    bool recording = true;
    // Grows with each successful play and goes back to 0 only in reset(), so a stopped id is not
    // handed out again before that.
    int nextId = 0;
};

// Built on first use, so it exists even when another file's static initializer calls in.
AudioRegistry& state() {
    static AudioRegistry instance;
    return instance;
}

std::string substitute(const std::string& file) {
    const auto& hook = state().hook;
    return hook ? hook(file) : file;
}

// The pointer stays good while other sounds are added, since std::map does not move its nodes, but
// dangles once this id is erased.
AudioEngine::Instance* find(int audioId) {
    auto& instances = state().instances;
    const auto it = instances.find(audioId);
    return it == instances.end() ? nullptr : &it->second;
}

void record(const char* operation, int audioId, const std::string& file, const std::string& resolved, bool loop,
            float volume) {
    // Leaves before the Call is built, which is what would copy the names.
    if (!state().recording) return;
    appendRecord(state().calls, AudioEngine::Call{operation, audioId, file, resolved, loop, volume});
}

// A call addressed to an id is recorded with that id's file, or with empty names when the id is
// not live.
void recordForId(const char* operation, int audioId) {
    const auto* instance = find(audioId);
    if (instance == nullptr) {
        record(operation, audioId, "", "", false, 1.0f);
        return;
    }
    record(operation, audioId, instance->file, instance->resolvedFile, instance->loop, instance->volume);
}

}  // namespace

void AudioEngine::setFileNameHook(FileNameHook hook) { state().hook = std::move(hook); }

void AudioEngine::setDecodedCacheHook(DecodedCacheHook hook) {
    state().decodedCacheHook = std::move(hook);
    // Drops the remembered answer, or the new hook would not be asked.
    state().decodedCache.reset();
}

bool AudioEngine::usesDecodedCache() {
    AudioRegistry& registry = state();
    // With no hook the left side is already true and nothing is called. With a hook its answer is
    // kept, so a changing device state goes unnoticed until the hook is set again or reset() runs.
    if (!registry.decodedCache) registry.decodedCache = !registry.decodedCacheHook || registry.decodedCacheHook();
    return *registry.decodedCache;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume, const AudioProfile* profile) {
    (void)profile;
    // Clamped before anything is stored or recorded: a play at 1.5 shows up as 1.0 in both the
    // instance and the call.
    volume = std::clamp(volume, 0.0f, 1.0f);
    std::string resolved = substitute(file);
    // A hook can silence a sound by returning an empty name; the lookup is then skipped and the
    // play fails like one of a missing file.
    std::string fullPath = resolved.empty() ? "" : FileUtils::getInstance().fullPathForFilename(resolved);
    if (fullPath.empty()) {
        Log::format(LogLevel::Warning, "AudioEngine", "sound not found: %s", resolved.c_str());
        // A failed play is still recorded, with id -1, and uses up no id.
        record("play2d", INVALID_AUDIO_ID, file, resolved, loop, volume);
        return INVALID_AUDIO_ID;
    }
    const int audioId = state().nextId++;
    Instance instance{file, std::move(resolved), std::move(fullPath), loop, volume, AudioState::PLAYING,
                      !usesDecodedCache()};
    const auto placed = state().instances.insert_or_assign(audioId, std::move(instance)).first;
    // The local resolved was moved into the instance above, so the name is read back from there.
    record("play2d", audioId, file, placed->second.resolvedFile, loop, volume);
    return audioId;
}

void AudioEngine::stop(int audioId) {
    // Recorded before the erase, because the file name comes from the instance. Stopping an id
    // twice records the second stop with empty names.
    recordForId("stop", audioId);
    state().instances.erase(audioId);
}

void AudioEngine::stopAll() {
    record("stopAll", INVALID_AUDIO_ID, "", "", false, 1.0f);
    state().instances.clear();
}

void AudioEngine::pause(int audioId) {
    recordForId("pause", audioId);
    if (auto* instance = find(audioId)) instance->state = AudioState::PAUSED;
}

void AudioEngine::pauseAll() {
    record("pauseAll", INVALID_AUDIO_ID, "", "", false, 1.0f);
    for (auto& [id, instance] : state().instances) instance.state = AudioState::PAUSED;
}

void AudioEngine::resume(int audioId) {
    recordForId("resume", audioId);
    if (auto* instance = find(audioId)) instance->state = AudioState::PLAYING;
}

void AudioEngine::resumeAll() {
    record("resumeAll", INVALID_AUDIO_ID, "", "", false, 1.0f);
    for (auto& [id, instance] : state().instances) instance.state = AudioState::PLAYING;
}

void AudioEngine::setVolume(int audioId, float volume) {
    // Changed before recording, so the call carries the new, clamped volume. For an id that is not
    // live nothing changes and the record shows 1.0, whatever was asked.
    if (auto* instance = find(audioId)) instance->volume = std::clamp(volume, 0.0f, 1.0f);
    recordForId("setVolume", audioId);
}

float AudioEngine::getVolume(int audioId) {
    const auto* instance = find(audioId);
    return instance == nullptr ? 1.0f : instance->volume;
}

void AudioEngine::setLoop(int audioId, bool loop) {
    // Same order as in setVolume: the record shows the loop flag after the change.
    if (auto* instance = find(audioId)) instance->loop = loop;
    recordForId("setLoop", audioId);
}

bool AudioEngine::isLoop(int audioId) {
    const auto* instance = find(audioId);
    return instance != nullptr && instance->loop;
}

AudioEngine::AudioState AudioEngine::getState(int audioId) {
    const auto* instance = find(audioId);
    return instance == nullptr ? AudioState::ERROR : instance->state;
}

void AudioEngine::preload(const std::string& file) { preload(file, nullptr); }

void AudioEngine::preload(const std::string& file, std::function<void(bool isSuccess)> callback) {
    const std::string resolved = substitute(file);
    record("preload", INVALID_AUDIO_ID, file, resolved, false, 1.0f);
    // Without a callback the cache hook is not asked and no file is looked up; the call is only
    // recorded.
    if (!callback) return;
    if (!usesDecodedCache()) {
        callback(true);
        return;
    }
    // Decided now, not when the callback runs, so the result reflects the files and the hook at
    // the time of the call.
    const bool exists = !resolved.empty() && !FileUtils::getInstance().fullPathForFilename(resolved).empty();
    postOnLaterFrame([callback = std::move(callback), exists] { callback(exists); });
}

void AudioEngine::uncache(const std::string& file) {
    record("uncache", INVALID_AUDIO_ID, file, substitute(file), false, 1.0f);
}

void AudioEngine::uncacheAll() { record("uncacheAll", INVALID_AUDIO_ID, "", "", false, 1.0f); }

void AudioEngine::end() {
    record("end", INVALID_AUDIO_ID, "", "", false, 1.0f);
    state().instances.clear();
}

const std::vector<AudioEngine::Call>& AudioEngine::calls() { return state().calls; }

std::vector<AudioEngine::Call> AudioEngine::callsOf(const std::string& operation) {
    std::vector<Call> selected;
    for (const auto& call : state().calls) {
        if (call.operation == operation) selected.push_back(call);
    }
    return selected;
}

// Null for an id that is not live. The pointer must not be kept across a stop, stopAll, end or
// reset.
const AudioEngine::Instance* AudioEngine::instance(int audioId) { return find(audioId); }

// The map is ordered by id and ids only grow between resets, so the result lists the sounds in the
// order they were started.
std::vector<int> AudioEngine::liveIds() {
    std::vector<int> ids;
    for (const auto& [id, instance] : state().instances) ids.push_back(id);
    return ids;
}

void AudioEngine::clearCalls() { state().calls.clear(); }

void AudioEngine::setRecordingCalls(bool recording) { state().recording = recording; }

bool AudioEngine::isRecordingCalls() { return state().recording; }

// Also drops the cache hook with its remembered answer. References from calls() then see an empty
// record, and instance pointers dangle.
void AudioEngine::reset() { state() = AudioRegistry(); }

}  // namespace engine
