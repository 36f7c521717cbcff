/*
 * Shows the other in-house ads as a sliding strip of icons and switches the full-screen ad when
 * one is touched. Layer() reads the layout, which binds nodeSlide, then setContent() takes the
 * icon list from the current placement, builds the cells and hands them to a table. The table
 * calls back into this layer for count, size and cells, so mCells, mCellSize and mCellCount are
 * shared between filling and display.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewLayer.h"

#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconStrip.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowLayoutHelpers.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {
constexpr const char* kSourceFile = "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewLayer";
}

KestrowTableViewLayer* KestrowTableViewLayer::create() {
    auto* layer = new (std::nothrow) KestrowTableViewLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

KestrowTableViewLayer* KestrowTableViewLayer::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(kLayoutFile, KestrowTableViewLayerLoader::create());
    if (!engine::FileUtils::getInstance().isFileExist(std::string(kLayoutFile) + "." +
                                                      engine::LayoutReader::FILE_EXTENSION)) {
        return nullptr;
    }
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* layer = dynamic_cast<KestrowTableViewLayer*>(reader->readNodeGraphFromFile(kLayoutFile, nullptr, kLayoutFile));
    if (!layer) return nullptr;
    layer->setAnimationManager(reader->getAnimationManager());
    // The fill comes after the read because it puts the table into nodeSlide, which is bound while
    // the graph is being read.
    layer->setContent();
    return layer;
}

KestrowTableViewLayer::~KestrowTableViewLayer() {
    // The manager is reference-counted and may outlive this layer, so it must not keep it as
    // delegate. onExit() does the same, but a layer that was never shown does not get that call.
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
}

void KestrowTableViewLayer::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is let go before the new one is stored, or it would go on reporting to this
    // layer. Passing the same manager again works too: it is cleared, then set.
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    animationManager_ = manager;
    if (animationManager_) animationManager_->setDelegate(this);
}

void KestrowTableViewLayer::setContent() {
    mCells.clear();
    KestrowAd* placement = ZelAdLayerController::getInstance()->getKestrowAd();
    if (!placement) {
        mIconLayoutPathArray.clear();
        setVisible(false);
        return;
    }
    placement->updateIconLayoutPathArray();
    mIconLayoutPathArray = placement->getIconLayoutPathArray();
    // One of the icons normally belongs to the ad already on screen, so a list of one would leave
    // nothing to offer.
    if (mIconLayoutPathArray.size() <= 1) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const int onScreen = ZelAdLayerController::getInstance()->getCurAdIndex();
    for (auto it = mIconLayoutPathArray.begin(); it != mIconLayoutPathArray.end(); ++it) {
        // The ad on screen is taken out of the strip: ads 0, 1 and 2 with 1 showing leave 0 and 2.
        // If no index matches, the list stays whole. The break is needed because erase()
        // invalidates the iterator.
        if (it->adIndex == onScreen) {
            mIconLayoutPathArray.erase(it);
            break;
        }
    }
    for (const IconLayoutPathData& icon : mIconLayoutPathArray) {
        KestrowTableViewCell* cell = KestrowTableViewCell::Layer();
        if (!cell) continue;
        // The sheet's frames go into the cache before setContent() reads the icon layout, so that
        // the layout can find its sprites there.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(icon.iconSheetPath);
        cell->setContent(icon.iconLayoutPath);
        // create() returns the cell autoreleased; the entry in mCells keeps it for
        // tableCellAtIndex() to hand out later.
        mCells.emplace_back(cell);
    }
    if (mCells.empty()) return;
    // The cells come from one layout name, so the first one's size stands for them all. Size and
    // count must be set before build(), which loads the table and thereby asks this layer for
    // both.
    mCellSize = mCells.front()->getContentSize();
    mCellCount = static_cast<int>(mCells.size());
    // A second fill would otherwise leave the old table in the slot beneath the new one.
    if (tableView_) tableView_->removeFromParent();
    // The result is null when nodeSlide was not bound, hence the test on tableView_ before its
    // removal above.
    tableView_ = KestrowIconStrip::build(nodeSlide, this, this, mCellCount, mCellSize.width, kSlideSeconds);
}

ssize_t KestrowTableViewLayer::numberOfCellsInTableView(engine::TableView*) { return mCellCount; }

engine::Size KestrowTableViewLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) { return mCellSize; }

engine::TableViewCell* KestrowTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    table->dequeueCell();  // cells are built once per fill and never reused for another index
    KestrowTool::AdLog("idx:%zd", idx);
    // An index outside the cells gets a blank cell, so the table receives a cell object and mCells
    // is not read out of bounds.
    if (idx < 0 || static_cast<size_t>(idx) >= mCells.size()) return engine::TableViewCell::create();
    return mCells[idx].get();
}

void KestrowTableViewLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const ssize_t idx = cell->getIdx();
    KestrowTool::AdLog("tableCellTouched:%zd", idx);
    if (idx < 0 || static_cast<size_t>(idx) >= mIconLayoutPathArray.size()) return;
    // The strip position is not the ad index, since the ad on screen was removed: with entries 0
    // and 2 left, touching position 1 switches to ad 2.
    ZelAdLayerController::getInstance()->changeInterstitialAdIndexLayer(mIconLayoutPathArray[idx].adIndex);
}

bool KestrowTableViewLayer::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    // nodeSlide is accepted for this layer's own graph alone; other targets and names get false.
    if (target != static_cast<engine::Ref*>(this) || memberName != "nodeSlide") return false;
    kestrow::bindLayoutMember(nodeSlide, node, kSourceFile, __func__, __LINE__);
    return true;
}

void KestrowTableViewLayer::onEnter() {
    engine::Layer::onEnter();
    // A timeline already running is left to finish; otherwise the layout's auto-play timeline
    // starts again on re-entry.
    kestrow::replayAutoPlayUnlessRunning(animationManager_.get());
}

void KestrowTableViewLayer::onExit() {
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    engine::Layer::onExit();
}

KestrowTableViewLayerLoader* KestrowTableViewLayerLoader::create() {
    auto* loader = new (std::nothrow) KestrowTableViewLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* KestrowTableViewLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    // The node is autoreleased and not attached to the parent here; placing it in the graph is
    // left to the reader.
    return KestrowTableViewLayer::create();
}
