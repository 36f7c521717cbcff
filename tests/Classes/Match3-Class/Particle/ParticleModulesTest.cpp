// The particle modules and curl noise: sheet frames, module building from "moduleFlag", the
// random start frame, the noise displacement and its octaves, and the obstacle-aware curl.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/Match3-Class/Particle/ParticleFixture.h"
#include "Match3-Class/Particle/CurlNoise.h"
#include "Match3-Class/Particle/NoiseModule.h"
#include "Match3-Class/Particle/TextureSheetAnimationModule.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgramState.h"

namespace {

using CurlNoise::Vector3;
using json11::Json;
using Quad = QuorParticleSystemQuad;

// Fixture for systems cut from one 256 x 128 sheet. The editor path and the curl settings are
// global state that outlives a test, so SetUp sets the path and TearDown puts both back before the
// next test runs.
class ParticleModulesTest : public game_test::ParticleFixture {
protected:
    void SetUp() override {
        ParticleFixture::SetUp();
        // With the 4 x 2 tiles of sheetSystem this size gives cells of 64 x 64; the origins
        // expected in the tests rest on it.
        putPicture("sheet.png", 256, 128);
        QuorParticleSystem::s_mainTexturePathInEditor = "sheet.png";
    }
    void TearDown() override {
        QuorParticleSystem::s_mainTexturePathInEditor.clear();
        // NoiseModule::generateNoise writes its own frequency into these shared settings, so even
        // a test that never calls SetCurlSettings can leave them changed.
        CurlNoise::SetCurlSettings({});
        ParticleFixture::TearDown();
    }
    // Makes a system with the sheet module (bit 2 of moduleFlag) over eight cells. A test passes
    // just the members that differ.
    static Quad* sheetSystem(Json::object more) {
        Json::object members{{"mainTexture", "sheet.png"}, {"moduleFlag", 2}, {"tileX", 4}, {"tileY", 2},
                             {"frameCount", 8}};
        // Assigning through the key replaces a default such as frameCount; an insert would leave
        // the default in place.
        for (auto& [key, value] : more) members[key] = value;
        return make(members);
    }
    static engine::Vec2 origin(const Quad::FrameRecord& record) {
        // Texture coordinates back into points of the 256 x 128 sheet.
        return engine::Vec2(record.topLeft.u * 256, record.topLeft.v * 128);
    }
};

TEST_F(ParticleModulesTest, TheSheetIsCutIntoCellsInRowOrder) {
    // Frame 0 lies in the row at y 64, not at y 0: frame 3 is at 3 * 64 = 192 in that row, and
    // frame 4 starts the other row at (0, 0).
    Quad* system = sheetSystem({});
    auto* sheet = static_cast<TextureSheetAnimationModule*>(system->getModule(PARTICLE_MODULE_TEXTURE_SHEET));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getOwner(), system);
    EXPECT_TRUE(sheet->isEnabled());
    ASSERT_EQ(system->getFrames().size(), 8u);
    EXPECT_FLOAT_EQ(sheet->frameWidth, 64);
    EXPECT_FLOAT_EQ(sheet->frameHeight, 64);
    EXPECT_EQ(sheet->generateSpriteFrame(0)->getRect().origin, engine::Vec2(0, 64));
    EXPECT_EQ(sheet->generateSpriteFrame(3)->getRect().origin, engine::Vec2(192, 64));
    EXPECT_EQ(sheet->generateSpriteFrame(4)->getRect().origin, engine::Vec2(0, 0));
    EXPECT_EQ(origin(system->getFrames()[3]), engine::Vec2(192, 64));

    // flipTileY swaps the rows and keeps the columns, so frames 0 and 4 trade places.
    Quad* flipped = sheetSystem({{"flipTileY", 1}});
    auto* top = static_cast<TextureSheetAnimationModule*>(flipped->getModule(PARTICLE_MODULE_TEXTURE_SHEET));
    EXPECT_EQ(top->generateSpriteFrame(0)->getRect().origin, engine::Vec2(0, 0));
    EXPECT_EQ(top->generateSpriteFrame(4)->getRect().origin, engine::Vec2(0, 64));

