#include "engine/core/ActionManager.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/SpareList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Removed targets are gathered up once this many have piled up: until then they stay in their
// places, and no pass visits them.
constexpr size_t kCollectRemovedAt = 16;

}  // namespace

// The pass steps many kinds of action; guessing one kind at each call (and testing for it) costs
// more than the plain virtual calls.
#if defined(__GNUC__) && !defined(__clang__)
#define STEP_PASS_WITHOUT_SPECULATION __attribute__((optimize("no-devirtualize-speculatively")))
#else
#define STEP_PASS_WITHOUT_SPECULATION
#endif

// The entries of one target's actions, in order. Most targets run one action at a time: a lone
// entry lives in the list itself, next to what a pass reads of its target. Two or more go to a
// room on the heap, which is kept for the next time (also while the element is reused).
template <class Entry>
class EntryList {
public:
    EntryList() = default;
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;
    ~EntryList() { delete[] room_; }

    size_t size() const { return size_; }
    Entry& operator[](size_t index) { return data_[index]; }
    const Entry& operator[](size_t index) const { return data_[index]; }
    Entry* begin() { return data_; }
    Entry* end() { return data_ + size_; }
    const Entry* begin() const { return data_; }
    const Entry* end() const { return data_ + size_; }

    // May move every entry.
    void push_back(const Entry& entry) {
        if (size_ == 0) {
            first_ = entry;
        } else if (data_ == &first_) {
            if (capacity_ < 2) growRoom(2);
            room_[0] = first_;
            data_ = room_;
        } else if (size_ == capacity_) {
            growRoom(capacity_ * 2);
        }
        data_[size_++] = entry;
    }
    void erase(size_t index) {
        std::copy(begin() + index + 1, end(), begin() + index);
        --size_;
        moveInIfLone();
    }
    template <class Predicate>
    void eraseIf(Predicate predicate) {
        size_ = static_cast<uint32_t>(std::remove_if(begin(), end(), predicate) - begin());
        moveInIfLone();
    }
    void clear() {
        size_ = 0;
        data_ = &first_;
    }

private:
    void growRoom(uint32_t capacity) {
        auto* room = new Entry[capacity];
        const bool inRoom = data_ == room_;
        if (inRoom) std::copy(begin(), end(), room);
        delete[] room_;
        room_ = room;
        if (inRoom) data_ = room;
        capacity_ = capacity;
    }
    void moveInIfLone() {
        if (size_ > 1 || data_ == &first_) return;
        if (size_ == 1) first_ = data_[0];
        data_ = &first_;
    }

    Entry* data_ = &first_;  // first_ while there is at most one entry, else room_
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;  // of room_
    Entry first_;
    Entry* room_ = nullptr;
};

// The actions of one target. While the pass walks them (stepping > 0) a removed action leaves a
// hole (a null entry) instead of shifting the others, so the walk goes on by index, and a target
// that loses its last action is let go only when the walk ends.
//
// When a walk finds every action of the target resting with the pass's frame time, the target
// falls asleep (see fallAsleep) and later passes do not visit it until the shortest rest is over.
//
// What a pass reads of a target (its flags and its first entry) comes first, on one cache line,
// with its place, which the gathering up of removed targets rewrites.
struct alignas(64) ActionElement {
    struct Entry {
        // A hole's addedTick: no pass has that tick, and a hole is never a plain step.
        static constexpr uint64_t kHole = UINT64_MAX;

        Action* action;
        // The pass it was added in, 0 when added outside a pass or once a later pass has seen it.
        uint64_t addedTick;
        uint32_t resting = 0;  // passes still to hold back while the frame time stays restDt
        uint32_t held = 0;     // steps held back, owed to the action
        float restDt = 0;

        // Either count is not 0, in one read.
        bool restingOrHeld() const { return restingAndHeld() != 0; }
        // A plain step: an action added before this pass that neither rests nor is owed steps.
        // Holes, fresh additions and rests all take the other way, in one test.
        bool plain() const { return (addedTick | restingAndHeld()) == 0; }
        void makeHole() {
            action = nullptr;
            addedTick = kHole;
        }

    private:
        uint64_t restingAndHeld() const {
            uint64_t both;
            std::memcpy(&both, reinterpret_cast<const char*>(this) + offsetof(Entry, resting), sizeof both);
            return both;
        }
    };
    static_assert(offsetof(Entry, held) == offsetof(Entry, resting) + sizeof(uint32_t));
    static constexpr uint8_t kPaused = 1;
    static constexpr uint8_t kRemoved = 2;
    static constexpr uint8_t kHoles = 1;
    static constexpr uint8_t kReleaseTarget = 2;

