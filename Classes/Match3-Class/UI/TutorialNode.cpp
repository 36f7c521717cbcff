#include "Match3-Class/UI/TutorialNode.h"

bool TutorialNode::isTouchGuideCandy(const engine::Vec2&) const { return true; }

bool TutorialNode::isMergeGuideCandy(const engine::Vec2&) const { return false; }
