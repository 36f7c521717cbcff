// The layout-file emitter and its quads on the virtual clock: emission, the switches' changed
// behaviours, the registry, the property-list reading, and the quads' shape, texture
// coordinates, rotation compensation and colours.
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Classes/GameStoreFixture.h"
#include "Common/Engine/EngineSwitches.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec2;
using Quad = QuorLayoutParticleSystemQuad;

// Runs every test in a live scene, with std::rand seeded so that whatever is drawn from it repeats
// from run to run. Emitters added to scene_ start at once and move on only when frames() is
// called.
class QuorLayoutParticleSystemTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        std::srand(7);
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        frames(1);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        GameStoreFixture::TearDown();
    }
    // One step is 1/60 s, which the numbers below build on: 30 steps are half a second, 120 steps
    // two seconds.
    static void frames(int n) { engine::Director::getInstance()->stepFrames(n); }

    // A running emitter: rate, life and capacity given, everything else neutral.
    Quad* emitter(float rate, float life, int capacity, engine::Node* parent = nullptr) {
        // Start and end colours are equal and the end size is the "same as start" marker, so
        // nothing changes over a particle's life unless a test asks for it. Without a parent
        // argument the emitter goes straight into the running scene. The parent's child list keeps
        // it alive, so the returned pointer is good while it stays attached.
        Quad* system = Quad::createWithTotalParticles(capacity);
        system->setEmissionRate(rate);
        system->setLife(life);
        system->setDuration(Quad::DURATION_INFINITY);
        system->setStartSize(10);
        system->setEndSize(Quad::START_SIZE_EQUAL_TO_END_SIZE);
        system->setStartColor(engine::Color4F(1, 0.5f, 0.25f, 1));
        system->setEndColor(engine::Color4F(1, 0.5f, 0.25f, 1));
        (parent != nullptr ? parent : scene_)->addChild(system);
        return system;
    }
    void putPicture(const std::string& name, int width, int height) const {
        // A fatal assertion inside a helper leaves only the helper, so the calling test still runs
        // on after a failed write.
        ASSERT_TRUE(testing_support::writePng((resourceRoot() / name).string(), width, height));
    }

    engine::Scene* scene_ = nullptr;
};

TEST_F(QuorLayoutParticleSystemTest, HidingStopsEmissionAndShowingRestartsIt) {
    EngineSwitches::setParticleVisibleReset(true);
    Quad* system = emitter(20, 1, 50);
    // Half a second at 20 a second gives about 10 particles, and with a life of one second none
    // has died yet.
    frames(30);
    const int live = system->getParticleCount();
    ASSERT_GT(live, 5);

    // After 30 steps the elapsed time is about 0.5; a reset would have put it back to 0, so the
    // check for more than 0.4 tells the two apart.
    system->setVisible(true);  // its current value: nothing resets
    EXPECT_GT(system->getElapsed(), 0.4f);
    system->setVisible(false);
    EXPECT_FALSE(system->isActive());
    // One step is far too short for particles with half a second left to die, so a count that has
    // not grown shows that emission alone has stopped.
    frames(1);
    EXPECT_LE(system->getParticleCount(), live) << "no new particles";
    EXPECT_GT(system->getParticleCount(), 0) << "the live ones live on";
    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
    // Read before any step, because the next step would already move the elapsed time on from 0.
    EXPECT_EQ(system->getElapsed(), 0);
    frames(1);
    // At 20 a second one step is worth a third of a particle, so anything above one would be a
    // survivor from before the restart.
    EXPECT_LE(system->getParticleCount(), 1) << "the old ones die at the next update; at most one is new";

    EngineSwitches::setParticleVisibleReset(false);
    system->setVisible(false);
    EXPECT_TRUE(system->isActive()) << "without the switch visibility is only visibility";
}

TEST_F(QuorLayoutParticleSystemTest, EmitFirstFrameFillsTheCapacityAtOnce) {
    // At 10 a second a single ordinary step would produce one particle at most; a full 50 after
    // one step can come only from the first-frame filling. The rate is set before the flag, as in
    // the layout-file test.
    Quad* system = Quad::createWithTotalParticles(50);
    system->setEmissionRate(10);
    system->setLife(5);
    system->setDuration(Quad::DURATION_INFINITY);
    system->setEmitFirstFrameEnabled(true);
    scene_->addChild(system);
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 50);
}

