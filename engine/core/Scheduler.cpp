#include "engine/core/Scheduler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/base/SpareList.h"

namespace engine {

struct Scheduler::Timer {
    std::string key;
    Callback callback;
    float interval = 0;
    unsigned int repeat = 0;
    float delay = 0;
    double elapsed = 0;
    bool inDelay = false;
    unsigned int timesExecuted = 0;
    bool cancelled = false;
    bool queued = false;  // has a current entry among the due timers
    uint64_t createdTick = 0;
    // The elapsed time (plus the tolerance) the timer waits to pass before its next firing: the
    // delay, the interval, or none for interval 0.
    double due = 0;
    TargetRecord* record = nullptr;
    uint64_t seq = 0;          // creation order: the timer's place on its target
    uint64_t syncTick = 0;     // `elapsed` holds the steps of every tick up to this one
    uint64_t generation = 0;   // moves on whenever a due entry of the timer stops holding
    double dueElapsed = 0;     // the elapsed time at the tick of the current due entry

    void noteDue() {
        if (inDelay) {
            due = delay;
        } else if (interval <= 0) {
            due = -std::numeric_limits<double>::infinity();
        } else {
            due = interval;
        }
    }
};

struct Scheduler::UpdateEntry {
    // The update pass skips the entry while any of these holds; it reads them as one word.
    struct Skips {
        bool cancelled = false;
        bool paused = false;
        bool fresh = false;  // made during the current tick
        bool resting = false;
    };
    static_assert(sizeof(Skips) == sizeof(uint32_t));
    enum class Place : uint8_t { listed, pending, away };  // in updates_, in pendingUpdates_, in neither

    void* target = nullptr;
    UpdateCall call = nullptr;         // when set, called instead of the callback
    uint64_t* restingCount = nullptr;  // set while the update rests
    Skips skips;
    Place place = Place::listed;
    int priority = 0;
    uint64_t seq = 0;       // arrival: the place among the updates of its priority
    uint64_t restBase = 0;  // the passes that had reached its place when the rest last counted
    Callback callback;

    bool skipped() const {
        uint32_t word;
        std::memcpy(&word, &skips, sizeof word);
        return word != 0;
    }
};

namespace {

// The order of the update pass: by priority, then arrival.
template <class Entry>
bool updateBefore(const Entry* a, const Entry* b) {
    return a->priority != b->priority ? a->priority < b->priority : a->seq < b->seq;
}

}  // namespace

// While the timer pass walks a record's timers (walking > 0), a cancelled timer stays in the list
// until the walk ends.
struct Scheduler::TargetRecord {
    const void* target = nullptr;
    uint64_t seq = 0;  // place in the target order
    bool paused = false;
    bool removed = false;
    bool timerHoles = false;
    int walking = 0;
    size_t liveTimers = 0;
    std::vector<std::unique_ptr<Timer>> timers;
    UpdateEntry* update = nullptr;  // owned by updates_ or pendingUpdates_

