/*
 * Supplies the layout reader with autoreleased loaders whose createNode ignores the parent and
 * reader it is given and returns a new LyMap.
 */
#include "Building-Class/Map/BILyMapLoader.h"

#include <new>

#include "Building-Class/Map/BILyMap.h"

namespace building {

LyMapLoader* LyMapLoader::create() {
    auto* loader = new (std::nothrow) LyMapLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyMapLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyMap::create(); }

}  // namespace building