    // startFrame shifts the run without cutting it at the row's end: cell 2 is at 2 * 64 = 128,
    // and cell 4 is already the first of the next row.
    Quad* later = sheetSystem({{"startFrame", 2}, {"frameCount", 3}});
    ASSERT_EQ(later->getFrames().size(), 3u);
    EXPECT_EQ(origin(later->getFrames()[0]), engine::Vec2(128, 64));
    EXPECT_EQ(origin(later->getFrames()[2]), engine::Vec2(0, 0)) << "cells 2, 3 and 4";

    // A sheet that yields no frames does not stop the system from being made: make still returns
    // one, with an empty list.
    EXPECT_TRUE(sheetSystem({{"frameCount", 0}})->getFrames().empty());
    EXPECT_TRUE(sheetSystem({{"mainTexture", ""}})->getFrames().empty()) << "no sheet picture";
    // Opened after the two cases above, so the warning looked for belongs to the zero tileX.
    engine::CapturingLog log;
    EXPECT_TRUE(sheetSystem({{"tileX", 0}})->getFrames().empty());
    EXPECT_TRUE(log.contains("has no frames", engine::LogLevel::Warning));
}

TEST_F(ParticleModulesTest, ModuleFlagBitsBuildTheModulesOnceEach) {
    // 10 is 8 + 2, the noise bit and the sheet bit; 5 is 4 + 1 and holds neither, so it builds
    // neither module and no frames.
    Quad* both = sheetSystem({{"moduleFlag", 10}});
    EXPECT_NE(both->getModule(PARTICLE_MODULE_TEXTURE_SHEET), nullptr);
    EXPECT_NE(both->getModule(PARTICLE_MODULE_NOISE), nullptr);
    Quad* none = sheetSystem({{"moduleFlag", 5}});
    EXPECT_EQ(none->getModule(PARTICLE_MODULE_TEXTURE_SHEET), nullptr);
    EXPECT_EQ(none->getModule(PARTICLE_MODULE_NOISE), nullptr);
    EXPECT_TRUE(none->getFrames().empty());

    // Taken before the second add, so that comparing pointers shows the refused module did not
    // replace the one in place.
    ParticleSystemModule* first = both->getModule(PARTICLE_MODULE_NOISE);
    EXPECT_FALSE(both->addModule(std::make_unique<NoiseModule>()));
    EXPECT_EQ(both->getModule(PARTICLE_MODULE_NOISE), first);
}

TEST_F(ParticleModulesTest, StartFramesComeFromTheSheetFlagAndNamedFramesFollowTheSheets) {
    // An explosiveness_ratio of 1.0 gives birth to the whole burst in the first update, and a step
    // of 0 does so without ageing it. Without that the loop would read slots not yet filled, whose
    // zeros would pass.
    Quad* fixed = sheetSystem({{"maxParticles", 30}, {"explosiveness_ratio", 1.0}});
    fixed->update(0);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(fixed->getExpansion().startFrame[i], 0);

    Quad* random = sheetSystem({{"maxParticles", 30}, {"explosiveness_ratio", 1.0}, {"useRandomStartFrame", true}});
    random->update(0);
    // The bounds below would also hold if every start were 0, so one other value among the 30 is
    // needed to show that the flag took effect.
    bool other = false;
    for (int i = 0; i < 30; ++i) {
        EXPECT_GE(random->getExpansion().startFrame[i], 0);
        EXPECT_LE(random->getExpansion().startFrame[i], 8);
        other = other || random->getExpansion().startFrame[i] != 0;
    }
    EXPECT_TRUE(other);

    // The sheet's eight frames keep indices 0 to 7 and the named one becomes 8. It is 8 points
    // wide in a texture of 256, hence the right edge at 8 / 256.
    random->addSpriteFrame(engine::SpriteFrame::createWithTexture(random->getTexture(), engine::Rect(0, 0, 8, 8)));
    ASSERT_EQ(random->getFrames().size(), 9u);
    EXPECT_FLOAT_EQ(random->getFrames()[8].topRight.u, 8.f / 256);
}

