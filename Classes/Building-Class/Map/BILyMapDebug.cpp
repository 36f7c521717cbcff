/*
 * Wires a developer overlay to the live house map through the GVar pointers, holding no map
 * pointer of its own. A touch is converted to map coordinates, turned into an item name by
 * CtlMapParse and stored as the centre pick, the adjust pick or both, depending on the two locks.
 * The locks then decide what later input does: scrolling refreshes the offset text only under the
 * centre lock, and keys and scale steps act only under the adjust lock. Layer() registers the
 * loaders first, since reading the layout creates the overlay through them.
 */
#include "Building-Class/Map/BILyMapDebug.h"

#include <algorithm>
#include <new>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreBtnLoader.h"
#include "Building-Class/Common/Utils/BIQCoreLayerLoader.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Task/BILyTaskDebug.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"

namespace building {

namespace {

constexpr const char* kTag = "LyMapDebug";
constexpr float kScaleStep = 0.01f;
constexpr float kZoomStep = 0.05f;

}  // namespace

// The global is set in the constructor, so it already points here while init() and the layout
// reading run.
LyMapDebug::LyMapDebug() { GVar::_lyMapDebug = this; }

LyMapDebug::~LyMapDebug() {
    // Only the overlay that the global names may clear it; if a second overlay was built before
    // this one dies, the pointer to the newer one survives.
    if (GVar::_lyMapDebug == this) GVar::_lyMapDebug = nullptr;
}

LyMapDebug* LyMapDebug::create() {
    auto* layer = new (std::nothrow) LyMapDebug();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Reached when allocation or init() failed; deleting null is harmless, and deleting a
    // half-made overlay also clears the global through the destructor.
    delete layer;
    return nullptr;
}

LyMapDebug* LyMapDebug::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyMapDebug", LyMapDebugLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return readLayer<LyMapDebug>(kLayout, library, true);
}

// Looked up afresh on every call because the map screen can go away while the overlay stays. The
// result is null without a map screen, so each caller checks it.
LyMapScrollView* LyMapDebug::scrollView() { return GVar::_lyMap ? GVar::_lyMap->getLyScrollview() : nullptr; }

// Keeps the task button only when the layout assigns it to this overlay. A node of another type is
// logged and leaves taskButton_ null, which onNodeLoaded then skips. The base class gets the
// assignment in every case.
bool LyMapDebug::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (target == static_cast<engine::Ref*>(this) && memberName == "debugBtnTask") {
        taskButton_ = dynamic_cast<QCoreBtn*>(node);
        if (taskButton_ == nullptr)
            engine::Log::format(engine::LogLevel::Error, kTag, "assertion: %s:%d: \"debugBtnTask\" is not a house button",
                                __FILE__, __LINE__);
    }
    return QCoreLayer::onAssignLayoutMember(target, memberName, node);
}

void LyMapDebug::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (taskButton_) {
        taskButton_->clickCallback = [this](QCoreBtn* button, int32_t) {
            button->ResetButton();
            openTaskTable();
        };
    }
    setKeyboardEnabled(true);
}

void LyMapDebug::openTaskTable() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The name on the scene's child is the only record that the table is open, so a second press
    // does nothing while it is there, and once it is removed the button can open it again.
    if (scene == nullptr || scene->getChildByName(kTableName) != nullptr) return;
    if (engine::Node* table = LyTaskDebug::Layer()) {
        table->setName(kTableName);
        scene->addChild(table);
    }
}

bool LyMapDebug::touchBegan(engine::Touch* touch, engine::Event*) {
    LyMapScrollView* view = scrollView();
    if (touch == nullptr || view == nullptr) return false;
    // Measuring in the container's own space takes scroll and zoom out of the point, so the same
    // spot on the map gives the same item at any zoom.
    const engine::Vec2 point = view->getContainer()->convertToNodeSpace(touch->getLocation());
    touchItem(CtlMapParse::getInstance()->getItemNameByPoint(point));
    // False on every path: the overlay only notes the item and does not claim the touch.
    return false;
}

// An empty name keeps the earlier picks, so touching a spot without an item loses nothing.
void LyMapDebug::touchItem(const std::string& itemName) {
    if (itemName.empty()) return;
    if (!centerLock_) centerItem_ = itemName;
    if (!adjustLock_) adjustItem_ = itemName;
}

// Subtracts the item's centring offset at the current zoom from the view's offset. The casts drop
// the fraction toward zero: an offset of (-120.6, 40) against a centre of (-100, 55.5) gives
// "-20,-15", and "0,0" means less than one point off on both axes.
std::string LyMapDebug::offsetText() const {
    LyMapScrollView* view = scrollView();
    if (view == nullptr) return "";
    const engine::Vec2 centre = CtlMapParse::getInstance()->getItemCenterPosition(centerItem_, view->getZoomScale());
    const engine::Vec2 offset = view->getContentOffset();
    return std::to_string(static_cast<int>(offset.x - centre.x)) + "," + std::to_string(static_cast<int>(offset.y - centre.y));
}

