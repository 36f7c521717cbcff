#pragma once
// Node helpers shared by the layout utilities of both sides.
#include <string>

#include "Common/Utils/ProgressArgs.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace common {

class NodeUtil {
public:
    // A progress timer drawing the sprite, set up from the record, in the sprite's place (same
    // scale, position and rotation, same parent); the sprite is hidden. Null for a null sprite.
    static engine::ProgressTimer* createProgressTimeFromSprite(engine::Sprite* sprite, const s_progress_args& args);
    // A sprite of the cached sprite frame of that name, else of the picture file; null when neither exists.
    static engine::Sprite* getSpriteU(const std::string& name);
    // False as soon as one ancestor is invisible; the node's own visibility does not count.
    static bool hasVisibleParents(const engine::Node* node);
};

}  // namespace common
