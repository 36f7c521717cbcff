/*
 * Runs the scrolling map as a window over grid cells: entering builds the terrain and the items,
 * and update then compares the cells in view with the last ones and shows or hides items when they
 * differ. The same update drives the idle event and the long press. Touch callbacks just record
 * fingers and change fixState_; updateLongPress acts on that state a frame at a time, raising the
 * arrows, withdrawing them or leaving them to open the picker. Items are owned by the scroll
 * container, so the name map, the visible set and the moveable list hold plain pointers to its
 * children.
 */
#include "Building-Class/Map/BILyMapScrollView.h"

#include <algorithm>
#include <new>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIDefineVar.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapDebug.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BIMapItemFactory.h"
#include "Building-Class/Map/BISpMapBg.h"
#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"

namespace building {
namespace {

constexpr const char* kTag = "building";
const engine::Vec2 kDefaultOffset(-3500, -1870);

// No value means that getPreloadImgs computes its answer. The function-local static is built on
// first use, so it does not depend on the order in which globals are initialized.
std::optional<std::set<std::string>>& preloadOverride() {
    static std::optional<std::set<std::string>> stems;
    return stems;
}

void info(const char* text) { engine::Log::write(engine::LogLevel::Info, kTag, text); }

}  // namespace

LyMapScrollView* LyMapScrollView::create() {
    auto* view = new (std::nothrow) LyMapScrollView();
    engine::Node* content = engine::Node::create();
    content->setContentSize(CtlMapParse::getInstance()->getMapSize());
    if (view && view->initWithViewSize(engine::Director::getInstance()->getWinSize(), content)) {
        view->autorelease();
        return view;
    }
    // Reached with a null view or a failed init; deleting null does nothing.
    delete view;
    return nullptr;
}

LyMapScrollView::~LyMapScrollView() {
    // The saved offset is always one at zoom 1, the zoom the preload list assumes.
    setDelegate(nullptr);
    // The delegate is this object, so it is detached first: the zoom change must not call back
    // into a view that is being destroyed.
    setZoomScale(1);
    PlayerData::getInstance()->setMapOffset(getContentOffset());
    // The listener's lambdas hold a raw this pointer. Left registered, they could be called after
    // the view is gone.
    if (pressListener_)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(pressListener_.get());
    // The arrows belong to the screen (or to this view without one); a dying screen takes them.
    if (fixArrows_ != nullptr && GVar::_lyMap != nullptr && fixArrows_->getParent() == GVar::_lyMap)
        fixArrows_->removeFromParent();
}

void LyMapScrollView::onEnter() {
    info("[building] LyMapScrollView::onEnter");
    MapScrollView::onEnter();
    DefineVar::logLap("LyMapScrollView::onEnter-0-0");
    // The arrows are made once and reused on later entries. Under the screen they stay out of the
    // scrolled content; without a screen this view holds them. The layer may fail to load, and the
    // null is handled again in showFixArrow and hideFixArrow.
    if (fixArrows_ == nullptr) {
        fixArrows_ = QCoreLayer::Layer("IG_FixArrows");
        if (fixArrows_ != nullptr) {
            if (GVar::_lyMap != nullptr) {
                GVar::_lyMap->addChild(fixArrows_);
            } else {
                addChild(fixArrows_);
            }
            fixArrows_->setVisible(false);
        }
    }
    DefineVar::logLap("LyMapScrollView::onEnter-0-1");
    setDirection(Direction::BOTH);
    setPosition(engine::Vec2(0, 0));
    setBounceable(false);
    setMinScale(kMinZoom);
    setMaxScale(kMaxZoom);
    // The offset is set before this view becomes the delegate, and the zoom limits before the
    // zoom, so that the starting 0.75 falls within the range 0.4545 to 1.1 already in force.
    setContentOffset(getInitOffsetPos(), false);
    setDelegate(this);
    setZoomScale(kStartZoom);
    DefineVar::logLap("LyMapScrollView::onEnter-1");
    initTerrain();
    DefineVar::logLap("LyMapScrollView::onEnter-2");
    // Has to come before updateWindow, which finds the items through itemsByName_.
    initMapItems();
    DefineVar::logLap("LyMapScrollView::onEnter-3");
    listenForLongPress();
    DefineVar::logLap("LyMapScrollView::onEnter-4");
    CtlMapDownload::getInstance()->checkZipDownload("", nullptr, nullptr);
    // Must be filled before updateWindow below, because isOldItem reads it to decide which items
    // get their old look ahead of initUI.
    oldItemNames_ = CtlMapDownload::getInstance()->getNeedShowOldItemName();
    updateWindow();
    DefineVar::logLap("LyMapScrollView::onEnter-5");
}

void LyMapScrollView::onExit() {
    info("[building] LyMapScrollView::onExit");
    MapScrollView::onExit();
}

void LyMapScrollView::initTerrain() {
    // Either sign of an earlier entry is enough to skip: items already made, or a terrain node
    // already in the container.
    if (!itemsByName_.empty() || getContainer()->getChildByName("SpMapBg") != nullptr) return;
    // The blend map's alpha must reach the shader unchanged.
    engine::Image::setPNGPremultipliedAlphaEnabled(false);
    SpMapBg* terrain = SpMapBg::create("map_terrain_all.png");
    if (terrain != nullptr) {
        terrain->setContentSize(CtlMapParse::getInstance()->getMapSize());
        terrain->setup();
        terrain->setAnchorPoint(engine::Vec2(0, 0));
        terrain->setName("SpMapBg");
        getContainer()->addChild(terrain);
    }
    // Restored outside the null check, so a terrain that could not be made does not leave the
    // setting off for images loaded later.
    engine::Image::setPNGPremultipliedAlphaEnabled(true);
}

void LyMapScrollView::initMapItems() {
    if (!itemsByName_.empty()) return;  // entering again keeps the items made the first time
    for (const std::string& name : CtlMapParse::getInstance()->getMapItemNames()) {
        MapItem* item = MapItemFactory::createMapItem(name);
        if (item == nullptr) continue;
        getContainer()->addChild(item);
        // A shade is built at once, hidden and handed to the screen. It stays out of itemsByName_,
        // so the grid window neither shows nor hides it and getMapItem returns null for its name.
        if (item->getItemType() == ITEM_TYPE_SHADE) {
            item->setVisible(false);
            item->initUI();
            if (GVar::_lyMap != nullptr) GVar::_lyMap->appendItemToShadeMap(name, item);
            continue;
        }
        itemsByName_.emplace(name, item);
        if (item->getItemType() == ITEM_TYPE_MOVEABLE) moveableItems_.push_back(item);
    }
}

MapItem* LyMapScrollView::getMapItem(const std::string& itemName) const {
    const auto it = itemsByName_.find(itemName);
    return it == itemsByName_.end() ? nullptr : it->second;
}

// Works out which cells the screen covers and returns early while they are unchanged, which makes
// the call in each update cheap. On a change it shows the items listed in the covered cells, then
// hides what was visible before and was not met again.
void LyMapScrollView::updateWindow() {
    const float zoom = getZoomScale();
    const engine::Vec2 offset = getContentOffset();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The offset is in screen units and moves opposite to the view, so it is negated and divided
    // by the zoom. At zoom 0.75 an offset of -3000 puts the left edge at 4000, and a screen 1500
    // wide spans 2000 map units; with cells 500 wide that is columns 8 to 12, both included.
    const float left = -offset.x / zoom;
    const float bottom = -offset.y / zoom;
    const MapGrids* grids = MapGrids::getInstance();
    const std::array<int32_t, 4> cells = {grids->getGridIndexX(left), grids->getGridIndexX(left + visible.width / zoom),
                                          grids->getGridIndexY(bottom),
                                          grids->getGridIndexY(bottom + visible.height / zoom)};
    if (windowCells_ == cells) return;
    windowCells_ = cells;
    DefineVar::logLap("---updateWindow---START");
    std::set<MapItem*> shown;
    int32_t changed = 0;
    for (int32_t column = cells[0]; column <= cells[1]; ++column) {
        for (int32_t row = cells[2]; row <= cells[3]; ++row) {
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            for (const std::string& name : grids->getItemsInGrid(cell)) {
                MapItem* item = getMapItem(name);
                if (item == nullptr) continue;
                // The old look is requested only while the item is unbuilt, and before initUI,
                // which runs for each listed item and so must accept one that is already built.
                if (!item->isInitUi() && isOldItem(name)) item->showOldItem();
                item->initUI();
                item->setVisible(true);
                shown.insert(item);
                // Taking each item met out of the old set leaves in it just those that went out of
                // view. An item listed in several cells is stored once in shown, but changed
                // counts each listing.
                visibleItems_.erase(item);
                ++changed;
            }
        }
    }
    for (MapItem* left : visibleItems_) {
        ++changed;
        left->setVisible(false);
    }
    visibleItems_ = std::move(shown);
    // Moveable items stay visible wherever the window is. This runs after the hiding loop, which
    // may just have hidden one that was listed in a cell now out of view.
    for (MapItem* item : moveableItems_) {
        item->initUI();
        item->setVisible(true);
    }
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] [perf] changed: %d", changed);
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] [perf] itemsNew: %lu",
                        static_cast<unsigned long>(visibleItems_.size()));
    DefineVar::logLap("---updateWindow---END");
}

