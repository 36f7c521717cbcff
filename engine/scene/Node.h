#pragma once
// The scene-graph node.
//
// Ownership: a parent retains its children. Removing a child hands the parent's reference to the
// autorelease pool, so a node that removes itself (from its own timer, action, touch handler or
// event callback) lives until the end of the frame unless someone else keeps it.
//
// Running state: a node runs while it is in the running scene. onEnter and onExit reach every
// descendant. While a node is not running, its timers, per-frame update, actions and listeners are
// paused; entering resumes them. Removal with cleanup stops its actions and unschedules its timers
// for the whole subtree; removal without cleanup keeps them for a later re-add.
//
// Children are kept in draw order: by local z, then by order of arrival (a child added or
// re-ordered later comes after those of the same z). Drawing visits children with z < 0, then the
// node itself, then the rest.
//
// Geometry: position is the anchor point's place in the parent, unless the anchor is ignored for
// position (layers and scenes), when it is the node's origin. Rotation is in degrees, clockwise.
// The node-to-parent transform is translate(position) * rotate * skew * scale * translate(-anchor).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class ActionManager;
struct ActionElement;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- Children -------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);

    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // Moves on, to a value no node has had before, whenever a child is added, removed or
    // re-ordered; 0 while the node never had a child. Equal stamps of one address: the same list.
    uint64_t getChildrenStamp() const { return childrenStamp_; }
    // Room for that many children in all, so that adding them allocates once.
    void reserveChildren(size_t count) { children_.reserve(count); }
    // First child (in draw order) with the tag or name; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
    float getGlobalZOrder() const { return globalZOrder_; }
    // Stamp of the last add or re-order, for ties in draw order.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // --- Geometry -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful as "the" scale when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // The rotation on screen, in radians: this node's rotation and every ancestor's, summed.
    virtual float getWordRoation() const;
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the origin.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // --- Opacity and colour ---------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // displayed = own * parentDisplayed / 255, passed on to children when cascading.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }

    // --- Life cycle -----------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and unschedules timers and the update, for the whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Per-frame hook, called after scheduleUpdate().
    virtual void update(float dt);

    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer* renderer, const AffineTransform& transform);

    virtual std::string getDescription() const;

    // --- Actions --------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    void setActionManager(ActionManager* actionManager);
    ActionManager* getActionManager() const { return actionManager_; }

    // --- Timers ---------------------------------------------------------------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Repeats every `interval` seconds for ever (interval 0: every frame).
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    // Every frame.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return scheduler_; }

    // Pauses or resumes this node's timers, actions and listeners (not its children's).
    virtual void pause();
    virtual void resume();

    EventDispatcher* getEventDispatcher() const;

    // --- User data ------------------------------------------------------------------------
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

private:
    // They mark the nodes they come to hold (below).
    friend class ActionManager;
    friend class EventDispatcher;

    void insertChild(Node* child, int localZOrder);
    std::vector<Node*>::iterator findChild(const Node* child);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    uint64_t childrenStamp_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeOpacityEnabled_ = false, cascadeColorEnabled_ = false;

    bool running_ = false;
    // Set when an action manager first takes an action for the node, or the event dispatcher a
    // listener bound to it, and never cleared: most nodes never have either, and their pauses,
    // resumes and cleanups spare those registries a look-up.
    bool mayHaveActions_ = false;
    bool mayHaveListeners_ = false;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    // The record of its actions in the action manager that took it first; that manager keeps it.
    ActionElement* actionElement_ = nullptr;

    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
};

}  // namespace engine
