// The drawable form of the JSON particle system: frame records, quads and their colours, the
// shader state by shader type, drawing and the GPU objects.
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Classes/Match3-Class/Particle/ParticleFixture.h"
#include "Common/Engine/EngineSwitches.h"
#include "Match3-Class/Particle/ClightSprite.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Rect;
using engine::Vec2;
using json11::Json;
using Quad = QuorParticleSystemQuad;

// Fixture for checking quads by hand: one motionless particle of known size, pictures of chosen
// size, and the outer edges of a quad.
class QuorParticleSystemQuadTest : public game_test::ParticleFixture {
protected:
    // One still particle at the node's origin, of the size given.
    static Quad* still(float width, float height, Json::object more = {}) {
        // These five members overwrite the caller's, so more cannot change the count or the size.
        // With one particle born in the first update, quad 0 is the one to look at.
        more["maxParticles"] = 1;
        more["explosiveness_ratio"] = 1.0;
        more["positionType"] = 2;
        more["startParticleSizeWidth"] = width;
        more["startParticleSizeHeight"] = height;
        return make(more);
    }
    // The texture comes from the cache, so asking for the same name later gives the same object,
    // with the parameters set on it meanwhile.
    engine::Texture2D* picture(const std::string& name, int width, int height) const {
        putPicture(name, width, height);
        return engine::TextureCache::getInstance()->addImage(name);
    }
    // These look at the two corners of one side, so they give the quad's bounds as long as it is
    // not turned far.
    static float minX(const engine::V3F_C4B_T2F_Quad& q) { return std::min(q.bl.vertices.x, q.tl.vertices.x); }
    static float maxX(const engine::V3F_C4B_T2F_Quad& q) { return std::max(q.br.vertices.x, q.tr.vertices.x); }
    static float minY(const engine::V3F_C4B_T2F_Quad& q) { return std::min(q.bl.vertices.y, q.br.vertices.y); }
    static float maxY(const engine::V3F_C4B_T2F_Quad& q) { return std::max(q.tl.vertices.y, q.tr.vertices.y); }
};

TEST_F(QuorParticleSystemQuadTest, UntrimmedAndTrimmedFramesPlaceTheQuad) {
    engine::Texture2D* texture = picture("sheet.png", 64, 64);
    Quad* plain = still(10, 20);
    plain->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, Rect(0, 0, 32, 32)));
    const Quad::FrameRecord& whole = plain->getFrames().at(0);
    // The four edges are distances from the centre in units of half the size. An untrimmed frame
    // reaches 1 on each side, so a 10 x 20 particle spans -5 to 5 and -10 to 10.
    EXPECT_FLOAT_EQ(whole.left, 1);
    EXPECT_FLOAT_EQ(whole.right, 1);
    EXPECT_FLOAT_EQ(whole.bottom, 1);
    EXPECT_FLOAT_EQ(whole.top, 1);
    // The quads are written by update, so it has to run before they are read.
    plain->update(1.f / 60);
    const engine::V3F_C4B_T2F_Quad& q = plain->getQuads()[0];
    EXPECT_FLOAT_EQ(minX(q), -5);
    EXPECT_FLOAT_EQ(maxX(q), 5);
    EXPECT_FLOAT_EQ(minY(q), -10);
    EXPECT_FLOAT_EQ(maxY(q), 10);

    Quad* trimmed = still(40, 40);
    // A 20 x 30 cut from a 40 x 40 picture, its centre moved by (5, -3). Over the half size of 20,
    // left is (10 - 5) / 20 = 0.25, right (10 + 5) / 20 = 0.75, bottom (15 + 3) / 20 = 0.9 and top
    // (15 - 3) / 20 = 0.6.
    trimmed->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, Rect(0, 0, 20, 30), false, Vec2(5, -3),
                                                                   engine::Size(40, 40)));
    const Quad::FrameRecord& cut = trimmed->getFrames().at(0);
    EXPECT_FLOAT_EQ(cut.left, 0.25f);
    EXPECT_FLOAT_EQ(cut.right, 0.75f);
    EXPECT_FLOAT_EQ(cut.bottom, 0.9f);
    EXPECT_FLOAT_EQ(cut.top, 0.6f);
    trimmed->update(1.f / 60);
    const engine::V3F_C4B_T2F_Quad& t = trimmed->getQuads()[0];
    // The edges times the particle's half size of 20: -0.25 * 20 = -5, 0.75 * 20 = 15, -0.9 * 20 =
    // -18 and 0.6 * 20 = 12.
    EXPECT_FLOAT_EQ(minX(t), -5);
    EXPECT_FLOAT_EQ(maxX(t), 15);
    EXPECT_FLOAT_EQ(minY(t), -18);
    EXPECT_FLOAT_EQ(maxY(t), 12);
}