void LyMapScrollView::update(float dt) {
    MapScrollView::update(dt);
    // The event needs more than 3 s. With steps of 0.5 s, six bring idleTime_ to 3.0 without an
    // event; the seventh would make 3.5, so the event fires and the count restarts from 0.
    if (idleTime_ + dt > kAwaitSeconds) {
        idleTime_ = 0;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_MAP_AWAIT);
    } else {
        idleTime_ += dt;
    }
    updateLongPress(dt);
    updateWindow();
}

void LyMapScrollView::scrollViewDidScroll(engine::ScrollView* view) {
    idleTime_ = 0;
    if (GVar::_lyMapDebug) GVar::_lyMapDebug->scrollViewDidScroll(view);
}

void LyMapScrollView::scrollViewDidZoom(engine::ScrollView*) { idleTime_ = 0; }

bool LyMapScrollView::isOldItem(const std::string& itemName) const {
    return std::find(oldItemNames_.begin(), oldItemNames_.end(), itemName) != oldItemNames_.end();
}

// --- The long press ----------------------------------------------------------------------------

void LyMapScrollView::listenForLongPress() {
    // One listener serves the life of the view, so entering again does not register a second.
    if (pressListener_) return;
    pressListener_ = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so watching for a long press does not keep them from scrolling the
    // map.
    pressListener_->setSwallowTouches(false);
    pressListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onPressBegan(touch); };
    pressListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onPressMoved(touch); };
    pressListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onPressEnded(touch); };
    pressListener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { onPressEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(pressListener_.get(),
                                                                                                  getContainer());
}

