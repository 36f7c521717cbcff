// The "QuorParticleSystem" class of layout files: its properties in file order.
#include "Common/Engine/QuorLayoutParticleSystemQuadLoader.h"

#include <gtest/gtest.h>

#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Classes/GameStoreFixture.h"
#include "Common/Engine/EngineSwitches.h"
#include "Common/Engine/LayoutReaderAdditions.h"
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// Only loaders and layout files are prepared here; no picture is cached, since these tests look at
// numbers and not at what is drawn.
class QuorLayoutParticleSystemQuadLoaderTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        engine::LayoutReader::clearCache();
        LayoutReaderAdditions::registerDefaultLoaders();
        folder_.emplace();
    }
    // Loaders registered by SetUp would otherwise stay in the library for whichever test runs
    // next.
    void TearDown() override {
        engine::NodeLoaderLibrary::resetDefaultLoaders();
        engine::LayoutReader::clearCache();
        folder_.reset();
        GameStoreFixture::TearDown();
    }
    // The emitter "ps" of a layout whose emitter has the given properties.
    QuorLayoutParticleSystemQuad* read(const std::string& properties) {
        folder_->write("lyPs.ccbi", LayoutFolder::layout(R"({"class": "QCoreLayer", "children": [
            {"class": "QuorParticleSystem", "member": "ps", "properties": [)" + properties + "]}]}"));
        // One test reads identical properties twice with a switch changed in between, so the
        // layout must be loaded afresh each time for the switch to take effect.
        engine::LayoutReader::clearCache();
        layer_ = QCoreLayer::Layer("lyPs");
        // A layout that fails to load and a missing emitter both come back as null, so a test
        // needs just one check.
        return layer_ != nullptr ? layer_->getQuorLayoutParticle("ps") : nullptr;
    }

    std::optional<LayoutFolder> folder_;
    // The layer of the latest read, replaced by each call. A test that wants the emitter to run
    // adds this layer to a scene.
    QCoreLayer* layer_ = nullptr;
};

// The order is the point: the total arrives after both rate and life, so it is the total's setter
// that decides whether 12 survives or gives way to 60 / 2 = 30.
const char* kRateThenTotal = R"(
    {"name": "emissionRate", "type": "float", "value": 12},
    {"name": "life", "type": "floatVar", "value": [2, 0.5]},
    {"name": "totalParticles", "type": "integer", "value": 60},
    {"name": "emitFirstFrameEnabled", "type": "check", "value": true})";

TEST_F(QuorLayoutParticleSystemQuadLoaderTest, ARateBeforeTheTotalSurvivesWhileTheSwitchKeepsIt) {
    // The switch is static and is consulted while the file is read, so it is set before each read
    // and not afterwards.
    EngineSwitches::setLayoutParticleUseEmitrate(true);
    QuorLayoutParticleSystemQuad* kept = read(kRateThenTotal);
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->getEmissionRate(), 12);
    EXPECT_EQ(kept->getTotalParticles(), 60);
    EXPECT_FLOAT_EQ(kept->getLifeVar(), 0.5f);
    EXPECT_TRUE(kept->isEmitFirstFrameEnabled());

    EngineSwitches::setLayoutParticleUseEmitrate(false);
    QuorLayoutParticleSystemQuad* derived = read(kRateThenTotal);
    ASSERT_NE(derived, nullptr);
    EXPECT_FLOAT_EQ(derived->getEmissionRate(), 30) << "total / life";
}

// With a rate of 10, one step of 1/60 s asks for about 10.02 x 10 = 100 particles, and the
// capacity cuts that to 50. The flag stands last in the file, so the rate is already known when it
// is read.
TEST_F(QuorLayoutParticleSystemQuadLoaderTest, EmitFirstFrameUsesTheRateSetBeforeIt) {
    EngineSwitches::setLayoutParticleUseEmitrate(true);
    QuorLayoutParticleSystemQuad* system = read(R"(
        {"name": "totalParticles", "type": "integer", "value": 50},
        {"name": "life", "type": "floatVar", "value": [5, 0]},
        {"name": "duration", "type": "float", "value": -1},
        {"name": "emissionRate", "type": "float", "value": 10},
        {"name": "emitFirstFrameEnabled", "type": "check", "value": true})");
    ASSERT_NE(system, nullptr);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->getRunningScene()->addChild(layer_);
    engine::Director::getInstance()->stepFrames(1);
    EXPECT_EQ(system->getParticleCount(), 50) << "(10 + dt) x 10 particles at once, up to the capacity";
}

TEST_F(QuorLayoutParticleSystemQuadLoaderTest, AnUnknownPropertyIsLoggedAndTheFileStillLoads) {
    // The log has to be captured before the read, because the message is written during loading.
    // The known property placed after the unknown one shows that reading carries on past it; 40 is
    // the base value of the pair and 5 its variance.
    engine::CapturingLog log;
    QuorLayoutParticleSystemQuad* system = read(R"(
        {"name": "sparkle", "type": "floatVar", "value": [1, 1]},
        {"name": "speed", "type": "floatVar", "value": [40, 5]})");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(log.contains("sparkle"));
    EXPECT_FLOAT_EQ(system->getSpeed(), 40);
}

}  // namespace