    uint8_t halt = 0;       // kPaused | kRemoved: the walk stops
    uint8_t afterWalk = 0;  // kHoles | kReleaseTarget: what the end of the walk owes
    uint16_t stepping = 0;  // walks of it running now, nested (the stack bounds them far lower)
    uint32_t slot = 0;      // its place in the order list
    EntryList<Entry> entries;

    // What a wake call reads, together (passes do not read it: they leave sleepers out).
    bool asleep = false;
    uint32_t sleepGen = 0;    // bumped whenever it falls asleep: older wake calls are void
    uint64_t sleepStart = 0;  // the pass it fell asleep in
    const ActionManager* manager = nullptr;
    Node* target = nullptr;
    size_t live = 0;  // entries that hold an action

    // Hands the passes slept through to every entry, as held steps of its rest.
    void wakeEntries(uint32_t slept) {
        for (Entry& entry : entries) {
            if (entry.action == nullptr) continue;
            entry.resting -= slept;
            entry.held += slept;
        }
    }

    bool paused() const { return halt & kPaused; }
    bool removed() const { return halt & kRemoved; }
    void setPaused(bool paused) { halt = static_cast<uint8_t>(paused ? halt | kPaused : halt & ~kPaused); }

    long indexOf(const Action* action) const {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].action == action) return static_cast<long>(i);
        return -1;
    }
};
static_assert(offsetof(ActionElement, entries) + sizeof(ActionElement::entries) <= 64);

