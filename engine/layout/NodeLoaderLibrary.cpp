/*
 * Maps class names to loaders and lets the game add defaults that later libraries pick up. The
 * defaults are process-wide factories; registerDefaultNodeLoaders calls them to make fresh loaders
 * for the library. A stamp per library and a generation for the defaults let callers notice
 * changes.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include <vector>

#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/ParticleSystemQuadLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

namespace {

// Built on first call, so defaults can be added even during static initialisation.
std::vector<std::pair<std::string, NodeLoaderLibrary::LoaderFactory>>& gameDefaults() {
    static std::vector<std::pair<std::string, NodeLoaderLibrary::LoaderFactory>> defaults;
    return defaults;
}

// Also moves when a reset finds nothing to clear.
uint64_t defaultsGeneration = 0;

}  // namespace

// One counter serves all libraries, which keeps stamps distinct between them; the first is 1.
uint64_t NodeLoaderLibrary::nextStamp() {
    static uint64_t last = 0;
    return ++last;
}

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    NodeLoaderLibrary* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("Label", LabelLoader::create());
    registerNodeLoader("ControlButton", ControlButtonLoader::create());
    registerNodeLoader("ScrollView", ScrollViewLoader::create());
    registerNodeLoader("ParticleSystemQuad", ParticleSystemQuadLoader::create());
    // Run last, so a game default named "Sprite" replaces the engine's loader.
    for (const auto& [className, factory] : gameDefaults()) registerNodeLoader(className, factory());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (loader == nullptr) return;
    loaders_[className] = loader;
    stamp_ = nextStamp();
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    // Removing an unknown name changes nothing and keeps the stamp.
    if (loaders_.erase(className) != 0) stamp_ = nextStamp();
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second.get();
}

void NodeLoaderLibrary::addDefaultLoader(const std::string& className, LoaderFactory factory) {
    ++defaultsGeneration;
    // Replacing in place keeps one entry per name.
    for (auto& entry : gameDefaults()) {
        if (entry.first == className) {
            entry.second = std::move(factory);
            return;
        }
    }
    gameDefaults().emplace_back(className, std::move(factory));
}

void NodeLoaderLibrary::resetDefaultLoaders() {
    ++defaultsGeneration;
    gameDefaults().clear();
}

uint64_t NodeLoaderLibrary::getDefaultLoadersGeneration() { return defaultsGeneration; }

}  // namespace engine
