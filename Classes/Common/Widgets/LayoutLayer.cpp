#include "Common/Widgets/LayoutLayer.h"

#include <algorithm>

#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Event.h"
#include "engine/layout/InterfaceCast.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace common {

namespace {

constexpr const char* kTag = "QCoreLayer";
// Most layout files name a few members: room for them in one allocation.
constexpr size_t kMembersReserved = 4;
// The key under which iPlayAnim1 waits for its timeline to end.
constexpr const char* kFinishKey = "cb";

LayoutLayer* asLayoutLayer(engine::Node* node) {
    thread_local engine::InterfaceCast<LayoutLayer> cast;
    return cast(node);
}

}  // namespace

engine::Node* LayoutLayer::readRoot(const std::string& file, engine::NodeLoaderLibrary* library,
                                    std::shared_ptr<engine::AnimationManagerMap>& managers) {
    // No owner, assigner or resolver: every member and selector goes to the root of the file
    // that declares it. A file that cannot be had gives a plain node, which is no layer.
    return engine::LayoutReader::readWithLibrary(file, library, "Node", managers);
}

void LayoutLayer::giveBackManagers(std::shared_ptr<engine::AnimationManagerMap> managers) {
    engine::LayoutReader::giveBackManagers(std::move(managers));
}

void LayoutLayer::logNoLayer(const std::string& file) {
    engine::Log::format(engine::LogLevel::Error, kTag, "Layer: \"%s\" gives no layer (missing, or its root is another class)",
                        file.c_str());
}

LayoutLayer::LayoutLayer() : delegate_(LayoutLayerDelegate::create()) {}

LayoutLayer::~LayoutLayer() {
    if (animManager_ && animManager_->getDelegate() == delegate_.get()) animManager_->setDelegate(nullptr);
}

LayoutLayer::MenuItemHandler LayoutLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::Control::Handler LayoutLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

bool LayoutLayer::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (target != static_cast<engine::Ref*>(this) || node == this || memberName.empty()) return false;
    if (members_.empty()) members_.reserve(kMembersReserved);
    const auto place = findMember(memberName);
    if (place != members_.end() && place->first == memberName) return true;  // the first node bound keeps the name
    members_.emplace(place, memberName, node);
    return true;
}

void LayoutLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void LayoutLayer::setAnimManager(const std::shared_ptr<engine::AnimationManagerMap>& managers) {
    if (!managers) return;
    const auto own = managers->find(this);
    if (own == managers->end() || !own->second) {
        engine::Log::format(engine::LogLevel::Debug, kTag, "%s: no animation manager of its own, keeping %s",
                            layoutName_.c_str(), animManager_ ? "the one held" : "none");
    } else {
        if (animManager_ && animManager_->getDelegate() == delegate_.get()) animManager_->setDelegate(nullptr);
        animManager_ = own->second;
        animManager_->setDelegate(delegate_.get());
    }
    for (const auto& [name, node] : members_) {
        if (asLayoutLayer(node) == nullptr) continue;  // most members are sprites and labels
        if (LayoutLayer* member = asLayerOfThisSide(node)) member->setAnimManager(managers);
    }
}

void LayoutLayer::setAnimationSpeed(float speed) {
    if (animManager_) animManager_->setAnimationSpeed(speed);
}

float LayoutLayer::iAnimTime(const std::string& name) {
    return animManager_ ? animManager_->getTimelineDuration(name) : 0.0f;
}

void LayoutLayer::iPlayAnim(const std::string& name) {
    if (animManager_) animManager_->playTimeline(name);
}

void LayoutLayer::iPlayAnim(const std::string& name, std::function<void(float)> callback, const std::string& key) {
    iPlayAnim(name);
    const float duration = iAnimTime(name);
    if (callback) scheduleOnce(std::move(callback), duration, key);
}