TEST_F(QuorParticleSystemQuadTest, FramesAreCutFromTheFirstTextureAndRotatedOnesTurnTheirCorners) {
    engine::Texture2D* first = picture("first.png", 100, 50);
    engine::Texture2D* second = picture("second.png", 10, 10);
    Quad* system = still(8, 8);
    // The first frame added settles the system's texture, so the order of these three calls
    // matters.
    system->addSpriteFrame(engine::SpriteFrame::createWithTexture(first, Rect(10, 5, 20, 10)));
    system->addSpriteFrame(engine::SpriteFrame::createWithTexture(second, Rect(0, 0, 10, 10)));
    system->addSpriteFrame(engine::SpriteFrame::createWithTexture(first, Rect(10, 5, 20, 10), true, Vec2::ZERO,
                                                                  engine::Size(10, 20)));
    EXPECT_EQ(system->getTexture(), first);
    ASSERT_EQ(system->getFrames().size(), 3u);
    const Quad::FrameRecord& upright = system->getFrames()[0];
    // Over 100 x 50 pixels, u runs from 10 / 100 to 30 / 100. v grows downwards, so the bottom is
    // (5 + 10) / 50 = 0.3 and the top 5 / 50 = 0.1.
    EXPECT_FLOAT_EQ(upright.bottomLeft.u, 0.1f);
    EXPECT_FLOAT_EQ(upright.bottomLeft.v, 0.3f);
    EXPECT_FLOAT_EQ(upright.topRight.u, 0.3f);
    EXPECT_FLOAT_EQ(upright.topRight.v, 0.1f);
    // A system draws with one texture, so a frame from another keeps its pixel rect but is
    // measured against the first: 10 / 100 across and 10 / 50 down.
    const Quad::FrameRecord& fromSecond = system->getFrames()[1];
    EXPECT_FLOAT_EQ(fromSecond.topRight.u, 0.1f) << "10 of the first texture's 100 pixels";
    EXPECT_FLOAT_EQ(fromSecond.bottomLeft.v, 0.2f);
    // A rotated frame of 20 x 10 lies in the texture as 10 x 20, so u ends at (10 + 10) / 100 =
    // 0.2 and v at (5 + 20) / 50 = 0.5. The corners turn with it: going from bottom left to bottom
    // right moves along v, and going up moves along u.
    const Quad::FrameRecord& turned = system->getFrames()[2];
    EXPECT_FLOAT_EQ(turned.bottomLeft.u, 0.1f);
    EXPECT_FLOAT_EQ(turned.bottomLeft.v, 0.1f);
    EXPECT_FLOAT_EQ(turned.bottomRight.u, 0.1f);
    EXPECT_FLOAT_EQ(turned.bottomRight.v, 0.5f);
    EXPECT_FLOAT_EQ(turned.topLeft.u, 0.2f);
    EXPECT_FLOAT_EQ(turned.topLeft.v, 0.1f);
    EXPECT_FLOAT_EQ(turned.topRight.u, 0.2f);
    EXPECT_FLOAT_EQ(turned.topRight.v, 0.5f);
}

