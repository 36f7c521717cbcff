#pragma once
// Node helpers of the match-three side: progress bars made from sprites, fitting a node to the
// window, sprites by frame or file name, and the visible-parents test.
#include <string>

#include "Common/Utils/ProgressArgs.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

using s_progress_args = common::s_progress_args;

class UIUtil {
public:
    // A progress timer in the sprite's place, set up from the record; the sprite is hidden.
    static engine::ProgressTimer* createProgressTimeFromSprite(engine::Sprite* sprite, const s_progress_args& args);
    // Scales the node uniformly so that its content fits the window (design units).
    static void adaptiveWinSize(engine::Node* node);
    // A sprite of the cached frame of that name, else of the picture file; null when neither exists.
    static engine::Sprite* getSpriteU(const std::string& name);
    // False as soon as one ancestor is invisible; the node's own visibility does not count.
    static bool hasVisibleParents(const engine::Node* node);
};
