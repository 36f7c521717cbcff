#pragma once
// Node helpers of the house side; the same rules as the match-three side's.
#include <string>

#include "Common/Utils/NodeUtil.h"
#include "Common/Utils/ProgressArgs.h"

namespace building {

using s_progress_args = common::s_progress_args;

class UIUtil {
public:
    static engine::ProgressTimer* createProgressTimeFromSprite(engine::Sprite* sprite, const s_progress_args& args) {
        return common::NodeUtil::createProgressTimeFromSprite(sprite, args);
    }
    static engine::Sprite* getSpriteU(const std::string& name) { return common::NodeUtil::getSpriteU(name); }
    static bool hasVisibleParents(const engine::Node* node) { return common::NodeUtil::hasVisibleParents(node); }
};

}  // namespace building
