/*
 * Supplies the layout reader with QCoreBtn nodes: a QCoreLayer library registers this loader,
 * whose createNode ignores both arguments.
 */
#include "Building-Class/Common/Utils/BIQCoreBtnLoader.h"

#include <new>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"

namespace building {

QCoreBtnLoader* QCoreBtnLoader::create() {
    auto* loader = new (std::nothrow) QCoreBtnLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* QCoreBtnLoader::createNode(engine::Node*, engine::LayoutReader*) { return QCoreBtn::create(); }

}  // namespace building