// Were the marker taken as a real end value, each particle would shrink towards it and its delta
// would not be 0. The variance applies to the start value alone: sizes fall in 10 - 4 to 10 + 4,
// radii in 50 - 10 to 50 + 10, with the upper bound itself never reached.
TEST_F(QuorLayoutParticleSystemTest, EndValuesOfMinusOneKeepTheStartValues) {
    Quad* sizes = emitter(30, 2, 40);
    sizes->setStartSizeVar(4);
    Quad* radii = emitter(30, 2, 40);
    radii->setEmitterMode(Quad::Mode::RADIUS);
    radii->setStartRadius(50);
    radii->setStartRadiusVar(10);
    radii->setEndRadius(Quad::START_RADIUS_EQUAL_TO_END_RADIUS);
    radii->setRotatePerSecond(90);
    // Twenty steps at 30 a second give about 10 particles, all well inside their two-second life,
    // so the loop has several samples to check.
    frames(20);
    const QuorParticleData& s = sizes->getParticleData();
    const QuorParticleData& r = radii->getParticleData();
    ASSERT_GT(sizes->getParticleCount(), 0);
    for (int i = 0; i < sizes->getParticleCount(); ++i) {
        EXPECT_EQ(s.deltaSize[i], 0);
        EXPECT_GE(s.size[i], 6);
        EXPECT_LT(s.size[i], 14) << "start size 10 plus or minus 4";
    }
    for (int i = 0; i < radii->getParticleCount(); ++i) {
        EXPECT_EQ(r.deltaRadius[i], 0);
        EXPECT_GE(r.radius[i], 40);
        EXPECT_LT(r.radius[i], 60);
    }
}

TEST_F(QuorLayoutParticleSystemTest, TheRegistryHoldsTheEmittersOfTheRunningScene) {
    // Held by reference, so later size() calls see the list as it is then. Sizes are compared with
    // the count taken at the start, which lets the test pass whatever was registered before it.
    const auto& running = QuorLayoutParticleSystem::getAllQuorLayoutParticleSystems();
    const size_t before = running.size();
    Quad* system = Quad::create();
    EXPECT_EQ(running.size(), before) << "not yet in a scene";
    // Entering the running scene is what registers an emitter, at the end of the list, and leaving
    // it takes the entry out again; creation alone does neither.
    scene_->addChild(system);
    ASSERT_EQ(running.size(), before + 1);
    EXPECT_EQ(running.back(), system);
    system->removeFromParent();
    EXPECT_EQ(running.size(), before);
}

TEST_F(QuorLayoutParticleSystemTest, SettingTheTotalCountKeepsOrDerivesTheRate) {
    // The life of 2 is what the derived rate divides by: with the switch off, a total of 30 gives
    // 30 / 2 = 15 and overwrites the 7.
    Quad* system = emitter(7, 2, 20);
    EngineSwitches::setLayoutParticleUseEmitrate(true);
    system->setTotalParticles(30);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 7) << "a total set after the rate keeps it";
    EngineSwitches::setLayoutParticleUseEmitrate(false);
    system->setTotalParticles(30);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 15) << "total / life";

    // The arrays have already grown to 30 here. Lowering the total to 10 moves only the limit: the
    // quads and the particle data keep room for 30, so code that needs the current limit must ask
    // getTotalParticles and not maxCount.
    const size_t quads = system->getQuads().size();
    system->setTotalParticles(10);
    EXPECT_EQ(system->getTotalParticles(), 10);
    EXPECT_EQ(system->getQuads().size(), quads) << "the memory stays";
    EXPECT_EQ(system->getParticleData().maxCount, 30);
    // Two seconds is one whole life, long enough for the population to build up before it is
    // compared with the lowered limit.
    frames(120);
    EXPECT_LE(system->getParticleCount(), 10);
}