TEST_F(ParticleModulesTest, TheLightUsesTheSheetsFrameSize) {
    Quad* lit = sheetSystem({{"shaderType", 3}});
    // The uniform is filled by this call, so it has to come before the reads. The size expected is
    // that of one cell, not of the whole sheet.
    lit->onPassUnifoAndBindTex(engine::AffineTransform());
    ASSERT_NE(lit->getGLProgramState()->getUniform("u_contentSize"), nullptr);
    EXPECT_EQ(std::get<engine::Vec2>(*lit->getGLProgramState()->getUniform("u_contentSize")), engine::Vec2(64, 64));
}

TEST_F(ParticleModulesTest, NoiseOctavesAverageByTheirAmplitudes) {
    const Vector3 p(0.37f, 1.21f, -0.58f);
    // The two octaves worked out by hand: the second has frequency 1.5 * 2 = 3 and amplitude 0.5.
    // The sum is divided by the amplitudes' total, 1 + 0.5 = 1.5, which keeps the range the same
    // whatever the octave count.
    const auto one = CurlNoise::PerlinNoise3::EvaluateNoise(p, 1.5f);
    const auto two = CurlNoise::PerlinNoise3::EvaluateNoise(p, 3.0f);
    const auto mixed = CurlNoise::PerlinNoise3::Noise(p, 1.5f, 2, 2.0f, 0.5f);
    EXPECT_NEAR(mixed.value, (one.value + 0.5f * two.value) / 1.5f, 1e-6);
    EXPECT_NEAR(mixed.gradient.y, (one.gradient.y + 0.5f * two.gradient.y) / 1.5f, 1e-5);
    // Zero octaves count as one, so the result is neither 0 nor a division by an empty amplitude
    // total.
    for (int octaves : {0, 1}) EXPECT_FLOAT_EQ(CurlNoise::PerlinNoise3::Noise(p, 1.5f, octaves, 2, 0.5f).value, one.value);
    // Noise is 0 on the lattice.
    EXPECT_FLOAT_EQ(CurlNoise::PerlinNoise3::EvaluateNoise(Vector3(2, 3, 4), 1).value, 0);
}

TEST_F(ParticleModulesTest, TheNoiseGradientIsTheDerivativeOfItsValue) {
    const Vector3 p(0.731f, -2.37f, 5.19f);
    // Central differences over 2h. The gradient is taken by position, so it must include the
    // frequency as a factor; a gradient in lattice units would be off by 0.8. The tolerance leaves
    // room for float rounding divided by the small step.
    const float f = 0.8f, h = 1e-3f;
    const auto at = CurlNoise::PerlinNoise3::EvaluateNoise(p, f);
    auto value = [f](const Vector3& q) { return CurlNoise::PerlinNoise3::EvaluateNoise(q, f).value; };
    EXPECT_NEAR(at.gradient.x, (value(p + Vector3(h, 0, 0)) - value(p - Vector3(h, 0, 0))) / (2 * h), 2e-3);
    EXPECT_NEAR(at.gradient.y, (value(p + Vector3(0, h, 0)) - value(p - Vector3(0, h, 0))) / (2 * h), 2e-3);
    EXPECT_NEAR(at.gradient.z, (value(p + Vector3(0, 0, h)) - value(p - Vector3(0, 0, h))) / (2 * h), 2e-3);
}

