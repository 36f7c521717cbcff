/*
 * A laser beam between two points is checked through its two halves, which lie on top of each
 * other with the same position, rotation and stretch and differ in the blue part of their colour.
 * The fixture writes small pictures and registers the "laser" program before a beam is created,
 * and beam() then gives the start and end and adds it to the running scene. From there the tests
 * change the ends or run frames and read back the transforms, colours and shader uniforms.
 */
#include "Match3-Class/Efx/CensLaser.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Classes/AudioFixture.h"
#include "Match3-Class/Efx/CensHalfLaser.h"
#include "PngFixture.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Shaders.h"

namespace {

class CensLaserTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Both caches outlive a test. They are emptied so that the pictures written below are
        // loaded and not textures kept under the same names.
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::GLProgramCache::getInstance()->reset();
        // The beam picture is 40 points wide.
        for (const char* name : {"light2.png", "mask.png", "mask2.png", "noise.png", "noise2.png"}) {
            // The width of light2.png matters because a half's stretch is the beam's length
            // divided by it. The name is turned into a string so that the text is compared and not
            // two pointers.
            ASSERT_TRUE(testing_support::writePng(resourcePath(name), name == std::string("light2.png") ? 40 : 8, 8));
        }
        engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
            engine::shaders::positionTextureColorNoMvpVert, "void main() {}");
        engine::GLProgramCache::getInstance()->addGLProgram(program, "laser");
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::GLProgramCache::getInstance()->reset();
        AudioFixture::TearDown();
    }

    std::string resourcePath(const std::string& name) const { return files().getResourceRoot() + "/" + name; }

    CensLaser* beam(const engine::Vec2& start, const engine::Vec2& end) {
        CensLaser* laser = CensLaser::create();
        // An ASSERT cannot stand here, as it returns without a value and this function has to
        // return the beam.
        EXPECT_TRUE(laser->init());
        laser->setStart(start);
        laser->setEnd(end);
        runningScene()->addChild(laser);
        return laser;
    }

    // A missing uniform reads as -1, which neither a fade nor a running time reaches, so the
    // comparison fails instead of passing by chance.
    static float uniform(CensHalfLaser* half, const std::string& name) {
        const auto* value = half->getGLProgramState()->getUniform(name);
        return value ? std::get<float>(*value) : -1.0f;
    }
};

