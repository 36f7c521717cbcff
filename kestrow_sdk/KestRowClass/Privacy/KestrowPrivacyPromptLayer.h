#pragma once
// The modal privacy prompt, built from the layout "KestrowPrivacyPromptLayer": a description, a
// link button that opens the privacy-policy address and a confirm button that stores the
// confirmation and plays "close". It swallows every touch and sits above everything else; the
// banner is made visible again when it goes. Engine thread only.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class KestrowPrivacyPromptLayer : public engine::Layer,
                                  public engine::ControlSelectorResolver,
                                  public engine::LayoutMemberAssigner,
                                  public engine::LayoutNodeLoadedListener,
                                  public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "KestrowPrivacyPromptLayer";
    static constexpr int kZOrder = 999999;

    static KestrowPrivacyPromptLayer* create();
    // Built from the layout file; null when the file yields no prompt layer.
    static KestrowPrivacyPromptLayer* Layer();
    // Replaces the prompt shown before and puts a new one on the running scene, when there is one.
    static void Show();
    // The prompt Show built last, while it lives.
    static KestrowPrivacyPromptLayer* current() { return current_; }

    ~KestrowPrivacyPromptLayer() override;

    engine::Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    void onEnter() override;
    void onExit() override;

    void setAnimationManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }

private:
    KestrowPrivacyPromptLayer() = default;

    void onConfirmClick();
    void onLinkClick();
    template <class T>
    void bindTyped(T*& slot, const char* memberName, engine::Node* node);

    engine::Label* description_ = nullptr;
    engine::ControlButton* linkButton_ = nullptr;
    engine::ControlButton* confirmButton_ = nullptr;
    engine::Node* background_ = nullptr;
    engine::Node* wrapper_ = nullptr;
    engine::RefPtr<engine::AnimationManager> animationManager_;

    static KestrowPrivacyPromptLayer* current_;
};

// Creates the prompt layer for the layout class name "KestrowPrivacyPromptLayer".
class KestrowPrivacyPromptLayerLoader : public engine::LayerLoader {
public:
    static KestrowPrivacyPromptLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
