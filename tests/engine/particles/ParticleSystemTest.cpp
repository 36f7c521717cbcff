/*
 * Steps particle systems through a running scene in exact frames of 1/8 s and compares counts,
 * positions, colours and quads with values worked out by hand. The first fixture builds emitters
 * in code and covers emission, both motion modes, stopping and resetting, the random generator and
 * batching. The second reads emitters from property lists written to temporary files. Switches and
 * the count factor are shared by all systems, so the first fixture restores them around each test.
 * Within a frame, births come before motion and deaths, and many expected numbers depend on that
 * order.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "EngineTestFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSwitches.h"
#include "engine/particles/ParticleSystemQuad.h"

namespace engine {
namespace {

// Frames of 1/8 s: every value below is exact in binary floating point.
constexpr float kFrame = 0.125f;

// A system whose generator can be looked at.
class OpenParticleSystem : public ParticleSystemQuad {
public:
    // The result is autoreleased, so the caller does not own it. A test must add it to a parent or
    // hold it in a RefPtr if it is to outlive the steps.
    static OpenParticleSystem* create(int total) {
        auto* system = new OpenParticleSystem();
        system->initWithTotalParticles(total);
        system->autorelease();
        return system;
    }
    using ParticleSystem::random11;
    using ParticleSystem::seedRandom;
};

class ParticleSystemTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes each test start from the same std::rand sequence, whatever ran before
        // it.
        std::srand(7);
        ParticleSwitches::shared() = ParticleSwitches{};
        ParticleSystem::setTotalParticleCountFactor(1);
        step();
    }
    void TearDown() override {
        // Switches and factor are static state: a value left behind by one test would change the
        // emitters of the next. They are put back here as well as in SetUp, so tests outside this
        // fixture also find the defaults.
        ParticleSwitches::shared() = ParticleSwitches{};
        ParticleSystem::setTotalParticleCountFactor(1);
        EngineTest::TearDown();
    }

    // One particle of the given mode, no variances, living long.
    OpenParticleSystem* single(ParticleSystem::Mode mode) {
        OpenParticleSystem* system = OpenParticleSystem::create(1);
        system->setEmitterMode(mode);
        system->setPositionType(ParticleSystem::PositionType::GROUPED);
        system->setLife(100);
        // At 1000 per second a frame of 1/8 s asks for 125 births, so the single slot is filled in
        // the first frame and refilled as soon as it is free at the start of an emission.
        system->setEmissionRate(1000);
        system->setDuration(ParticleSystem::DURATION_INFINITY);
        scene_->addChild(system);
        return system;
    }

    void frames(int n) { step(n, kFrame); }

    // Reads the separate x and y arrays at one index. Nothing checks the index: it should be below
    // the particle count, as slots beyond it hold no live particle.
    static Vec2 position(const ParticleSystem* system, int i = 0) {
        return Vec2(system->getParticleData().posx[i], system->getParticleData().posy[i]);
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheCapacityUntilTheDurationEnds) {
    OpenParticleSystem* system = OpenParticleSystem::create(4);
    system->setLife(100);
    system->setEmissionRate(8);  // one per frame of 1/8 s
    system->setDuration(0.5f);
    scene_->addChild(system);
    // The rate of 8 gives 8 x 0.125 = 1 birth per frame, so after three frames the count equals
    // the frame number.
    for (int frame = 1; frame <= 3; ++frame) {
        frames(1);
        EXPECT_EQ(system->getParticleCount(), frame);
    }
    // Six frames ask for more than four particles, but the capacity stops the count at 4. With a
    // life of 100 s none has died to make room.
    frames(3);
    EXPECT_EQ(system->getParticleCount(), 4);  // the capacity
    EXPECT_TRUE(system->isFull());
    EXPECT_FALSE(system->isActive());  // 0.75 s > 0.5 s
}

TEST_F(ParticleSystemTest, TheCountFactorLowersTheCapacity) {
    // The factor has to be set before the system is created. Ten requested particles become 10 x
    // 0.5 = 5, and the high emission rate makes sure that capacity, not rate, sets the count.
    ParticleSystem::setTotalParticleCountFactor(0.5f);
    OpenParticleSystem* system = OpenParticleSystem::create(10);
    system->setLife(100);
    system->setEmissionRate(1000);
    system->setDuration(ParticleSystem::DURATION_INFINITY);
    scene_->addChild(system);
    frames(3);
    EXPECT_EQ(system->getParticleCount(), 5);
}

TEST_F(ParticleSystemTest, GravityModeIntegratesVelocityThenPosition) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::GRAVITY);
    system->setSpeed(10);
    system->setAngle(0);
    system->setGravity(Vec2(0, -20));
    // Velocity is updated first and the new velocity then moves the particle. Frame 1: y velocity
    // 0 - 20 x 0.125 = -2.5, y = -2.5 x 0.125 = -0.3125. Frame 2: velocity -5, y = -0.3125 - 0.625
    // = -0.9375. Moving first would leave y at 0 after frame 1. The x velocity stays 10, which
    // adds 1.25 a frame.
    const Vec2 expected[] = {{1.25f, -0.3125f}, {2.5f, -0.9375f}, {3.75f, -1.875f}};
    for (const Vec2& point : expected) {
        frames(1);
        EXPECT_EQ(position(system), point);
    }
    EXPECT_EQ(system->getParticleData().dirY[0], -7.5f);
}

TEST_F(ParticleSystemTest, GravityModeAppliesRadialAndTangentialAcceleration) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::GRAVITY);
    system->setSourcePosition(Vec2(10, 0));
    system->setRadialAccel(8);
    system->setTangentialAccel(16);
    frames(1);  // radial (1, 0), tangential (0, 1)
    // From (10, 0) the velocity becomes (8, 16) x 0.125 = (1, 2), and the move is (1, 2) x 0.125 =
    // (0.125, 0.25).
    EXPECT_EQ(position(system), Vec2(10.125f, 0.25f));

    system->setYCoordFlipped(-1);
    frames(1);
    const auto& d = system->getParticleData();
    Vec2 radial = Vec2(10.125f, 0.25f).getNormalized();
    // The radial direction is taken anew from the current position, and the tangential one is that
    // vector turned by 90 degrees. Velocity (1, 2) carries over from the first frame. The flip
    // changes the sign of the y step alone; the velocity itself is computed as before.
    Vec2 dir = Vec2(1, 2) + (radial * 8 + Vec2(-radial.y, radial.x) * 16) * kFrame;
    EXPECT_FLOAT_EQ(d.posx[0], 10.125f + dir.x * kFrame);
    EXPECT_FLOAT_EQ(d.posy[0], 0.25f - dir.y * kFrame);  // vertical motion flipped
}

TEST_F(ParticleSystemTest, RadiusModeTurnsAndGrowsAroundTheEmitter) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::RADIUS);
    system->setLife(1);
    system->setStartRadius(10);
    system->setEndRadius(20);  // +10 per second over a life of 1 s
    system->setRotatePerSecond(90);
    for (int frame = 1; frame <= 3; ++frame) {
        frames(1);
        // At 90 degrees per second the angle after t seconds is t x pi / 2. Frame 1 gives 11.25
        // degrees and a radius of 10 + 1.25 = 11.25. Three frames stay within the life of 1 s, so
        // the particle is still there for each check.
        float angle = frame * kFrame * static_cast<float>(M_PI) / 2;
        float radius = 10 + frame * kFrame * 10;
        EXPECT_NEAR(position(system).x, -std::cos(angle) * radius, 1e-4);
        EXPECT_NEAR(position(system).y, -std::sin(angle) * radius, 1e-4);
    }
}

TEST_F(ParticleSystemTest, EqualEndSizeAndRadiusKeepTheStartValues) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::RADIUS);
    system->setStartSize(10);
    // The two constants are markers, not real sizes: taken literally they would make the particle
    // shrink or grow over the four frames.
    system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    system->setStartRadius(10);
    system->setEndRadius(ParticleSystem::START_RADIUS_EQUAL_TO_END_RADIUS);
    frames(4);
    EXPECT_EQ(system->getParticleData().size[0], 10);
    EXPECT_EQ(system->getParticleData().radius[0], 10);
}

TEST_F(ParticleSystemTest, DeadParticlesMakeRoomAndAutoRemoveEndsTheSystem) {
    // The RefPtr keeps the system alive after it removes itself from the scene, so that getParent
    // can still be asked at the end.
    RefPtr<OpenParticleSystem> system = OpenParticleSystem::create(3);
    system->setLife(0.25f);
    system->setEmissionRate(8);
    system->setDuration(0.125f);
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 1);
    // After frame 1 the elapsed time is 0.125 s, which equals the duration but does not exceed it,
    // so one more birth happens here. The first particle has used up its 0.25 s, and the survivor
    // has 0.25 - 0.125 = 0.125 s left.
    frames(1);  // a second one is born, the first dies, emission stops
    EXPECT_EQ(system->getParticleCount(), 1);
    EXPECT_EQ(system->getParticleData().timeToLive[0], 0.125f);
    EXPECT_FALSE(system->isActive());
    // The last particle dies with emission already over, and that is the moment when the system
    // leaves its parent.
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ResetRestartsAndStopLetsTheLiveOnesFinish) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::GRAVITY);
    frames(1);
    system->stopSystem();
    frames(2);
    EXPECT_EQ(system->getParticleCount(), 1);
    // Stopping moves the elapsed time to the duration even for an endless system, while the live
    // particle goes on.
    EXPECT_EQ(system->getElapsed(), system->getDuration());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    frames(1);  // the old particle dies; it still held the only slot while emitting
    EXPECT_EQ(system->getParticleCount(), 0);
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 1);
    // One frame less than a full life proves that this particle was born in the last frame and is
    // not the old one.
    EXPECT_EQ(system->getParticleData().timeToLive[0], 100 - kFrame);
}

TEST_F(ParticleSystemTest, VisibilityResetsAndStopsOnlyWithItsSwitch) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::GRAVITY);
    // With the default switches, hiding must not stop the emitter.
    system->setVisible(false);
    EXPECT_TRUE(system->isActive());
    system->setVisible(true);

    ParticleSwitches::shared().visibleReset = [] { return true; };
    system->setVisible(false);
    EXPECT_FALSE(system->isActive());
    // Hiding twice in a row must do no harm: showing the system afterwards still restarts it.
    system->setVisible(false);
    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
    // Even with the switch on, this call hides without stopping the emission.
    system->setVisibleOnly(false);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, ItsGeneratorIsTheLinearCongruentialOneOverItsOwnSeed) {
    RefPtr<OpenParticleSystem> system = OpenParticleSystem::create(1);
    system->seedRandom(1);
    // seed = 1 x 134775813 + 1 = 134775814; 134775814 AND 32767 = 1030.
    EXPECT_EQ(system->random11(), 1030.0f / 16384.0f - 1.0f);
    for (int i = 0; i < 1000; ++i) {
        float r = system->random11();
        EXPECT_GE(r, -1.0f);
        // The low 15 bits reach at most 32767, and 32767 / 16384 - 1 is just under 1, so the upper
        // bound is exclusive while -1 itself can occur.
        EXPECT_LT(r, 1.0f);
    }
}

TEST_F(ParticleSystemTest, QuadsFollowSizeAndDisplayedColour) {
    OpenParticleSystem* system = single(ParticleSystem::Mode::GRAVITY);
    system->setStartSize(10);
    system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    system->setStartColor(Color4F(1, 0.5f, 0, 1));
    system->setEndColor(Color4F(1, 0.5f, 0, 1));
    system->setOpacity(128);
    frames(1);
    const V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
    // The particle sits at the origin and its size of 10 spreads 5 to each side.
    EXPECT_EQ(quad.tl.vertices, Vec3(-5, 5, 0));
    EXPECT_EQ(quad.br.vertices, Vec3(5, -5, 0));
    // Opacity scales the colour channels as well as alpha: full red gives 128, half green gives
    // 64.
    EXPECT_EQ(quad.tl.colors, Color4B(128, 64, 0, 128));
}

TEST_F(ParticleSystemTest, ABatchNodeHoldsTheQuadsAndBlanksTheDeadOnes) {
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(nullptr);
    scene_->addChild(batch);
    OpenParticleSystem* first = OpenParticleSystem::create(2);
    OpenParticleSystem* second = OpenParticleSystem::create(3);
    batch->addChild(first);
    batch->addChild(second);
    // Slots are laid out in the order of adding: first has 0 and 1, second has 2 to 4. A system in
    // a batch keeps no quads of its own.
    EXPECT_EQ(batch->getQuads().size(), 5u);
    EXPECT_EQ(second->getAtlasIndex(), 2);
    EXPECT_TRUE(first->getQuads().empty());

    second->setStartSize(4);
    second->setLife(0.25f);
    second->setEmissionRate(8);
    second->setDuration(0);  // one particle, then no more
    frames(1);
    // Index 2 is the first slot of second. With 0.125 s of life left its quad has a real corner;
    // one frame later the corner must be zero, or the batch would go on drawing a dead particle.
    EXPECT_NE(batch->getQuads()[2].tr.vertices, Vec3());
    frames(1);  // it dies: its quad is blanked
    EXPECT_EQ(second->getParticleCount(), 0);
    EXPECT_EQ(batch->getQuads()[2].tr.vertices, Vec3());

    batch->removeChild(first, true);
    // Removing the two quads in front shifts the remaining system from 2 to 0. An index left at 2
    // would write beyond its own three slots.
    EXPECT_EQ(second->getAtlasIndex(), 0);
    EXPECT_EQ(batch->getQuads().size(), 3u);
}

}  // namespace
}  // namespace engine

// Systems read from particle-designer property lists.
#include "TempAssets.h"

namespace engine {
namespace {

// Describes an endless emitter in radius mode whose particles move inwards, since maxRadius is
// read as the start radius and minRadius as the end radius. It names its texture without a folder.
const char* kPlist = R"(<?xml version="1.0"?><plist version="1.0"><dict>
  <key>maxParticles</key><integer>20</integer>
  <key>duration</key><real>-1</real>
  <key>particleLifespan</key><real>2</real>
  <key>particleLifespanVariance</key><real>0</real>
  <key>emitterType</key><integer>1</integer>
  <key>maxRadius</key><real>40</real>
  <key>minRadius</key><real>10</real>
  <key>rotatePerSecond</key><real>180</real>
  <key>startParticleSize</key><real>8</real>
  <key>finishParticleSize</key><real>-1</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorAlpha</key><real>1</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>sourcePositionx</key><real>30</real>
  <key>sourcePositiony</key><real>40</real>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>)";

class ParticleFileTest : public TempAssets {
protected:
    void SetUp() override {
        TempAssets::SetUp();
        scene_ = runScene();
        step();
    }
    Scene* scene_ = nullptr;
};

TEST_F(ParticleFileTest, ReadsTheEmitterFromAPropertyList) {
    writeFile("fx/p_candy.plist", kPlist);
    // The image has to exist before the system is created, and in the same folder as the list,
    // because the bare name is looked up there.
    testing_support::writePng(path("fx/spark.png"), 8, 8);
    ParticleSystemQuad* system = ParticleSystemQuad::create("fx/p_candy.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(system->getStartRadius(), 40);
    EXPECT_EQ(system->getEndRadius(), 10);
    // The list has no emission rate, so it is derived: 20 particles / 2 s of life = 10 per second.
    EXPECT_EQ(system->getEmissionRate(), 10);  // total / life
    EXPECT_EQ(system->getPosition(), Vec2(30, 40));
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
    ASSERT_NE(system->getTexture(), nullptr);  // found beside the list
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    // A list that cannot be read gives null, so callers have to check the result.
    EXPECT_EQ(ParticleSystemQuad::create("fx/absent.plist"), nullptr);
}

TEST_F(ParticleFileTest, TheExitCallbackGetsTheFileNameOfSystemsReadFromFiles) {
    writeFile("p.plist", kPlist);
    std::vector<std::string> exits;
    // The callback refers to the local vector, so both systems are removed before the test ends.
    auto onExit = [&](const std::string& file, ParticleSystem*) { exits.push_back(file); };
    ParticleSystemQuad* fromFile = ParticleSystemQuad::create("p.plist");
    ParticleSystemQuad* built = ParticleSystemQuad::createWithTotalParticles(5);
    fromFile->setCbOnExit(onExit);
    built->setCbOnExit(onExit);
    scene_->addChild(fromFile);
    scene_->addChild(built);
    fromFile->removeFromParent();
    built->removeFromParent();
    // Both systems left the scene with a callback set, yet the one built in code, which has no
    // file name, is not reported.
    EXPECT_EQ(exits, std::vector<std::string>{"p.plist"});
}

}  // namespace
}  // namespace engine
