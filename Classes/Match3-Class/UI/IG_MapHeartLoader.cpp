/*
 * Makes autoreleased loaders whose createNode answers each layout request with a new IG_MapHeart,
 * leaving parent and reader unused.
 */
#include "Match3-Class/UI/IG_MapHeartLoader.h"

#include <new>

#include "Match3-Class/UI/IG_MapHeart.h"

IG_MapHeartLoader* IG_MapHeartLoader::create() {
    auto* loader = new (std::nothrow) IG_MapHeartLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* IG_MapHeartLoader::createNode(engine::Node*, engine::LayoutReader*) { return IG_MapHeart::create(); }
