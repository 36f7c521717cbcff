/*
 * Builds the full-screen ad from its layout, puts it on the running scene and takes it off again.
 * Show() drops the layer on screen and Layer() reads a new one; during that read the loader
 * creates the object, the members and button handlers are bound and onNodeLoaded adds the strip.
 * Then come the animation manager and the show report, and onEnter scales the result once it is on
 * the scene. Closing starts a timeline whose completion removes the layer, while removeSelf()
 * removes it at once.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelInterstitialAdLayer.h"

#include <algorithm>
#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewLayer.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowLayoutHelpers.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

ZelInterstitialAdLayer* ZelInterstitialAdLayer::current_ = nullptr;

namespace {

constexpr const char* kSourceFile = "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelInterstitialAdLayer";
// Used both to start the timeline and to recognise its end, so it must match the timeline's name
// in the layout.
constexpr const char* kCloseTimeline = "close";

// Called from onExit and again from the destructor, which covers a layer that was built but never
// entered. KestrowSdk reads the flag when the app goes to the background or returns.
void setAdShowingOff() { ad::AdUtils::shared()->setAdShowing(false); }

}  // namespace

ZelInterstitialAdLayer* ZelInterstitialAdLayer::create() {
    auto* layer = new (std::nothrow) ZelInterstitialAdLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ZelInterstitialAdLayer* ZelInterstitialAdLayer::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // The loader has to be registered before the read, which looks it up by the class name in the
    // layout.
    library->registerNodeLoader(kLayoutFile, ZelInterstitialAdLayerLoader::create());
    const std::string file = std::string(kLayoutFile) + "." + engine::LayoutReader::FILE_EXTENSION;
    if (!engine::FileUtils::getInstance().isFileExist(file)) {
        KestrowTool::AdLog("ZelInterstitialAdLayer: %s is not on the search paths", file.c_str());
        return nullptr;
    }
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    // The cast gives null when the root of the layout is of another class.
    auto* layer = dynamic_cast<ZelInterstitialAdLayer*>(reader->readNodeGraphFromFile(kLayoutFile, nullptr, kLayoutFile));
    if (!layer) return nullptr;
    layer->setAnimationManager(reader->getAnimationManager());
    layer->setContent();
    return layer;
}

bool ZelInterstitialAdLayer::Show() {
    // The old layer goes first: its onExit clears the ad-showing flag, which must not happen after
    // the new layer's show was reported. It is gone even when this returns false.
    if (current_) current_->removeFromParent();
    current_ = nullptr;
    // Checked first, so that no show is reported for a layer that cannot go on screen.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    // Assigned once Layer() has returned, so getInstance() gives null while the layout is being
    // read and the show reported.
    current_ = Layer();
    if (!current_) return false;
    scene->addChild(current_, kZOrder);
    return true;
}

ZelInterstitialAdLayer::~ZelInterstitialAdLayer() {
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    // A layer that dies late must not wipe out the pointer to its successor.
    if (current_ == this) current_ = nullptr;
    setAdShowingOff();
}

void ZelInterstitialAdLayer::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager may live on elsewhere and must not keep a pointer to this layer; one that
    // already has another delegate is left alone.
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    animationManager_ = manager;
    if (animationManager_) animationManager_->setDelegate(this);
}

void ZelInterstitialAdLayer::setContent() { ZelAdLayerController::getInstance()->showInterstitial(); }

engine::Control::Handler ZelInterstitialAdLayer::onResolveControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    if (target != static_cast<engine::Ref*>(this)) return {};
    // The handlers capture a bare this, so they may run only while the layer lives. An unknown
    // name gets an empty handler.
    if (selectorName == "onDownloadClick") return [this](engine::Ref*, engine::Control::EventType) { onDownloadClick(); };
    if (selectorName == "onCloseClick") return [this](engine::Ref*, engine::Control::EventType) { onCloseClick(); };
    if (selectorName == "onUrlClick") return [this](engine::Ref*, engine::Control::EventType) { onUrlClick(); };
    return {};
}

bool ZelInterstitialAdLayer::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    // True only for a known name on this layer. A member the layout leaves out stays null, hence
    // the null checks where they are used.
    if (target != static_cast<engine::Ref*>(this)) return false;
    using kestrow::bindLayoutMember;
    if (memberName == "btnClose") {
        bindLayoutMember(btnClose, node, kSourceFile, __func__, __LINE__);
    } else if (memberName == "btnDownload") {
        bindLayoutMember(btnDownload, node, kSourceFile, __func__, __LINE__);
    } else if (memberName == "layerWrapper") {
        bindLayoutMember(layerWrapper, node, kSourceFile, __func__, __LINE__);
    } else if (memberName == "nodeTableView") {
        bindLayoutMember(nodeTableView, node, kSourceFile, __func__, __LINE__);
    } else if (memberName == "ndBg") {
        bindLayoutMember(ndBg, node, kSourceFile, __func__, __LINE__);
    } else {
        return false;
    }
    return true;
}

void ZelInterstitialAdLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    KestrowTool::swallowTouches(this);
    if (!nodeTableView) return;
    // The strip is read from a layout of its own, nested in this read, and may be null.
    // nodeTableView must be bound by now, or the ad goes without a strip.
    if (KestrowTableViewLayer* strip = KestrowTableViewLayer::Layer()) nodeTableView->addChild(strip);
}

void ZelInterstitialAdLayer::onEnter() {
    engine::Layer::onEnter();
    kestrow::replayAutoPlayUnlessRunning(animationManager_.get());
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    auto scaleTo = [&window](engine::Node* node, bool cover) {
        if (!node) return;
        const engine::Size size = node->getContentSize();
        if (size.width <= 0 || size.height <= 0) return;
        const float widthRatio = window.width / size.width;
        const float heightRatio = window.height / size.height;
        // Cover takes the larger ratio and fit the smaller. For a 1080x2340 window and a 720x1280
        // node the ratios are 1.5 and about 1.83: the background grows to about 1316x2340 and
        // leaves no gap, the wrapper to 1080x1920 and stays wholly visible.
        node->setScale(cover ? std::max(widthRatio, heightRatio) : std::min(widthRatio, heightRatio));
    };
    scaleTo(ndBg, true);
    scaleTo(layerWrapper, false);
    setKeyboardEnabled(true);
}

void ZelInterstitialAdLayer::onExit() {
    // From here on a timeline that ends can no longer call back into this layer.
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    setAdShowingOff();
    engine::Layer::onExit();
}

void ZelInterstitialAdLayer::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    using Key = engine::EventKeyboard::KeyCode;
    if ((keyCode == Key::KEY_BACK || keyCode == Key::KEY_MENU) && event) event->stopPropagation();
}

void ZelInterstitialAdLayer::onDownloadClick() { ZelAdLayerController::getInstance()->clickInterstitial(); }

void ZelInterstitialAdLayer::onUrlClick() { KestrowTool::getInstance()->openKestrowCpiUrl(); }

void ZelInterstitialAdLayer::onCloseClick() {
    // A second tap must not start the timeline again; the removal waits for
    // completedAnimationSequenceNamed.
    if (btnClose) btnClose->setEnabled(false);
    if (animationManager_) animationManager_->playTimeline(kCloseTimeline);
}

void ZelInterstitialAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name != kCloseTimeline) return;
    // The manager delivering this completion and this layer must outlive the removal.
    engine::RefPtr<engine::AnimationManager> keepManager(animationManager_);
    engine::RefPtr<ZelInterstitialAdLayer> keepLayer(this);
    // This runs onExit, so the delegate and the showing flag are already cleared when the
    // controller hears of the close. current_ still points here until the destructor runs.
    removeFromParent();
    ZelAdLayerController::getInstance()->closeInterstitial();
}

void ZelInterstitialAdLayer::removeSelf() {
    // The parent may hold the last reference, and the lines after the removal still use this
    // object.
    engine::RefPtr<ZelInterstitialAdLayer> keepLayer(this);
    removeFromParent();
    if (current_ == this) current_ = nullptr;
    KestrowPlatform::getInstance()->setCanShowAdXall();
    ad::AdUtils::shared()->banner->visibleShow();
    ZelAdLayerController::getInstance()->closeInterstitial();
}

ZelInterstitialAdLayerLoader* ZelInterstitialAdLayerLoader::create() {
    auto* loader = new (std::nothrow) ZelInterstitialAdLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* ZelInterstitialAdLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return ZelInterstitialAdLayer::create();
}
