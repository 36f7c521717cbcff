/*
 * Routes touch, key, gyroscope and custom events to registered listeners. Registration files a
 * listener in the overall list, in the list for its id and, for a scene-graph listener, in the
 * list of its node; removal has to take it out of each. A dispatch works on a retained snapshot in
 * call order: negative priorities, the scene graph topmost first, then positive priorities.
 * Availability is checked just before each call, so a callback may add, remove or pause listeners.
 * Touches are tracked by finger id, and after their first phase go only to listeners that claimed
 * them. No lock is taken and the sorting buffers are shared between dispatches, so calls belong on
 * one thread.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventListenerGyroscope.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/EventTouch.h"
#include "engine/core/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr const char* kTag = "EventDispatcher";

// A reference, not a copy: a custom event's name is looked up as it stands in the event.
const EventListener::ListenerID& listenerIDFor(const Event* event) {
    // Static because the function returns a reference: these ids stay valid after the call, while
    // a custom name is valid only as long as the name the event points to.
    static const EventListener::ListenerID keyboard = EventListenerKeyboard::LISTENER_ID;
    static const EventListener::ListenerID touch = EventListenerTouchOneByOne::LISTENER_ID;
    static const EventListener::ListenerID gyroscope = EventListenerGyroscope::LISTENER_ID;
    static const EventListener::ListenerID none;
    switch (event->getType()) {
        case Event::Type::CUSTOM: return static_cast<const EventCustom*>(event)->getEventName();
        case Event::Type::KEYBOARD: return keyboard;
        case Event::Type::TOUCH: return touch;
        case Event::Type::GYROSCOPE: return gyroscope;
    }
    return none;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Touches go first, while the listeners are still listed: clearTouches finds the claims to
    // wipe by walking listeners_.
    clearTouches();
    removeAllEventListeners();
}

// Asked again right before each call and not only when the snapshot is built, so a callback that
// removes, disables or pauses a later listener silences it within the same dispatch. A null node
// means fixed priority, which depends on no node running.
bool EventDispatcher::isAvailable(const EventListener* listener) {
    return listener->registered_ && listener->enabled_ && !listener->paused_ &&
           (listener->node_ == nullptr || listener->node_->isRunning());
}

// Common end of both registration paths. The caller fills in node, priority and pause state first;
// false means that no list was touched and no reference taken.
bool EventDispatcher::addListener(EventListener* listener) {
    if (listener == nullptr) {
        Log::write(LogLevel::Error, kTag, "null listener");
        return false;
    }
    if (listener->registered_) {
        Log::write(LogLevel::Error, kTag, "listener is already registered");
        return false;
    }
    if (!listener->checkAvailable()) {
        Log::write(LogLevel::Error, kTag, "listener has no callback set; not registered");
        return false;
    }
    // The dispatcher's own reference, given back at the end of removeEventListener.
    listener->retain();
    listener->registered_ = true;
    // The counter only grows and listeners are appended, so every list stays sorted by arrival_,
    // which the binary search in removeEventListener depends on. A listener registered again gets
    // a new number and goes to the end.
    listener->arrival_ = ++arrivalCounter_;
    listeners_.push_back(listener);
    ListenersOfId& ofId = listenersById_[listener->listenerID_];
    ofId.registered.push_back(listener);
    // The cached priority groups no longer match; the next dispatch for this id rebuilds them.
    ofId.sorted = false;
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) {
        Log::write(LogLevel::Error, kTag, "scene-graph listener without a node");
        return;
    }
    // A registered listener is left untouched: a changed node_ would no longer match the node list
    // and priority group it is filed in. addListener then logs and refuses it, as it does a null
    // one.
    if (listener && !listener->registered_) {
        listener->node_ = node;
        listener->fixedPriority_ = 0;
        // On a node that is not running yet the listener starts paused and stays silent until
        // resumeEventListenersForTarget clears the flag.
        listener->paused_ = !node->isRunning();
    }
    if (!addListener(listener)) return;
    // A hint for findNodeListeners, not a count: false proves that the node has no list, true only
    // makes the look-up worthwhile. It must be set before the node's list can be found, and
    // removals leave it set.
    node->mayHaveListeners_ = true;
    nodeListeners_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    // Zero would also fall into the group called after the scene graph, as sortFixedPriorities
    // only tests for a value below zero.
    if (fixedPriority == 0) {
        Log::write(LogLevel::Error, kTag, "fixed priority 0 is reserved for the scene graph");
        return;
    }
    if (listener && !listener->registered_) {
        listener->node_ = nullptr;
        listener->fixedPriority_ = fixedPriority;
        listener->paused_ = false;
    }
    addListener(listener);
}

// Registers at priority 1, so the callback runs after negative priorities and scene-graph
// listeners of the same name. The returned pointer is what removeEventListener takes later.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const EventListenerCustom::Callback& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Undoes addListener. A second call for the same listener does nothing, so the bulk removals and a
// callback may both remove it.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr || !listener->registered_) return;
    // Cleared before anything else: a dispatch in progress still holds the listener in its
    // snapshot, and isAvailable skips it from here on.
    listener->registered_ = false;
    // Every list is in order of registration, so by arrival: the listener is found by halving.
    const auto unlist = [listener](std::vector<EventListener*>& list) {
        const auto at = std::lower_bound(list.begin(), list.end(), listener->arrival_,
                                         [](const EventListener* l, unsigned long arrival) { return l->arrival_ < arrival; });
        if (at != list.end() && *at == listener) list.erase(at);
    };
    unlist(listeners_);
    // An id keeps its entry (and storage) when its last listener goes: ids are few and come back.
    if (auto ofId = listenersById_.find(listener->listenerID_); ofId != listenersById_.end()) {
        unlist(ofId->second.registered);
        // The cached groups still point to this listener; marking them stale keeps the next
        // dispatch from using a pointer that may be dead.
        ofId->second.sorted = false;
    }
    if (listener->node_) {
        auto it = nodeListeners_.find(listener->node_);
        if (it != nodeListeners_.end()) {
            unlist(it->second);
            // Nodes without listeners keep no entry, so the map does not grow with every node that
            // once had one.
            if (it->second.empty()) nodeListeners_.erase(it);
        }
        listener->node_ = nullptr;
    }
    // finishTouch and clearTouches only reach listed listeners, so a claim left here would outlast
    // its touch.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
    // Must stay last, since this may destroy the listener. During a dispatch the snapshot's
    // reference keeps it alive until the dispatch is over.
    listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    const auto ofId = listenersById_.find(eventName);
    if (ofId == listenersById_.end()) return;
    // Collected first, because each removal erases from the very list being walked. The type test
    // matters since ids of every listener type share one map, and an event name could equal the id
    // of another type.
    std::vector<EventListener*> matching;
    for (EventListener* listener : ofId->second.registered)
        if (listener->getType() == EventListener::Type::CUSTOM) matching.push_back(listener);
    for (EventListener* listener : matching) removeEventListener(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> matching;
    for (EventListener* listener : listeners_)
        if (listener->getType() == type) matching.push_back(listener);
    for (EventListener* listener : matching) removeEventListener(listener);
}

// Most nodes never had a listener: they are known without a look-up.
EventDispatcher::NodeListeners::iterator EventDispatcher::findNodeListeners(const Node* node) {
    // The end iterator stands for both a null node and a node without listeners, so callers need
    // one test only.
    return node != nullptr && node->mayHaveListeners_ ? nodeListeners_.find(node) : nodeListeners_.end();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) return;
    if (auto it = findNodeListeners(node); it != nodeListeners_.end()) {
        // Taken out whole: each removal then finds no list of the node to update.
        const std::vector<EventListener*> listeners = std::move(it->second);
        nodeListeners_.erase(it);
        for (EventListener* listener : listeners) removeEventListener(listener);
    }
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    // Walks a copy, as each removal shortens listeners_.
    auto listeners = listeners_;
    for (EventListener* listener : listeners) removeEventListener(listener);
    // Single removals keep empty id entries, which are dropped here. Should a release have led to
    // a new registration, the map stays, or that listener would be listed but unreachable by id.
    if (listeners_.empty()) listenersById_.clear();
}

// Only flips a flag, so the listeners keep their place in the order. Pauses do not add up: one
// resume undoes several. A listener registered later is not covered, as it takes its state from
// whether its node is running.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (auto it = findNodeListeners(node); it != nodeListeners_.end())
        for (EventListener* listener : it->second) listener->paused_ = true;
    if (recursive && node)
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (auto it = findNodeListeners(node); it != nodeListeners_.end())
        for (EventListener* listener : it->second) listener->paused_ = false;
    if (recursive && node)
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

// Paused and disabled listeners count too. The empty test is needed because an id keeps its entry
// after its last listener goes.
bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
    const auto ofId = listenersById_.find(listenerID);
    return ofId != listenersById_.end() && !ofId->second.registered.empty();
}

// The listeners of one dispatch, in call order: retained while it runs and released after it (a
// listener removed meanwhile may go then). Each depth of nested dispatch keeps its own list,
// whose storage serves the next dispatches at that depth.
class EventDispatcher::DispatchList {
public:
    // The list is chosen before the depth goes up, so the outermost dispatch uses list 0 and one
    // started from a callback uses list 1, leaving the outer loop's list alone.
    DispatchList(EventDispatcher& dispatcher, const EventListener::ListenerID& listenerID)
        : dispatcher_(dispatcher), listeners_(listAtDepth(dispatcher)) {
        ++dispatcher_.dispatchDepth_;
        dispatcher_.collectOrdered(listenerID, listeners_);
        for (EventListener* listener : listeners_) listener->retain();
    }
    ~DispatchList() {
        // The depth drops only after the releases: a destructor run by a release may dispatch, and
        // must not be given the list still being walked here.
        for (EventListener* listener : listeners_) listener->release();
        listeners_.clear();
        --dispatcher_.dispatchDepth_;
    }
    DispatchList(const DispatchList&) = delete;
    DispatchList& operator=(const DispatchList&) = delete;

    const std::vector<EventListener*>& listeners() const { return listeners_; }

private:
    static std::vector<EventListener*>& listAtDepth(EventDispatcher& dispatcher) {
        auto& lists = dispatcher.dispatchLists_;
        // Lists sit behind pointers so that growing the outer vector in a nested dispatch does not
        // move a list that an outer dispatch refers to. Depth rises one at a time, so one new list
        // is always enough.
        if (dispatcher.dispatchDepth_ == lists.size()) lists.push_back(std::make_unique<std::vector<EventListener*>>());
        return *lists[dispatcher.dispatchDepth_];
    }

    EventDispatcher& dispatcher_;
    std::vector<EventListener*>& listeners_;
};

// Splits an id's listeners into three groups and sorts the two fixed ones. With priorities 7, -1,
// 1 and -5, below becomes -5, -1 and above becomes 1, 7. The scene-graph group stays in
// registration order here, because its call order depends on the tree at the time of dispatch.
void EventDispatcher::sortFixedPriorities(ListenersOfId& listeners) {
    listeners.below.clear();
    listeners.sceneGraph.clear();
    listeners.above.clear();
    for (EventListener* listener : listeners.registered) {
        if (listener->node_) {
            listeners.sceneGraph.push_back(listener);
        } else {
            (listener->fixedPriority_ < 0 ? listeners.below : listeners.above).push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) { return a->fixedPriority_ < b->fixedPriority_; };
    // Stable, so listeners of equal priority are called in order of registration.
    std::stable_sort(listeners.below.begin(), listeners.below.end(), byPriority);
    std::stable_sort(listeners.above.begin(), listeners.above.end(), byPriority);
    listeners.sorted = true;
}

// Fills out with the call order for one id, or leaves it empty for an unknown id. The fixed groups
// are reused while nothing was added or removed; the scene-graph part is worked out anew each
// time, as nodes move and change z between dispatches.
void EventDispatcher::collectOrdered(const EventListener::ListenerID& listenerID, std::vector<EventListener*>& out) {
    out.clear();
    const auto ofId = listenersById_.find(listenerID);
    if (ofId == listenersById_.end()) return;
    ListenersOfId& listeners = ofId->second;
    if (!listeners.sorted) sortFixedPriorities(listeners);
    out.insert(out.end(), listeners.below.begin(), listeners.below.end());
    if (!listeners.sceneGraph.empty()) appendInSceneGraphOrder(listeners.sceneGraph, out);
    out.insert(out.end(), listeners.above.begin(), listeners.above.end());
}

// A node's draw path, root first: at each level its child's place among the children, 2i + 1, and
// last the node's own place among its children, 2n for n children with a negative z drawn before
// it. Comparing two paths element by element compares when the nodes are drawn.
bool EventDispatcher::writeDrawPath(const Node* node, const Node* scene) {
    const size_t begin = drawPaths_.size();
    const auto& children = node->getChildren();
    uint32_t drawnBefore = 0;
    while (drawnBefore < children.size() && children[drawnBefore]->getLocalZOrder() < 0) ++drawnBefore;
    drawPaths_.push_back(2 * drawnBefore);
    for (const Node* parent = node->getParent(); parent != nullptr; node = parent, parent = parent->getParent()) {
        const auto& siblings = parent->getChildren();
        const auto place = std::find(siblings.begin(), siblings.end(), node);
        if (place == siblings.end()) return false;
        drawPaths_.push_back(2 * static_cast<uint32_t>(place - siblings.begin()) + 1);
    }
    // The loop ends with node at the top of its tree; any top other than the running scene means
    // the node is not on show.
    if (node != scene) return false;
    // The climb wrote the path from node to root, but comparison needs the root first. Only this
    // node's part is turned round.
    std::reverse(drawPaths_.begin() + static_cast<std::ptrdiff_t>(begin), drawPaths_.end());
    return true;
}

// Topmost first: higher global z first; within a global z the node drawn later first; listeners
// of one node, and those of nodes outside the running scene (last), in order of registration.
void EventDispatcher::appendInSceneGraphOrder(const std::vector<EventListener*>& listeners,
                                              std::vector<EventListener*>& out) {
    // Scratch buffers shared by all depths of dispatch. That works because no listener is called
    // between filling them and copying the result to out.
    drawPlaces_.clear();
    drawPaths_.clear();
    const Scene* scene = Director::getInstance()->getRunningScene();
    for (size_t i = 0; i < listeners.size(); ++i) {
        EventListener* listener = listeners[i];
        // Paths are kept as offsets, not pointers, since drawPaths_ may reallocate while later
        // paths are added. The pointer used for sorting is taken once all are written.
        const auto begin = static_cast<uint32_t>(drawPaths_.size());
        const bool inScene = scene != nullptr && writeDrawPath(listener->node_, scene);
        if (!inScene) drawPaths_.resize(begin);
        drawPlaces_.push_back({listener, listener->node_->getGlobalZOrder(), begin,
                               static_cast<uint32_t>(drawPaths_.size()), static_cast<uint32_t>(i), inScene});
    }
    const uint32_t* paths = drawPaths_.data();
    // std::sort is not stable, so the registration index settles what is left equal and keeps the
    // order fully defined.
    std::sort(drawPlaces_.begin(), drawPlaces_.end(), [paths](const DrawPlace& a, const DrawPlace& b) {
        if (a.inScene != b.inScene) return a.inScene;
        if (a.inScene) {
            if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
            const uint32_t* aPath = paths + a.pathBegin;
            const uint32_t* bPath = paths + b.pathBegin;
            const auto [aAt, bAt] = std::mismatch(aPath, paths + a.pathEnd, bPath, paths + b.pathEnd);
            // A path ends in an even number where a deeper one has an odd number, so paths of
            // different nodes differ before either ends. Running out of both means the same node,
            // and registration decides. The larger number is drawn later, so it goes first.
            if (aAt != paths + a.pathEnd && bAt != paths + b.pathEnd) return *aAt > *bAt;
        }
        return a.registration < b.registration;
    });
    for (const DrawPlace& place : drawPlaces_) out.push_back(place.listener);
}

// Delivers to a snapshot: a listener added by a callback first hears the next event. Touch events
// take the claiming route instead, with the first touch of the event only.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || event == nullptr) return;
    if (event->getType() == Event::Type::TOUCH) {
        auto* touchEvent = static_cast<EventTouch*>(event);
        if (!touchEvent->getTouches().empty()) dispatchTouch(*touchEvent, touchEvent->getTouches().front());
        return;
    }
    const DispatchList ordered(*this, listenerIDFor(event));
    for (EventListener* listener : ordered.listeners()) {
        if (!isAvailable(listener)) continue;
        event->setCurrentTarget(listener->node_);
        listener->handle(event);
        if (event->isStopped()) break;
    }
    // Leaves no node pointer in an event that its creator may keep after the dispatch.
    event->setCurrentTarget(nullptr);
}

// The event lives on the stack and borrows eventName, so a listener must keep neither it nor its
// name after returning.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(EventCustom::BorrowedName{}, eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// Does not test enabled_; callers do. Suppose A claims without swallowing, B claims and swallows,
// and C comes after them. On BEGAN, A and B are asked and C is not. MOVED then reaches A and B and
// stops at B.
void EventDispatcher::dispatchTouch(EventTouch& event, Touch* touch) {
    static const EventListener::ListenerID touchID = EventListenerTouchOneByOne::LISTENER_ID;
    const DispatchList ordered(*this, touchID);
    // A callback may end the touch or call clearTouches, which drops the reference held in
    // activeTouches_; this one keeps the touch alive for the rest of the loop.
    RefPtr<Touch> keepTouch(touch);
    for (EventListener* base : ordered.listeners()) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isAvailable(listener)) continue;
        event.setCurrentTarget(listener->node_);
        bool swallowed = false;
        if (event.getEventCode() == EventTouch::EventCode::BEGAN) {
            // Without this callback a listener cannot claim, so it hears no later phase of the
            // touch either.
            if (!listener->onTouchBegan) continue;
            bool claimed = listener->onTouchBegan(touch, &event);
            // The callback may have removed its own listener, which wiped its claims; adding one
            // now would leave a claim that nothing clears. Swallowing still counts for this event.
            if (claimed && listener->registered_) listener->claimedTouches_.push_back(touch);
            swallowed = claimed && listener->swallowTouches_;
        } else {
            if (!listener->hasClaimed(touch)) continue;
            switch (event.getEventCode()) {
                case EventTouch::EventCode::MOVED:
                    if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
                    break;
                case EventTouch::EventCode::ENDED:
                    // The claim goes before the callback runs, so whatever the callback sets off
                    // already finds this listener done with the touch.
                    std::erase(listener->claimedTouches_, touch);
                    if (listener->onTouchEnded) listener->onTouchEnded(touch, &event);
                    break;
                case EventTouch::EventCode::CANCELLED:
                    std::erase(listener->claimedTouches_, touch);
                    if (listener->onTouchCancelled) listener->onTouchCancelled(touch, &event);
                    break;
                case EventTouch::EventCode::BEGAN: break;
            }
            // Only claimants get this far, so a swallowing one hides moves and ends from those
            // after it, just as it hid the beginning.
            swallowed = listener->swallowTouches_;
        }
        if (swallowed || event.isStopped()) break;
    }
    event.setCurrentTarget(nullptr);
}

void EventDispatcher::touchBegan(int id, const Vec2& worldPoint) {
    if (activeTouches_.count(id)) {
        Log::format(LogLevel::Warning, kTag, "touch %d began twice; cancelling the first", id);
        // Ends the old touch at its last known place and takes it out of the map; overwriting the
        // entry would lose its reference and leave its claimants waiting for an end.
        finishTouch(id, activeTouches_[id]->getLocation(), true);
    }
    auto* touch = new Touch(id, worldPoint);  // the one reference is held by activeTouches_
    activeTouches_[id] = touch;
    // The touch is recorded even while dispatch is disabled, so later moves and the end find it.
    // Nobody has claimed it, so those stay unheard even if dispatch is enabled in between.
    if (!enabled_) return;
    EventTouch event(EventTouch::EventCode::BEGAN, touch);
    dispatchTouch(event, touch);
}

void EventDispatcher::touchMoved(int id, const Vec2& worldPoint) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) {
        Log::format(LogLevel::Warning, kTag, "touch %d moved without beginning", id);
        return;
    }
    // Done before the enabled test, so the position stays current while dispatch is off.
    it->second->moveTo(worldPoint);
    if (!enabled_) return;
    EventTouch event(EventTouch::EventCode::MOVED, it->second);
    dispatchTouch(event, it->second);
}

void EventDispatcher::touchEnded(int id, const Vec2& worldPoint) { finishTouch(id, worldPoint, false); }

void EventDispatcher::touchCancelled(int id, const Vec2& worldPoint) { finishTouch(id, worldPoint, true); }

void EventDispatcher::finishTouch(int id, const Vec2& worldPoint, bool cancelled) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) {
        Log::format(LogLevel::Warning, kTag, "touch %d ended without beginning", id);
        return;
    }
    Touch* touch = it->second;
    // Taken out of the map before listeners are called, so a callback may begin a new touch with
    // the same id. The map's reference now belongs to this function, which drops it at the end.
    activeTouches_.erase(it);
    if (touch->getLocation() != worldPoint) touch->moveTo(worldPoint);
    if (enabled_) {
        EventTouch event(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, touch);
        dispatchTouch(event, touch);
    }
    // Listeners that could not hear the end (paused, disabled) forget the finger all the same.
    for (EventListener* listener : listeners_)
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            std::erase(static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_, touch);
    touch->release();
}

void EventDispatcher::tap(const Vec2& worldPoint, int id) {
    touchBegan(id, worldPoint);
    touchEnded(id, worldPoint);
}

void EventDispatcher::keyPressed(EventKeyboard::KeyCode keyCode) {
    EventKeyboard event(keyCode, true);
    dispatchEvent(&event);
}

void EventDispatcher::keyReleased(EventKeyboard::KeyCode keyCode) {
    EventKeyboard event(keyCode, false);
    dispatchEvent(&event);
}

void EventDispatcher::pressBackKey() {
    keyPressed(EventKeyboard::KeyCode::KEY_BACK);
    keyReleased(EventKeyboard::KeyCode::KEY_BACK);
}

// Drops all touches silently: unlike finishTouch with cancelled set, no listener is told. Claims
// are wiped before the touches are released, so no listener is left with a claim on a destroyed
// touch.
void EventDispatcher::clearTouches() {
    for (EventListener* listener : listeners_)
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
    for (auto& [id, touch] : activeTouches_) touch->release();
    activeTouches_.clear();
}

}  // namespace engine
