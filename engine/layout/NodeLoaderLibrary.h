#pragma once
// The loaders a layout reader knows, by the class names layout files use. A library made with
// createDefault() holds the engine's loaders plus every default the game added through
// addDefaultLoader; the game then registers the loaders of its own classes on it.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary : public Ref {
public:
    using LoaderFactory = std::function<NodeLoader*()>;

    // Autoreleased, empty.
    static NodeLoaderLibrary* create();
    // Autoreleased, holding the default loaders.
    static NodeLoaderLibrary* createDefault();

    // The engine's loaders: "Node", "Layer", "Sprite", "Label", "ControlButton", "ScrollView",
    // "ParticleSystemQuad", and the game's defaults.
    void registerDefaultNodeLoaders();
    // Retains the loader; replaces one of the same class name.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    // Null for a class nobody registered.
    NodeLoader* getNodeLoader(const std::string& className) const;
    // Names this library in the state it is in: no other library, and no earlier or later state of
    // this one, has the same stamp. A loader found while the stamp stays is still the one registered.
    uint64_t getStamp() const { return stamp_; }

    // Makes every later default library hold a loader of the factory for the class name.
    static void addDefaultLoader(const std::string& className, LoaderFactory factory);
    // Forgets the game's defaults (tests).
    static void resetDefaultLoaders();
    // Changes whenever the game's default loaders change (added, replaced or reset): a library
    // made by createDefault is current while this stays the same.
    static uint64_t getDefaultLoadersGeneration();

private:
    NodeLoaderLibrary() = default;

    static uint64_t nextStamp();

    std::unordered_map<std::string, RefPtr<NodeLoader>> loaders_;
    uint64_t stamp_ = nextStamp();
};

}  // namespace engine
