#pragma once
// A fading trail behind a moving node: each frame the node's position, when it has moved at least
// the minimum segment since the last kept point, becomes a new point of the trail, and points
// older than the fade time drop off its tail. The trail lies in the parent's space (the node's own
// transform does not move the points already laid). Headless the points are kept for tests; the
// texture, stroke width, colour and blend function are what a renderer would draw them with.
//
// The point store is sized once from the fade time at 60 frames a second: a moving streak lays
// its points without allocating, and at a higher rate the oldest points drop off early.
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    // Null when the arguments make no trail (fade time or stroke not above 0). A missing texture
    // leaves the streak without one (the texture cache logs it).
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile);

    MotionStreak() = default;
    ~MotionStreak() override;

    bool initWithFade(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                      const std::string& textureFile);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    Texture2D* getTexture() const { return texture_; }
    float getFadeTime() const { return fadeSeconds_; }
    float getMinSegment() const { return minSegment_; }
    float getStrokeWidth() const { return strokeWidth_; }

    // The live points, oldest first.
    std::vector<Point> getPoints() const;
    size_t getPointCount() const { return count_; }
    // Forgets every point.
    void reset() {
        count_ = 0;
        laidAny_ = false;
    }

    void update(float dt) override;

private:
    const Point& at(size_t i) const { return points_[(head_ + i) % points_.size()]; }
    void addPoint(const Vec2& position);

    float fadeSeconds_ = 0;
    float minSegment_ = 0;
    float strokeWidth_ = 0;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Texture2D* texture_ = nullptr;  // retained
    std::vector<Point> points_;     // ring of fixed size
    size_t head_ = 0;
    size_t count_ = 0;
    Vec2 lastLaid_;
    bool laidAny_ = false;
};

}  // namespace engine