TEST_F(QuorParticleSystemQuadTest, QuadColoursFollowTheDisplayedColourAndOpacity) {
    // Start and finish colours are equal, so the step before the check cannot shift them.
    Quad* system = still(4, 4,
                         {{"startColorRed", 1.0}, {"startColorGreen", 0.5}, {"finishColorRed", 1.0},
                          {"finishColorGreen", 0.5}});
    system->addSpriteFrame(engine::SpriteFrame::createWithTexture(picture("dot.png", 4, 4), Rect(0, 0, 4, 4)));
    system->setOpacity(128);
    ASSERT_FALSE(system->isOpacityModifyRGB());
    system->update(1.f / 60);
    // Opacity scales the colour channels as well as the alpha, even though isOpacityModifyRGB is
    // false: full red becomes 128 and half green 64.
    EXPECT_EQ(system->getQuads()[0].tl.colors, engine::Color4B(128, 64, 0, 128));
    EXPECT_EQ(system->getQuads()[0].br.colors, engine::Color4B(128, 64, 0, 128));
}

TEST_F(QuorParticleSystemQuadTest, MendedEdgesStayInsideTheirArrays) {
    // No frames: zero texture coordinates and the whole size.
    Quad* bare = still(6, 6, {{"frameRate", 12}});
    // 0.3 s at 12 frames a second asks for an advance of more than three frames from an empty
    // list, which must not be indexed.
    bare->update(0.3f);
    const engine::V3F_C4B_T2F_Quad& q = bare->getQuads()[0];
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 0);
    EXPECT_FLOAT_EQ(maxX(q) - minX(q), 6);

    // The frame list grows past a hundred.
    engine::Texture2D* texture = picture("many.png", 120, 1);
    Quad* many = make({{"frameRate", 60}, {"maxParticles", 20}, {"explosiveness_ratio", 1.0}});
    // One-pixel frames side by side across the 120-pixel picture, one call for each, so the list
    // has to grow many times over.
    for (int i = 0; i < 120; ++i) many->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, Rect(i, 0, 1, 1)));
    EXPECT_EQ(many->getFrameCount(), 120);
    for (int i = 0; i < 50; ++i) many->update(1.f / 60);
    // Limited to the living particles; the slots past the count are not in use.
    for (int i = 0; i < many->getParticleCount(); ++i) EXPECT_LT(many->getExpansion().frame[i], 120);
}

