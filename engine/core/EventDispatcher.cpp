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
    clearTouches();
    removeAllEventListeners();
}

bool EventDispatcher::isAvailable(const EventListener* listener) {
    return listener->registered_ && listener->enabled_ && !listener->paused_ &&
           (listener->node_ == nullptr || listener->node_->isRunning());
}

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
    listener->retain();
    listener->registered_ = true;
    listener->arrival_ = ++arrivalCounter_;
    listeners_.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) {
        Log::write(LogLevel::Error, kTag, "scene-graph listener without a node");
        return;
    }
    if (listener && !listener->registered_) {
        listener->node_ = node;
        listener->fixedPriority_ = 0;
        listener->paused_ = !node->isRunning();
    }
    if (!addListener(listener)) return;
    nodeListeners_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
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

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const EventListenerCustom::Callback& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr || !listener->registered_) return;
    listener->registered_ = false;
    std::erase(listeners_, listener);
    if (listener->node_) {
        auto it = nodeListeners_.find(listener->node_);
        if (it != nodeListeners_.end()) {
            std::erase(it->second, listener);
            if (it->second.empty()) nodeListeners_.erase(it);
        }
        listener->node_ = nullptr;
    }
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
    listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> matching;
    for (EventListener* listener : listeners_)
        if (listener->getType() == EventListener::Type::CUSTOM && listener->listenerID_ == eventName)
            matching.push_back(listener);
    for (EventListener* listener : matching) removeEventListener(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> matching;
    for (EventListener* listener : listeners_)
        if (listener->getType() == type) matching.push_back(listener);
    for (EventListener* listener : matching) removeEventListener(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) return;
    auto it = nodeListeners_.find(node);
    if (it != nodeListeners_.end()) {
        auto listeners = it->second;
        for (EventListener* listener : listeners) removeEventListener(listener);
    }
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    auto listeners = listeners_;
    for (EventListener* listener : listeners) removeEventListener(listener);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    auto it = nodeListeners_.find(node);
    if (it != nodeListeners_.end())
        for (EventListener* listener : it->second) listener->paused_ = true;
    if (recursive && node)
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    auto it = nodeListeners_.find(node);
    if (it != nodeListeners_.end())
        for (EventListener* listener : it->second) listener->paused_ = false;
    if (recursive && node)
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const EventListener* l) { return l->listenerID_ == listenerID; });
}

// Rank of every node with listeners in the running scene; a higher rank is nearer the top.
std::unordered_map<const Node*, size_t> EventDispatcher::sceneGraphOrder() const {
    struct Item {
        const Node* node;
        float globalZ;
    };
    std::vector<Item> drawOrder;
    auto visit = [&](auto&& self, const Node* node) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) self(self, children[i]);
        if (nodeListeners_.count(node)) drawOrder.push_back({node, node->getGlobalZOrder()});
        for (; i < children.size(); ++i) self(self, children[i]);
    };
    if (const Scene* scene = Director::getInstance()->getRunningScene()) visit(visit, scene);
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Item& a, const Item& b) { return a.globalZ < b.globalZ; });
    std::unordered_map<const Node*, size_t> rank;
    for (size_t i = 0; i < drawOrder.size(); ++i) rank[drawOrder[i].node] = i + 1;
    return rank;
}

std::vector<EventListener*> EventDispatcher::orderedListeners(const EventListener::ListenerID& listenerID) const {
    std::vector<EventListener*> below, sceneGraph, above;
    for (EventListener* listener : listeners_) {
        if (listener->listenerID_ != listenerID) continue;
        if (listener->node_) {
            sceneGraph.push_back(listener);
        } else {
            (listener->fixedPriority_ < 0 ? below : above).push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) { return a->fixedPriority_ < b->fixedPriority_; };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    if (!sceneGraph.empty()) {
        auto rank = sceneGraphOrder();
        auto rankOf = [&](const EventListener* l) {
            auto it = rank.find(l->node_);
            return it == rank.end() ? size_t{0} : it->second;
        };
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(),
                         [&](const EventListener* a, const EventListener* b) { return rankOf(a) > rankOf(b); });
    }
    below.insert(below.end(), sceneGraph.begin(), sceneGraph.end());
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || event == nullptr) return;
    if (event->getType() == Event::Type::TOUCH) {
        auto* touchEvent = static_cast<EventTouch*>(event);
        if (!touchEvent->getTouches().empty()) dispatchTouch(*touchEvent, touchEvent->getTouches().front());
        return;
    }
    auto ordered = orderedListeners(listenerIDFor(event));
    std::vector<RefPtr<EventListener>> keep(ordered.begin(), ordered.end());
    for (EventListener* listener : ordered) {
        if (!isAvailable(listener)) continue;
        event->setCurrentTarget(listener->node_);
        listener->handle(event);
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch& event, Touch* touch) {
    auto ordered = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    std::vector<RefPtr<EventListener>> keep(ordered.begin(), ordered.end());
    RefPtr<Touch> keepTouch(touch);
    for (EventListener* base : ordered) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isAvailable(listener)) continue;
        event.setCurrentTarget(listener->node_);
        bool swallowed = false;
        if (event.getEventCode() == EventTouch::EventCode::BEGAN) {
            if (!listener->onTouchBegan) continue;
            bool claimed = listener->onTouchBegan(touch, &event);
            if (claimed && listener->registered_) listener->claimedTouches_.push_back(touch);
            swallowed = claimed && listener->swallowTouches_;
        } else {
            if (!listener->hasClaimed(touch)) continue;
            switch (event.getEventCode()) {
                case EventTouch::EventCode::MOVED:
                    if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
                    break;
                case EventTouch::EventCode::ENDED:
                    std::erase(listener->claimedTouches_, touch);
                    if (listener->onTouchEnded) listener->onTouchEnded(touch, &event);
                    break;
                case EventTouch::EventCode::CANCELLED:
                    std::erase(listener->claimedTouches_, touch);
                    if (listener->onTouchCancelled) listener->onTouchCancelled(touch, &event);
                    break;
                case EventTouch::EventCode::BEGAN: break;
            }
            swallowed = listener->swallowTouches_;
        }
        if (swallowed || event.isStopped()) break;
    }
    event.setCurrentTarget(nullptr);
}

void EventDispatcher::touchBegan(int id, const Vec2& worldPoint) {
    if (activeTouches_.count(id)) {
        Log::format(LogLevel::Warning, kTag, "touch %d began twice; cancelling the first", id);
        finishTouch(id, activeTouches_[id]->getLocation(), true);
    }
    auto* touch = new Touch(id, worldPoint);  // the one reference is held by activeTouches_
    activeTouches_[id] = touch;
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

void EventDispatcher::clearTouches() {
    for (EventListener* listener : listeners_)
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
    for (auto& [id, touch] : activeTouches_) touch->release();
    activeTouches_.clear();
}

}  // namespace engine
