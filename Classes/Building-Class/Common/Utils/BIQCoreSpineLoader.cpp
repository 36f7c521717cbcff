/*
 * Creates the autoreleased spine loader; a failed allocation gives null instead of throwing.
 */
#include "Building-Class/Common/Utils/BIQCoreSpineLoader.h"

#include <new>

namespace building {

QCoreSpineLoader* QCoreSpineLoader::create() {
    auto* loader = new (std::nothrow) QCoreSpineLoader();
    if (loader) loader->autorelease();
    return loader;
}

}  // namespace building
