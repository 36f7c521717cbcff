/*
 * Collects shapes through the draw calls and submits one command per visit, however many shapes
 * there are. Fills and borders share one Shape layout, with kNone standing for the part a shape
 * lacks. The command is a member filled anew at each visit; the renderer makes its record during
 * addCommand, so reuse does not disturb earlier records.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {
const Color4F kNone(0, 0, 0, 0);
}

DrawNode* DrawNode::create(float defaultLineWidth) {
    auto* node = new DrawNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->lineWidth_ = defaultLineWidth;
    node->autorelease();
    return node;
}

// From (0, 0) to (4, 3) the corners are (0, 0), (4, 0), (4, 3), (0, 3). The order starts at origin
// whichever corner that is, so a destination to the left of and above it runs the other way round.
std::vector<Vec2> DrawNode::corners(const Vec2& origin, const Vec2& destination) {
    return {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    shapes_.push_back({Shape::Kind::DOT, {position}, color, radius, color});
}

// The line width is copied at the call, so a later setLineWidth changes only shapes added after
// it.
void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    shapes_.push_back({Shape::Kind::LINE, {origin, destination}, kNone, lineWidth_, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    shapes_.push_back({Shape::Kind::SEGMENT, {from, to}, color, radius, color});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    shapes_.push_back({Shape::Kind::RECT, corners(origin, destination), kNone, lineWidth_, color});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    shapes_.push_back({Shape::Kind::SOLID_RECT, corners(origin, destination), color, 0, kNone});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // Null or empty input adds no shape; otherwise the vertices are copied and the caller's array
    // may go away.
    if (vertices == nullptr || count <= 0) return;
    shapes_.push_back({Shape::Kind::POLYGON, std::vector<Vec2>(vertices, vertices + count), fillColor, borderWidth,
                       borderColor});
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color) {
    drawPolygon(vertices, int(count), color, 0, kNone);
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform) {
    // A node without shapes submits nothing and so leaves no record.
    if (shapes_.empty()) return;
    if (renderer == nullptr) renderer = Renderer::getCurrent();
    command_.init(getGlobalZOrder(), transform);
    // Without a source the record would lack the node's name, size, colour and opacity.
    command_.setSource(this);
    renderer->addCommand(&command_);
}

}  // namespace engine
