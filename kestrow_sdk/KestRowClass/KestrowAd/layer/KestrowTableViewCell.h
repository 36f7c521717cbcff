#pragma once
// One cell of the full-screen ad's icon strip, read from the layout "KestrowTableViewCell" (read
// afresh at every load: the creative's folder decides which file that is); its member
// "nodeIconAd" receives the icon. Engine thread only.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableViewCell.h"

class KestrowTableViewCell : public engine::LayoutNodeLoadedListener,
                             public engine::LayoutMemberAssigner,
                             public engine::ControlSelectorResolver,
                             public engine::AnimationManagerDelegate,
                             public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "KestrowTableViewCell";

    static KestrowTableViewCell* create();
    // Null when the layout is not on the search paths.
    static KestrowTableViewCell* Layer();

    // Loads the icon of the layout path into nodeIconAd.
    void setContent(const std::string& iconLayoutPath);
    void setAnimationManager(engine::AnimationManager* manager) { animationManager_ = manager; }
    engine::Node* getIconSlot() const { return nodeIconAd; }

    engine::Control::Handler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}

    void onEnter() override;
    void onExit() override;

private:
    KestrowTableViewCell() = default;

    engine::RefPtr<engine::AnimationManager> animationManager_;  // this cell is not its delegate
    engine::Node* nodeIconAd = nullptr;
};

class KestrowTableViewCellLoader : public engine::NodeLoader {
public:
    static KestrowTableViewCellLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
