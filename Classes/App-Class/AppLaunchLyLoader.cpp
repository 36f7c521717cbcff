/*
 * Lets the layout reader build the layer through AppLaunchLy's own factory, passing on null if its
 * init fails.
 */
#include "App-Class/AppLaunchLyLoader.h"

#include <new>

#include "App-Class/AppLaunchLy.h"

AppLaunchLyLoader* AppLaunchLyLoader::create() {
    auto* loader = new (std::nothrow) AppLaunchLyLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* AppLaunchLyLoader::createNode(engine::Node*, engine::LayoutReader*) { return AppLaunchLy::create(); }
