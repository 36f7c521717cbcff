/*
 * Most calls go straight to common::NodeUtil; the window fit is computed here from the window size
 * and the node's content size.
 */
#include "Match3-Class/Common/Utils/UIUtil.h"

#include <algorithm>
#include <limits>

#include "Common/Utils/NodeUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

engine::ProgressTimer* UIUtil::createProgressTimeFromSprite(engine::Sprite* sprite, const s_progress_args& args) {
    return common::NodeUtil::createProgressTimeFromSprite(sprite, args);
}

void UIUtil::adaptiveWinSize(engine::Node* node) {
    if (!node) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size content = node->getContentSize();
    // A side without length sets no bound; a node without any size is left alone.
    float scale = std::numeric_limits<float>::infinity();
    // The smaller ratio wins, so neither side overflows: 1920x640 content in a 960x640 window
    // gives min(0.5, 1) = 0.5. The result replaces the node's scale and is not multiplied into it,
    // so a repeated call does not shrink the node further.
    if (content.width > 0) scale = std::min(scale, window.width / content.width);
    if (content.height > 0) scale = std::min(scale, window.height / content.height);
    if (scale == std::numeric_limits<float>::infinity()) return;
    node->setScale(scale);
}

engine::Sprite* UIUtil::getSpriteU(const std::string& name) { return common::NodeUtil::getSpriteU(name); }

bool UIUtil::hasVisibleParents(const engine::Node* node) { return common::NodeUtil::hasVisibleParents(node); }
