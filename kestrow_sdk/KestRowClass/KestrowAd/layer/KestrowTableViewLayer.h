#pragma once
// The full-screen ad's strip of the placement's other ads, read from the layout
// "KestrowTableViewLayer" (read afresh at every load: the creative's folder decides which file
// that is): one cell per complete ad other than the one on screen, sliding in over 0.3 s; touching
// a cell switches the full screen to that ad. Hidden when the placement has one ad or none.
// Engine thread only.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewCell.h"

class KestrowTableViewLayer : public engine::Layer,
                              public engine::LayoutNodeLoadedListener,
                              public engine::LayoutMemberAssigner,
                              public engine::ControlSelectorResolver,
                              public engine::AnimationManagerDelegate,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "KestrowTableViewLayer";
    static constexpr float kSlideSeconds = 0.3f;

    static KestrowTableViewLayer* create();
    // Read and filled; null when the layout is not on the search paths.
    static KestrowTableViewLayer* Layer();

    // (Re)builds the cells from the full screen's placement and the table that shows them.
    void setContent();
    void setAnimationManager(engine::AnimationManager* manager);

    int getCellCount() const { return mCellCount; }
    const std::vector<IconLayoutPathData>& getIconEntries() const { return mIconLayoutPathArray; }
    KestrowTableViewCell* getCell(size_t index) const { return index < mCells.size() ? mCells[index].get() : nullptr; }
    engine::TableView* getTableView() const { return tableView_; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::Control::Handler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}

    void onEnter() override;
    void onExit() override;
    ~KestrowTableViewLayer() override;

private:
    KestrowTableViewLayer() = default;

    engine::RefPtr<engine::AnimationManager> animationManager_;
    int mCellCount = 0;
    engine::Size mCellSize;
    engine::Node* nodeSlide = nullptr;
    std::vector<engine::RefPtr<KestrowTableViewCell>> mCells;
    std::vector<IconLayoutPathData> mIconLayoutPathArray;
    engine::TableView* tableView_ = nullptr;  // a child of nodeSlide
};

class KestrowTableViewLayerLoader : public engine::LayerLoader {
public:
    static KestrowTableViewLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
