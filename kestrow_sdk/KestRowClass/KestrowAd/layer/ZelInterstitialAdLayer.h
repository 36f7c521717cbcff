#pragma once
// The in-house full-screen ad, built from the creative's layout "ZelInterstitialAd" (found through
// the search paths, where the creative's folder comes first): a download button, a close button,
// a link button and, where the layout has a "nodeTableView", the strip of the placement's other
// ads. It swallows every touch and every back or menu key while it is up; at most one is on
// screen. Engine thread only.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
}

class ZelInterstitialAdLayer : public engine::Layer,
                               public engine::LayoutNodeLoadedListener,
                               public engine::LayoutMemberAssigner,
                               public engine::ControlSelectorResolver,
                               public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "ZelInterstitialAd";
    static constexpr int kZOrder = 999999;

    static ZelInterstitialAdLayer* create();
    // Built from the layout (and its show reported); null when the layout is not on the search paths.
    static ZelInterstitialAdLayer* Layer();
    // Replaces the layer on screen with a new one; true when the new one is on the running scene.
    static bool Show();
    // The layer on screen, while it lives.
    static ZelInterstitialAdLayer* getInstance() { return current_; }

    ~ZelInterstitialAdLayer() override;

    void setContent();
    void setAnimationManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }
    // Leaves the screen as a close does, with the Java side told.
    void removeSelf();

    engine::Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    engine::ControlButton* getCloseButton() const { return btnClose; }
    engine::ControlButton* getDownloadButton() const { return btnDownload; }
    engine::Node* getBackground() const { return ndBg; }
    engine::Layer* getWrapper() const { return layerWrapper; }
    engine::Node* getTableViewSlot() const { return nodeTableView; }

private:
    ZelInterstitialAdLayer() = default;

    void onDownloadClick();
    void onCloseClick();
    void onUrlClick();

    engine::RefPtr<engine::AnimationManager> animationManager_;
    engine::ControlButton* btnClose = nullptr;
    engine::ControlButton* btnDownload = nullptr;
    engine::Layer* layerWrapper = nullptr;
    engine::Node* nodeTableView = nullptr;
    engine::Node* ndBg = nullptr;

    static ZelInterstitialAdLayer* current_;
};

// Creates the full-screen layer for the layout class name "ZelInterstitialAd".
class ZelInterstitialAdLayerLoader : public engine::LayerLoader {
public:
    static ZelInterstitialAdLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
