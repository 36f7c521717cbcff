#pragma once
// What one command drew, as the renderer records it: enough to check a frame without pixels.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderCommand.h"

namespace engine {

struct DrawRecord {
    RenderCommand::Type type = RenderCommand::Type::QUAD_COMMAND;
    float globalOrder = 0;

    // The submitting node, for identity only (it may be gone by the time the record is read).
    const Node* node = nullptr;
    std::string nodeName;
    // Where the node's anchor point lands in the drawing target, its size and its anchor.
    Vec2 position;
    Size contentSize;
    Vec2 anchorPoint;
    AffineTransform transform;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;

    // Quad commands.
    GLuint textureName = 0;
    std::string texturePath;
    Rect textureRect;  // the sprite's rectangle of the texture, in points, when the node is a sprite
    BlendFunc blend = BlendFunc::DISABLE;
    GLuint program = 0;
    size_t quadCount = 0;

    // Custom commands: run when the frame is drawn.
    std::function<void()> func;
};

// Somewhere commands can be drawn into instead of the screen (a render texture while begun).
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void record(DrawRecord record) = 0;
};

}  // namespace engine
