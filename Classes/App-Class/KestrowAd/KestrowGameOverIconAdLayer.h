#pragma once
// The in-house icon strip of the level-win screen: one cell per complete ad of the game-over
// table placement, in a horizontal table inside "nodeSlide" that slides in from the left each time
// the strip enters the scene; touching a cell opens that ad full screen, the link button the
// network's web site. While it shows icons the back key stops here. It is a node of the win
// layout, made by its loader; Layer() reads its own layout. Engine thread only.
#include <string>
#include <vector>

#include "App-Class/KestrowAd/KestrowGameOverIconAdCell.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"

class KestrowGameOverIconAdLayer : public engine::Layer,
                                   public engine::LayoutNodeLoadedListener,
                                   public engine::LayoutMemberAssigner,
                                   public engine::ControlSelectorResolver,
                                   public engine::AnimationManagerDelegate,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "KestrowGameOverIconAdLayer";

    ENGINE_CREATE_FUNC(KestrowGameOverIconAdLayer)
    // Read from its own layout, whose manager it takes on entering the scene.
    static KestrowGameOverIconAdLayer* Layer();

    // Rebuilds the cells from the game-over table placement and slides them in.
    void setContent();
    // The slide takes 0.3 / 1 + 0.3 / 2 + ... + 0.3 / count seconds.
    static float slideSeconds(int cellCount);

    int getCellCount() const { return cellCount_; }
    KestrowGameOverIconAdCell* getCell(size_t index) const {
        return index < cells_.size() ? cells_[index].get() : nullptr;
    }
    engine::TableView* getTableView() const { return tableView_; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    ~KestrowGameOverIconAdLayer() override;

protected:
    KestrowGameOverIconAdLayer() = default;

private:
    engine::RefPtr<engine::AnimationManager> animationManager_;
    std::vector<engine::RefPtr<KestrowGameOverIconAdCell>> cells_;
    int cellCount_ = 0;
    engine::Size cellSize_;
    engine::Node* nodeSlide = nullptr;
    engine::TableView* tableView_ = nullptr;  // a child of nodeSlide
};
