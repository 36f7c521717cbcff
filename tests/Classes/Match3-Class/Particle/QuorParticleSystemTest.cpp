// The JSON particle system: reading and caching files, the values derived from them, emission and
// the per-frame step, stepped by hand on exact frame times.
#include "Match3-Class/Particle/QuorParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Classes/Match3-Class/Particle/ParticleFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

using json11::Json;
using Quad = QuorParticleSystemQuad;

class QuorParticleSystemTest : public game_test::ParticleFixture {};

// One step of a sixtieth of a second; the frame counts in the tests below are sums of it, so 60
// steps make one second up to float rounding.
constexpr float kFrame = 1.f / 60;

TEST_F(QuorParticleSystemTest, AFileIsParsedOncePerNameAndAFailureIsNotCached) {
    putResource("burst.json", Json(file({{"maxParticles", 30}})).dump());
    Quad* first = Quad::createWithJsonFile("burst.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getJsonFile(), "burst.json");
    EXPECT_EQ(first->getTotalParticles(), 30);

    putResource("burst.json", Json(file({{"maxParticles", 50}})).dump());
    Quad* second = Quad::createWithJsonFile("burst.json");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTotalParticles(), 30) << "the cached parse, not the changed file";
    // The cache is static and keyed by the name, so this count also relies on the map holding
    // nothing when the test begins.
    EXPECT_EQ(QuorParticleSystem::s_mapJson.size(), 1u);

    // Another spelling of the same file is an entry of its own, read afresh.
    Quad* third = Quad::createWithJsonFile("assets/burst.json");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getTotalParticles(), 50);
    EXPECT_EQ(QuorParticleSystem::s_mapJson.size(), 2u);

    {
        engine::CapturingLog log;
        // The file is put in place only further down, so this first request has to fail and report
        // it.
        EXPECT_EQ(Quad::createWithJsonFile("later.json"), nullptr);
        EXPECT_EQ(log.count("\"later.json\" is missing", engine::LogLevel::Error), 1u);
        putResource("broken.json", "{\"maxParticles\": 4,");
        EXPECT_EQ(Quad::createWithJsonFile("broken.json"), nullptr);
        EXPECT_EQ(log.count("\"broken.json\" is malformed", engine::LogLevel::Error), 1u);
        // Comments are not standard JSON.
        EXPECT_EQ(Quad::createWithJsonString("{\"maxParticles\": 4 /* four */}"), nullptr);
    }
    // Had the failed read left an entry under this name, the request below would be answered from
    // it and never see the file that exists by then.
    EXPECT_EQ(QuorParticleSystem::s_mapJson.count("later.json"), 0u);
    putResource("later.json", Json(file({})).dump());
    EXPECT_NE(Quad::createWithJsonFile("later.json"), nullptr);
}

TEST_F(QuorParticleSystemTest, SettingsReadFromAFileFollowItsParseAfterTheCacheIsEmptied) {
    putResource("burst.json", Json(file({{"maxParticles", 30}, {"sizeWidthChangeLaw", Json(Json::array(101, 50.0))}})).dump());
    ASSERT_NE(Quad::createWithJsonFile("burst.json"), nullptr);
    // With the map emptied, the same name is parsed again. The second file differs in count,
    // burst, end width and curve, so a setting held over from the first parse shows up in one of
    // the checks.
    QuorParticleSystem::s_mapJson.clear();
    putResource("burst.json", Json(file({{"maxParticles", 1}, {"explosiveness_ratio", 1.0},
                                         {"finishParticleSizeWidth", 30.0},
                                         {"sizeWidthChangeLaw", Json(Json::array(101, 100.0))}}))
                                  .dump());
    Quad* reread = Quad::createWithJsonFile("burst.json");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getTotalParticles(), 1) << "the new parse, not the settings of the old one";
    // The ratio of 1 emits the single particle in this first step, which also ages it and works
    // out its size. A curve reading 100 percent puts the width at its finish value, 30.
    reread->update(kFrame);
    ASSERT_EQ(reread->getParticleCount(), 1);
    EXPECT_FLOAT_EQ(reread->getExpansion().width[0], 30) << "the new curve";
}