TEST_F(ParticleModulesTest, TheNoiseModuleMovesGravityParticlesByItsStrength) {
    NoiseModule module;
    module.frequency = 0.05f;
    module.octaves = 1;
    module.strength = 0;
    const Vector3 still = module.generateNoise(Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(still.x, 0);
    EXPECT_FLOAT_EQ(still.y, 0);
    module.strength = 2;
    // This call has to come before the bare curl below: it puts the module's frequency into the
    // shared settings that ComputeCurlWithoutObstacles reads, so both sample the same field.
    const Vector3 moved = module.generateNoise(Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(CurlNoise::GetCurlSettings().frequency, 0.05f);
    const Vector3 curl = CurlNoise::ComputeCurlWithoutObstacles(Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(moved.x, curl.x * 2);
    EXPECT_FLOAT_EQ(moved.y, curl.y * 2);

    Json::object noisy{{"moduleFlag", 8}, {"noise_frequency", 0.05}, {"noise_octaves", 1}, {"noise_strength", 2.0},
                       {"maxParticles", 1}, {"explosiveness_ratio", 1.0}, {"positionType", 2}};
    Quad* gravity = make(noisy);
    // The zero step gives birth to the particle at x 0; the next one moves it, and with no speed
    // of its own a changed x comes from the noise.
    gravity->update(0);
    gravity->update(1.f / 60);
    EXPECT_NE(gravity->getParticleData().posx[0], 0) << "still particles drift with the noise";
    noisy["emitterMode"] = 1;
    noisy["startRadius"] = 10.0;
    // An endRadius of -1 leaves the radius at its start value, so after a step x is still exactly
    // -10 and noise added to it would show.
    noisy["endRadius"] = -1.0;
    Quad* radius = make(noisy);
    radius->update(0);
    radius->update(1.f / 60);
    EXPECT_FLOAT_EQ(radius->getParticleData().posx[0], -10) << "radius mode ignores the noise";
}

TEST_F(ParticleModulesTest, TheObstacleAwareCurlBendsOnlyNearAVolume) {
    // Both curl functions read these settings, so whatever difference is found below comes from
    // the volume.
    CurlNoise::SetCurlSettings({true, 0.3f, 2, 2.0f, 0.5f});
    const CurlNoise::Volume sphere(CurlNoise::identity(), 1.0f);
    // About 4.04 from the centre and so 3.04 outside the sphere, far enough for the curl to equal
    // the free one.
    const Vector3 far(4, 0.5f, 0.25f);
    const Vector3 free = CurlNoise::ComputeCurlWithoutObstacles(far);
    const Vector3 bent = CurlNoise::ComputeCurl(far, &sphere, 1);
    EXPECT_FLOAT_EQ(bent.x, free.x);
    EXPECT_FLOAT_EQ(bent.z, free.z);
    // On the surface the field differs from the free one.
    const Vector3 onSurface(0.6f, 0.8f, 0);
    // 0.36 + 0.64 = 1, the sphere's radius, so the distance is 0 up to rounding.
    EXPECT_NEAR(sphere.DistanceToSurface(onSurface), 0, 1e-6);
    const Vector3 near = CurlNoise::ComputeCurl(onSurface, &sphere, 1);
    const Vector3 freeNear = CurlNoise::ComputeCurlWithoutObstacles(onSurface);
    EXPECT_GT(std::fabs(near.x - freeNear.x) + std::fabs(near.y - freeNear.y) + std::fabs(near.z - freeNear.z), 1e-4);

    // The vector holds half extents: x 3 is 3 - 1 = 2 outside the face at 1. Inside, the distance
    // is negative and goes to the nearest face, so the centre gives -1 and not -2 or -3.
    const CurlNoise::Volume box(CurlNoise::identity(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(box.DistanceToSurface(Vector3(3, 0, 0)), 2);
    EXPECT_FLOAT_EQ(box.DistanceToSurface(Vector3(0, 0, 0)), -1);
    // Radius 1 and full height 4 along y, unlike the box's half extents: the cap is at y 2, so y 5
    // is 3 away, and x 3 is 3 - 1 = 2 from the side.
    const CurlNoise::Volume cylinder(CurlNoise::identity(), 1.0f, 4.0f);
    EXPECT_FLOAT_EQ(cylinder.DistanceToSurface(Vector3(0, 5, 0)), 3);
    EXPECT_FLOAT_EQ(cylinder.DistanceToSurface(Vector3(3, 0, 0)), 2);
    CurlNoise::Matrix4 moved = CurlNoise::identity();
    moved[12] = -10;  // takes points 10 to the left
    // The matrix takes world points into the volume's own space, so it is the inverse of the
    // placement: x 10 lands on the centre, one radius deep.
    EXPECT_FLOAT_EQ(CurlNoise::Volume(moved, 1.0f).DistanceToSurface(Vector3(10, 0, 0)), -1);
}

}  // namespace
