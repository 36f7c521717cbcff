/*
 * Hands the layout reader a fresh LyTask for each node it asks for; the loader is autoreleased, or
 * null without memory.
 */
#include "Building-Class/Task/BILyTaskLoader.h"

#include <new>

#include "Building-Class/Task/BILyTask.h"

namespace building {

LyTaskLoader* LyTaskLoader::create() {
    auto* loader = new (std::nothrow) LyTaskLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyTaskLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyTask::create(); }

}  // namespace building
