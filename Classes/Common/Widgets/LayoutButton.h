#pragma once
// What the layout-file buttons of both sides share (QCoreBtn and building::QCoreBtn): the click
// callback and the state their event rules work on, the control selector they answer, and the
// operations by which owners arm, silence and fire them. Each side's button derives from its own
// layout layer through this template and writes its own event rule in OnClickLayoutButton.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Control.h"

namespace common {

template <class LayerBase, class Self>
class LayoutButton : public LayerBase {
public:
    using ClickCallback = std::function<void(Self* button, int32_t tag)>;

    static constexpr const char* kClickSelector = "OnClickLayoutButton";
    // Own tags of the two states of a toggle button.
    static constexpr int kToggleTagA = 1111;
    static constexpr int kToggleTagB = 2222;
    // How far the button may move between press and release for the release to click.
    static constexpr float kClickSlop = 50;

    // Assigned by the owner; called a moment after an accepted click.
    ClickCallback clickCallback;

    // Restarts the emission of the member particle system of that name (the engine's emitter or
    // the layout-file one), if any.
    virtual void resetParticle(const std::string& name) {
        if (engine::ParticleSystem* particle = this->getParticle(name)) {
            particle->resetSystem();
        } else if (QuorLayoutParticleSystemQuad* layoutParticle = this->getQuorLayoutParticle(name)) {
            layoutParticle->resetSystem();
        }
    }
    // Re-arms the button after a click.
    virtual void ResetButton() { touchEnabled_ = true; }
    virtual void setTouchEnable(bool enabled) { touchEnabled_ = enabled; }
    // Accepted clicks play no sound.
    virtual void ingroPlayEffect() { clickSound_ = false; }
    // The click callback with the tag -1, once after the delay.
    virtual void clScheduOnce(float delay) {
        this->scheduleOnce(
            [this](float) {
                if (clickCallback) clickCallback(static_cast<Self*>(this), -1);
            },
            delay, "scheduOnce");
    }
    // The handler of the control's events.
    virtual void OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) = 0;
    // The delayed click: the callback with the sender's tag.
    virtual void clickBtnSechel(float) {
        if (clickCallback) clickCallback(static_cast<Self*>(this), senderTag_);
    }

    // A toggle button's own tag goes to its other state; other tags stay.
    void changeTag() {
        if (this->getTag() == kToggleTagA)
            this->setTag(kToggleTagB);
        else if (this->getTag() == kToggleTagB)
            this->setTag(kToggleTagA);
    }

    engine::Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override {
        if (target != static_cast<engine::Ref*>(this) || selectorName != kClickSelector) return {};
        return [this](engine::Ref* sender, engine::Control::EventType event) { OnClickLayoutButton(sender, event); };
    }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override { touchEnabled_ = true; }

    bool isTouchEnable() const { return touchEnabled_; }
    bool isClickSoundOn() const { return clickSound_; }
    int32_t getSenderTag() const { return senderTag_; }

protected:
    LayoutButton() = default;

    void recordSender(engine::Ref* sender) {
        auto* node = dynamic_cast<engine::Node*>(sender);
        senderTag_ = node ? node->getTag() : engine::Node::INVALID_TAG;
    }
    bool isToggle() const { return this->getTag() == kToggleTagA || this->getTag() == kToggleTagB; }
    void recordTouchDown() { touchDownPosition_ = worldOrigin(); }
    // The button has not scrolled or moved away since the press.
    bool stayedInPlace() const {
        const engine::Vec2 now = worldOrigin();
        return std::fabs(now.x - touchDownPosition_.x) <= kClickSlop &&
               std::fabs(now.y - touchDownPosition_.y) <= kClickSlop;
    }
    // Plays the release timeline unless it has played since the press.
    void playReleaseOnce(const std::string& timeline) {
        if (released_) return;
        released_ = true;
        this->iPlayAnim(timeline);
    }
    void playPress(const std::string& timeline) {
        released_ = false;
        this->iPlayAnim(timeline);
    }

    int32_t senderTag_ = engine::Node::INVALID_TAG;
    bool touchEnabled_ = false;
    bool clickSound_ = true;
    engine::Vec2 touchDownPosition_;
    bool released_ = true;

private:
    engine::Vec2 worldOrigin() const { return this->convertToWorldSpace(engine::Vec2(0, 0)); }
};

}  // namespace common