// Marks a call of the manager as running; the last one to end gathers up removed targets.
class ActionManager::Busy {
public:
    explicit Busy(ActionManager& manager) : manager_(manager) { ++manager_.busy_; }
    ~Busy() {
        if (--manager_.busy_ == 0 && manager_.removedInOrder_ >= kCollectRemovedAt) manager_.collectRemovedElements();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    ActionManager& manager_;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    for (Element* element : order_) delete element;
    for (Element* element : spare_) delete element;
}

ActionManager::Element* ActionManager::findElement(const Node* target) const {
    if (target == nullptr) return nullptr;
    Element* element = target->actionElement_;
    if (element != nullptr && element->manager == this) return element;
    if (elements_.empty()) return nullptr;
    auto it = elements_.find(target);
    return it == elements_.end() ? nullptr : it->second;
}

ActionManager::Element& ActionManager::elementFor(Node* target, bool paused) {
    Element* element = takeSpareOrNew(spare_);
    element->manager = this;
    element->target = target;
    element->setPaused(paused);
    target->retain();
    if (target->actionElement_ == nullptr) {
        target->actionElement_ = element;
    } else {
        spareNodes_.insert(elements_, target, element);
    }
    element->slot = static_cast<uint32_t>(order_.size());
    order_.push_back(element);
    if (awake_.size() * 64 < order_.size()) awake_.push_back(0);
    markAwake(element->slot);
    return *element;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    target->mayHaveActions_ = true;
    Element* element = findElement(target);
    if (!element) {
        element = &elementFor(target, paused);
    } else if (element->indexOf(action) >= 0) {
        Log::write(LogLevel::Warning, "ActionManager", "action is already running on this target");
        return;
    }
    if (element->asleep) wake(*element);
    action->retain();
    element->entries.push_back({action, updating_ ? tick_ : 0});
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(Element& element, size_t index) {
    Busy busy(*this);  // releasing the action may run destructors that call back in
    Action* action = element.entries[index].action;
    if (element.stepping > 0) {
        element.entries[index].makeHole();
        element.afterWalk |= Element::kHoles;
    } else {
        element.entries.erase(index);
    }
    --element.live;
    letGo(action);
    dropElementIfEmpty(element);
}

void ActionManager::dropElementIfEmpty(Element& element) {
    if (element.live != 0 || element.removed()) return;
    element.halt |= Element::kRemoved;
    markAwake(element.slot, false);
    firstRemoved_ = std::min(firstRemoved_, size_t{element.slot});
    if (element.asleep) {  // no pass visits it again; its wake call is void
        element.asleep = false;
        --sleepers_;
    }
    ++removedInOrder_;
    if (element.target->actionElement_ == &element) {
        element.target->actionElement_ = nullptr;
    } else if (auto it = elements_.find(element.target); it != elements_.end() && it->second == &element) {
        spareNodes_.erase(elements_, it);
    }
    if (element.stepping > 0) {
        element.afterWalk |= Element::kReleaseTarget;  // the walk still uses it
        return;
    }
    element.target->release();  // last: the target's destructor may call back into the manager
}

void ActionManager::endWalk(Element& element) {
    if (element.afterWalk & Element::kHoles)
        element.entries.eraseIf([](const Element::Entry& entry) { return entry.action == nullptr; });
    const bool releaseTarget = element.afterWalk & Element::kReleaseTarget;
    element.afterWalk = 0;
    if (releaseTarget) element.target->release();
}

void ActionManager::collectRemovedElements() {
    // The kept targets from the first removed one on close up in order; their places move, and
    // their awake bits with them.
    const size_t count = order_.size();
    size_t kept = firstRemoved_;
    for (size_t slot = firstRemoved_; slot < count; ++slot) {
        Element* element = order_[slot];
        if (element->removed()) {
            element->entries.clear();
            element->target = nullptr;
            element->live = 0;
            element->halt = 0;
            spare_.push_back(element);
            continue;
        }
        element->slot = static_cast<uint32_t>(kept);
        markAwake(kept, isAwake(slot));  // a kept target's bit is clear while it sleeps
        order_[kept++] = element;
    }
    for (size_t slot = kept; slot < count; ++slot) markAwake(slot, false);
    order_.resize(kept);
    removedInOrder_ = 0;
    firstRemoved_ = SIZE_MAX;
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    Element* element = findElement(action->getOriginalTarget());
    if (!element || element->indexOf(action) < 0) {
        element = nullptr;
        for (Element* candidate : order_)
            if (!candidate->removed() && candidate->indexOf(action) >= 0) element = candidate;
    }
    if (!element) return;
    removeActionAt(*element, static_cast<size_t>(element->indexOf(action)));
}

void ActionManager::removeAllActions() {
    Busy busy(*this);
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Element& element = *order_[i];
        if (!element.removed()) removeAllActionsFromTarget(element.target);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    Busy busy(*this);
    // Every action leaves the target first; then they are let go, in order.
    const size_t first = releasing_.size();
    for (const auto& entry : element->entries)
        if (entry.action) releasing_.push_back(entry.action);
    const size_t last = releasing_.size();
    if (element->stepping > 0) {
        for (auto& entry : element->entries) entry.makeHole();
        element->afterWalk |= Element::kHoles;
    } else {
        element->entries.clear();
    }
    element->live = 0;
    for (size_t i = first; i < last; ++i) letGo(releasing_[i]);
    releasing_.resize(first);
    dropElementIfEmpty(*element);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->entries.size(); ++i) {
        Action* action = element->entries[i].action;
        if (action && action->getTag() == tag) {
            removeActionAt(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    Busy busy(*this);
    target->retain();
    const size_t first = releasing_.size();
    for (const auto& entry : element->entries)
        if (entry.action && entry.action->getTag() == tag) releasing_.push_back(entry.action);
    const size_t last = releasing_.size();
    for (size_t i = first; i < last; ++i) {
        long index = element->indexOf(releasing_[i]);
        if (index >= 0) removeActionAt(*element, static_cast<size_t>(index));
    }
    releasing_.resize(first);
    target->release();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (!element) return nullptr;
    for (const auto& entry : element->entries)
        if (entry.action && entry.action->getTag() == tag) return entry.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    return element ? element->live : 0;
}

bool ActionManager::isOnlyActionOf(const Action* action, const Node* target) const {
    const Element* element = findElement(target);
    if (element == nullptr || element->live != 1) return false;
    for (const auto& entry : element->entries)
        if (entry.action == action) return true;
    return false;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const Element* element : order_) count += element->live;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    if (element->asleep) wake(*element);  // passes while paused do not count
    element->setPaused(true);
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = findElement(target)) element->setPaused(false);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = findElement(target);
    return element && element->paused();
}

void ActionManager::wakeAction(Action* action) {
    if (action == nullptr) return;
    Element* element = findElement(action->getOriginalTarget());
    if (element == nullptr) return;
    ++wakes_;
    if (element->asleep) wake(*element);
    const long index = element->indexOf(action);
    if (index >= 0) {
        wakeEntry(*element, static_cast<size_t>(index));
        return;
    }
    // An action run inside another one of its target: every action of the target wakes. A
    // catch-up may end actions: they leave holes until the loop is over.
    Busy busy(*this);
    ++element->stepping;
    for (size_t i = 0; i < element->entries.size(); ++i)
        if (element->entries[i].action != nullptr) wakeEntry(*element, i);
    if (--element->stepping == 0 && element->afterWalk != 0) endWalk(*element);
}

void ActionManager::wakeEntry(Element& element, size_t index) {
    Element::Entry& entry = element.entries[index];
    entry.resting = 0;
    if (entry.held == 0) return;
    const uint32_t held = entry.held;
    entry.held = 0;
    entry.action->catchUp(held, entry.restDt);  // the entry may move: it is not used again
}

// A done action that its step did not remove: stopped, then dropped unless stop() removed it.
void ActionManager::finishAction(Element& element, size_t index, Action* action) {
    action->stop();
    if (element.entries[index].action == action) removeActionAt(element, index);
}

uint32_t ActionManager::rest(Element& element, size_t index, Action* action, float dt) {
    const uint32_t steps = action->takeRestingSteps();
    Element::Entry& entry = element.entries[index];
    if (entry.action != action) return UINT32_MAX;  // its step took it away
    entry.resting = steps;
    entry.restDt = dt;
    return steps;
}

// The manager's reference to an action it no longer runs. The action being stepped lives on
// until its step (and the finishing that follows) is over.
void ActionManager::letGo(Action* action) {
    if (action == stepping_) {
        ++steppingLetGo_;
        return;
    }
    action->release();
}

void ActionManager::releaseAfterStep(Action* action) {
    unsigned count = std::exchange(steppingLetGo_, 0u);
    while (count-- > 0) action->release();
}

// A target asleep is left out of the passes. Every pass it is left out of counts as a held step of
// each of its actions, exactly as a walk of its resting entries would have counted it: a target
// sleeps only through passes of the frame time its actions rest with, and only while no pass runs
// inside another (the first pass of another frame time, or a pass run from inside a step, wakes
// every target first). It wakes in the pass its shortest rest ends, or earlier when an action
// joins it, one of its actions is woken or it is paused; then each entry is handed the passes
// slept through so far.
void ActionManager::fallAsleep(Element& element, uint32_t passes, float dt) {
    element.asleep = true;
    element.sleepStart = passes_;
    ++element.sleepGen;
    ++sleepers_;
    sleepDt_ = dt;
    markAwake(element.slot, false);
    const uint64_t pass = passes_ + passes + 1;
    if (passes >= kWakeRing) {
        farWakeCalls_.push_back({pass, &element, element.sleepGen});
        std::push_heap(farWakeCalls_.begin(), farWakeCalls_.end(), WakeCall::later);
        return;
    }
    uint32_t call = freeWakeCalls_;
    if (call != 0) {
        freeWakeCalls_ = ringCalls_[call - 1].next;
    } else {
        ringCalls_.push_back({});
        call = static_cast<uint32_t>(ringCalls_.size());
    }
    uint32_t& first = wakeRing_[pass % kWakeRing];
    ringCalls_[call - 1] = {&element, element.sleepGen, first};
    first = call;
}

// The passes slept through: every pass since the one it fell asleep in, except the pass running
// now when that pass has not yet come to the target's place.
void ActionManager::wake(Element& element) {
    uint64_t slept = passes_ - element.sleepStart;
    if (element.slot >= walkedBelow_) --slept;
    element.asleep = false;
    --sleepers_;
    element.wakeEntries(static_cast<uint32_t>(slept));
    markAwake(element.slot);
}

// The wake calls left behind are void: each names a sleep that is over.
void ActionManager::wakeAll() {
    for (Element* element : order_)
        if (element->asleep) wake(*element);
}

// A ring place holds only calls for passes that fall on it within one turn of the ring, so the
// place of this pass holds calls for this pass alone.
void ActionManager::wakeDue() {
    uint32_t call = std::exchange(wakeRing_[passes_ % kWakeRing], 0u);
    while (call != 0) {
        RingCall& due = ringCalls_[call - 1];
        if (due.element->asleep && due.element->sleepGen == due.gen) wake(*due.element);
        const uint32_t next = due.next;
        due.next = freeWakeCalls_;
        freeWakeCalls_ = call;
        call = next;
    }
    while (!farWakeCalls_.empty() && farWakeCalls_.front().pass <= passes_) {
        const WakeCall call = farWakeCalls_.front();
        std::pop_heap(farWakeCalls_.begin(), farWakeCalls_.end(), WakeCall::later);
        farWakeCalls_.pop_back();
        if (call.element->asleep && call.element->sleepGen == call.gen) wake(*call.element);
    }
}

bool ActionManager::isAwake(size_t slot) const { return (awake_[slot >> 6] >> (slot & 63)) & 1; }

void ActionManager::markAwake(size_t slot, bool awake) {
    const uint64_t bit = uint64_t{1} << (slot & 63);
    if (awake) {
        awake_[slot >> 6] |= bit;
    } else {
        awake_[slot >> 6] &= ~bit;
    }
}

STEP_PASS_WITHOUT_SPECULATION void ActionManager::update(float dt) {
    const bool outermost = !updating_;
    updating_ = true;
    ++busy_;
    ++tick_;
    // A pass run from inside an action's step: that action is kept alive through this pass, and
    // what this pass owes it is paid once its own step is over.
    Action* const outerAction = stepping_;
    const unsigned outerLetGo = steppingLetGo_;
    if (outerAction) outerAction->retain();
    stepping_ = nullptr;
    steppingLetGo_ = 0;
    // Targets only leave the order list once no call is running: walking it by index up to its
    // length now visits exactly the targets that had actions when the pass began. Within a target
    // the walk goes by index too: actions added meanwhile sit past the walked range (and carry
    // this tick), removed ones leave holes until the walk ends.
    const size_t targetCount = order_.size();
    const uint64_t tick = tick_;
    // No target sleeps while a pass runs inside another: only the outermost pass's place counts.
    const size_t outerWalked = walkedBelow_;
    if (outermost) {
        ++passes_;
        walkedBelow_ = 0;
        if (sleepers_ != 0 && !(dt == sleepDt_)) wakeAll();
        wakeDue();
    } else if (sleepers_ != 0) {
        wakeAll();
    }
    // The bits of a word are read again after each target: a target woken meanwhile further on in
    // the pass is visited in its place.
    size_t t = 0;
    for (size_t word = 0; word * 64 < targetCount; ++word) {
        for (uint64_t bits = awake_[word]; bits != 0; bits = awake_[word] & (~uint64_t{1} << (t & 63))) {
            t = word * 64 + static_cast<size_t>(std::countr_zero(bits));
            if (t >= targetCount) break;
            Element& element = *order_[t];
            walkedBelow_ = t;
            if (element.halt != 0) continue;
            ++element.stepping;
            const uint64_t wakes = wakes_;
            uint32_t shortestRest = UINT32_MAX;  // 0 once an entry is awake after its turn
            const size_t count = element.entries.size();
            for (size_t i = 0; i < count; ++i) {
                Element::Entry& entry = element.entries[i];
                Action* action = entry.action;
                if (!entry.plain()) [[unlikely]] {
                    if (action == nullptr) continue;
                    if (entry.addedTick != 0) {
                        if (entry.addedTick == tick) {
                            shortestRest = 0;
                            continue;
                        }
                        entry.addedTick = 0;  // ticks only grow: no later pass has its tick
                    }
                    if (entry.resting != 0) {
                        if (dt == entry.restDt) {
                            --entry.resting;
                            ++entry.held;
                            shortestRest = std::min(shortestRest, entry.resting);
                            continue;
                        }
                        entry.resting = 0;
                    }
                    if (entry.held != 0) {
                        const uint32_t held = entry.held;
                        entry.held = 0;
                        stepping_ = action;
                        action->catchUp(held, entry.restDt);  // the entry may move: it is not used again
                    }
                }
                stepping_ = action;
                const bool done = action->stepIsDone(dt);
                if (action->asksToRest()) {
                    shortestRest = std::min(shortestRest, rest(element, i, action, dt));
                } else {
                    shortestRest = 0;
                }
                // The entry is read again: the step may have added actions (moving the list).
                if (done && element.entries[i].action == action) finishAction(element, i, action);
                stepping_ = nullptr;
                if (steppingLetGo_ != 0) releaseAfterStep(action);
                if (element.halt != 0) break;
            }
            if (--element.stepping == 0) {
                if (element.afterWalk != 0) endWalk(element);
                // Asleep only after a whole walk that nothing else (an addition, a wake-up, a nested
                // pass) reached into.
                if (shortestRest != 0 && shortestRest != UINT32_MAX && outermost && element.halt == 0 &&
                    tick_ == tick && wakes_ == wakes && element.entries.size() == count) {
                    walkedBelow_ = t + 1;
                    fallAsleep(element, shortestRest, dt);
                }
            }
        }
    }
    stepping_ = outerAction;
    steppingLetGo_ = outerLetGo + (outerAction ? 1 : 0);
    if (outermost) {
        updating_ = false;
        walkedBelow_ = SIZE_MAX;
    } else {
        walkedBelow_ = outerWalked;
    }
    if (--busy_ == 0 && removedInOrder_ >= kCollectRemovedAt) collectRemovedElements();
}

}  // namespace engine
