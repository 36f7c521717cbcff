/*
 * Hands the layout reader autoreleased eggs through the egg's own factory, passing on null when
 * one cannot be created.
 */
#include "Match3-Class/UI/IG_BoostGiftEggLoader.h"

#include <new>

#include "Match3-Class/UI/IG_BoostGiftEgg.h"

IG_BoostGiftEggLoader* IG_BoostGiftEggLoader::create() {
    auto* loader = new (std::nothrow) IG_BoostGiftEggLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* IG_BoostGiftEggLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return IG_BoostGiftEgg::create();
}
