/*
 * Lets the layout reader build the board view through IG_TileMap::create, ignoring the parent and
 * reader it is given.
 */
#include "Match3-Class/UI/IG_TileMapLoader.h"

#include <new>

#include "Match3-Class/UI/IG_TileMap.h"

IG_TileMapLoader* IG_TileMapLoader::create() {
    auto* loader = new (std::nothrow) IG_TileMapLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* IG_TileMapLoader::createNode(engine::Node*, engine::LayoutReader*) { return IG_TileMap::create(); }
