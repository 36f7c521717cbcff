#pragma once
// One cell of the level-win screen's icon strip, read from the layout "KestrowGameOverIconAdCell";
// its member "nodeIconAd" receives the ad's icon. Engine thread only.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableViewCell.h"

class KestrowGameOverIconAdCell : public engine::TableViewCell,
                                  public engine::LayoutNodeLoadedListener,
                                  public engine::LayoutMemberAssigner,
                                  public engine::ControlSelectorResolver,
                                  public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "KestrowGameOverIconAdCell";

    static KestrowGameOverIconAdCell* create();
    static KestrowGameOverIconAdCell* Layer();

    // Builds the icon of the layout path into nodeIconAd and shows the cell; a cell whose icon
    // cannot be built keeps no icon and its visibility.
    void setContent(const std::string& iconLayoutPath);
    engine::Node* getIconSlot() const { return nodeIconAd; }

    engine::Control::Handler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string& name) override;
    void onDownloadClick() {}
    void onCloseClick() {}

    void onEnter() override;
    void onExit() override;
    ~KestrowGameOverIconAdCell() override;

private:
    KestrowGameOverIconAdCell() = default;

    engine::RefPtr<engine::AnimationManager> animationManager_;
    engine::Node* nodeIconAd = nullptr;
};