bool LyMapScrollView::onPressBegan(engine::Touch* touch) {
    if (GVar::_lyMapDebug) GVar::_lyMapDebug->touchBegan(touch, nullptr);
    // At most three fingers are tracked; declining a further one means this listener does not
    // follow it.
    if (pressTouches_.size() >= 3) return false;
    // Time and start point belong to the first finger of a sequence, and later fingers do not
    // restart them.
    if (pressTouches_.empty()) {
        pressTime_ = 0;
        pressStart_ = touch->getLocation();
    }
    if (std::find(pressTouches_.begin(), pressTouches_.end(), touch) == pressTouches_.end())
        pressTouches_.push_back(touch);
    // A second finger means a pinch or the like, not a press. The cancelled state lasts until the
    // last finger is lifted.
    if (pressTouches_.size() >= 2) fixState_ = FIX_CANCELLED;
    return true;
}

void LyMapScrollView::onPressMoved(engine::Touch* touch) {
    // Movement matters while waiting and while the arrows are up; once cancelled or in the picker
    // there is nothing left to stop.
    if (fixState_ != FIX_IDLE && fixState_ != FIX_ARROWS) return;
    const engine::Vec2 moved = touch->getLocation() - pressStart_;
    // The slop applies to each axis by itself: a move of (40, 40) keeps the press, (51, 0) ends
    // it. If the arrows were up, the next updateLongPress hides them and drops the pending picker.
    if (std::abs(moved.x) > kPressSlop || std::abs(moved.y) > kPressSlop) fixState_ = FIX_CANCELLED;
}

void LyMapScrollView::onPressEnded(engine::Touch* touch) {
    const auto it = std::find(pressTouches_.begin(), pressTouches_.end(), touch);
    if (it != pressTouches_.end()) pressTouches_.erase(it);
    // Lifting the last finger arms the next press. Done while the arrows are up, it also calls the
    // picker off, since updateLongPress then finds a state other than FIX_ARROWS. An open picker
    // keeps its state until its own callback.
    if (pressTouches_.empty() && fixState_ != FIX_PICKER) fixState_ = FIX_IDLE;
}

void LyMapScrollView::updateLongPress(float dt) {
    // In this state the arrows are left alone to finish their animation. In any other state they
    // are taken down first, which is how a cancel or a release made in a touch callback takes
    // effect.
    if (fixState_ == FIX_ARROWS) return;
    hideFixArrow();
    if (fixState_ != FIX_IDLE || pressTouches_.empty() || !canFix_) return;
    pressTime_ += dt;
    // The limit must be exceeded: with steps of 0.06 s the third gives 0.18 and waits, the fourth
    // gives 0.24 and goes on.
    if (pressTime_ <= kLongPressSeconds) return;
    const engine::Vec2 location = pressTouches_.front()->getLocation();
    // Converting to the container's space accounts for both scroll and zoom, giving the map point
    // under the finger.
    std::string name = CtlMapParse::getInstance()->getItemNameByPoint(getContainer()->convertToNodeSpace(location));
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] itemName is %s", name.c_str());
    // An item still showing its old look counts as no item, so it cannot be restyled.
    if (isOldItem(name)) name.clear();
    if (name.empty()) {
        // Cancelling keeps the lookup from running again in each frame while the finger rests on
        // an empty spot.
        fixState_ = FIX_CANCELLED;
        return;
    }
    showFixArrow(name, location);
}