TEST_F(QuorParticleSystemTest, ValuesDerivedWhenTheFileIsRead) {
    // Mode 2 reads as radius here, and the radius test further down uses mode 1, so radius is not
    // tied to a single number.
    Quad* free = make({{"positionType", 3}, {"emitterMode", 2}});
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->getPositionType(), engine::ParticleSystem::PositionType::FREE);
    EXPECT_EQ(free->getEmitterMode(), engine::ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(make({{"positionType", 1}})->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(make({{"positionType", 2}})->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);

    EXPECT_FLOAT_EQ(make({{"windCycle", 0}})->getWindRate(), 100) << "once a second";
    // The rate is percent of a cycle per second: 100 / 4 = 25. A cycle of 0 cannot be divided by
    // and runs like a cycle of one second.
    EXPECT_FLOAT_EQ(make({{"windCycle", 4}})->getWindRate(), 25);
    // The ratio is start height over start width. A width of 0 has no such quotient and gives 1
    // instead.
    EXPECT_FLOAT_EQ(make({{"lockAspectRatio", true}, {"startParticleSizeWidth", 0}})->getAspectRatio(), 1);
    EXPECT_FLOAT_EQ(make({{"lockAspectRatio", true}})->getAspectRatio(), 2);
    // 0 stands for an unlocked ratio, which leaves the height to its own settings.
    EXPECT_FLOAT_EQ(make({{"lockAspectRatio", false}})->getAspectRatio(), 0);
    // 100 particles over a life of 2 seconds would be 50 a second; the derived rate is 0.85 of
    // that, 42.5.
    EXPECT_FLOAT_EQ(make({{"maxParticles", 100}, {"particleLifespan", 2.0}})->getEmissionRate(), 42.5f);
    // Integers truncate toward zero; missing members are neutral.
    Quad* truncated = make({{"maxParticles", 12.9}, {"frameRate", -1.7}, {"blendFuncSource", 770.6}});
    EXPECT_EQ(truncated->getTotalParticles(), 12);
    // Toward zero, -1.7 becomes -1; rounding down would give -2.
    EXPECT_EQ(truncated->getFrameRate(), -1);
    EXPECT_EQ(truncated->getBlendFunc().src, 770u);
    EXPECT_EQ(truncated->getBlendFunc().dst, 0u);
    EXPECT_FLOAT_EQ(truncated->getColorPower(), 0);
}

TEST_F(QuorParticleSystemTest, AShaderTypeOutsideTheFourIsTheDefaultWithALogLine) {
    engine::CapturingLog log;
    putResource("odd.json", Json(file({{"shaderType", 7}})).dump());
    Quad* system = Quad::createWithJsonFile("odd.json");
    // An unknown shader type costs a warning, not the system: creation goes on with type 0.
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getShaderType(), 0);
    EXPECT_EQ(log.count("\"odd.json\": shader type 7", engine::LogLevel::Warning), 1u);
}

TEST_F(QuorParticleSystemTest, ABurstFillsItsShareOnceARunAndNeverMoreThanTheCapacity) {
    Quad* burst = make({{"explosiveness_ratio", 0.5}, {"maxParticles", 40}});
    burst->update(kFrame);
    // 0.5 x 40 = 20, all emitted in the first step.
    EXPECT_EQ(burst->getParticleCount(), 20);
    // With the first step this makes 31 frames, about half of the one-second life, so no death can
    // hide a late emission in the count.
    for (int i = 0; i < 30; ++i) burst->update(kFrame);
    EXPECT_EQ(burst->getParticleCount(), 20) << "none afterwards";
    // The reset leaves the 20 live particles to be removed in the next step, which emits before it
    // removes: 20 dying + 20 new fit into 40, then the dying ones go and 20 remain.
    burst->resetSystem();
    burst->update(kFrame);
    EXPECT_EQ(burst->getParticleCount(), 20) << "the dying ones make room for the new burst";

    // A ratio of 2 asks for 80 particles; the capacity cuts that to 40.
    Quad* over = make({{"explosiveness_ratio", 2.0}, {"maxParticles", 40}});
    over->update(kFrame);
    EXPECT_EQ(over->getParticleCount(), 40);
    // After a reset the dying particles still fill the capacity while the burst is emitted.
    over->resetSystem();
    over->update(kFrame);
    // All 40 slots were still taken by dying particles when the burst was due, so nothing was
    // emitted, and the removal afterwards left none. Swapping emission and removal in the step
    // would change this number.
    EXPECT_EQ(over->getParticleCount(), 0);
}

