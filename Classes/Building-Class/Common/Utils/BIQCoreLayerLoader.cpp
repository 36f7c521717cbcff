/*
 * Supplies the layout reader with plain QCoreLayer nodes: createNode ignores both arguments and
 * passes on the null of a failed create.
 */
#include "Building-Class/Common/Utils/BIQCoreLayerLoader.h"

#include <new>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

QCoreLayerLoader* QCoreLayerLoader::create() {
    auto* loader = new (std::nothrow) QCoreLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* QCoreLayerLoader::createNode(engine::Node*, engine::LayoutReader*) { return QCoreLayer::create(); }

}  // namespace building