TEST_F(QuorParticleSystemQuadTest, TheShaderStateFollowsTheShaderType) {
    // Without a shader type both extra members are ignored. The system then holds the state that
    // getOrCreateWithGLProgramName hands to whoever asks for that program, so a uniform written to
    // it would reach other nodes too.
    Quad* plain = still(4, 4, {{"alphaTexture", "mask.png"}, {"colorPower", 2.0}});
    ASSERT_NE(plain->getGLProgramState(), nullptr);
    EXPECT_EQ(plain->getGLProgramState(), engine::GLProgramState::getOrCreateWithGLProgramName(
                                               engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    EXPECT_EQ(plain->getGLProgramState()->getUniform("alphaTexture"), nullptr);
    EXPECT_EQ(plain->getGLProgramState()->getUniform("color_power"), nullptr);

    // The shader source, the picture and its name as the default have to be in place before make,
    // which builds the program state along with the system.
    std::filesystem::create_directories(resourceRoot() / "shaders");
    putResource("shaders/fx_alpha.fsh", "void main() {}\n");
    putPicture("bg_empty.png", 2, 2);
    EngineSwitches::setDefaultEmptyPic("bg_empty.png");
    Quad* masked = still(4, 4, {{"shaderType", 1}, {"alphaTexture", "mask.png"}, {"colorPower", 2.0}});
    engine::GLProgramState* state = masked->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGLProgram()->getFragmentSource(), "void main() {}\n");
    const auto* alpha = state->getUniform("alphaTexture");
    ASSERT_NE(alpha, nullptr);
    engine::Texture2D* empty = engine::TextureCache::getInstance()->addImage("bg_empty.png");
    // This test puts no mask.png, and the uniform holds the picture set as the default instead of
    // being left without a texture.
    EXPECT_EQ(std::get<engine::GLProgramState::TextureUniform>(*alpha).texture, empty);
    // The parameters are set on the cached texture itself, so whoever else draws this picture gets
    // the repeating too. That is why it is reset before the next case.
    EXPECT_EQ(empty->getTexParameters().wrapS, static_cast<GLuint>(GL_REPEAT));
    EXPECT_EQ(empty->getTexParameters().minFilter, static_cast<GLuint>(GL_LINEAR));
    ASSERT_NE(state->getUniform("color_power"), nullptr);
    EXPECT_FLOAT_EQ(std::get<float>(*state->getUniform("color_power")), 2);
    // The setter writes through to the state already in use; the system is not made again.
    masked->SetColorPower(3);
    EXPECT_FLOAT_EQ(std::get<float>(*state->getUniform("color_power")), 3);

    // The normal-mapped shader leaves the shared picture's wrapping alone and has a light.
    empty->setTexParameters({});
    putResource("shaders/efx_normalMapped.fsh", "void main() { }\n");
    Quad* lit = still(4, 4, {{"shaderType", 3}, {"alphaTexture", "mask.png"}});
    // Clamping is what the reset above left. GL_REPEAT here would mean the lit system had changed
    // the shared texture as the masked one did.
    EXPECT_EQ(empty->getTexParameters().wrapS, static_cast<GLuint>(GL_CLAMP_TO_EDGE));
    ASSERT_NE(lit->getLightSprite(), nullptr);
    // The light starts far off the picture and without a parent, so it has a position to compute
    // with but is not in the scene.
    EXPECT_EQ(lit->getLightSprite()->getPosition(), Vec2(-1000, -1000));
    EXPECT_EQ(lit->getLightSprite()->getParent(), nullptr);
    // With no sheet module, the content size expected below comes from this frame, so it must be
    // added before the uniforms are passed.
    lit->addSpriteFrame(engine::SpriteFrame::createWithTexture(picture("lit.png", 16, 8), Rect(0, 0, 16, 8)));
    lit->onPassUnifoAndBindTex(engine::AffineTransform());
    EXPECT_EQ(std::get<engine::Vec4>(*lit->getGLProgramState()->getUniform("u_ambientM")).x, 0.5f);
    EXPECT_EQ(std::get<Vec2>(*lit->getGLProgramState()->getUniform("u_contentSize")), Vec2(16, 8));
    // The default transform leaves the light at -1000. A w of 1 makes it a point, which a matrix
    // can translate, and not a direction.
    const auto light = std::get<engine::Vec4>(*lit->getGLProgramState()->getUniform("u_lightPosInLocalSpace"));
    EXPECT_FLOAT_EQ(light.x, -1000);
    EXPECT_FLOAT_EQ(light.w, 1);
}

TEST_F(QuorParticleSystemQuadTest, OneQuadCommandAFrameAndBuffersMadeAgainForANewRenderer) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    Quad* system = make({{"maxParticles", 64}});
    system->setTag(7);
    EXPECT_EQ(system->getDescription(), "<QuorParticleSystemQuad | Tag = 7, Total Particles = 64>");
    scene->addChild(system);
    // Uploads are counted as frames are drawn, so the scene has to run before the byte count says
    // anything.
    engine::Director::getInstance()->stepFrames(10);
    ASSERT_GT(system->getParticleCount(), 0);
    EXPECT_GT(system->getUploadedBytes(), 0u);
    EXPECT_EQ(system->getBufferSetups(), 1);
    // A recreated renderer has lost its GPU objects, so the system must set up its buffers again:
    // the count goes from 1, made with the system, to 2.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_renderer_recreated");
    // The second quad's six entries: its vertices are 4 to 7, drawn as the triangles 4, 5, 6 and
    // 7, 6, 5, which share the edge from 5 to 6. They are read after the second setup, which must
    // leave them intact.
    EXPECT_EQ(system->getBufferSetups(), 2);
    EXPECT_EQ(std::vector<uint16_t>(system->getIndices().begin() + 6, system->getIndices().begin() + 12),
              (std::vector<uint16_t>{4, 5, 6, 7, 6, 5}));
}

