/*
 * Lets layout files build QCoreLayer nodes through a registered loader.
 */
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"

#include <new>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

QCoreLayerLoader* QCoreLayerLoader::create() {
    auto* loader = new (std::nothrow) QCoreLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

// Null when the layer's init fails; both arguments are unused.
engine::Node* QCoreLayerLoader::createNode(engine::Node*, engine::LayoutReader*) { return QCoreLayer::create(); }
