/*
 * Lets the layout reader build icon cells by passing node creation on to the cell's own create().
 */
#include "App-Class/KestrowAd/KestrowGameOverIconAdCellLoader.h"

#include <new>

#include "App-Class/KestrowAd/KestrowGameOverIconAdCell.h"

// Returns null when the allocation fails; otherwise a caller must retain the loader to keep it
// past the autorelease.
KestrowGameOverIconAdCellLoader* KestrowGameOverIconAdCellLoader::create() {
    auto* loader = new (std::nothrow) KestrowGameOverIconAdCellLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* KestrowGameOverIconAdCellLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KestrowGameOverIconAdCell::create();
}