TEST_F(QuorLayoutParticleSystemTest, ItsRandomTermsStayInsideTheirVariance) {
    // At 200 a second one step yields about three particles, which have hardly aged and so still
    // show where they were born.
    Quad* system = emitter(200, 5, 100);
    system->setPosVar(Vec2(10, 20));
    // Grouped positions are relative to the emitter, so the stored coordinates can be compared
    // directly with the variance.
    system->setPositionType(Quad::PositionType::GROUPED);
    frames(1);
    const QuorParticleData& d = system->getParticleData();
    ASSERT_GT(system->getParticleCount(), 0);
    // Both extremes start at 0, so the last two checks pass only if a strictly negative and a
    // strictly positive x were drawn.
    float lowest = 0, highest = 0;
    for (int i = 0; i < system->getParticleCount(); ++i) {
        EXPECT_GE(d.posx[i], -10);
        EXPECT_LT(d.posx[i], 10);
        EXPECT_GE(d.posy[i], -20);
        EXPECT_LT(d.posy[i], 20);
        lowest = std::min(lowest, d.posx[i]);
        highest = std::max(highest, d.posx[i]);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_GT(highest, 0) << "both signs are drawn";
}

// --- Property lists -------------------------------------------------------------------------------

std::string plist(int emitterType, const std::string& texture) {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict>
      <key>maxParticles</key><integer>20</integer>
      <key>particleLifespan</key><real>2</real>
      <key>emitterType</key><integer>)" +
           std::to_string(emitterType) + R"(</integer>
      <key>textureFileName</key><string>)" + texture + R"(</string>
    </dict></plist>)";
}

TEST_F(QuorLayoutParticleSystemTest, APropertyListEmitterNeedsAKnownTypeAndGetsTheEmptyPicture) {
    // Type 2 makes the whole creation fail with null, so callers must check the result; types 0
    // and 1 are accepted here and in the next test.
    putResource("type2.plist", plist(2, "spark.png"));
    EXPECT_EQ(Quad::create("type2.plist"), nullptr);

    putPicture("bg_empty.png", 2, 2);
    // The fallback is named by a switch, so it must be set before the property list is read.
    // "nowhere.png" is never written, which forces the fallback.
    EngineSwitches::setDefaultEmptyPic("bg_empty.png");
    putResource("fx.plist", plist(0, "nowhere.png"));
    Quad* system = Quad::create("fx.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 10);
    // Textures are compared by pointer: adding a picture that is already cached returns the same
    // object.
    EXPECT_EQ(system->getTexture(), engine::TextureCache::getInstance()->addImage("bg_empty.png"));
}

TEST_F(QuorLayoutParticleSystemTest, TheExitCallbackComesOnlyForEmittersReadFromFiles) {
    putResource("fx.plist", plist(1, ""));
    std::vector<std::string> exits;
    // Captures exits by reference, so the vector must outlive the emitters' time in the scene. It
    // does, because each is removed inside the loop.
    auto record = [&](const std::string& file, QuorLayoutParticleSystem*) { exits.push_back(file); };
    Quad* fromFile = Quad::create("fx.plist");
    Quad* empty = Quad::create();
    ASSERT_NE(fromFile, nullptr);
    // Both emitters get the same callback and the same way in and out of the scene, so the single
    // entry expected below can differ only by where the emitter came from.
    for (Quad* system : {fromFile, empty}) {
        system->setCbOnExit(record);
        scene_->addChild(system);
        system->removeFromParent();
    }
    EXPECT_EQ(exits, std::vector<std::string>{"fx.plist"});
}

// --- Quads ----------------------------------------------------------------------------------------

// One particle, standing still at the emitter, of size 40.
Quad* still(engine::Node* parent) {
    Quad* system = Quad::createWithTotalParticles(1);
    // A rate of 100 is worth 1.67 particles a step, so the only slot fills on the first frame, and
    // the life of 10 seconds keeps that particle through each test. With no speed set it stays
    // where it was born.
    system->setEmissionRate(100);
    system->setLife(10);
    system->setDuration(Quad::DURATION_INFINITY);
    system->setStartSize(40);
    system->setEndSize(Quad::START_SIZE_EQUAL_TO_END_SIZE);
    system->setStartColor(engine::Color4F(1, 0.5f, 0, 1));
    system->setEndColor(engine::Color4F(1, 0.5f, 0, 1));
    parent->addChild(system);
    return system;
}

TEST_F(QuorLayoutParticleSystemTest, ATrimmedFramePlacesTheVisiblePartAtItsOffset) {
    putPicture("sheet.png", 64, 64);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("sheet.png");
    Quad* system = still(scene_);
    // Keeps the vertices relative to the emitter, so a quad centred on its particle is centred on
    // (0, 0).
    system->setPositionType(Quad::PositionType::GROUPED);

    system->setTexture(texture);
    frames(1);
    ASSERT_EQ(system->getParticleCount(), 1);
    // A reference into the live quads, so it has to be read before the next step rewrites them.
    const engine::V3F_C4B_T2F_Quad& square = system->getQuads()[0];
    EXPECT_FLOAT_EQ(square.tr.vertices.x - square.bl.vertices.x, 40);
    EXPECT_FLOAT_EQ(square.tr.vertices.y - square.bl.vertices.y, 40) << "an untrimmed texture: square quads";

    // 20 x 30 visible inside 40 x 40, offset (5, -3).
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
        texture, engine::Rect(0, 0, 20, 30), false, Vec2(5, -3), engine::Size(40, 40));
    system->setDisplayFrame(frame);
    // Extents are distances from the centre of the full frame in units of half its size, 20. The
    // visible part is centred at (5, -3), so its left edge is at 5 - 10 = -5, or 5 / 20 = 0.25,
    // and its right edge at 15, or 0.75. Below, 3 + 15 = 18 gives 0.9; above, 15 - 3 = 12 gives
    // 0.6.
    EXPECT_FLOAT_EQ(system->getExtents().left, 0.25f);
    EXPECT_FLOAT_EQ(system->getExtents().right, 0.75f);
    EXPECT_FLOAT_EQ(system->getExtents().bottom, 0.9f);
    EXPECT_FLOAT_EQ(system->getExtents().top, 0.6f);
    // The extents change at once, but the vertices follow only at the next step. With a particle
    // size of 40 the fractions turn back into points: 0.25 x 20 = 5 to the left, 0.75 x 20 = 15 to
    // the right.
    frames(1);
    const engine::V3F_C4B_T2F_Quad& trimmed = system->getQuads()[0];
    EXPECT_NEAR(trimmed.bl.vertices.x, -5, 1e-4);
    EXPECT_NEAR(trimmed.tr.vertices.x, 15, 1e-4);
    EXPECT_NEAR(trimmed.bl.vertices.y, -18, 1e-4);
    EXPECT_NEAR(trimmed.tr.vertices.y, 12, 1e-4);
}

