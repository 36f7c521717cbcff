/*
 * Lets the layout reader build icon strips by passing node creation on to the layer's own
 * create().
 */
#include "App-Class/KestrowAd/KestrowGameOverIconAdLayerLoader.h"

#include <new>

#include "App-Class/KestrowAd/KestrowGameOverIconAdLayer.h"

KestrowGameOverIconAdLayerLoader* KestrowGameOverIconAdLayerLoader::create() {
    auto* loader = new (std::nothrow) KestrowGameOverIconAdLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

// The new layer has no content yet; its icons are fetched when it enters the scene.
engine::Node* KestrowGameOverIconAdLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KestrowGameOverIconAdLayer::create();
}
