#pragma once
// Runs the actions of every node. Each running action is retained, and so is its target while it
// has actions, so an action that removes its own target (or stops other actions) mid-step is safe.
// The manager is the scheduler's first per-frame update, so actions follow the time scale.
//
// On add: the action is retained and started with startWithTarget(target). Each frame: every
// action of every unpaused target is stepped with step(dt) in the order the actions were added;
// one that reports isDone() afterwards is stopped with stop() and dropped. An action added during
// a frame's step first steps in the next frame. Removing an action does not call stop().
// An action that asks to rest after a step (Action::takeRestingSteps) is not stepped for that many
// of the following passes with the same frame time: it keeps its place, and the held steps are
// handed over in one catchUp before its next step. A target whose actions all rest is left out of
// the passes until the first of them is due, so a pass costs what its awake targets cost.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/MapNodeStore.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;
struct ActionElement;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    // The first action with the tag on the target.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // Whether the action is the one action the target runs (a loop that plays on in place).
    bool isOnlyActionOf(const Action* action, const Node* target) const;

    // A paused target's actions stay but do not step. `paused` on addAction applies when the
    // target has no actions yet.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Hands a resting action its held steps now and steps it again from the next pass (its pace
    // is about to change). For an action run inside another one, every action of its target.
    void wakeAction(Action* action);

    void update(float dt);

private:
    using Element = ActionElement;
    class Busy;

    Element* findElement(const Node* target) const;
    Element& elementFor(Node* target, bool paused);
    void finishAction(Element& element, size_t index, Action* action);
    void letGo(Action* action);
    void releaseAfterStep(Action* action);
    uint32_t rest(Element& element, size_t index, Action* action, float dt);
    void fallAsleep(Element& element, uint32_t passes, float dt);
    void wake(Element& element);
    void wakeAll();
    void wakeDue();
    void wakeEntry(Element& element, size_t index);
    bool isAwake(size_t slot) const;
    void markAwake(size_t slot, bool awake = true);
    void endWalk(Element& element);
    void removeActionAt(Element& element, size_t index);
    void dropElementIfEmpty(Element& element);
    void collectRemovedElements();

    // An element leaves the order list (and is kept for reuse) only while no call of this manager
    // is running, so every element a running call points at stays valid. A target keeps its
    // element itself; the map holds those of targets whose place is taken by another manager.
    using ElementMap = std::unordered_map<const Node*, Element*>;
    ElementMap elements_;
    MapNodeStore<ElementMap> spareNodes_;  // map entries kept for new targets
    std::vector<Element*> order_;     // owned; targets in the order they got actions
    std::vector<Element*> spare_;     // owned; emptied elements kept for new targets
    std::vector<Action*> releasing_;  // actions being let go, a stack for nested calls
    // Targets asleep: their actions all rest, and passes leave them out until they are due.
    struct WakeCall {
        uint64_t pass;  // the pass that wakes it
        Element* element;
        uint32_t gen;  // its sleepGen when it fell asleep
        static bool later(const WakeCall& a, const WakeCall& b) { return a.pass > b.pass; }
    };
    // A call due within a turn of the ring, in the list of its ring place.
    struct RingCall {
        Element* element;
        uint32_t gen;
        uint32_t next;  // 1 + the next call's index in ringCalls_, 0 at the end
    };
    static constexpr size_t kWakeRing = 128;
    std::vector<uint64_t> awake_;  // a bit per place in order_: the passes visit it
    // Each place of the ring lists the calls of the passes that fall on it (1 + the first call's
    // index, 0 when none); later calls wait in a heap, the earliest first.
    uint32_t wakeRing_[kWakeRing] = {};
    std::vector<RingCall> ringCalls_;  // kept for reuse: the free ones are listed from freeWakeCalls_
    uint32_t freeWakeCalls_ = 0;
    std::vector<WakeCall> farWakeCalls_;
    uint64_t passes_ = 0;            // outermost passes begun
    size_t walkedBelow_ = SIZE_MAX;  // the places the running outermost pass has passed
    size_t sleepers_ = 0;
    float sleepDt_ = 0;  // the frame time every sleeper rests with
    size_t removedInOrder_ = 0;       // removed elements still in order_
    size_t firstRemoved_ = SIZE_MAX;  // the first place of one of them
    Action* stepping_ = nullptr;   // the action whose step runs now
    unsigned steppingLetGo_ = 0;   // references to it let go during that step
    uint64_t tick_ = 0;
    uint64_t wakes_ = 0;  // wakeAction calls, so a walk sees one made during it
    int busy_ = 0;  // calls of this manager running now (nested through callbacks)
    bool updating_ = false;
};

}  // namespace engine