TEST_F(QuorLayoutParticleSystemTest, ARotatedFrameTurnsItsTextureCoordinatesAQuarter) {
    putPicture("sheet.png", 100, 100);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("sheet.png");
    Quad* system = still(scene_);
    // 20 wide and 10 high as shown, stored turned in the sheet at (10, 30).
    system->setTextureWithRect(texture, engine::Rect(10, 30, 20, 10), true, Vec2::ZERO, engine::Size(20, 10));
    frames(1);
    const engine::V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
    // The rectangle gives the size as shown, so in the sheet the sides swap: 10 wide and 20 high.
    // That makes u run from 10 / 100 to 20 / 100 and v from 30 / 100 to 50 / 100. Going from the
    // shown bottom left to bottom right therefore changes v and not u.
    const float left = 0.1f, top = 0.3f, bottom = 0.5f, right = 0.2f;
    EXPECT_FLOAT_EQ(quad.bl.texCoords.u, left);
    EXPECT_FLOAT_EQ(quad.bl.texCoords.v, top);
    EXPECT_FLOAT_EQ(quad.br.texCoords.u, left);
    EXPECT_FLOAT_EQ(quad.br.texCoords.v, bottom);
    EXPECT_FLOAT_EQ(quad.tl.texCoords.u, right);
    EXPECT_FLOAT_EQ(quad.tl.texCoords.v, top);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.u, right);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.v, bottom);
}

