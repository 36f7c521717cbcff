/*
 * Hands out autoreleased loaders whose createNode asks KestrowMapIconAdLayer for the node and
 * ignores both arguments, so nothing is attached to the parent here.
 */
#include "App-Class/KestrowAd/KestrowMapIconAdLayerLoader.h"

#include <new>

#include "App-Class/KestrowAd/KestrowMapIconAdLayer.h"

KestrowMapIconAdLayerLoader* KestrowMapIconAdLayerLoader::create() {
    auto* loader = new (std::nothrow) KestrowMapIconAdLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* KestrowMapIconAdLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KestrowMapIconAdLayer::create();
}
