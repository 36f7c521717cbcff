/*
 * Checks the value types for points, rectangles, colours and affine transforms with small numbers
 * that can be worked out by hand. Exact comparison is used where floats hold the results
 * precisely, and a tolerance where rotations are involved.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/AffineTransform.h"

using namespace engine;

TEST(GeometryTest, VectorArithmeticAndLengths) {
    Vec2 a(3, 4), b(1, 1);
    EXPECT_EQ(a + b, Vec2(4, 5));
    EXPECT_EQ(a - b, Vec2(2, 3));
    EXPECT_EQ(a * 2, Vec2(6, 8));
    EXPECT_EQ(a / 2, Vec2(1.5f, 2));
    EXPECT_FLOAT_EQ(a.length(), 5);
    EXPECT_FLOAT_EQ(a.distance(Vec2::ZERO), 5);
    // A zero vector has no direction; it stays zero instead of dividing by its length.
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(a.getNormalized().length(), 1);
}

TEST(GeometryTest, RectangleContainsItsEdgesAndIntersectsTouchingRectangles) {
    Rect r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(r.getMaxX(), 40);
    // The middle is 20 + 40 / 2 = 40.
    EXPECT_FLOAT_EQ(r.getMidY(), 40);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    EXPECT_TRUE(r.containsPoint(Vec2(40, 60)));
    EXPECT_FALSE(r.containsPoint(Vec2(40.01f, 60)));
    // The two share only the corner (40, 60), which is enough to intersect.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 20, 5, 5)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
}

TEST(GeometryTest, ColoursConvertBetweenBytesAndFloats) {
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(Color4B(Color4F(1, 0.5f, 0, 1)), Color4B(255, 128, 0, 255));
    EXPECT_EQ(Color3B(Color4B(1, 2, 3, 4)), Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(Color4F(Color3B::WHITE).r, 1.0f);
}

TEST(GeometryTest, FloatTextIsShortestRoundTrip) {
    EXPECT_EQ(floatToString(1.0f), "1");
    EXPECT_EQ(floatToString(-12.25f), "-12.25");
    EXPECT_EQ(floatToString(0.1f), "0.1");
}

TEST(AffineTransformTest, ConcatAppliesLeftThenRightAndInvertUndoes) {
    AffineTransform scale(2, 0, 0, 2, 0, 0);
    AffineTransform move(1, 0, 0, 1, 10, 0);
    // Scaling first gives (2, 2), then the move gives (12, 2). In the other order (1, 1) becomes
    // (11, 1) and then (22, 2).
    EXPECT_EQ(scale.concat(move).apply(Vec2(1, 1)), Vec2(12, 2));
    EXPECT_EQ(move.concat(scale).apply(Vec2(1, 1)), Vec2(22, 2));

    AffineTransform t = AffineTransform::IDENTITY.rotate(0.7f).scale(3, 0.5f).translate(5, -2);
    Vec2 p(7, 11);
    Vec2 back = t.invert().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST(AffineTransformTest, RectangleMapsToTheBoundingBoxOfItsCorners) {
    AffineTransform quarterTurn(0, 1, -1, 0, 0, 0);  // counter-clockwise 90 degrees
    // A point (x, y) maps to (-y, x), so (10, 0) goes to (0, 10) and (0, 20) to (-20, 0). The box
    // therefore starts at x = -20, and width and height change places.
    Rect box = quarterTurn.apply(Rect(0, 0, 10, 20));
    EXPECT_NEAR(box.origin.x, -20, 1e-5);
    EXPECT_NEAR(box.origin.y, 0, 1e-5);
    EXPECT_NEAR(box.size.width, 20, 1e-5);
    EXPECT_NEAR(box.size.height, 10, 1e-5);
}
