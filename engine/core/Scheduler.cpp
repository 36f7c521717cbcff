#include "engine/core/Scheduler.h"

#include <algorithm>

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
    uint64_t createdTick = 0;
};

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    int priority = 0;
    Callback callback;
    bool paused = false;
    bool cancelled = false;
    uint64_t createdTick = 0;
};

struct Scheduler::TargetRecord {
    const void* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<std::shared_ptr<Timer>> timers;
    std::shared_ptr<UpdateEntry> update;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& record : recordOrder_) {
        for (auto& timer : record->timers) timer->cancelled = true;
        record->removed = true;
    }
}

Scheduler::TargetRecord* Scheduler::findRecord(const void* target) const {
    auto it = records_.find(target);
    return it == records_.end() ? nullptr : it->second.get();
}

Scheduler::TargetRecord& Scheduler::recordFor(void* target, bool paused) {
    if (TargetRecord* record = findRecord(target)) return *record;
    auto record = std::make_shared<TargetRecord>();
    record->target = target;
    record->paused = paused;
    records_.emplace(target, record);
    recordOrder_.push_back(record);
    return *record;
}

void Scheduler::dropRecordIfEmpty(TargetRecord& record) {
    if (!record.timers.empty() || record.update) return;
    if (record.removed) return;
    record.removed = true;
    // The order list lets go of it at the next compaction.
    auto it = records_.find(record.target);
    if (it != records_.end() && it->second.get() == &record) records_.erase(it);
    if (!updating_ && recordOrder_.size() > 2 * records_.size() + 32) compact();
}

void Scheduler::compact() {
    std::erase_if(recordOrder_, [](const auto& record) { return record->removed; });
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || target == nullptr) return;
    TargetRecord& record = recordFor(target, paused);
    interval = std::max(interval, 0.0f);
    delay = std::max(delay, 0.0f);
    for (auto& timer : record.timers) {
        if (timer->key != key) continue;
        // Pending key: keep the callback and the elapsed time.
        timer->interval = interval;
        timer->repeat = repeat;
        if (timer->timesExecuted == 0) {
            timer->delay = delay;
            timer->inDelay = delay > 0;
        }
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->inDelay = delay > 0;
    timer->createdTick = updating_ ? tick_ : 0;
    record.timers.push_back(std::move(timer));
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
    auto& timers = record->timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t->key == key; });
    if (it == timers.end()) return;
    (*it)->cancelled = true;
    timers.erase(it);
    dropRecordIfEmpty(*record);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const TargetRecord* record = findRecord(target);
    if (!record) return false;
    return std::any_of(record->timers.begin(), record->timers.end(),
                       [&](const auto& t) { return t->key == key; });
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    if (!callback || target == nullptr) return;
    TargetRecord& record = recordFor(target, paused);
    if (record.update) {
        // Replace rather than mutate: the old callback may be the one running right now.
        record.update->cancelled = true;
        std::erase(updates_, record.update);
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->paused = record.paused;
    entry->createdTick = updating_ ? tick_ : 0;
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(position, entry);
    record.update = std::move(entry);
}

void Scheduler::unscheduleUpdate(const void* target) {
    TargetRecord* record = findRecord(target);
    if (!record || !record->update) return;
    record->update->cancelled = true;
    std::erase(updates_, record->update);
    record->update.reset();
    dropRecordIfEmpty(*record);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->update;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    TargetRecord* record = findRecord(target);
    if (!record) return;
    for (auto& timer : record->timers) timer->cancelled = true;
    record->timers.clear();
    if (record->update) {
        record->update->cancelled = true;
        std::erase(updates_, record->update);
        record->update.reset();
    }
    dropRecordIfEmpty(*record);
}

void Scheduler::unscheduleAll() {
    std::vector<const void*> targets;
    targets.reserve(records_.size());
    for (auto& record : recordOrder_)
        if (!record->removed) targets.push_back(record->target);
    for (const void* target : targets) {
        TargetRecord* record = findRecord(target);
        if (!record) continue;
        if (record->update && record->update->priority == PRIORITY_SYSTEM) {
            for (auto& timer : record->timers) timer->cancelled = true;
            record->timers.clear();
            continue;
        }
        unscheduleAllForTarget(target);
    }
    if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
    if (TargetRecord* record = findRecord(target)) {
        record->paused = true;
        if (record->update) record->update->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    if (TargetRecord* record = findRecord(target)) {
        record->paused = false;
        if (record->update) record->update->paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->paused;
}

size_t Scheduler::timerCount() const {
    size_t count = 0;
    for (const auto& [target, record] : records_) count += record->timers.size();
    return count;
}

void Scheduler::update(float dt) {
    bool outermost = !updating_;
    updating_ = true;
    ++tick_;
    dt *= timeScale_;
    runUpdates(dt);
    runTimers(dt);
    if (outermost) {
        updating_ = false;
        compact();
    }
}

void Scheduler::runUpdates(float dt) {
    // The updates as they stand now; one added meanwhile waits for the next update. The storage is
    // kept from frame to frame, except in a nested update, which takes its own.
    std::vector<std::shared_ptr<UpdateEntry>> nested;
    auto& entries = updateDepth_++ == 0 ? updateScratch_ : nested;
    entries.assign(updates_.begin(), updates_.end());
    for (auto& entry : entries) {
        if (entry->cancelled || entry->paused || entry->createdTick == tick_) continue;
        entry->callback(dt);
    }
    entries.clear();
    --updateDepth_;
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

}  // namespace

void Scheduler::runTimers(float dt) {
    // Records are only dropped from the order list by compact(), outside update: walking it by
    // index up to today's length visits exactly the records that stood when the pass began.
    std::vector<std::shared_ptr<Timer>> nested;
    auto& timers = timerDepth_++ == 0 ? timerScratch_ : nested;
    const size_t recordCount = recordOrder_.size();
    for (size_t r = 0; r < recordCount; ++r) {
        TargetRecord* record = recordOrder_[r].get();
        if (record->removed || record->paused || record->timers.empty()) continue;
        timers.assign(record->timers.begin(), record->timers.end());
        for (auto& timerPtr : timers) {
            if (record->removed || record->paused) break;
            Timer& timer = *timerPtr;
            if (timer.cancelled || timer.createdTick == tick_) continue;
            auto remove = [&] {
                timer.cancelled = true;
                std::erase(record->timers, timerPtr);
                dropRecordIfEmpty(*record);
            };
            timer.elapsed += dt;
            while (!timer.cancelled && !record->paused) {
                if (timer.inDelay) {
                    if (timer.elapsed + TIME_TOLERANCE < timer.delay) break;
                    timer.elapsed -= timer.delay;
                    timer.inDelay = false;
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
        timers.clear();
    }
    --timerDepth_;
}

}  // namespace engine
