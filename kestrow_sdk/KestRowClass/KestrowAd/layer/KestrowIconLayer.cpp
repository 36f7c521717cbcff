/*
 * Builds an animated icon from a layout file and fits it into a parent node. Layer() reads the
 * node graph and hands over its animation manager; toParentLayer() then scales, centres and clips
 * the icon and starts its timeline. The timeline also restarts whenever the icon enters the scene.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconLayer.h"

#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

KestrowIconLayer* KestrowIconLayer::create() {
    auto* icon = new (std::nothrow) KestrowIconLayer();
    if (icon && icon->init()) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

KestrowIconLayer* KestrowIconLayer::Layer(const std::string& iconLayoutPath) {
    // The root class is named after the file, so the loader has to be registered under a name
    // worked out per path: "ads/blue.ext" needs "blue".
    const std::string className = KestrowTool::getFileNameNoSuffix(KestrowTool::getFileNameForPath(iconLayoutPath));
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(className, KestrowIconLayerLoader::create());
    if (!engine::FileUtils::getInstance().isFileExist(iconLayoutPath)) {
        KestrowTool::AdLog("KestrowIconLayer: no icon layout %s", iconLayoutPath.c_str());
        return nullptr;
    }
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* icon = dynamic_cast<KestrowIconLayer*>(reader->readNodeGraphFromFile(iconLayoutPath, nullptr, className));
    // The manager exists on the reader, not on the node, so an icon made by create() alone has
    // none and plays nothing.
    if (icon) icon->setAnimationManager(reader->getAnimationManager());
    return icon;
}

void KestrowIconLayer::toParentLayer(engine::Node* parent) {
    if (!parent) return;
    const engine::Size area = parent->getContentSize();
    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(), area.width, area.height);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    if (!stencil || !clip) return;
    clip->setInverted(false);
    clip->setContentSize(area);
    parent->addChild(clip);

    const float width = getContentSize().width;
    // One factor serves both axes: a parent 120 wide and an icon 240 wide give 0.5. Height is not
    // fitted, and what sticks out is clipped. The width test avoids a division by zero.
    if (width > 0) setScale(area.width / width);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(engine::Vec2(area.width / 2, area.height / 2));
    // Scale and position are set on the icon, but it hangs under the clip node, which has the
    // parent's size, so the parent's coordinates still fit.
    clip->addChild(this);
    playOpen();
}

void KestrowIconLayer::onEnter() {
    engine::Node::onEnter();
    playOpen();
}

void KestrowIconLayer::playOpen() {
    if (animationManager_) animationManager_->playTimeline(kOpenTimeline);
}

KestrowIconLayerLoader* KestrowIconLayerLoader::create() {
    auto* loader = new (std::nothrow) KestrowIconLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* KestrowIconLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KestrowIconLayer::create();
}
