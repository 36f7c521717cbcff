/*
 * Lets layout files build QCoreBtn nodes through a registered loader.
 */
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"

#include <new>

#include "Match3-Class/Common/Utils/QCoreBtn.h"

QCoreBtnLoader* QCoreBtnLoader::create() {
    auto* loader = new (std::nothrow) QCoreBtnLoader();
    if (loader) loader->autorelease();
    return loader;
}

// Null when the button's init fails; both arguments are unused.
engine::Node* QCoreBtnLoader::createNode(engine::Node*, engine::LayoutReader*) { return QCoreBtn::create(); }