TEST_F(QuorParticleSystemQuadTest, ARecreatedRendererIsHeardBySystemsRunningAndNotPaused) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const auto recreate = [dispatcher] { dispatcher->dispatchCustomEvent("event_renderer_recreated"); };
    // The references keep the four alive by themselves: aside has no parent yet and leaving loses
    // its own, so the scene would not hold them.
    engine::RefPtr<Quad> running(make({})), aside(make({})), paused(make({})), leaving(make({}));
    scene->addChild(running.get());
    scene->addChild(paused.get());
    scene->addChild(leaving.get());
    paused->pause();
    leaving->removeFromParent();
    // Resuming alone must not make a system outside the scene listen.
    aside->resume();
    recreate();
    EXPECT_EQ(running->getBufferSetups(), 2);
    EXPECT_EQ(aside->getBufferSetups(), 1) << "resumed, but not in the scene";
    EXPECT_EQ(paused->getBufferSetups(), 1);
    EXPECT_EQ(leaving->getBufferSetups(), 1) << "left the scene";

    // A missed event is not made up for later: paused and aside go from 1 to 2 with this second
    // one, while running, which heard both, reaches 3.
    paused->resume();
    scene->addChild(aside.get());
    recreate();
    EXPECT_EQ(paused->getBufferSetups(), 2);
    EXPECT_EQ(aside->getBufferSetups(), 2);
    EXPECT_EQ(running->getBufferSetups(), 3);

    // Once the dispatcher drops the event's listeners the systems made before hear nothing more;
    // a system made later does.
    dispatcher->removeCustomEventListeners("event_renderer_recreated");
    engine::RefPtr<Quad> later(make({}));
    scene->addChild(later.get());
    recreate();
    // Still in the scene and not paused, so the unchanged 3 comes from the dropped listener alone.
    EXPECT_EQ(running->getBufferSetups(), 3);
    EXPECT_EQ(later->getBufferSetups(), 2);
}

TEST_F(QuorParticleSystemQuadTest, SystemsMadeAfterOthersAreFreedStartFreshAndApart) {
    // A burst's worth of systems, changed and freed, then as many again, all alive at once.
    engine::Texture2D* dot = picture("dot.png", 4, 4);
    std::vector<engine::RefPtr<Quad>> first;
    for (int i = 0; i < 8; ++i) {
        Quad* system = make({{"maxParticles", 5}, {"explosiveness_ratio", 1.0}});
        // Tag, position, frame list and living particles are all moved off their defaults, so that
        // whatever a later system wrongly inherits can be seen.
        system->setTag(40 + i);
        system->setPosition(3, 4);
        system->addSpriteFrame(engine::SpriteFrame::createWithTexture(dot, Rect(0, 0, 4, 4)));
        system->update(1.f / 60);
        first.emplace_back(system);
    }
    // The pool's references go first, then the vector's, which are the last ones. If the pool
    // still held the systems they would stay alive, and the second batch could not meet anything
    // they left.
    engine::AutoreleasePool::current().clear();
    first.clear();

    // Of the same capacity, so they may take the arrays the first ones left.
    std::vector<engine::RefPtr<Quad>> second;
    // All eight exist before the first check, so two systems given the same arrays would be alive
    // together. They are not updated, so what is read below is their state as made.
    for (int i = 0; i < 8; ++i) second.emplace_back(make({{"maxParticles", 5}}));
    for (size_t i = 0; i < second.size(); ++i) {
        Quad* system = second[i].get();
        // Written here and read back in a loop after this one, when the other systems have had
        // their tags too: a shared object would show the later number.
        system->setTag(static_cast<int>(i));
        EXPECT_EQ(system->getPosition(), Vec2::ZERO);
        EXPECT_EQ(system->getParticleCount(), 0);
        EXPECT_EQ(system->getTotalParticles(), 5);
        EXPECT_TRUE(system->getFrames().empty());
        EXPECT_EQ(system->getReferenceCount(), 2u) << "ours and the autorelease pool's";
        const engine::ParticleData& d = system->getParticleData();
        const QuorParticleDataExpansion& e = system->getExpansion();
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(d.timeToLive[slot], 0);
            EXPECT_EQ(d.colorA[slot], 0);
            // Unlike the neighbouring arrays a fresh one is not zero here: each slot points at its
            // own quad, so reused memory has to be numbered again and not just cleared.
            EXPECT_EQ(d.atlasIndex[slot], slot);
            EXPECT_EQ(e.width[slot], 0);
            EXPECT_EQ(e.frame[slot], 0);
            EXPECT_EQ(system->getQuads()[static_cast<size_t>(slot)].tl.colors.a, 0);
        }
    }
    for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(second[i]->getTag(), static_cast<int>(i)) << "no two share";
}

}  // namespace

