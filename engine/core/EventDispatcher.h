#pragma once
// Delivers events to listeners, synchronously.
//
// Order for one event: fixed-priority listeners below 0 (lower first), then scene-graph listeners
// topmost first, then fixed-priority listeners above 0. "Topmost" is draw order in the running
// scene: higher global z first; within a global z, the node drawn later first (children of a node
// by local z and order of arrival, children with negative z below their parent). Ties keep the
// order of registration. Listeners of nodes that are not running are paused and skipped.
//
// Adding or removing listeners during a dispatch is safe: a listener removed before its turn is
// not called; one added during the dispatch is first called by the next dispatch.
//
// Input injection (the headless bot and tests): touchBegan/Moved/Ended/Cancelled(id, worldPoint)
// deliver one finger at a world point in design units, y upwards; tap() is began then ended.
// keyPressed/keyReleased(code) deliver keys; pressBackKey() presses and releases KEY_BACK.
// Touches go only to one-by-one listeners, routed as EventListenerTouchOneByOne describes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListener.h"
#include "engine/core/EventListenerCustom.h"

namespace engine {

class Event;
class EventTouch;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for the scene graph and refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const EventListenerCustom::Callback& callback);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    bool hasEventListener(const EventListener::ListenerID& listenerID) const;
    size_t listenerCount() const { return listeners_.size(); }

    // When disabled, nothing is delivered.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // --- Input injection --------------------------------------------------------------------
    void touchBegan(int id, const Vec2& worldPoint);
    void touchMoved(int id, const Vec2& worldPoint);
    void touchEnded(int id, const Vec2& worldPoint);
    void touchCancelled(int id, const Vec2& worldPoint);
    void tap(const Vec2& worldPoint, int id = 0);
    void keyPressed(EventKeyboard::KeyCode keyCode);
    void keyReleased(EventKeyboard::KeyCode keyCode);
    void pressBackKey();
    // Fingers down right now.
    size_t activeTouchCount() const { return activeTouches_.size(); }
    // Forgets fingers that are down (test teardown); no callback runs.
    void clearTouches();

private:
    // The listeners of one id in order of registration, and their call order apart from the
    // scene graph, sorted again after a listener of the id comes or goes.
    struct ListenersOfId {
        std::vector<EventListener*> registered;
        std::vector<EventListener*> below;       // fixed priority < 0, lowest first
        std::vector<EventListener*> sceneGraph;  // in order of registration
        std::vector<EventListener*> above;       // fixed priority > 0, lowest first
        bool sorted = false;
    };
    // A scene-graph listener with where its node is drawn: the path of draw places from the
    // running scene down (see appendInSceneGraphOrder), or none when it is not in that scene.
    struct DrawPlace {
        EventListener* listener;
        float globalZ;
        uint32_t pathBegin;
        uint32_t pathEnd;
        uint32_t registration;
        bool inScene;
    };

    // Fills `out` with the listeners of the id in call order.
    void collectOrdered(const EventListener::ListenerID& listenerID, std::vector<EventListener*>& out);
    static void sortFixedPriorities(ListenersOfId& listeners);
    void appendInSceneGraphOrder(const std::vector<EventListener*>& listeners, std::vector<EventListener*>& out);
    bool writeDrawPath(const Node* node, const Node* scene);
    class DispatchList;
    bool addListener(EventListener* listener);
    void dispatchTouch(EventTouch& event, Touch* touch);
    void finishTouch(int id, const Vec2& worldPoint, bool cancelled);
    static bool isAvailable(const EventListener* listener);
    using NodeListeners = std::unordered_map<const Node*, std::vector<EventListener*>>;
    NodeListeners::iterator findNodeListeners(const Node* node);

    std::vector<EventListener*> listeners_;  // retained, in order of registration
    NodeListeners nodeListeners_;
    std::unordered_map<EventListener::ListenerID, ListenersOfId> listenersById_;
    std::vector<std::unique_ptr<std::vector<EventListener*>>> dispatchLists_;  // one per nesting depth
    size_t dispatchDepth_ = 0;
    std::vector<DrawPlace> drawPlaces_;  // scratch of appendInSceneGraphOrder
    std::vector<uint32_t> drawPaths_;
    std::map<int, Touch*> activeTouches_;  // retained
    unsigned long arrivalCounter_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