void LyMapScrollView::showFixArrow(const std::string& itemName, const engine::Vec2& location) {
    fixState_ = FIX_ARROWS;
    // Without arrows there is no animation to wait for, so the picker opens at once and replaces
    // the state just set.
    if (fixArrows_ == nullptr) {
        openPicker(itemName);
        return;
    }
    fixArrows_->setVisible(true);
    engine::Node* parent = fixArrows_->getParent();
    fixArrows_->setPosition(parent != nullptr ? parent->convertToNodeSpace(location) : location);
    // The name is captured by value because the callback runs after this call has returned. The
    // key is the one hideFixArrow unschedules, and the two must match for a cancel to stop the
    // picker.
    fixArrows_->iPlayAnim("in", [this, itemName](float) { openPicker(itemName); }, kPickerKey);
}

void LyMapScrollView::hideFixArrow() {
    if (fixArrows_ == nullptr || !fixArrows_->isVisible()) return;
    fixArrows_->setVisible(false);
    fixArrows_->unschedule(kPickerKey);
}

// Turns scrolling off and hands over to the screen's style picker, whose callback rearms the long
// press and turns scrolling on again.
void LyMapScrollView::openPicker(const std::string& itemName) {
    setTouchEnabled(false);
    LyMap* screen = GVar::_lyMap;
    fixState_ = FIX_PICKER;
    if (screen == nullptr) return;
    screen->iPlayAnim("out");
    screen->showLyItemStyles(
        itemName,
        [this](bool) {
            fixState_ = FIX_IDLE;
            setTouchEnabled(true);
            // The screen is looked up afresh here and in the inner callback, because the one that
            // opened the picker may be gone by then.
            if (LyMap* map = GVar::_lyMap) map->iPlayAnim("in", [](float) {
                if (GVar::_lyMap != nullptr) GVar::_lyMap->updateBtnTaskTip();
            }, "_lyMap_in1");
        },
        nullptr);
}

// --- Before the map exists ---------------------------------------------------------------------

engine::Vec2 LyMapScrollView::getInitOffsetPos() {
    const engine::Vec2 saved = PlayerData::getInstance()->getMapOffset();
    // Both coordinates must be 0 for the default to apply; a saved (0, -200) is used as it is.
    return saved.x == 0 && saved.y == 0 ? kDefaultOffset : saved;
}

std::set<std::string> LyMapScrollView::getPreloadImgs() {
    if (preloadOverride()) return *preloadOverride();
    // At zoom 1 no division is needed: an offset of -3500 on a screen 1280 wide covers x from 3500
    // to 4780.
    const engine::Vec2 offset = getInitOffsetPos();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const MapGrids* grids = MapGrids::getInstance();
    std::set<std::string> names;
    for (int32_t column = grids->getGridIndexX(-offset.x); column <= grids->getGridIndexX(-offset.x + visible.width);
         ++column)
        for (int32_t row = grids->getGridIndexY(-offset.y); row <= grids->getGridIndexY(-offset.y + visible.height);
             ++row)
            for (const std::string& name :
                 grids->getItemsInGrid(engine::Vec2(static_cast<float>(column), static_cast<float>(row))))
                names.insert(name);
    DefineVar::logLap("---updateWindow---START");
    std::set<std::string> stems;
    // The names were gathered in a set, so an item lying in several cells is created once; stems
    // shared by different items merge in the same way.
    for (const std::string& name : names) {
        MapItem* item = MapItemFactory::createMapItem(name);  // thrown away with the autorelease pool
        if (item == nullptr) continue;
        const std::string stem = item->getPreloadImg();
        if (!stem.empty()) stems.insert(stem);
    }
    return stems;
}

void LyMapScrollView::setPreloadImgs(std::set<std::string> stems) {
    // An empty set clears the override, so it cannot be used to force an empty preload list.
    if (stems.empty()) {
        preloadOverride().reset();
    } else {
        preloadOverride() = std::move(stems);
    }
}

}  // namespace building