TEST_F(QuorParticleSystemTest, AContinuousEmitterLevelsOffAtRateTimesLife) {
    Quad* system = make({{"maxParticles", 100}, {"particleLifespan", 2.0}});
    // Four seconds is twice the life, so births and deaths balance by then: 42.5 a second x 2
    // seconds = 85. The bounds leave room for the fraction of a particle carried between frames.
    for (int i = 0; i < 60 * 4; ++i) system->update(kFrame);
    EXPECT_GE(system->getParticleCount(), 83);
    EXPECT_LE(system->getParticleCount(), 86);
}

TEST_F(QuorParticleSystemTest, NewParticlesAreSpreadBackAlongTheEmittersMove) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    Quad* system = make({{"maxParticles", 10}, {"particleLifespan", 5.0}});
    // Set after creation to replace the rate derived from the file. 300 / 60 = 5, so two frames
    // exactly fill the capacity of 10, and the five-second life keeps deaths out of the slots.
    system->setEmissionRate(300);  // five a frame
    scene->addChild(system);
    system->setPosition(50, 70);
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 5);
    // The reference stays bound to the system's own arrays, so the checks after the second step
    // read the new values through it.
    const engine::ParticleData& d = system->getParticleData();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(d.startPosX[i], 50) << "the first emission is not spread";

    system->setPosition(150, 70);
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 10);
    for (int k = 0; k < 5; ++k) {
        // The move of 100 is shared among the five new particles in steps of 100 / 5 = 20: x is
        // 150, 130, 110, 90 and 70. The first sits on the emitter and the last stops one step
        // short of the old place, 50, where the previous frame's particles began.
        EXPECT_FLOAT_EQ(d.startPosX[5 + k], 150 - 20.f * k);
        EXPECT_FLOAT_EQ(d.startPosY[5 + k], 70);
    }
}

TEST_F(QuorParticleSystemTest, TheWindPhaseStopsWithTheEmitter) {
    Quad* system = make({{"duration", 0.5}, {"windOffset", Json::array{1, 2, 3}},
                         {"maxWindX", 10.0}, {"windCycle", -2.0}});
    // One second of steps runs well past the half-second duration, so the emitter has ended by
    // itself without a call to stop it.
    for (int i = 0; i < 60; ++i) system->update(kFrame);
    EXPECT_FALSE(system->isActive());
    const float stopped = system->getWindPhase();
    EXPECT_LT(stopped, 0) << "a negative cycle runs the phase backwards";
    // A phase that still ran would have moved on during this further second.
    for (int i = 0; i < 60; ++i) system->update(kFrame);
    EXPECT_FLOAT_EQ(system->getWindPhase(), stopped);
}

TEST_F(QuorParticleSystemTest, AStoppedSystemAgesItsLiveParticlesAndAnEmptyOneStillEndsItsFrames) {
    Quad* system = make({{"maxParticles", 10}, {"explosiveness_ratio", 1.0}});
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 10);
    system->stopSystem();
    // Taken after exactly one step, this is the upload of a single frame and the unit for the
    // total at the end.
    const size_t perFrame = system->getUploadedBytes();
    ASSERT_GT(perFrame, 0u);
    for (int i = 0; i < 30; ++i) system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), 10);
    // Percent of life: 31 steps of 1/60 s in a life of one second come to about 51.7.
    EXPECT_NEAR(system->getExpansion().age[0], 31 * kFrame * 100, 0.01) << "aged while stopped";
    // This brings the total to 61 steps, one more than a second, so rounding in the summed frame
    // times cannot keep a particle alive.
    for (int i = 0; i < 30; ++i) system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), 0) << "a one-second life is over";
    for (int i = 0; i < 10; ++i) system->update(kFrame);
    // The byte count is a running total over 1 + 30 + 30 + 10 = 71 steps. Each step uploads the
    // same amount, so the size does not follow the number of live particles.
    EXPECT_EQ(system->getUploadedBytes(), 71 * perFrame) << "every frame uploads, with particles or none";
}

