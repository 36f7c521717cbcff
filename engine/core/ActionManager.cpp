#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Element {
    struct Entry {
        Action* action;
        uint64_t addedTick;
    };
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<Entry> entries;

    long indexOf(const Action* action) const {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].action == action) return static_cast<long>(i);
        return -1;
    }
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::findElement(const Node* target) const {
    auto it = elements_.find(target);
    return it == elements_.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    Element* element = findElement(target);
    if (!element) {
        auto created = std::make_shared<Element>();
        created->target = target;
        created->paused = paused;
        target->retain();
        elements_.emplace(target, created);
        order_.push_back(created);
        element = created.get();
    }
    if (element->indexOf(action) >= 0) {
        Log::write(LogLevel::Warning, "ActionManager", "action is already running on this target");
        return;
    }
    action->retain();
    element->entries.push_back({action, updating_ ? tick_ : 0});
    action->startWithTarget(target);
}

std::shared_ptr<ActionManager::Element> ActionManager::share(Element& element) const {
    auto it = elements_.find(element.target);
    if (it != elements_.end() && it->second.get() == &element) return it->second;
    return nullptr;
}

void ActionManager::removeActionAt(Element& element, size_t index) {
    auto keep = share(element);  // releasing the action may run destructors that call back in
    Action* action = element.entries[index].action;
    element.entries.erase(element.entries.begin() + static_cast<long>(index));
    action->release();
    dropElementIfEmpty(element);
}

void ActionManager::dropElementIfEmpty(Element& element) {
    if (!element.entries.empty() || element.removed) return;
    element.removed = true;
    Node* target = element.target;  // the element itself may be freed below
    auto it = elements_.find(target);
    if (it != elements_.end() && it->second.get() == &element) elements_.erase(it);
    if (!updating_) std::erase_if(order_, [](const auto& e) { return e->removed; });
    target->release();  // last: the target's destructor may call back into the manager
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    Element* element = findElement(action->getOriginalTarget());
    if (!element || element->indexOf(action) < 0) {
        element = nullptr;
        for (auto& candidate : order_)
            if (!candidate->removed && candidate->indexOf(action) >= 0) element = candidate.get();
    }
    if (!element) return;
    removeActionAt(*element, static_cast<size_t>(element->indexOf(action)));
}

void ActionManager::removeAllActions() {
    auto elements = order_;
    for (auto& element : elements)
        if (!element->removed) removeAllActionsFromTarget(element->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    auto keep = share(*element);
    auto entries = std::move(element->entries);
    element->entries.clear();
    for (auto& entry : entries) entry.action->release();
    dropElementIfEmpty(*element);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->entries.size(); ++i) {
        if (element->entries[i].action->getTag() == tag) {
            removeActionAt(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    RefPtr<Node> keep(target);
    std::vector<Action*> matching;
    for (auto& entry : element->entries)
        if (entry.action->getTag() == tag) matching.push_back(entry.action);
    for (Action* action : matching) {
        long index = element->indexOf(action);
        if (index >= 0) removeActionAt(*element, static_cast<size_t>(index));
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (!element) return nullptr;
    for (const auto& entry : element->entries)
        if (entry.action->getTag() == tag) return entry.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    return element ? element->entries.size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& [target, element] : elements_) count += element->entries.size();
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = findElement(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = findElement(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = findElement(target);
    return element && element->paused;
}

// The common case of a target with one action, without the copy of its list.
void ActionManager::stepSingle(Element& element, float dt) {
    const Element::Entry entry = element.entries.front();
    if (entry.addedTick == tick_) return;
    RefPtr<Action> action(entry.action);
    action->step(dt);
    if (!action->isDone()) return;
    if (element.indexOf(action.get()) < 0) return;  // removed during its own step
    action->stop();
    long index = element.indexOf(action.get());
    if (index >= 0) removeActionAt(element, static_cast<size_t>(index));
}

void ActionManager::update(float dt) {
    bool outermost = !updating_;
    updating_ = true;
    ++tick_;
    // Targets only leave the order list below, after the pass: walking it by index up to its length
    // now visits exactly the targets that had actions when the pass began. Each target's actions
    // are taken as they stand into storage kept from frame to frame (a nested pass takes its own).
    std::vector<Action*> nested;
    std::vector<Action*>& actions = outermost ? scratch_ : nested;
    const size_t targetCount = order_.size();
    for (size_t t = 0; t < targetCount; ++t) {
        Element* element = order_[t].get();
        if (element->removed || element->paused) continue;
        RefPtr<Node> keepTarget(element->target);
        if (element->entries.size() == 1) {
            stepSingle(*element, dt);
            continue;
        }
        actions.clear();
        for (const auto& entry : element->entries) {
            if (entry.addedTick != tick_) actions.push_back(entry.action);
        }
        for (Action* listed : actions) {
            if (element->removed || element->paused) break;
            const long at = element->indexOf(listed);
            if (at < 0 || element->entries[static_cast<size_t>(at)].addedTick == tick_) continue;
            RefPtr<Action> action(listed);
            action->step(dt);
            if (!action->isDone()) continue;
            if (element->indexOf(action.get()) < 0) continue;  // removed during its own step
            action->stop();
            long index = element->indexOf(action.get());
            if (index >= 0) removeActionAt(*element, static_cast<size_t>(index));
        }
    }
    actions.clear();
    if (outermost) {
        updating_ = false;
        std::erase_if(order_, [](const auto& e) { return e->removed; });
    }
}

}  // namespace engine