    long indexOf(const std::string& key) const {
        for (size_t i = 0; i < timers.size(); ++i)
            if (!timers[i]->cancelled && timers[i]->key == key) return static_cast<long>(i);
        return -1;
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (TargetRecord* record : recordOrder_) {
        for (auto& timer : record->timers) timer->cancelled = true;
        if (record->update && record->update->place == UpdateEntry::Place::away) delete record->update;
        record->removed = true;
    }
    for (TargetRecord* record : recordOrder_) delete record;
    for (TargetRecord* record : spareRecords_) delete record;
    for (UpdateEntry* entry : updates_) delete entry;
    for (UpdateEntry* entry : pendingUpdates_) delete entry;
    for (UpdateEntry* entry : spareUpdates_) delete entry;
}

Scheduler::TargetRecord* Scheduler::findRecord(const void* target) const { return records_.find(target); }

Scheduler::TargetRecord& Scheduler::recordFor(void* target, bool paused) {
    if (TargetRecord* record = findRecord(target)) return *record;
    TargetRecord* record = takeSpareOrNew(spareRecords_);
    record->target = target;
    record->paused = paused;
    record->seq = ++recordSeq_;
    records_.insert(target, record);
    recordOrder_.push_back(record);
    return *record;
}

void Scheduler::dropRecordIfEmpty(TargetRecord& record) {
    if (record.liveTimers != 0 || record.update) return;
    if (record.removed) return;
    record.removed = true;
    ++removedRecords_;
    // The order list lets go of it at the next compaction.
    if (records_.find(record.target) == &record) records_.erase(record.target);
    if (!updating_ && recordOrder_.size() > 2 * records_.size() + 32) compact();
}

// A removed record has no timers and no update left; it is kept for the next new target.
void Scheduler::compact() {
    if (removedRecords_ == 0) return;
    removedRecords_ = 0;
    std::erase_if(recordOrder_, [this](TargetRecord* record) {
        if (!record->removed) return false;
        record->target = nullptr;
        record->paused = record->removed = record->timerHoles = false;
        spareRecords_.push_back(record);
        return true;
    });
}

// Destroys the timers moved onto the dying stack from `first` on, in order. They left their lists
// first: a callback's captures may call back in while they go.
void Scheduler::destroyTimersFrom(size_t first) {
    const size_t last = dyingTimers_.size();
    for (size_t i = first; i < last; ++i) {
        std::unique_ptr<Timer> timer = std::move(dyingTimers_[i]);
        timer->callback = nullptr;
        spareTimers_.push_back(std::move(timer));
    }
    dyingTimers_.resize(first);
}

void Scheduler::cancelTimer(TargetRecord& record, size_t index) {
    record.timers[index]->cancelled = true;
    unqueue(*record.timers[index]);
    --record.liveTimers;
    if (record.walking > 0) {
        record.timerHoles = true;
    } else {
        const size_t first = dyingTimers_.size();
        dyingTimers_.push_back(std::move(record.timers[index]));
        record.timers.erase(record.timers.begin() + static_cast<long>(index));
        destroyTimersFrom(first);
    }
    dropRecordIfEmpty(record);
}

void Scheduler::cancelAllTimers(TargetRecord& record) {
    for (auto& timer : record.timers) {
        timer->cancelled = true;
        unqueue(*timer);
    }
    record.liveTimers = 0;
    if (record.walking > 0) {
        record.timerHoles = !record.timers.empty();
        return;
    }
    const size_t first = dyingTimers_.size();
    for (auto& timer : record.timers) dyingTimers_.push_back(std::move(timer));
    record.timers.clear();
    destroyTimersFrom(first);
}

// Once the walk of a record's timers ends, the cancelled ones leave it.
void Scheduler::removeCancelledTimers(TargetRecord& record) {
    record.timerHoles = false;
    const size_t first = dyingTimers_.size();
    for (auto& timer : record.timers)
        if (timer->cancelled) dyingTimers_.push_back(std::move(timer));
    std::erase(record.timers, nullptr);
    destroyTimersFrom(first);
}

// The entry stays where it is while the update pass runs, and goes when the pass ends. One away
// resting is not running (it would be in the list), so it goes now.
void Scheduler::cancelUpdate(TargetRecord& record) {
    UpdateEntry* entry = std::exchange(record.update, nullptr);
    addRestedPasses(*entry);
    entry->skips.cancelled = true;
    if (entry->place == UpdateEntry::Place::away) {
        recycleUpdate(entry);
        return;
    }
    if (updateDepth_ > 0) {
        updateHoles_ = true;
        return;
    }
    // The list is by priority: only the entries of the entry's priority are searched.
    const auto [first, last] = std::equal_range(updates_.begin(), updates_.end(), entry,
                                                [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
    if (const auto at = std::find(first, last, entry); at != last) updates_.erase(at);
    recycleUpdate(entry);
}

// An ended entry is kept for the next per-frame update; its callback's captures go now.
void Scheduler::recycleUpdate(UpdateEntry* entry) {
    entry->callback = nullptr;
    spareUpdates_.push_back(entry);
}

void Scheduler::insertUpdate(UpdateEntry* entry) {
    updates_.insert(std::upper_bound(updates_.begin(), updates_.end(), entry, updateBefore<UpdateEntry>), entry);
    entry->place = UpdateEntry::Place::listed;
}

// After the update pass: cancelled entries go, resting ones step aside, and those added meanwhile
// take their places in the order they came. The lists are whole again before any entry is
// destroyed.
void Scheduler::settleUpdates() {
    const size_t first = dyingUpdates_.size();
    if (updateHoles_) {
        updateHoles_ = false;
        for (UpdateEntry* entry : updates_) {
            if (entry->skips.cancelled) {
                dyingUpdates_.push_back(entry);
            } else if (entry->skips.resting) {
                entry->place = UpdateEntry::Place::away;
            }
        }
        std::erase_if(updates_, [](const UpdateEntry* entry) { return entry->skips.cancelled || entry->skips.resting; });
    }
    for (UpdateEntry* entry : pendingUpdates_) {
        if (entry->skips.cancelled) {
            dyingUpdates_.push_back(entry);
        } else if (entry->skips.resting) {
            entry->place = UpdateEntry::Place::away;
            startRestCount(*entry);
        } else {
            insertUpdate(entry);
        }
    }
    pendingUpdates_.clear();
    const size_t last = dyingUpdates_.size();
    for (size_t i = first; i < last; ++i) recycleUpdate(dyingUpdates_[i]);
    dyingUpdates_.resize(first);
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || target == nullptr) return;
    TargetRecord& record = recordFor(target, paused);
    interval = std::max(interval, 0.0f);
    delay = std::max(delay, 0.0f);
    const long pending = record.indexOf(key);
    if (pending >= 0) {
        // Pending key: keep the callback and the elapsed time.
        Timer& timer = *record.timers[static_cast<size_t>(pending)];
        const double dueBefore = timer.due;
        timer.interval = interval;
        timer.repeat = repeat;
        if (timer.timesExecuted == 0) {
            timer.delay = delay;
            timer.inDelay = delay > 0;
        }
        timer.noteDue();
        // The same elapsed time to wait for: the plan made stands (a check re-arming its key every
        // frame costs nothing more).
        if (timer.queued && timer.due == dueBefore) return;
        catchUp(record, timer);
        plan(record, timer);
        return;
    }
    std::unique_ptr<Timer> timer;
    if (spareTimers_.empty()) {
        timer = std::make_unique<Timer>();
    } else {
        timer = std::move(spareTimers_.back());
        spareTimers_.pop_back();
        timer->elapsed = 0;
        timer->timesExecuted = 0;
        timer->cancelled = false;
    }
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->inDelay = delay > 0;
    timer->createdTick = updating_ ? tick_ : 0;
    timer->noteDue();
    timer->record = &record;
    timer->seq = ++timerSeq_;
    timer->syncTick = tick_;
    Timer& planned = *timer;
    record.timers.push_back(std::move(timer));
    ++record.liveTimers;
    plan(record, planned);
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(Callback callback, void* target, float delay, bool paused, const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    TargetRecord* record = findRecord(target);
    if (!record) return;
    const long index = record->indexOf(key);
    if (index >= 0) cancelTimer(*record, static_cast<size_t>(index));
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->indexOf(key) >= 0;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    if (!callback || target == nullptr) return;
    addUpdate(target, priority, paused).callback = std::move(callback);
}

void Scheduler::scheduleUpdateCall(void* target, int priority, bool paused, UpdateCall call) {
    if (target == nullptr) return;
    addUpdate(target, priority, paused).call = call;
}

Scheduler::UpdateEntry& Scheduler::addUpdate(void* target, int priority, bool paused) {
    TargetRecord& record = recordFor(target, paused);
    // Replace rather than mutate: the old callback may be the one running right now.
    if (record.update) cancelUpdate(record);
    UpdateEntry* entry = takeSpareOrNew(spareUpdates_);
    entry->call = nullptr;
    entry->restingCount = nullptr;  // an entry let go while it rested
    entry->target = target;
    entry->priority = priority;
    entry->seq = ++updateSeq_;
    entry->skips = {};
    entry->skips.paused = record.paused;
    // Made during an update, it first runs in the next one.
    if (updating_) {
        entry->skips.fresh = true;
        freshUpdates_.push_back(entry);
    }
    record.update = entry;
    if (updateDepth_ > 0) {
        entry->place = UpdateEntry::Place::pending;
        pendingUpdates_.push_back(entry);
    } else {
        insertUpdate(entry);
    }
    return *entry;
}

void Scheduler::unscheduleUpdate(const void* target) {
    TargetRecord* record = findRecord(target);
    if (!record || !record->update) return;
    cancelUpdate(*record);
    dropRecordIfEmpty(*record);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->update;
}

// A resting entry leaves the list at once outside the update pass; during it, it stays in place,
// skipped, until the pass ends.
bool Scheduler::restUpdate(const void* target, uint64_t* skipped) {
    TargetRecord* record = findRecord(target);
    if (!record || !record->update || skipped == nullptr) return false;
    UpdateEntry& entry = *record->update;
    addRestedPasses(entry);  // a rest already running counts into its own counter up to here
    entry.restingCount = skipped;
    entry.skips.resting = true;
    if (entry.place == UpdateEntry::Place::listed) {
        if (updateDepth_ > 0) {
            updateHoles_ = true;
        } else {
            updates_.erase(std::lower_bound(updates_.begin(), updates_.end(), &entry, updateBefore<UpdateEntry>));
            entry.place = UpdateEntry::Place::away;
        }
    }
    startRestCount(entry);
    return true;
}

void Scheduler::wakeUpdate(const void* target) {
    if (TargetRecord* record = findRecord(target); record && record->update && record->update->restingCount)
        returnFromRest(*record->update);
}

bool Scheduler::isUpdateResting(const void* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->update && record->update->restingCount;
}

uint64_t Scheduler::restedPasses(const void* target) const {
    const TargetRecord* record = findRecord(target);
    if (!record || !record->update || !record->update->restingCount) return 0;
    const UpdateEntry& entry = *record->update;
    return *entry.restingCount + (restCounts(entry) ? passesReached(entry) - entry.restBase : 0);
}

// A pass reaches an entry's place when it calls the entry or one after it, and has reached every
// place once it ends. While the pass calls an entry, the other passes in progress are inside calls
// of theirs, so each one's place is its current entry.
uint64_t Scheduler::passesReached(const UpdateEntry& entry) const {
    uint64_t reached = passesEnded_;
    for (const UpdateWalk* walk = walk_; walk != nullptr; walk = walk->outer)
        if (walk->current != nullptr && !updateBefore(walk->current, &entry)) ++reached;
    return reached;
}

// A rest counts the passes that would have called the entry: not while the target is paused,
// and not those that began before the entry was in the list.
bool Scheduler::restCounts(const UpdateEntry& entry) const {
    return entry.restingCount != nullptr && !entry.skips.paused && !entry.skips.cancelled &&
           entry.place != UpdateEntry::Place::pending;
}

void Scheduler::startRestCount(UpdateEntry& entry) {
    if (restCounts(entry)) entry.restBase = passesReached(entry);
}

void Scheduler::addRestedPasses(UpdateEntry& entry) {
    if (!restCounts(entry)) return;
    const uint64_t reached = passesReached(entry);
    *entry.restingCount += reached - entry.restBase;
    entry.restBase = reached;
}

// Back at its place. A pass in progress that is beyond it steps over it; one before it will call
// it.
void Scheduler::returnFromRest(UpdateEntry& entry) {
    addRestedPasses(entry);
    entry.restingCount = nullptr;
    entry.skips.resting = false;
    if (entry.place != UpdateEntry::Place::away) return;
    insertUpdate(&entry);
    for (UpdateWalk* walk = walk_; walk != nullptr; walk = walk->outer)
        if (walk->current != nullptr && updateBefore(&entry, walk->current)) ++walk->next;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    TargetRecord* record = findRecord(target);
    if (!record) return;
    cancelAllTimers(*record);
    if (record->update) cancelUpdate(*record);
    dropRecordIfEmpty(*record);
}

void Scheduler::unscheduleAll() {
    std::vector<const void*> targets;
    targets.reserve(records_.size());
    for (const TargetRecord* record : recordOrder_)
        if (!record->removed) targets.push_back(record->target);
    for (const void* target : targets) {
        TargetRecord* record = findRecord(target);
        if (!record) continue;
        if (record->update && record->update->priority == PRIORITY_SYSTEM) {
            cancelAllTimers(*record);
            continue;
        }
        unscheduleAllForTarget(target);
    }
    if (!updating_) compact();
}

// A paused target's timers keep the elapsed time they have now and leave the due timers.
void Scheduler::pauseTarget(const void* target) {
    if (TargetRecord* record = findRecord(target)) {
        if (!record->paused) {
            for (auto& timer : record->timers) {
                catchUp(*record, *timer);
                unqueue(*timer);
            }
        }
        record->paused = true;
        if (record->update) {
            addRestedPasses(*record->update);
            record->update->skips.paused = true;
        }
    }
}

// Resumed, the timers count on from the time they kept.
void Scheduler::resumeTarget(const void* target) {
    if (TargetRecord* record = findRecord(target)) {
        if (record->paused) {
            record->paused = false;
            for (auto& timer : record->timers) {
                if (timer->cancelled) continue;
                timer->syncTick = accountedThrough(*record, *timer);
                plan(*record, *timer);
            }
        }
        record->paused = false;
        if (record->update && record->update->skips.paused) {
            record->update->skips.paused = false;
            startRestCount(*record->update);
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->paused;
}

size_t Scheduler::timerCount() const {
    size_t count = 0;
    for (const TargetRecord* record : recordOrder_) count += record->liveTimers;
    return count;
}

void Scheduler::update(float dt) {
    bool outermost = !updating_;
    updating_ = true;
    ++tick_;
    for (UpdateEntry* entry : freshUpdates_) entry->skips.fresh = false;
    freshUpdates_.clear();
    dt *= timeScale_;
    // An update run from inside a callback leaves the outer pass where it stood.
    const uint64_t outerRecord = walkRecord_, outerTimer = walkTimer_;
    TargetRecord* const outerWalking = std::exchange(walkingRecord_, nullptr);
    walkRecord_ = walkTimer_ = 0;  // no timer has had this tick's step yet
    if (!stepKnown_ || std::bit_cast<uint32_t>(dt) != std::bit_cast<uint32_t>(step_)) changeStep(dt);
    runUpdates(dt);
    runTimers();
    walkRecord_ = outermost ? UINT64_MAX : outerRecord;
    walkTimer_ = outermost ? UINT64_MAX : outerTimer;
    walkingRecord_ = outerWalking;
    if (outermost) {
        updating_ = false;
        // Compaction reads every record: it waits until the removed ones are a quarter of the list.
        if (removedRecords_ * 4 >= recordOrder_.size()) compact();
    }
}

void Scheduler::runUpdates(float dt) {
    // The updates as they stand now; one added meanwhile waits for the next update. The list grows
    // during the pass only by updates coming back from rest.
    ++updateDepth_;
    UpdateWalk walk;
    walk.outer = std::exchange(walk_, &walk);
    while (walk.next < updates_.size()) {
        UpdateEntry& entry = *updates_[walk.next++];
        if (entry.skipped()) continue;
        walk.current = &entry;
        if (entry.call) {
            entry.call(entry.target, dt);
        } else {
            entry.callback(dt);
        }
    }
    walk_ = walk.outer;
    ++passesEnded_;
    if (--updateDepth_ == 0) settleUpdates();
}

namespace {

// Fires once; a timer at its last firing leaves the schedule first. Returns false when the timer
// is over.
template <class TimerT, class Remove>
bool fire(TimerT& timer, float amount, unsigned int forever, Remove&& remove) {
    bool last = timer.repeat != forever && timer.timesExecuted >= timer.repeat;
    if (last) remove();
    ++timer.timesExecuted;
    timer.callback(amount);
    return !last;
}

// How many ticks ahead a plan looks; a timer due later gets a check at that tick and a new plan.
constexpr uint64_t kPlanTicks = 4096;
// At most this many due entries in one tick are put in order by insertion.
constexpr size_t kFewDueEntries = 8;

// The exponent of the lowest set bit of |x| (a large number for 0).
int lowestBitExponent(double x) {
    if (x == 0) return 4096;
    const uint64_t bits = std::bit_cast<uint64_t>(x) & ~(uint64_t{1} << 63);
    const int exponent = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (exponent != 0) mantissa |= uint64_t{1} << 52;
    return (exponent != 0 ? exponent : 1) - 1075 + std::countr_zero(mantissa);
}

// 2^n, exactly as std::ldexp(1.0, n) gives it, built from its bits where it is a normal number.
double powerOfTwo(int n) {
    if (n < -1022 || n > 1023) return std::ldexp(1.0, n);
    return std::bit_cast<double>(static_cast<uint64_t>(n + 1023) << 52);
}

// When the elapsed time and the step are multiples of one power of two 2^q and every sum stays
// below 2^(52+q), each addition of the step is exact, so k steps make elapsed + k * step, and
// the first tick at which the timer is due follows from a division, checked next to it. False
// when the sums could round: then the caller adds the steps one by one.
bool ticksUntilDueWithoutRounding(double elapsed, float step, double due, uint64_t& ticks, double& at) {
    const double s = step;
    if (!(s > 0) || !std::isfinite(elapsed) || !std::isfinite(due)) return false;
    const int unit = std::min(lowestBitExponent(elapsed), lowestBitExponent(s));
    if (!(std::fabs(elapsed) + static_cast<double>(kPlanTicks) * s < powerOfTwo(52 + unit))) {
        return false;
    }
    auto dueAfter = [&](uint64_t k) { return !(elapsed + static_cast<double>(k) * s + Scheduler::TIME_TOLERANCE < due); };
    const double estimate = (due - elapsed) / s;
    uint64_t k = estimate < 1 ? 1 : estimate > static_cast<double>(kPlanTicks) ? kPlanTicks : static_cast<uint64_t>(estimate);
    while (k > 1 && dueAfter(k - 1)) --k;
    while (k < kPlanTicks && !dueAfter(k)) ++k;
    ticks = k;
    at = elapsed + static_cast<double>(k) * s;
    return true;
}

}  // namespace

// The tick up to which a running timer's elapsed time must hold the steps right now: during the
// timer pass of a tick, a timer the pass has reached has had the tick's step, one behind it not
// yet; one made during this tick never has.
uint64_t Scheduler::accountedThrough(const TargetRecord& record, const Timer& timer) const {
    if (!updating_ || timer.createdTick == tick_) return tick_;
    const bool reached = record.seq < walkRecord_ || (record.seq == walkRecord_ && timer.seq <= walkTimer_);
    return reached ? tick_ : tick_ - 1;
}

void Scheduler::catchUp(const TargetRecord& record, Timer& timer) const {
    if (record.paused || timer.cancelled) return;
    const uint64_t through = accountedThrough(record, timer);
    for (; timer.syncTick < through; ++timer.syncTick) timer.elapsed += step_;
}

void Scheduler::unqueue(Timer& timer) {
    ++timer.generation;
    timer.queued = false;
}

// Finds the tick at which the timer, accounted up to its sync tick, is next due by adding the
// frame step as the frames will, and queues it for that tick.
void Scheduler::plan(const TargetRecord& record, Timer& timer) {
    unqueue(timer);
    if (record.paused || timer.cancelled || !stepKnown_) return;
    uint64_t ticks = 0;
    double elapsed = timer.elapsed;
    if (!ticksUntilDueWithoutRounding(timer.elapsed, step_, timer.due, ticks, elapsed)) {
        elapsed = timer.elapsed;
        while (ticks < kPlanTicks) {
            ++ticks;
            elapsed += step_;
            if (!(elapsed + TIME_TOLERANCE < timer.due)) break;
        }
    }
    const uint64_t tick = timer.syncTick + ticks;
    timer.dueElapsed = elapsed;
    timer.queued = true;
    queueDue({tick, record.seq, timer.seq, &timer, timer.generation});
}

// Every plan lands between the tick the pass stands at and kPlanTicks + 1 ticks after it.
void Scheduler::queueDue(const DueEntry& entry) {
    if (dueNowLoaded_ && entry.tick <= dueTick_) {
        // The tick being fired: the entry takes its place among those not fired yet.
        const auto first = dueNow_.begin() + static_cast<long>(dueNowNext_);
        dueNow_.insert(std::upper_bound(first, dueNow_.end(), entry, EarlierDue{}), entry);
        return;
    }
    uint32_t node = freeDueNodes_;
    if (node != kNoDueNode) {
        freeDueNodes_ = dueNodes_[node].next;
    } else {
        node = static_cast<uint32_t>(dueNodes_.size());
        dueNodes_.emplace_back();
    }
    uint32_t& slot = wheel_[std::max(entry.tick, dueTick_) % kWheelTicks];
    dueNodes_[node] = {entry, slot};
    slot = node;
}

// The wheel's slot of dueTick_, sorted into dueNow_. Entries of equal order are of one timer, and
// all but its current one are skipped, so their order among themselves does not matter.
void Scheduler::loadDueTick() {
    dueNow_.clear();
    dueNowNext_ = 0;
    uint32_t& slot = wheel_[dueTick_ % kWheelTicks];
    for (uint32_t node = std::exchange(slot, kNoDueNode); node != kNoDueNode;) {
        DueNode& due = dueNodes_[node];
        dueNow_.push_back(due.entry);
        const uint32_t next = due.next;
        due.next = freeDueNodes_;
        freeDueNodes_ = node;
        node = next;
    }
    // A tick mostly holds a few entries: those go into order by insertion, without a call.
    if (dueNow_.size() > kFewDueEntries) {
        std::sort(dueNow_.begin(), dueNow_.end(), EarlierDue{});
    } else {
        for (size_t i = 1; i < dueNow_.size(); ++i) {
            const DueEntry entry = dueNow_[i];
            size_t at = i;
            for (; at > 0 && EarlierDue{}(entry, dueNow_[at - 1]); --at) dueNow_[at] = dueNow_[at - 1];
            dueNow_[at] = entry;
        }
    }
    dueNowLoaded_ = true;
}

// Takes the first of the entries due by this tick into `due`; false when none is left.
bool Scheduler::takeDue(DueEntry& due) {
    while (dueTick_ <= tick_) {
        if (!dueNowLoaded_) loadDueTick();
        if (dueNowNext_ < dueNow_.size()) {
            due = dueNow_[dueNowNext_++];
            return true;
        }
        dueNowLoaded_ = false;
        ++dueTick_;
    }
    return false;
}

// A new frame step: every running timer takes the old step up to the last tick, then all are
// planned again with the new one.
void Scheduler::changeStep(float dt) {
    for (TargetRecord* record : recordOrder_) {
        if (record->removed || record->paused) continue;
        for (auto& timer : record->timers) catchUp(*record, *timer);
    }
    step_ = dt;
    stepKnown_ = true;
    // The entries planned with the old step are skipped when their ticks come.
    for (TargetRecord* record : recordOrder_) {
        if (record->removed) continue;
        for (auto& timer : record->timers) {
            timer->queued = false;
            plan(*record, *timer);
        }
    }
}

// Only the timers due in this tick are visited, in the order the walk over all targets and their
// timers would reach them; a timer planned during the pass behind the walk lands in a later tick.
void Scheduler::runTimers() {
    DueEntry entry;
    while (takeDue(entry)) {
        Timer& timer = *entry.timer;
        if (entry.generation != timer.generation) continue;
        timer.queued = false;
        runDueTimer(timer);
    }
    endRecordWalk();
}

void Scheduler::runDueTimer(Timer& timer) {
    TargetRecord& record = *timer.record;
    walkRecord_ = record.seq;
    walkTimer_ = timer.seq;
    timer.elapsed = timer.dueElapsed;
    timer.syncTick = tick_;
    if (!(timer.elapsed + TIME_TOLERANCE < timer.due)) {
        if (&record != walkingRecord_) {
            endRecordWalk();
            walkingRecord_ = &record;
            ++record.walking;
        }
        fireDueTimer(record, timer);
        if (timer.cancelled) return;
    }
    plan(record, timer);
}

// The pass has left the target's timers: those cancelled meanwhile leave its list.
void Scheduler::endRecordWalk() {
    TargetRecord* record = std::exchange(walkingRecord_, nullptr);
    if (record && --record->walking == 0 && record->timerHoles) removeCancelledTimers(*record);
}

// Fires the timer as often as its elapsed time covers, the frame's time already added.
void Scheduler::fireDueTimer(TargetRecord& record, Timer& timer) {
    auto remove = [&] {
        size_t index = 0;
        while (record.timers[index].get() != &timer) ++index;
        cancelTimer(record, index);
    };
    while (!timer.cancelled && !record.paused) {
        if (timer.inDelay) {
            if (timer.elapsed + TIME_TOLERANCE < timer.delay) break;
            timer.elapsed -= timer.delay;
            timer.inDelay = false;
            timer.noteDue();
            if (!fire(timer, timer.delay, REPEAT_FOREVER, remove) || timer.interval <= 0) break;
        } else if (timer.interval <= 0) {
            float amount = static_cast<float>(timer.elapsed);
            timer.elapsed = 0;
            fire(timer, amount, REPEAT_FOREVER, remove);
            break;
        } else {
            if (timer.elapsed + TIME_TOLERANCE < timer.interval) break;
            timer.elapsed -= timer.interval;
            if (!fire(timer, timer.interval, REPEAT_FOREVER, remove)) break;
        }
    }
}

}  // namespace engine