// A curve of 101 entries reading `percent` everywhere.
Json flatCurve(double percent) { return Json(Json::array(101, percent)); }

TEST_F(QuorParticleSystemTest, SizesFollowTheirCurvesAndTheAspectRatio) {
    Quad* toEnd = make({{"sizeWidthChangeLaw", flatCurve(100)}, {"finishParticleSizeWidth", 30.0},
                        {"maxParticles", 1}, {"explosiveness_ratio", 1.0}});
    toEnd->update(kFrame);
    ASSERT_EQ(toEnd->getParticleCount(), 1);
    EXPECT_FLOAT_EQ(toEnd->getExpansion().width[0], 30);

    // No finish width is given here, so the file's -1 applies. It means that the width keeps its
    // start value of 10 even where the curve reads 100 percent.
    Quad* fixed = make({{"sizeWidthChangeLaw", flatCurve(100)}, {"maxParticles", 1}, {"explosiveness_ratio", 1.0}});
    for (int i = 0; i < 50; ++i) fixed->update(kFrame);
    EXPECT_FLOAT_EQ(fixed->getExpansion().width[0], 10) << "end width -1 with no variance";

    Quad* locked = make({{"lockAspectRatio", true}, {"startParticleSizeWidth", 10.0},
                         {"startParticleSizeWidthVariance", 4.0}, {"startParticleSizeHeight", 30.0},
                         {"startParticleSizeHeightVariance", 9.0}, {"maxParticles", 8}, {"explosiveness_ratio", 1.0}});
    locked->update(kFrame);
    ASSERT_EQ(locked->getParticleCount(), 8);
    // The locked ratio is 30 / 10 = 3 and is applied to each particle's own random width: a width
    // of 12 gives a height of 36. The height variance of 9 must have no effect, or the heights
    // would stray from three times the width.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(locked->getExpansion().height[i], locked->getExpansion().width[i] * 3);

    // A curve shorter than the life reads 0 past its end: back to the start width.
    Quad* shortCurve = make({{"sizeWidthChangeLaw", Json(Json::array(10, 100.0))}, {"finishParticleSizeWidth", 30.0},
                             {"maxParticles", 1}, {"explosiveness_ratio", 1.0}});
    // The curve is indexed by percent of life. One step is about 1.7 percent, inside the ten
    // entries; after 31 steps the age is about 52, far past the last one.
    shortCurve->update(kFrame);
    EXPECT_FLOAT_EQ(shortCurve->getExpansion().width[0], 30);
    for (int i = 0; i < 30; ++i) shortCurve->update(kFrame);
    EXPECT_FLOAT_EQ(shortCurve->getExpansion().width[0], 10);
}

TEST_F(QuorParticleSystemTest, FramesSpreadOverTheLifeOrRunAtTheFrameRate) {
    putPicture("sheet.png", 320, 32);
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("sheet.png");
    auto addFrames = [sheet](Quad* system) {
        for (int i = 0; i < 10; ++i)
            system->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, engine::Rect(32.f * i, 0, 32, 32)));
    };

    // Born before there are frames, so on frame 0.
    Quad* spread = make({{"frameRate", -1}, {"maxParticles", 1}, {"explosiveness_ratio", 1.0}});
    // A step of no time emits the burst without ageing it, so the frame seen below is the one from
    // birth.
    spread->update(0);
    ASSERT_EQ(spread->getParticleCount(), 1);
    addFrames(spread);
    EXPECT_EQ(spread->getExpansion().frame[0], 0);
    spread->update(0.5f);
    EXPECT_EQ(spread->getExpansion().frame[0], 5) << "ceil(9 x 0.5)";
    // The age is now 0.99 of the life: 9 x 0.99 = 8.91 rounds up to the last frame, 9. A full 0.5
    // would have ended the particle.
    spread->update(0.49f);
    EXPECT_EQ(spread->getExpansion().frame[0], 9);

    Quad* timed = make({{"frameRate", 12}, {"maxParticles", 10}, {"explosiveness_ratio", 1.0}});
    addFrames(timed);
    float lived = 0;
    // 50 frames are about 0.83 s, short of the one-second life, so the ten particles can all be
    // checked in every pass.
    for (int n = 0; n < 50; ++n) {
        timed->update(kFrame);
        lived += kFrame;
        for (int i = 0; i < timed->getParticleCount(); ++i) {
            const int start = timed->getExpansion().startFrame[i];
            ASSERT_GE(start, 0);
            // The start may equal the number of frames, 10; the modulo below turns that into frame
            // 0.
            ASSERT_LE(start, 10);
            // Taken from the particle's own life values, not from the local sum: the two can
            // differ by a rounding error, which at a frame boundary would change the truncated
            // number.
            const float elapsed = timed->getExpansion().lifeAtBirth[i] - timed->getParticleData().timeToLive[i];
            EXPECT_NEAR(elapsed, lived, 1e-4);
            // For example, a start of 7 after 0.5 s: 7 + 6 = 13, and 13 % 10 = 3.
            EXPECT_EQ(timed->getExpansion().frame[i], (start + static_cast<int>(elapsed * 12)) % 10);
        }
    }
}