void LayoutLayer::iPlayAnim1(const std::string& name, std::function<void()> callback, bool removeAfter, bool,
                             float delay, bool clearAfter) {
    pendingCallback_ = std::move(callback);
    auto play = [this, name, removeAfter, clearAfter] {
        iPlayAnim(name, [this, removeAfter, clearAfter](float) { finishPlay(removeAfter, clearAfter); }, kFinishKey);
    };
    if (delay <= 0) {
        play();
        return;
    }
    // The timer node is a child: it dies with this layer, so the closure never outlives it.
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(play),
                                              engine::RemoveSelf::create()));
}

void LayoutLayer::finishPlay(bool removeAfter, bool clearAfter) {
    // The callback pending now, which a later iPlayAnim1 may have replaced.
    if (pendingCallback_) {
        const std::function<void()> callback = pendingCallback_;
        callback();
        if (clearAfter) pendingCallback_ = nullptr;
    }
    if (removeAfter) removeFromParent();
}

void LayoutLayer::iPlayAnimOnce(const std::string& name) {
    iPlayAnim(name);
    // The name waits in the layer rather than in the callback, which then needs no allocation of
    // its own (a pooled layer plays one timeline once over and over); a later registration
    // replaces the callback, so only the last name is ever looked at.
    onceTimeline_ = name;
    registerCompletedAniCallBack([this](const std::string& completed) {
        if (completed == onceTimeline_) removeFromParent();
    });
}

void LayoutLayer::registerCompletedAniCallBack(std::function<void(const std::string&)> callback) {
    delegate_->registerCompletedAniCallBack(std::move(callback));
}

engine::Action* LayoutLayer::getNodeAniByName(const std::string& timeline, const std::string& memberName,
                                              const engine::Vec2& offset) const {
    engine::Node* member = getByName(memberName);
    if (!member || !animManager_) return nullptr;
    return animManager_->getNodeAniByName(timeline, member, offset);
}

LayoutLayer::Members::const_iterator LayoutLayer::findMember(const std::string& name) const {
    return std::lower_bound(members_.begin(), members_.end(), name,
                            [](const Members::value_type& member, const std::string& key) { return member.first < key; });
}

engine::Node* LayoutLayer::getByName(const std::string& name) const {
    const auto found = findMember(name);
    return found == members_.end() || found->first != name ? nullptr : found->second;
}

bool LayoutLayer::hasChileByName(const std::string& name) const {
    const auto found = findMember(name);
    return found != members_.end() && found->first == name;
}

engine::Sprite* LayoutLayer::getSprite(const std::string& name) const {
    return dynamic_cast<engine::Sprite*>(getByName(name));
}

engine::Label* LayoutLayer::getLabel(const std::string& name) const {
    return dynamic_cast<engine::Label*>(getByName(name));
}

engine::ParticleSystem* LayoutLayer::getParticle(const std::string& name) const {
    return dynamic_cast<engine::ParticleSystem*>(getByName(name));
}

QuorLayoutParticleSystemQuad* LayoutLayer::getQuorLayoutParticle(const std::string& name) const {
    return dynamic_cast<QuorLayoutParticleSystemQuad*>(getByName(name));
}

void LayoutLayer::changeToOtherParent(engine::Node* parent) {
    if (!parent) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "%s: changeToOtherParent without a parent",
                            layoutName_.c_str());
        return;
    }
    engine::RefPtr<LayoutLayer> keep(this);
    ExitCallback callback = std::move(exitCallback_);
    exitCallback_ = nullptr;
    removeFromParentAndCleanup(false);
    exitCallback_ = std::move(callback);
    parent->addChild(this);
}

void LayoutLayer::onExit() {
    if (exitCallback_) {
        // Called from a local, as the callback may set another one (or none) on this layer; it
        // goes back in place unless that happened.
        const uint64_t setsBefore = exitCallbackSets_;
        ExitCallback callback = std::move(exitCallback_);
        exitCallback_ = nullptr;
        callback(layoutName_, this);
        if (exitCallbackSets_ == setsBefore) exitCallback_ = std::move(callback);
    }
    engine::Layer::onExit();
}

void LayoutLayer::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    onKeyBack();
    backKeyHandled_ = true;
    if (event) event->stopPropagation();
}

}  // namespace common
