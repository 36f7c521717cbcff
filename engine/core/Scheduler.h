#pragma once
// Per-frame updates and keyed timers on targets. A target is any address: a node, a plain object,
// another scheduler. Nothing here retains a target; whoever schedules on an object unschedules
// before it dies (nodes do so in cleanup and in their destructor).
//
// One update(dt) runs, with dt multiplied by the time scale:
//   1. the per-frame updates, by priority (lower first), then in order of scheduling; the action
//      manager sits at the lowest priority, so actions step before anything else;
//   2. the keyed timers, target by target in the order the targets were first scheduled, and
//      within a target in the order its timers were made.
// An update or timer added during update(dt) first runs in the next update. Paused targets are
// skipped; their timers keep their elapsed time.
//
// Timer rules:
// - A timer fires when its elapsed time reaches its delay (first firing, when a delay was given)
//   or its interval, within 1e-5 s so that frame steps of 1/60 add up to 1/12 in five frames.
//   A timer shorter than a frame catches up: it fires once per elapsed interval. An interval of 0
//   fires once per update. A delay of 0 with interval 0 fires on the next update, never inside
//   the call that scheduled it.
// - Without a delay, a repeating timer first fires one interval after it was scheduled.
// - `repeat` counts the firings after the first: 0 is a one-shot, REPEAT_FOREVER never ends.
// - Scheduling a key that is pending on the target keeps the timer, its callback and its elapsed
//   time, and replaces its interval, repeat count and (while it has not fired yet) its delay. So
//   a check that re-arms the same key every frame still fires one delay after the first arming.
// - A one-shot leaves the schedule before its callback runs: the callback may schedule a new
//   timer under its own key, and that timer fires later. Any callback may unschedule itself.
// - The callback receives the time its firing accounts for: the interval (or delay) it waited,
//   or the frame's dt for interval 0.
// A frame visits only the timers due in it: the others cost nothing until they are due, and still
// fire in the frame and with the amounts that adding each frame's step to them would give.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/PointerMap.h"

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    // Priority of the action manager's update: before every other per-frame update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr float TIME_TOLERANCE = 1e-5f;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Keyed timer on a target. `paused` applies when the target is not yet known to the
    // scheduler; a known target keeps its paused state.
    void schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    // Repeats for ever, first firing one interval from now.
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    // One-shot after `delay`.
    void scheduleOnce(Callback callback, void* target, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame update of a target; one per target (a second call replaces the callback and the
    // priority).
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    // Calls target->update(dt) every frame (a plain call, no callback object).
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateCall(target, priority, paused, &callUpdate<T>);
    }
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;
    // A per-frame update with nothing to do for a while rests: it leaves the pass, and comes back
    // at its place when woken (during a pass before its place, it runs in that pass). The passes
    // that would have called it (not paused) count: they are added to *skipped when the rest ends
    // (wakeUpdate, the update unscheduled or replaced) or the target is paused; restedPasses gives
    // the figure meanwhile. The counter belongs to the target. False for a target without an
    // update.
    bool restUpdate(const void* target, uint64_t* skipped);
    void wakeUpdate(const void* target);
    bool isUpdateResting(const void* target) const;
    // What the counter of a resting update holds with the passes of the running rest; 0 for a
    // target whose update does not rest.
    uint64_t restedPasses(const void* target) const;

    // Timers and the update of one target.
    void unscheduleAllForTarget(const void* target);
    // Everything except system-priority updates (the action manager).
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Advances by dt seconds of unscaled time.
    void update(float dt);

    // Number of live timers (all targets); for tests and diagnostics.
    size_t timerCount() const;

private:
    using UpdateCall = void (*)(void* target, float dt);
    template <class T>
    static void callUpdate(void* target, float dt) {
        static_cast<T*>(target)->update(dt);
    }
    void scheduleUpdateCall(void* target, int priority, bool paused, UpdateCall call);

    struct Timer;
    struct UpdateEntry;
    struct TargetRecord;
    // An update pass in progress: `next` is the place in updates_ it takes next, `current` the
    // entry it is calling. Passes nest when an update runs from inside a callback.
    struct UpdateWalk {
        size_t next = 0;
        const UpdateEntry* current = nullptr;
        UpdateWalk* outer = nullptr;
    };
    // A timer's next due tick among the due timers, ordered as the timer pass runs them: by tick,
    // then target order, then the timer's place on its target. An entry whose timer has been
    // planned again, cancelled or paused since (its generation moved on) is skipped.
    struct DueEntry {
        uint64_t tick;
        uint64_t recordSeq;
        uint64_t timerSeq;
        Timer* timer;
        uint64_t generation;
    };

    UpdateEntry& addUpdate(void* target, int priority, bool paused);
    void recycleUpdate(UpdateEntry* entry);

    TargetRecord* findRecord(const void* target) const;
    TargetRecord& recordFor(void* target, bool paused);
    void dropRecordIfEmpty(TargetRecord& record);
    void cancelTimer(TargetRecord& record, size_t index);
    void cancelAllTimers(TargetRecord& record);
    void removeCancelledTimers(TargetRecord& record);
    void destroyTimersFrom(size_t first);
    void cancelUpdate(TargetRecord& record);
    void insertUpdate(UpdateEntry* entry);
    void settleUpdates();
    // The passes that have reached the entry's place so far: those ended, and those in progress
    // that have called it or something after it.
    uint64_t passesReached(const UpdateEntry& entry) const;
    bool restCounts(const UpdateEntry& entry) const;
    void startRestCount(UpdateEntry& entry);
    void addRestedPasses(UpdateEntry& entry);
    void returnFromRest(UpdateEntry& entry);
    void runUpdates(float dt);
    void runTimers();
    void runDueTimer(Timer& timer);
    void endRecordWalk();
    void fireDueTimer(TargetRecord& record, Timer& timer);
    void compact();

    // Timers are accounted lazily: a timer holds its elapsed time as of one tick and adds the frame
    // steps since then only when it is due or something reads or changes it. The adds are the same
    // double additions, in the same order, as adding each frame's step would make.
    uint64_t accountedThrough(const TargetRecord& record, const Timer& timer) const;
    void catchUp(const TargetRecord& record, Timer& timer) const;
    void plan(const TargetRecord& record, Timer& timer);
    void unqueue(Timer& timer);
    void queueDue(const DueEntry& entry);
    bool takeDue(DueEntry& due);
    void loadDueTick();
    void changeStep(float dt);
    struct EarlierDue {
        bool operator()(const DueEntry& a, const DueEntry& b) const {
            if (a.tick != b.tick) return a.tick < b.tick;
            if (a.recordSeq != b.recordSeq) return a.recordSeq < b.recordSeq;
            return a.timerSeq < b.timerSeq;
        }
    };

    // Nothing is removed from a list while a pass walks it: a cancelled timer or update stays in
    // place, marked, until the walk ends, and an update added meanwhile waits in pendingUpdates_.
    // So the passes walk the lists themselves by index, without copies.
    PointerMap<TargetRecord> records_;
    std::vector<TargetRecord*> recordOrder_;     // owned; first-scheduled order
    size_t removedRecords_ = 0;                  // removed records still in recordOrder_
    // The entries of a resting update are in neither list (the target's record holds them), unless
    // they began resting during a pass: then they stay in place, skipped, until it ends.
    std::vector<UpdateEntry*> updates_;          // owned; by priority, then arrival
    std::vector<UpdateEntry*> pendingUpdates_;   // owned; added during the update pass
    UpdateWalk* walk_ = nullptr;                 // the innermost pass in progress
    uint64_t passesEnded_ = 0;
    uint64_t updateSeq_ = 0;
    std::vector<UpdateEntry*> freshUpdates_;     // made during the current tick
    // Timers and updates on their way out, stacks shared by nested calls.
    std::vector<std::unique_ptr<Timer>> dyingTimers_;
    std::vector<UpdateEntry*> dyingUpdates_;
    // Kept for reuse, so that scheduling in a running game need not allocate. A timer object
    // lives as long as the scheduler, so a due entry may point at one that has ended.
    std::vector<TargetRecord*> spareRecords_;  // owned
    std::vector<std::unique_ptr<Timer>> spareTimers_;
    std::vector<UpdateEntry*> spareUpdates_;  // owned
    // The due timers, by tick on a wheel: a plan looks at most kPlanTicks ahead, so the wheel's
    // slot of a tick holds that tick's entries alone, unordered, in a list through dueNodes_. The
    // pass takes the slot of the tick it reaches into dueNow_, sorts it, and fires it in order; an
    // entry planned meanwhile for that tick goes into dueNow_ in its place.
    static constexpr size_t kWheelTicks = 8192;
    static constexpr uint32_t kNoDueNode = UINT32_MAX;
    struct DueNode {
        DueEntry entry;
        uint32_t next;
    };
    std::vector<uint32_t> wheel_ = std::vector<uint32_t>(kWheelTicks, kNoDueNode);  // first node of each slot
    std::vector<DueNode> dueNodes_;
    uint32_t freeDueNodes_ = kNoDueNode;
    std::vector<DueEntry> dueNow_;  // the entries of tick dueTick_, sorted, from dueNowNext_ on
    size_t dueNowNext_ = 0;
    bool dueNowLoaded_ = false;
    uint64_t dueTick_ = 1;  // the first tick whose entries have not all been taken
    // The frame step every running timer has been accounted with since its last tick.
    float step_ = 0;
    bool stepKnown_ = false;
    // Where the timer pass stands in the current tick (target order, timer place): timers up to
    // here have had this tick's step. Before the pass nothing has; after it everything has.
    uint64_t walkRecord_ = UINT64_MAX;
    uint64_t walkTimer_ = UINT64_MAX;
    TargetRecord* walkingRecord_ = nullptr;  // the target whose timers the pass is firing
    uint64_t recordSeq_ = 0;
    uint64_t timerSeq_ = 0;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    bool updateHoles_ = false;  // updates_ holds cancelled or resting entries
    int updateDepth_ = 0;
    uint64_t tick_ = 0;
};

}  // namespace engine
