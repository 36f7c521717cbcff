#pragma once
// A single in-house ad icon for the house map, read from the layout "KestrowMapIconAdLayer": on
// entering the scene it shows the map-icon placement's next icon in "nodeIconAd" (hidden when
// there is none), and its open button opens that ad full screen. Nothing in the game creates it
// yet. Engine thread only.
#include <string>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
}

class KestrowMapIconAdLayer : public engine::Layer,
                              public engine::LayoutNodeLoadedListener,
                              public engine::LayoutMemberAssigner,
                              public engine::ControlSelectorResolver,
                              public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "KestrowMapIconAdLayer";

    ENGINE_CREATE_FUNC(KestrowMapIconAdLayer)
    static KestrowMapIconAdLayer* Layer();

    engine::Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}

    void onEnter() override;
    void onExit() override;
    ~KestrowMapIconAdLayer() override;

    engine::Node* getIconSlot() const { return nodeIconAd; }

protected:
    KestrowMapIconAdLayer() = default;

private:
    void showNextIcon();

    engine::RefPtr<engine::AnimationManager> animationManager_;
    engine::ControlButton* btnOpen = nullptr;
    engine::Node* nodeIconAd = nullptr;
};
