/*
 * Lets the layout reader build task rows; both the loader and its rows are autoreleased, or null
 * when creation fails.
 */
#include "Building-Class/Task/BIIG_TaskLoader.h"

#include <new>

#include "Building-Class/Task/BIIG_Task.h"

namespace building {

IG_TaskLoader* IG_TaskLoader::create() {
    auto* loader = new (std::nothrow) IG_TaskLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* IG_TaskLoader::createNode(engine::Node*, engine::LayoutReader*) { return IG_Task::create(); }

}  // namespace building
