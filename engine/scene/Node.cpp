/*
 * Implements the scene tree: a parent holds one reference to each child, keeps its children sorted
 * for drawing, and carries enter, exit, cleanup and visit down to them. Transforms are pulled,
 * being cached per node and rebuilt when next asked for, while displayed opacity and colour are
 * pushed down as soon as they change. Timers, actions and listeners live in outside managers under
 * this node as target; onEnter resumes them and onExit pauses them. Walks that call hooks or draw
 * go over a snapshot, because the child list may change under them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// One counter serves all nodes, so two siblings never tie and drawsBefore is a strict order.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// The counter is shared by all nodes, so a stamp value is never given to two lists or to two
// states of one list. Inserting, reordering and detaching each take a new one.
uint64_t nextChildrenStamp() {
    static uint64_t counter = 0;
    return ++counter;
}

// Both the insertion and the lookup search with this order. The z-order or arrival of an attached
// child must therefore change only while it is out of the list, as reorderChild does.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// The children of a node as they stood when a walk over them began: a hook called on one child
// may add or remove others. Every walk keeps its copy in one shared stack, above the copies of the
// walks it runs inside, and gives the space back when it ends, so walks allocate nothing once the
// stack has grown to the deepest nesting. A lone child (a piece's view, a layer's one sprite) is
// kept in the snapshot itself.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : count_(children.size()) {
        if (count_ <= 1) {
            only_ = count_ == 1 ? children.front() : nullptr;
            return;
        }
        stack_ = &stack();
        // An outer walk over 3 children takes slots 0 to 2; a walk over 2 inside it gets base 3
        // and cuts the stack back to 3 when it ends.
        base_ = stack_->size();
        stack_->insert(stack_->end(), children.begin(), children.end());
    }
    ~ChildrenSnapshot() {
        // Cutting back to the base is right only if snapshots die in reverse order of creation, so
        // keep them as local variables. Shrinking a vector keeps its capacity for the next walk.
        if (stack_ != nullptr) stack_->resize(base_);
    }
    // A copy would cut the shared stack a second time, possibly under a walk still running.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    size_t size() const { return count_; }
    // By index: a nested walk may grow the stack and move it.
    Node* operator[](size_t i) const { return stack_ != nullptr ? (*stack_)[base_ + i] : only_; }

private:
    static std::vector<Node*>& stack() {
        thread_local std::vector<Node*> shared;
        return shared;
    }

    std::vector<Node*>* stack_ = nullptr;
    size_t base_ = 0;
    Node* only_ = nullptr;
    const size_t count_;
};

// Out of line, so that the fade of a leaf (most fades) stays a call without a frame.
[[gnu::noinline]] void passOpacityOn(const std::vector<Node*>& children, uint8_t opacity) {
    for (Node* child : children) child->updateDisplayedOpacity(opacity);
}

}  // namespace

Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()) {}

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so its parent pointer is
        // cleared before the reference goes. No exit hooks run from here.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The managers know this node by its address, so every registration has to go before the
    // memory does. The two flags spare a lookup for nodes that never had actions or listeners.
    scheduler_->unscheduleAllForTarget(this);
    if (mayHaveActions_) actionManager_->removeAllActionsFromTarget(this);
    if (mayHaveListeners_) getEventDispatcher()->removeEventListenersForTarget(this);
    if (userObject_) userObject_->release();
}

// --- Children ------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr) {
        Log::write(LogLevel::Error, "Node", "addChild: null child");
        return;
    }
    if (child->parent_ != nullptr) {
        Log::write(LogLevel::Error, "Node", "addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        Log::write(LogLevel::Error, "Node", "addChild: a node cannot be its own child");
        return;
    }
    // This is the reference the child list owns; detachChild or the destructor gives it up.
    child->retain();
    insertChild(child, localZOrder);
    child->parent_ = this;
    child->markTransformDirty();
    // Under a parent that is not running, the child waits until the parent's own onEnter reaches
    // it. The list and parent pointer are already set, so the hooks can use both.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    if (cascadeOpacityEnabled_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColorEnabled_) child->updateDisplayedColor(displayedColor_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before attaching, so that the child's onEnter already sees the tag.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

// Shared by addChild and reorderChild; it touches neither the reference count nor the parent
// pointer. The arrival number is always renewed, so reordering a child to the z it already has
// moves it in front of its equals.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    childrenStamp_ = nextChildrenStamp();
    // The newest arrival draws after every child of its z or below, so most often it goes last.
    if (children_.empty() || children_.back()->localZOrder_ <= localZOrder) {
        children_.push_back(child);
        return;
    }
    // With z-orders 0, 0, 5 in the list, a new child of z 0 lands just before the 5.
    auto position = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(position, child);
}

std::vector<Node*>::iterator Node::findChild(const Node* child) {
    // The children stay sorted by z-order, then arrival, and no two arrive at once: the child's
    // place is found by halving, which matters on layers of many pieces or effects.
    auto it = std::lower_bound(children_.begin(), children_.end(), child, drawsBefore);
    // The search yields only the place where the child would stand, so the pointer is compared to
    // tell a child from a stranger.
    return it != children_.end() && *it == child ? it : children_.end();
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto it = findChild(child);
    if (it == children_.end()) return;
    // The child leaves the list before its z changes, because findChild relies on the old key and
    // the rest must stay sorted. No enter or exit hook runs, and the list's reference carries
    // over.
    children_.erase(it);
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        // Without a parent the value is just kept; the addChild overload without a z argument uses
        // it later.
        localZOrder_ = localZOrder;
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit hooks run while the child is still attached, as a subclass may look at its parent.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Looked up only after the hooks and cleanup, since these may change the list and invalidate
    // an earlier iterator.
    auto it = findChild(child);
    if (it == children_.end()) return;  // an exit hook already took it away
    children_.erase(it);
    childrenStamp_ = nextChildrenStamp();
    child->parent_ = nullptr;
    child->markTransformDirty();
    // The list's reference is dropped late through the autorelease pool, so the pointer stays
    // usable for the caller and for a walk in progress.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child == nullptr) {
        Log::format(LogLevel::Debug, "Node", "removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (children_.empty()) return;
    const ChildrenSnapshot children(children_);
    // The parent check skips children that an earlier child's exit hook already removed. Children
    // added by such a hook are not in the snapshot and stay attached.
    for (size_t i = 0; i < children.size(); ++i)
        if (Node* child = children[i]; child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first child in drawing order wins, that is the lowest z, then the
    // earliest arrival.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Gives null when the topmost ancestor is not a Scene, as in a subtree not yet attached to
    // one. A parentless Scene gives itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- Geometry ------------------------------------------------------------------------------

void Node::markTransformDirty() { transformDirty_ = true; }

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // An anchor of (0.5, 0.5) on a 200x100 node is the point (100, 50).
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor in points depends on the size, so a resize moves the content even if the position
    // stays the same.
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // Adding the anchor back puts the node's lower-left corner at position_ when it is neither
    // scaled, skewed nor rotated, while the pivot remains the anchor.
    if (ignoreAnchorPointForPosition_) origin += anchor;
    // Clockwise rotation: (1, 0) turns towards (0, -1).
    float radians = -degreesToRadians(rotation_);
    float c = std::cos(radians), s = std::sin(radians);
    // The order is anchor to origin, scale, skew, rotate, then move to the position. For a 100x100
    // node with a middle anchor, scale 2 and position (10, 20), the local point (0, 0) goes to
    // (-50, -50), then (-100, -100), and ends at (-90, -80).
    AffineTransform t = AffineTransform(1, 0, 0, 1, -anchor.x, -anchor.y)
                            .concat(AffineTransform(scaleX_, 0, 0, scaleY_, 0, 0));
    if (skewX_ != 0 || skewY_ != 0) {
        t = t.concat(AffineTransform(1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1,
                                     0, 0));
    }
    t = t.concat(AffineTransform(c, s, -s, c, origin.x, origin.y));
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Only local transforms are cached and the chain is multiplied anew on each call, so a node
    // that moves need not mark its descendants dirty.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The result is measured from the anchor instead of the lower-left corner: with the anchor at
    // (50, 50), the node point (60, 50) becomes (10, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // In the parent's space and from this node's own content size; children reaching outside it do
    // not count.
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_));
}

// --- Opacity and colour --------------------------------------------------------------------

float Node::getWordRoation() const {
    // Sums degrees up to the root and returns radians, clockwise positive like rotation_. A node
    // at 30 under a parent at 60 gives 90 degrees, about 1.571. Scale and skew are left out.
    float degrees = 0;
    for (const Node* node = this; node != nullptr; node = node->parent_) degrees += node->rotation_;
    return degrees * static_cast<float>(M_PI) / 180.0f;
}

void Node::setOpacity(uint8_t opacity) {
    // The value asked for is kept apart from the displayed one, so a parent fading to 0 and back
    // loses nothing of the child's own opacity.
    realOpacity_ = opacity;
    uint8_t parentOpacity = (parent_ && parent_->cascadeOpacityEnabled_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int and the division rounds down: 128 under a parent showing 128
    // gives 16384 / 255 = 64. A parent value of 255 leaves the opacity unchanged.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacityEnabled_ && !children_.empty()) passOpacityOn(children_, displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacityEnabled_ == enabled) return;
    cascadeOpacityEnabled_ = enabled;
    if (enabled) {
        setOpacity(realOpacity_);
    } else {
        // Children are computed as if under a fully opaque parent, and each goes on passing its
        // result down if it cascades itself.
        for (Node* child : children_) child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = (parent_ && parent_->cascadeColorEnabled_) ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled on its own and rounded down: 200 under a parent channel of 128 shows
    // as 100. White is the neutral parent colour.
    displayedColor_ = Color3B(static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255));
    if (cascadeColorEnabled_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColorEnabled_ == enabled) return;
    cascadeColorEnabled_ = enabled;
    if (enabled) {
        setColor(realColor_);
    } else {
        for (Node* child : children_) child->updateDisplayedColor(Color3B::WHITE);
    }
}

// --- Life cycle ----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so that a child added from a hook below is entered by addChild at once.
    running_ = true;
    // An onEnter below may add or remove siblings; an added child entered itself.
    if (!children_.empty()) {
        const ChildrenSnapshot children(children_);
        for (size_t i = 0; i < children.size(); ++i)
            if (Node* child = children[i]; child->parent_ == this && !child->running_) child->onEnter();
    }
    // Comes last, so this node's timers, actions and listeners wake only after its children have
    // entered.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    if (children_.empty()) return;
    const ChildrenSnapshot children(children_);
    for (size_t i = 0; i < children.size(); ++i)
        if (Node* child = children[i]; child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    if (children_.empty()) return;
    const ChildrenSnapshot children(children_);
    for (size_t i = 0; i < children.size(); ++i)
        if (Node* child = children[i]; child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the walk, so that a child added by an exit hook below is not entered under a
    // node that is leaving.
    running_ = false;
    if (children_.empty()) return;
    const ChildrenSnapshot children(children_);
    for (size_t i = 0; i < children.size(); ++i)
        if (Node* child = children[i]; child->parent_ == this && child->running_) child->onExit();
}

// Drops the actions and timers of the whole subtree but leaves event listeners registered. A child
// detached without cleanup keeps its timers and actions paused, ready to resume when it is added
// again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (children_.empty()) return;
    const ChildrenSnapshot children(children_);
    for (size_t i = 0; i < children.size(); ++i) children[i]->cleanup();
}

void Node::update(float dt) { (void)dt; }

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    // Hides the whole subtree, since the children are reached only through this method.
    if (!visible_) return;
    AffineTransform transform = getNodeToParentTransform().concat(parentTransform);
    // Holds a reference for the length of the visit, in case a draw below releases the last other
    // one.
    RefPtr<Node> keep(this);
    const ChildrenSnapshot children(children_);
    size_t i = 0;
    // The children are sorted, so one index splits them: with z-orders -1, 0 and 3, the first is
    // visited, this node draws itself, and then the other two follow.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < children.size(); ++i) children[i]->visit(renderer, transform);
}

void Node::draw(Renderer* renderer, const AffineTransform& transform) {
    (void)renderer;
    (void)transform;
}

std::string Node::getDescription() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "<Node | Tag = %d>", tag_);
    return buffer;
}

// --- Actions -------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action == nullptr) return nullptr;
    // On a node that is not running the action is added paused, and resume() in onEnter sets it
    // going. Timers below pass the same flag.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { actionManager_->removeAction(action); }
void Node::stopAllActions() {
    if (mayHaveActions_) actionManager_->removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

void Node::setActionManager(ActionManager* actionManager) {
    if (actionManager == nullptr || actionManager == actionManager_) return;
    // The old manager would keep running these actions while this node could no longer stop them
    // through its new one, so they are dropped, not moved.
    stopAllActions();
    actionManager_ = actionManager;
}

// --- Timers --------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler_->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    scheduler_->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduler_->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call once the delay is over.
    scheduler_->schedule(callback, this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == nullptr || scheduler == scheduler_) return;
    // Timers are not carried over either, the update callback included; the caller has to schedule
    // them again on the new scheduler.
    unscheduleAllCallbacks();
    scheduler_ = scheduler;
}

// Acts on this node alone. A subtree pauses on exit because onExit calls this on each node in
// turn.
void Node::pause() {
    scheduler_->pauseTarget(this);
    if (mayHaveActions_) actionManager_->pauseTarget(this);
    if (mayHaveListeners_) getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    if (mayHaveActions_) actionManager_->resumeTarget(this);
    if (mayHaveListeners_) getEventDispatcher()->resumeEventListenersForTarget(this);
}

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

void Node::setUserObject(Ref* object) {
    // Retained before the old one is released, so that setting the same object again cannot
    // destroy it when this node holds the last reference.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

}  // namespace engine
