#pragma once
// The tutorial overlay over the level scene. What the board asks of it: whether the running step
// lets the player touch a cell, and whether a cell is the step's match target. The steps come
// with the tutorials; until then an overlay guides nothing: every cell may be touched and none is
// a target.
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class TutorialNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TutorialNode)

    bool isTouchGuideCandy(const engine::Vec2& cell) const;
    bool isMergeGuideCandy(const engine::Vec2& cell) const;

protected:
    TutorialNode() = default;
};