TEST_F(CensLaserTest, RotationFollowsTheDirectionClockwise) {
    struct Case {
        const char* name;
        engine::Vec2 end;
        float rotation;
    };
    // Angles count clockwise from the right, with y pointing up: a beam straight up is a quarter
    // turn the other way, so 270 and not 90.
    const Case cases[] = {
        {"right", {100, 0}, 0}, {"up", {0, 100}, 270}, {"down", {0, -100}, 90}, {"left", {-100, 0}, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CensLaser* laser = beam(engine::Vec2(0, 0), c.end);
        for (CensHalfLaser* half : {laser->getFirstHalf(), laser->getSecondHalf()}) {
            EXPECT_NEAR(half->getRotation(), c.rotation, 1e-3);
            // A half sits in the middle of the beam, which is half the end because the start is
            // the origin. The stretch is 100 / 40 = 2.5.
            EXPECT_EQ(half->getPosition(), c.end * 0.5f);
            EXPECT_FLOAT_EQ(half->getScaleX(), 2.5f);
        }
    }
}

// The driver hands over the same end frame after frame; a half that another hand moved, turned,
// stretched or resized meanwhile still goes back to where its ends put it.
TEST_F(CensLaserTest, EndsHandedOverAgainPlaceAHalfThatWasChangedMeanwhile) {
    struct Case {
        const char* name;
        void (*change)(CensHalfLaser*);
        bool throughStart;
    };
    const Case cases[] = {
        {"moved", [](CensHalfLaser* h) { h->setPosition(engine::Vec2(7, 7)); }, false},
        {"turned", [](CensHalfLaser* h) { h->setRotation(33); }, false},
        {"stretched", [](CensHalfLaser* h) { h->setScaleX(9); }, false},
        {"resized", [](CensHalfLaser* h) { h->setContentSize(engine::Size(80, 8)); }, false},
        {"moved, start handed over", [](CensHalfLaser* h) { h->setPosition(engine::Vec2(7, 7)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CensLaser* laser = beam(engine::Vec2(0, 0), engine::Vec2(0, 100));
        CensHalfLaser* half = laser->getFirstHalf();
        // The width is read before the change, because the "resized" case alters it for the first
        // half. That half must then stretch by 100 / 80 = 1.25, while the untouched second half
        // keeps 100 / 40 = 2.5.
        const float width = half->getContentSize().width;
        c.change(half);
        // The point handed over equals the one already set. A setter that skipped equal values
        // would leave the half where the change put it.
        if (c.throughStart)
            laser->setStart(engine::Vec2(0, 0));
        else
            laser->setEnd(engine::Vec2(0, 100));
        EXPECT_EQ(half->getPosition(), engine::Vec2(0, 50));
        EXPECT_NEAR(half->getRotation(), 270, 1e-3);
        EXPECT_FLOAT_EQ(half->getScaleX(), 100 / half->getContentSize().width);
        EXPECT_FLOAT_EQ(laser->getSecondHalf()->getScaleX(), 100 / width);
    }
}

TEST_F(CensLaserTest, ColourCarriesTheStretchAndTheChannel) {
    CensLaser* laser = beam(engine::Vec2(10, 20), engine::Vec2(10 + 130, 20));  // 3.25 x 40 points
    frames(1);
    // The length 130 over the width 40 is 3.25: red carries the whole part 3, green the hundredths
    // 25. Blue tells the halves apart, 30 for the first and 40 for the second.
    EXPECT_EQ(laser->getFirstHalf()->getColor(), engine::Color3B(3, 25, 30));
    EXPECT_EQ(laser->getSecondHalf()->getColor(), engine::Color3B(3, 25, 40));
    EXPECT_FLOAT_EQ(laser->getFirstHalf()->getScaleY(), 0.4f);
    EXPECT_EQ(laser->getFirstHalf()->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(laser->getFirstHalf()->getBlendFunc().dst, static_cast<GLenum>(GL_ONE));
    const auto& uniforms = laser->getFirstHalf()->getGLProgramState()->getUniforms();
    for (const char* texture : {"u_maskTex", "u_maskTex2", "u_noiseTex", "u_noiseTex2"}) {
        EXPECT_TRUE(uniforms.count(texture)) << texture;
    }
}

TEST_F(CensLaserTest, FadeOutTakesFourFramesAndStaysAtZero) {
    CensLaser* laser = beam(engine::Vec2(0, 0), engine::Vec2(40, 0));
    frames(2);
    EXPECT_FLOAT_EQ(uniform(laser->getSecondHalf(), "u_fade"), 1.0f);
    laser->startFadeOut();
    // Each frame takes a quarter off. The two further zeros show that the fade stops there and
    // does not turn negative.
    for (float expected : {0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f}) {
        frames(1);
        EXPECT_FLOAT_EQ(uniform(laser->getFirstHalf(), "u_fade"), expected);
        EXPECT_FLOAT_EQ(uniform(laser->getSecondHalf(), "u_fade"), expected);
    }
}

TEST_F(CensLaserTest, RunningTimeWrapsAtTenThousandSeconds) {
    CensLaser* laser = beam(engine::Vec2(0, 0), engine::Vec2(40, 0));
    CensHalfLaser* half = laser->getFirstHalf();
    // Updating the half directly gives exact steps. Quarters and halves of a second have exact
    // float values here, so 9999.5 + 0.25 + 0.25 meets 10000 without a rounding error.
    half->update(9999.5f);
    EXPECT_FLOAT_EQ(uniform(half, "u_time"), 9999.5f);
    half->update(0.25f);
    EXPECT_FLOAT_EQ(uniform(half, "u_time"), 9999.75f);
    half->update(0.25f);
    EXPECT_FLOAT_EQ(uniform(half, "u_time"), 0.0f);
    frames(1);
    // After the wrap the time runs on from 0, so an ordinary frame leaves one sixtieth.
    EXPECT_NEAR(uniform(half, "u_time"), 1.0f / 60, 1e-6);
}

// With both ends in one place there is no direction and the stretch is 0 / 40 = 0. The colour then
// holds 0 and 0, and blue still marks the half.
TEST_F(CensLaserTest, BeamOfLengthZeroIsNotStretched) {
    CensLaser* laser = beam(engine::Vec2(5, 5), engine::Vec2(5, 5));
    EXPECT_EQ(laser->getFirstHalf()->getScaleX(), 0.0f);
    EXPECT_EQ(laser->getSecondHalf()->getScaleX(), 0.0f);
    frames(1);
    EXPECT_EQ(laser->getFirstHalf()->getColor(), engine::Color3B(0, 0, 30));
}

TEST_F(CensLaserTest, EveryBeamAndHalfIsCounted) {
    // The count is static and carries over from earlier beams, so it starts from zero here. One
    // beam adds three: itself and its two halves.
    CensLaser::resetGlobalParams();
    beam(engine::Vec2(0, 0), engine::Vec2(1, 0));
    EXPECT_EQ(CensLaser::getGlobalCount(), 3);
    CensLaser::resetGlobalParams();
    EXPECT_EQ(CensLaser::getGlobalCount(), 0);
}

}  // namespace