// A particle flying right at 100 points a second; the parent turns a quarter after it left.
TEST_F(QuorLayoutParticleSystemTest, FreeParticlesKeepTheirWorldDirectionWhenTheParentTurns) {
    // Both types get the same steps, so only the position type can explain the different outcome.
    for (const auto type : {Quad::PositionType::FREE, Quad::PositionType::RELATIVE}) {
        engine::Node* parent = engine::Node::create();
        // Away from the origin, so that mixing up world and parent coordinates would show; the
        // parent's own position is subtracted again below.
        parent->setPosition(300, 300);
        scene_->addChild(parent);
        Quad* system = still(parent);
        system->setPositionType(type);
        system->setSpeed(100);
        frames(30);
        ASSERT_EQ(system->getParticleCount(), 1);
        // Turned only after 30 steps, with the particle already about 50 points out. One more step
        // brings it to 31 x 100 / 60 = 51.7 and rebuilds the quad under the new rotation.
        parent->setRotation(90);
        frames(1);
        const engine::V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
        // The midpoint of two opposite corners is the particle's position whichever way the quad
        // itself is turned.
        const Vec2 centre((quad.bl.vertices.x + quad.tr.vertices.x) / 2, (quad.bl.vertices.y + quad.tr.vertices.y) / 2);
        const Vec2 world = system->convertToWorldSpace(centre) - parent->convertToWorldSpace(Vec2::ZERO);
        if (type == Quad::PositionType::FREE) {
            EXPECT_NEAR(world.x, 51.7f, 0.5f) << "still right of the emitter";
            EXPECT_NEAR(world.y, 0, 0.5f);
        } else {
            EXPECT_NEAR(world.x, 0, 0.5f) << "turned with the parent";
            // The absolute value leaves open whether the quarter turn points up or down; only the
            // distance matters here.
            EXPECT_NEAR(std::abs(world.y), 51.7f, 0.5f);
        }
        parent->removeFromParent();
    }
}

TEST_F(QuorLayoutParticleSystemTest, QuadColoursFollowTheDisplayedColourAndOpacity) {
    engine::Node* parent = engine::Node::create();
    // Both cascades are needed, since the test changes the parent alone and expects its colour and
    // opacity to reach the emitter's quads.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    scene_->addChild(parent);
    Quad* system = still(parent);
    frames(1);
    // Half of 255 is 127.5 and is cut to 127, not rounded up. Each check in this test looks at a
    // different corner, so all four are covered once.
    EXPECT_EQ(system->getQuads()[0].tl.colors, engine::Color4B(255, 127, 0, 255));

    parent->setColor(engine::Color3B(255, 0, 0));
    frames(1);
    EXPECT_EQ(system->getQuads()[0].bl.colors, engine::Color4B(255, 0, 0, 255)) << "only the R channel";
    parent->setColor(engine::Color3B::WHITE);
    parent->setOpacity(128);
    frames(1);
    // Opacity scales the colour channels as well as alpha: red becomes 128, and green 0.5 x 128 =
    // 64.
    EXPECT_EQ(system->getQuads()[0].br.colors, engine::Color4B(128, 64, 0, 128));
    parent->setOpacity(0);
    frames(1);
    EXPECT_EQ(system->getQuads()[0].tr.colors.a, 0) << "fully transparent";
}

TEST_F(QuorLayoutParticleSystemTest, OneQuadCommandAFrameAndBuffersMadeAgainForANewRenderer) {
    Quad* system = emitter(30, 2, 20);
    frames(10);
    ASSERT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getBufferSetups(), 1);
    // The buffers are set up again inside the event itself; no step is needed before the count
    // reaches 2.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(system->getBufferSetups(), 2);
    // An upload covers the full capacity of 20 quads, however few particles are live.
    EXPECT_EQ(system->getUploadedBytes() % (20 * Quad::kQuadBytes), 0u);
    EXPECT_GT(system->getUploadedBytes(), 0u);
    system->setTag(7);
    // The description reports the capacity of 20, not the live count, which is only about 5 after
    // ten steps at 30 a second.
    EXPECT_EQ(system->getDescription(), "<QuorLayoutParticleSystemQuad | Tag = 7, Particles = 20>");
    EXPECT_EQ(system->getIndices().size(), 120u);
    // Six indices a quad make 20 x 6 = 120. The second quad owns vertices 4 to 7, drawn as the
    // triangles 4-5-6 and 7-6-5, which share the edge 5-6.
    EXPECT_EQ(std::vector<uint16_t>(system->getIndices().begin() + 6, system->getIndices().begin() + 12),
              (std::vector<uint16_t>{4, 5, 6, 7, 6, 5}));
}

TEST_F(QuorLayoutParticleSystemTest, TheLaunchSwitchesGiveTheEnginesEmitterTheVisibilityReset) {
    // Set before the emitter exists. The object is the engine's own class, not the game's, so this
    // shows the switch reaching beyond QuorLayoutParticleSystem.
    EngineSwitches::setParticleVisibleReset(true);
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::createWithTotalParticles(30);
    system->setEmissionRate(20);
    system->setLife(1);
    system->setDuration(-1);
    scene_->addChild(system);
    frames(10);
    system->setVisible(false);
    EXPECT_FALSE(system->isActive());
    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
}

}  // namespace
