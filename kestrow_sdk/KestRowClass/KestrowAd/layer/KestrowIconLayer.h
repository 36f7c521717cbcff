#pragma once
// One in-house ad's animated icon, read from the icon layout of its creative and fitted into a
// parent node: scaled to the parent's width, centred, clipped to the parent's rectangle, playing
// "open". Engine thread only.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

class KestrowIconLayer : public engine::LayoutNodeLoadedListener,
                         public engine::LayoutMemberAssigner,
                         public engine::ControlSelectorResolver,
                         public engine::AnimationManagerDelegate,
                         public engine::Node {
public:
    static constexpr const char* kOpenTimeline = "open";

    static KestrowIconLayer* create();
    // The icon of the layout file at the path (its root class is the file's name without
    // suffix); null when the file does not exist.
    static KestrowIconLayer* Layer(const std::string& iconLayoutPath);

    // Adds the icon, fitted and clipped, to the parent and plays "open".
    void toParentLayer(engine::Node* parent);
    void setAnimationManager(engine::AnimationManager* manager) { animationManager_ = manager; }
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }

    engine::Control::Handler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }
    bool onAssignLayoutMember(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}

    void onEnter() override;

private:
    KestrowIconLayer() = default;

    void playOpen();

    engine::RefPtr<engine::AnimationManager> animationManager_;  // this icon is not its delegate
};

class KestrowIconLayerLoader : public engine::NodeLoader {
public:
    static KestrowIconLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
