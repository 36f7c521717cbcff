/*
 * Shows one ad icon and opens the full-screen ad layer from its button. Layer() reads the layout,
 * during which the reader binds btnOpen and nodeIconAd and asks for the button's handler. Each
 * entry into the scene adopts the animation manager and then moves on to the controller's next
 * icon. The layer's visibility follows the outcome: shown with an icon in place, hidden without
 * one.
 */
#include "App-Class/KestrowAd/KestrowMapIconAdLayer.h"

#include "App-Class/KestrowAd/KestrowMapIconAdLayerLoader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconLayer.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowLayoutHelpers.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"

namespace {
constexpr const char* kSourceFile = "Classes/App-Class/KestrowAd/KestrowMapIconAdLayer";
}

KestrowMapIconAdLayer* KestrowMapIconAdLayer::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // The loader is registered under the layout's own name, so the root node is created as this
    // class and the cast below can succeed.
    library->registerNodeLoader(kLayoutFile, KestrowMapIconAdLayerLoader::create());
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* layer = dynamic_cast<KestrowMapIconAdLayer*>(reader->readNodeGraphFromFile(kLayoutFile, nullptr, kLayoutFile));
    if (layer) layer->setUserObject(reader->getAnimationManager());
    return layer;
}

KestrowMapIconAdLayer::~KestrowMapIconAdLayer() { kestrow::leaveManager(animationManager_.get(), this); }

engine::Control::Handler KestrowMapIconAdLayer::onResolveControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    if (target != static_cast<engine::Ref*>(this) || selectorName != "onOpenClick") return {};
    // The handler captures nothing and passes no icon along; the ad controller decides what to
    // open.
    return [](engine::Ref*, engine::Control::EventType) { ZelAdLayerController::getInstance()->openIconAdLayer(); };
}

bool KestrowMapIconAdLayer::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    // Members that belong to another target are refused before their names are compared, so an
    // equal name elsewhere in the layout cannot overwrite these pointers.
    if (target != static_cast<engine::Ref*>(this)) return false;
    if (memberName == "btnOpen") {
        kestrow::bindLayoutMember(btnOpen, node, kSourceFile, __func__, __LINE__);
    } else if (memberName == "nodeIconAd") {
        kestrow::bindLayoutMember(nodeIconAd, node, kSourceFile, __func__, __LINE__);
    } else {
        return false;
    }
    return true;
}

void KestrowMapIconAdLayer::onEnter() {
    engine::Layer::onEnter();
    kestrow::adoptUserObjectManager(this, animationManager_, this);
    showNextIcon();
}

void KestrowMapIconAdLayer::onExit() {
    engine::Layer::onExit();
    kestrow::leaveManager(animationManager_.get(), this);
}

// Takes a new icon from the controller on each call, so leaving the scene and coming back moves on
// to the next one.
void KestrowMapIconAdLayer::showNextIcon() {
    const IconLayoutPathData icon = KestrowIconAdController::getInstance()->getNextIconPath();
    // An empty sheet path means that there is no icon to show.
    if (icon.iconSheetPath.empty()) {
        setVisible(false);
        return;
    }
    // The icon layout draws from this sheet, so its frames are cached before the layout is read.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(icon.iconSheetPath);
    KestrowIconLayer* iconLayer = KestrowIconLayer::Layer(icon.iconLayoutPath);
    // nodeIconAd stays null until a layout has bound it, as in a layer made by create() alone.
    if (!iconLayer || !nodeIconAd) {
        setVisible(false);
        return;
    }
    // The old icon goes only once its replacement has been built, so icons do not pile up in the
    // slot over repeated entries.
    nodeIconAd->removeAllChildren();
    iconLayer->toParentLayer(nodeIconAd);
    // Needed even after a successful build, since an earlier entry without an icon may have hidden
    // the layer.
    setVisible(true);
}
