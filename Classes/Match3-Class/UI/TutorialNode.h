#pragma once
// The overlay that shows one tutorial step. Layers that a step may point into register here by
// name; the overlay itself comes with the tutorials. Engine thread only.
#include <map>
#include <string>

#include "engine/scene/Node.h"

class TutorialNode : public engine::Node {
public:
    // Registers or replaces a focus layer (not retained: the layer unregisters before it dies).
    static void registerFocusLayer(const std::string& name, engine::Node* layer);
    // Forgets the name when it still names that layer.
    static void unregisterFocusLayer(const std::string& name, engine::Node* layer);
    // Null when no layer is registered under the name.
    static engine::Node* getRegisteredFocusLayer(const std::string& name);

    static std::map<std::string, engine::Node*> _registeredFocusLayers;

protected:
    TutorialNode() = default;
};