// A stopped system whose particles have died rests: the scheduler skips its update in its place.
// Each change that can give it work again, or change what its frames upload, wakes it first, so
// the next frame (even the frame of the change, when an action makes it) runs as before, and
// the frames it rested still count their uploads.
TEST_F(QuorParticleSystemQuadTest, AnEmptyStoppedSystemRestsAndWakesForWhatGivesItWork) {
    // The change is a plain function pointer, so the lambdas below capture nothing and get the
    // system as an argument. particlesAfter is read one frame after the change; uploadsAfter tells
    // whether uploads go on from then.
    struct Case {
        const char* name;
        void (*change)(Quad*);
        bool byAnAction;
        int particlesAfter;
        bool uploadsAfter;
    };
    // A reset bursts the full 4 again and addParticles(3) gives 3. The hidden cases stop
    // uploading, and the last goes on uploading although nothing is alive.
    const Case cases[] = {
        {"reset", [](Quad* s) { s->resetSystem(); }, false, 4, true},
        {"reset by an action in the frame", [](Quad* s) { s->resetSystem(); }, true, 4, true},
        {"particles added", [](Quad* s) { s->addParticles(3); }, false, 3, true},
        {"hidden", [](Quad* s) { s->setVisible(false); }, false, 0, false},
        {"hidden alone", [](Quad* s) { s->setVisibleOnly(false); }, false, 0, false},
        {"update made again",
         [](Quad* s) {
             // The scheduler entry that was resting is dropped and another with a different
             // priority made. The upload count must carry on across the two, neither losing the
             // rested frames nor counting them twice.
             s->unscheduleUpdate();
             s->scheduleUpdateWithPriority(1);
         },
         false, 0, true},
    };
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The burst comes at once and emission ends after 0.05 s, so when the four have died
        // nothing can be born and the system may rest.
        Quad* system = make({{"maxParticles", 4}, {"explosiveness_ratio", 1.0}, {"duration", 0.05}});
        ASSERT_NE(system, nullptr);
        scene->addChild(system);
        // A frame uploads the quads of the whole capacity, living or not, so the expected totals
        // are simply frames times this.
        const size_t perFrame = 4 * sizeof(engine::V3F_C4B_T2F_Quad);
        director->stepFrames(1);
        ASSERT_EQ(system->getParticleCount(), 4);
        director->stepFrames(79);  // a one-second life, then rest
        ASSERT_EQ(system->getParticleCount(), 0);
        EXPECT_TRUE(director->getScheduler()->isUpdateResting(system));
        // 1 + 79 frames. The rested ones are in the total although their updates were skipped.
        EXPECT_EQ(system->getUploadedBytes(), 80 * perFrame);

        if (c.byAnAction) {
            // The action runs within the next stepped frame, so the change is not yet made at the
            // check below. Holding c by reference is sound because the array outlives that frame.
            system->runAction(engine::CallFunc::create([system, &c] { c.change(system); }));
        } else {
            c.change(system);
        }
        // Waking must add just the frames that were rested and no frame of its own, so the total
        // is the same 80 before and after the change.
        EXPECT_EQ(system->getUploadedBytes(), 80 * perFrame) << "the rested frames are made up";
        director->stepFrames(1);
        // One frame is enough also for the action's case: the reset made during the frame already
        // shows its 4 particles at the end of it.
        EXPECT_EQ(system->getParticleCount(), c.particlesAfter);
        EXPECT_EQ(system->getUploadedBytes(), (c.uploadsAfter ? 81 : 80) * perFrame);
        director->stepFrames(10);
        // Ten frames more, 81 + 10 = 91, show that the uploads go on and were not a single one at
        // waking; a hidden system stays at 80.
        EXPECT_EQ(system->getUploadedBytes(), (c.uploadsAfter ? 91 : 80) * perFrame);
        // The director and scene serve every case, so the system is taken out before the next one
        // is added.
        system->removeFromParent();
    }
}