TEST_F(QuorParticleSystemTest, ALiveParticleBelowADyingLastOneStays) {
    // Two particles of different lives in one burst; found by seed, the last slot's dies first.
    for (unsigned seed = 1; seed < 200; ++seed) {
        // Seeding before creation makes the two random lives repeatable. With a variance of 0.9
        // around 1 they lie between 0.1 and 1.9 seconds.
        std::srand(seed);
        Quad* system = make({{"maxParticles", 2}, {"explosiveness_ratio", 1.0}, {"particleLifespanVariance", 0.9}});
        system->update(0);
        const engine::ParticleData& d = system->getParticleData();
        // The lives must differ by more than 0.1 s, six frames, so that the two deaths cannot fall
        // into the same step.
        if (!(d.timeToLive[1] < d.timeToLive[0] - 0.1f)) continue;
        // Copied now because the time to live counts down; at this point it still equals the life
        // at birth.
        const float survivor = d.timeToLive[0];
        while (system->getParticleCount() == 2) system->update(kFrame);
        ASSERT_EQ(system->getParticleCount(), 1);
        // Removal must not disturb slot 0 when the particle that dies is itself the last one.
        EXPECT_GT(d.timeToLive[0], 0);
        EXPECT_NEAR(system->getExpansion().lifeAtBirth[0], survivor, 1e-6) << "its own values stayed with it";
        return;
    }
    FAIL() << "no seed gave the last slot the shorter life";
}

TEST_F(QuorParticleSystemTest, ACountFactorOfZeroEmitsNothingButDrawsTheSameRandomNumbers) {
    auto run = [](float factor, int& count) {
        // The factor is static and applies to both systems, so it is set before either is created.
        engine::ParticleSystem::setTotalParticleCountFactor(factor);
        std::srand(5);
        Quad* continuous = make({{"maxParticles", 30}});
        Quad* burst = make({{"maxParticles", 30}, {"explosiveness_ratio", 0.5}});
        for (int i = 0; i < 90; ++i) {
            continuous->update(kFrame);
            burst->update(kFrame);
        }
        count = continuous->getParticleCount() + burst->getParticleCount();
        // The next number drawn tells how far the sequence has advanced, and so whether both runs
        // drew equally often.
        return std::rand();
    };
    int atOne = 0, atZero = 0;
    const int nextAtOne = run(1, atOne);
    const int nextAtZero = run(0, atZero);
    // The run at factor 1 has to hold live particles, or the zero in the other run would prove
    // nothing. After 1.5 seconds they come from the continuous emitter, since the burst's
    // one-second lives are over.
    EXPECT_GT(atOne, 0);
    EXPECT_EQ(atZero, 0);
    EXPECT_EQ(nextAtZero, nextAtOne);
}

