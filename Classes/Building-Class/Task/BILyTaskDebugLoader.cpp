/*
 * Hands the layout reader a fresh LyTaskDebug for each node it asks for; the loader itself is
 * autoreleased, or null when allocation fails.
 */
#include "Building-Class/Task/BILyTaskDebugLoader.h"

#include <new>

#include "Building-Class/Task/BILyTaskDebug.h"

namespace building {

LyTaskDebugLoader* LyTaskDebugLoader::create() {
    auto* loader = new (std::nothrow) LyTaskDebugLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyTaskDebugLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyTaskDebug::create(); }

}  // namespace building
