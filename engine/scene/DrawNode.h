#pragma once
// Draws primitives: dots, lines, segments, rectangles and polygons. Headless each call is kept as a
// shape in node space, so tests can check what was drawn and in which colours; clear() forgets
// them. A visit hands the renderer one custom command for the whole node.
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/CustomCommand.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Shape {
        enum class Kind { DOT, LINE, SEGMENT, RECT, SOLID_RECT, POLYGON };
        Kind kind;
        std::vector<Vec2> points;  // rectangles: the four corners from origin, counter-clockwise
        Color4F fillColor;         // transparent for outlines
        float borderWidth = 0;     // lines and outlines: the line width; dots and segments: radius
        Color4F borderColor;
    };

    static DrawNode* create(float defaultLineWidth = 2);

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Outline of the rectangle between two opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
    void clear() { shapes_.clear(); }

    const std::vector<Shape>& getShapes() const { return shapes_; }

    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    DrawNode() = default;
    static std::vector<Vec2> corners(const Vec2& origin, const Vec2& destination);

    std::vector<Shape> shapes_;
    float lineWidth_ = 2;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    CustomCommand command_;
};

}  // namespace engine