void LyMapDebug::scrollViewDidScroll(engine::ScrollView*) { centerOffset_ = centerLock_ ? offsetText() : ""; }

void LyMapDebug::lockCenterItem(bool on) {
    centerLock_ = on;
    if (on) {
        if (LyMapScrollView* view = scrollView()) {
            const engine::Vec2 offset = view->getContentOffset();
            const engine::Vec2 centre =
                CtlMapParse::getInstance()->getItemCenterPosition(centerItem_, view->getZoomScale());
            engine::Log::format(engine::LogLevel::Info, kTag, "[building] offset = %f,%f", offset.x, offset.y);
            engine::Log::format(engine::LogLevel::Info, kTag, "[building] itemPos = %f,%f", centre.x, centre.y);
        }
        // Computed at once so the text is there before the first scroll; after that
        // scrollViewDidScroll keeps it current.
        centerOffset_ = offsetText();
        return;
    }
    // Unlocking drops the pick and its text and puts the map back to zoom 1, whatever zoom was set
    // by the steps.
    centerItem_.clear();
    centerOffset_.clear();
    if (LyMapScrollView* view = scrollView()) view->setZoomScale(1);
}

// Both locking and unlocking restart the totals, so the readouts count from the moment of the
// lock. The item itself is not moved or rescaled here, and locking keeps the item already picked.
void LyMapDebug::lockAdjustItem(bool on) {
    adjustX_ = 0;
    adjustY_ = 0;
    adjustScale_ = 1.0f;
    adjustLock_ = on;
    if (!on) adjustItem_.clear();
}

// The totals add up the nudges since the lock: three presses of D and one of S read 3 and -1.
void LyMapDebug::moveAdjustItem(float dx, float dy) {
    LyMapScrollView* view = scrollView();
    MapItem* item = view ? view->getMapItem(adjustItem_) : nullptr;
    if (item) item->setPosition(item->getPosition() + engine::Vec2(dx, dy));
    adjustX_ += dx;
    adjustY_ += dy;
}

void LyMapDebug::onKeyPressed(engine::EventKeyboard::KeyCode keyCode, engine::Event*) {
    if (!adjustLock_) return;
    using Key = engine::EventKeyboard::KeyCode;
    switch (keyCode) {
    case Key::KEY_A: moveAdjustItem(-1, 0); break;
    case Key::KEY_D: moveAdjustItem(1, 0); break;
    case Key::KEY_S: moveAdjustItem(0, -1); break;
    case Key::KEY_W: moveAdjustItem(0, 1); break;
    default: break;
    }
}

// Nothing is left for the release, as each nudge is applied whole on the key press.
void LyMapDebug::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {}

// Sets the item's scale outright instead of multiplying it, so after a lock the first step up
// gives 1.01 whatever scale the item had before.
void LyMapDebug::applyAdjustScale() {
    LyMapScrollView* view = scrollView();
    if (MapItem* item = view ? view->getMapItem(adjustItem_) : nullptr) item->setScale(adjustScale_);
}

void LyMapDebug::adjustItemScaleUp() {
    if (!adjustLock_) return;
    adjustScale_ += kScaleStep;
    applyAdjustScale();
}

void LyMapDebug::adjustItemScaleDown() {
    if (!adjustLock_) return;
    // Stops at zero, because a negative scale would mirror the item.
    adjustScale_ = std::max(adjustScale_ - kScaleStep, 0.0f);
    applyAdjustScale();
}

// Steps from the view's own zoom, not a stored copy, so it stays right after unlocking the centre
// item resets the zoom: 1 becomes 1.05.
void LyMapDebug::scrollviewScaleUp() {
    if (LyMapScrollView* view = scrollView()) view->setZoomScale(view->getZoomScale() + kZoomStep);
}

void LyMapDebug::scrollviewScaleDown() {
    if (LyMapScrollView* view = scrollView()) view->setZoomScale(view->getZoomScale() - kZoomStep);
}

float LyMapDebug::getScrollviewScale() const {
    LyMapScrollView* view = scrollView();
    // Zero stands for no map screen.
    return view ? view->getZoomScale() : 0.0f;
}

LyMapDebugLoader* LyMapDebugLoader::create() {
    auto* loader = new (std::nothrow) LyMapDebugLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyMapDebugLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyMapDebug::create(); }

}  // namespace building
