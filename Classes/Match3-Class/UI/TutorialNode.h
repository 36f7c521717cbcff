#pragma once
// The overlay that shows one tutorial step. Layers that a step may point into register here by
// name; the overlay itself comes with the tutorials. What the board asks of it: whether the
// running step lets the player touch a cell, and whether a cell is the step's match target; until
// the steps come an overlay guides nothing: every cell may be touched and none is a target.
// Engine thread only.
#include <map>
#include <string>

#include "engine/base/Geometry.h"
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

    bool isTouchGuideCandy(const engine::Vec2& cell) const;
    bool isMergeGuideCandy(const engine::Vec2& cell) const;

protected:
    TutorialNode() = default;
};
