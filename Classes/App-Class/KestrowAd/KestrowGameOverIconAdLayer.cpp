/*
 * Fills a table with ad icon cells and serves as that table's data source and delegate. On
 * entering the scene the layer adopts its animation manager and calls setContent(), which asks the
 * placement for its icons, builds a cell for each and puts a new table into nodeSlide. The table
 * reads cells_, cellCount_ and cellSize_ through the callbacks, so these must be set before it is
 * built. A touch passes the cell's index on to the full-screen ad controller.
 */
#include "App-Class/KestrowAd/KestrowGameOverIconAdLayer.h"

#include "App-Class/KestrowAd/KestrowGameOverIconAdLayerLoader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconStrip.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowLayoutHelpers.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {
constexpr const char* kSourceFile = "Classes/App-Class/KestrowAd/KestrowGameOverIconAdLayer";
constexpr const char* kCloseTimeline = "close";
}  // namespace

KestrowGameOverIconAdLayer* KestrowGameOverIconAdLayer::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(kLayoutFile, KestrowGameOverIconAdLayerLoader::create());
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* layer = dynamic_cast<KestrowGameOverIconAdLayer*>(reader->readNodeGraphFromFile(kLayoutFile, nullptr, kLayoutFile));
    // The manager waits in the user object until onEnter() moves it into animationManager_.
    if (layer) layer->setUserObject(reader->getAnimationManager());
    return layer;
}

KestrowGameOverIconAdLayer::~KestrowGameOverIconAdLayer() { kestrow::leaveManager(animationManager_.get(), this); }

float KestrowGameOverIconAdLayer::slideSeconds(int cellCount) {
    float seconds = 0;
    for (int k = 1; k <= cellCount; ++k) seconds += 0.3f / static_cast<float>(k);
    return seconds;
}

void KestrowGameOverIconAdLayer::setContent() {
    // Cleared ahead of the early returns, so without a placement or icons the layer no longer
    // stops the back key.
    cells_.clear();
    KestrowAd* placement = KestrowTableViewAdController::getInstance()->getKestrow();
    if (!placement) return;
    // Refreshes the placement's list before the next line copies it.
    placement->updateIconLayoutPathArray();
    const std::vector<IconLayoutPathData> icons = placement->getIconLayoutPathArray();
    if (icons.empty()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    for (const IconLayoutPathData& icon : icons) {
        KestrowGameOverIconAdCell* cell = KestrowGameOverIconAdCell::Layer();
        // A cell that cannot be built is skipped, which is why the count below comes from cells_
        // and not from icons.
        if (!cell) continue;
        // The sheet's frames go into the cache before setContent() reads the icon layout that
        // draws from them.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(icon.iconSheetPath);
        cell->setContent(icon.iconLayoutPath);
        cells_.emplace_back(cell);
    }
    if (cells_.empty()) return;
    // The first cell's size stands for the whole strip, as tableCellSizeForIndex() returns it for
    // every index.
    cellSize_ = cells_.front()->getContentSize();
    cellCount_ = static_cast<int>(cells_.size());
    // Takes the old table out first, so that entering the scene again does not stack a second one
    // in nodeSlide. The pointer owns nothing and is replaced right after.
    if (tableView_) tableView_->removeFromParent();
    tableView_ = KestrowIconStrip::build(nodeSlide, this, this, cellCount_, cellSize_.width, slideSeconds(cellCount_));
}

ssize_t KestrowGameOverIconAdLayer::numberOfCellsInTableView(engine::TableView*) { return cellCount_; }

engine::Size KestrowGameOverIconAdLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) { return cellSize_; }

engine::TableViewCell* KestrowGameOverIconAdLayer::tableCellAtIndex(engine::TableView*, ssize_t idx) {
    // cellCount_ keeps its last value when setContent() returns early with cells_ empty, so an
    // older table can still ask for an index past the end. It then gets a blank cell.
    if (idx < 0 || static_cast<size_t>(idx) >= cells_.size()) return engine::TableViewCell::create();
    // cells_ holds a reference to each cell, so the same object can be handed out again after the
    // table has let it go.
    return cells_[idx].get();
}

void KestrowGameOverIconAdLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    ZelAdLayerController::getInstance()->openTableViewAdLayer(static_cast<int>(cell->getIdx()));
}

engine::Control::Handler KestrowGameOverIconAdLayer::onResolveControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    if (target != static_cast<engine::Ref*>(this) || selectorName != "onUrlClick") return {};
    // The handler captures nothing, so it does not depend on the layer still being alive.
    return [](engine::Ref*, engine::Control::EventType) { KestrowTool::getInstance()->openKestrowCpiUrl(); };
}

bool KestrowGameOverIconAdLayer::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    if (target != static_cast<engine::Ref*>(this) || memberName != "nodeSlide") return false;
    kestrow::bindLayoutMember(nodeSlide, node, kSourceFile, __func__, __LINE__);
    return true;
}

// Key events are wanted only for onKeyReleased(), which keeps the back key from going further
// while icons are shown.
void KestrowGameOverIconAdLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) { setKeyboardEnabled(true); }

void KestrowGameOverIconAdLayer::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    // Only while icons are shown: an empty strip leaves the back key to the screen around it.
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK && event && isVisible() && !cells_.empty()) {
        event->stopPropagation();
    }
}

void KestrowGameOverIconAdLayer::onEnter() {
    engine::Layer::onEnter();
    kestrow::adoptUserObjectManager(this, animationManager_, this);
    setContent();
}

void KestrowGameOverIconAdLayer::onExit() {
    engine::Layer::onExit();
    // The destructor makes the same call, which covers a layer destroyed without leaving a scene
    // first.
    kestrow::leaveManager(animationManager_.get(), this);
}

void KestrowGameOverIconAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name == kCloseTimeline) removeFromParent();
}