TEST_F(QuorParticleSystemTest, EmittedValuesStayWithinTheirRanges) {
    Quad* system = make({{"maxParticles", 200},
                         {"explosiveness_ratio", 1.0},
                         {"particleLifespanVariance", 0.5},
                         {"startColorRed", 0.5},
                         {"startColorVarianceRed", 0.8},
                         {"startParticleSizeWidthVariance", 20.0},
                         {"sourcePositionVariancex", 5.0},
                         {"sourcePositionVariancez", 3.0},
                         {"speed", 100.0},
                         {"angle", 90.0},
                         {"velocityAcc", 7.0}});
    // With no time passing, the particles still have their values from birth and none has aged.
    system->update(0);
    ASSERT_EQ(system->getParticleCount(), 200);
    const engine::ParticleData& d = system->getParticleData();
    const QuorParticleDataExpansion& e = system->getExpansion();
    for (int i = 0; i < 200; ++i) {
        EXPECT_GE(d.timeToLive[i], 0.5f);
        EXPECT_LE(d.timeToLive[i], 1.5f);
        // The age runs from 0 to 100 percent, so a life of 0.5 s ages at 200 a second.
        EXPECT_FLOAT_EQ(e.ageRate[i], 100 / e.lifeAtBirth[i]);
        // 0.5 with a variance of 0.8 reaches from -0.3 to 1.3, so this holds only if the colour is
        // clamped to 0 to 1.
        EXPECT_GE(d.colorR[i], 0);
        EXPECT_LE(d.colorR[i], 1);
        // 10 with a variance of 20 could reach -10; widths are held at 0 from below.
        EXPECT_GE(e.width[i], 0);
        EXPECT_LE(e.width[i], 30);
        EXPECT_LE(std::fabs(d.posx[i]), 5);
        EXPECT_LE(std::fabs(e.depth[i]), 3);
        EXPECT_NEAR(d.dirX[i], 0, 1e-3);
        EXPECT_NEAR(d.dirY[i], 107, 1e-3) << "the boost joins the speed at every step, even one of no time";
        EXPECT_FLOAT_EQ(e.speedBoost[i], 7);
    }
}

TEST_F(QuorParticleSystemTest, TheSpeedBoostAddsToTheSpeedAndDecays) {
    Quad* system = make({{"maxParticles", 1}, {"explosiveness_ratio", 1.0}, {"speed", 10.0},
                         {"velocityAcc", 6.0}, {"velocityAccDamping", 60.0}, {"particleLifespan", 5.0}});
    system->update(kFrame);  // born, then boost 6 - 1 = 5 on top: speed 15
    EXPECT_NEAR(system->getParticleData().dirX[0], 15, 1e-4);
    // The first step also moves the particle, at the speed that includes the boost: 15 / 60 =
    // 0.25.
    EXPECT_NEAR(system->getParticleData().posx[0], 15 * kFrame, 1e-5);
    // The boost loses 60 / 60 = 1 per frame. After 21 steps it is 6 - 21 = -15, and 10 - 15 is
    // below zero; the speed is held at 0, so the particle does not turn back.
    for (int i = 0; i < 20; ++i) system->update(kFrame);
    // Once the boost has gone below minus the speed, the particle stands still.
    EXPECT_FLOAT_EQ(system->getParticleData().dirX[0], 0);
}

TEST_F(QuorParticleSystemTest, RadiusModeCirclesAndFacesItsMotion) {
    // The end radius of -1 keeps the radius at 50. The velocity and wind curves are made large so
    // that any trace of them in radius mode would throw the position far off.
    Quad* system = make({{"maxParticles", 1}, {"explosiveness_ratio", 1.0}, {"emitterMode", 1},
                         {"startRadius", 50.0}, {"endRadius", -1.0}, {"rotatePerSecond", 90.0}, {"rotationIsDir", true},
                         {"speedXOffset", flatCurve(1000)}, {"windOffset", flatCurve(1)}, {"maxWindX", 100.0}});
    system->update(0);
    system->update(1.f / 3);  // 30 degrees round
    const engine::ParticleData& d = system->getParticleData();
    // The circle starts on the negative x side: after 30 degrees x is about -43.3 and y about -25.
    EXPECT_NEAR(d.posx[0], -std::cos(30 * 0.017453292f) * 50, 1e-3) << "no extra velocity or wind in radius mode";
    EXPECT_NEAR(d.posy[0], -std::sin(30 * 0.017453292f) * 50, 1e-3);
    EXPECT_FLOAT_EQ(d.startPosX[0], d.posx[0]) << "the start position keeps the previous position";
}

}  // namespace
