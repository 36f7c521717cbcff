/*
 * Creates the autoreleased skeletal-node loader, or returns null when allocation fails.
 */
#include "Match3-Class/Common/Utils/QCoreSpineLoader.h"

#include <new>

QCoreSpineLoader* QCoreSpineLoader::create() {
    auto* loader = new (std::nothrow) QCoreSpineLoader();
    if (loader) loader->autorelease();
    return loader;
}
