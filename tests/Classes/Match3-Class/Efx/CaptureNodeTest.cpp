/*
 * A capture node is put between a board and its scene, then frames are stepped to see where the
 * board's drawing ends up. With no effects listed, the piece reaches the renderer directly; with
 * effects, it goes into the capture texture and the effects draw that picture. The fixture's
 * renderer records the frame, while the capture node keeps its own logs of captured draws and
 * effect draws. Tests compare the two sides.
 */
#include "Match3-Class/Efx/CaptureNode.h"

#include <gtest/gtest.h>

#include "Match3-Class/Efx/EffectShockWave.h"
#include "TempAssets.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace {

class CaptureNodeTest : public TempAssets {
protected:
    void SetUp() override {
        TempAssets::SetUp();
        // Waves take their program from the cache under this name, so it is registered before a
        // test creates one.
        engine::GLProgramCache::getInstance()->addGLProgram(engine::GLProgram::createWithByteArrays("v", "f"),
                                                            "shockwave");
        writePng("a.png", 4, 4);
        scene_ = runScene();
        engine::Director::getInstance()->setRenderer(&renderer_);
        board_ = engine::Node::create();
        board_->setName("nd_shake2");
        scene_->addChild(board_);
        auto* piece = engine::Sprite::create("a.png");
        piece->setName("piece");
        piece->setPosition(45, 45);
        board_->addChild(piece);
        capture_ = CaptureNode::create(engine::Rect());
        ASSERT_NE(capture_, nullptr);
        // The board must already hang in the scene: the capture node takes its place under the
        // board's parent and adopts the board as a child.
        capture_->setTarget(board_);
    }
    void TearDown() override {
        // The renderer is a member of the fixture, so the director has to let go of its pointer
        // before the fixture is destroyed.
        engine::Director::getInstance()->setRenderer(nullptr);
        TempAssets::TearDown();
    }

    // A repeat of 1 means one expansion, -1 an endless wave.
    static EffectShockWave* wave(int repeat) {
        EffectShockWave* w = EffectShockWave::createEffectShockWave();
        w->setSpeed(1000);
        w->setStartSpeed(1000);
        w->setMaxRadius(200);
        w->setRepeat(repeat);
        return w;
    }

    std::vector<std::string> frameNames() {
        std::vector<std::string> names;
        for (const auto& record : renderer_.getFrame()) names.push_back(record.nodeName);
        return names;
    }

    engine::Renderer renderer_;
    engine::Scene* scene_ = nullptr;
    engine::Node* board_ = nullptr;
    CaptureNode* capture_ = nullptr;
};

TEST_F(CaptureNodeTest, TakesTheTargetsPlaceAndSizesItsTextureInPowersOfTwo) {
    EXPECT_EQ(capture_->getParent(), scene_);
    EXPECT_EQ(board_->getParent(), capture_);
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    EXPECT_EQ(capture_->getTexture()->getPixelsWide(), 1024);
    // Each side is the power of two that holds the window. The content size stays the window's
    // own, although the capture rectangle was given empty.
    EXPECT_EQ(capture_->getTexture()->getPixelsHigh(), 2048);
    EXPECT_EQ(capture_->getCaptureRect(), engine::Rect());
    EXPECT_EQ(capture_->getTexture()->getContentSizeInPixels(), window);
    EXPECT_EQ(capture_->getVertices()[2].position, engine::Vec2(1024, 2048));
    EXPECT_EQ(capture_->getVertices()[5].texCoord, engine::Vec2(1, 0));
}

TEST_F(CaptureNodeTest, WithoutEffectsTheSubtreeDrawsAsItWould) {
    step();
    EXPECT_EQ(frameNames(), std::vector<std::string>{"piece"});
    EXPECT_TRUE(capture_->getDrawLog().empty());
}

TEST_F(CaptureNodeTest, EffectsDrawTheCapturedPictureInAttachOrderUntilAllAreOff) {
    // The two waves differ in their repeat count alone, so one ends while the other goes on
    // drawing.
    EffectShockWave* first = wave(1);
    EffectShockWave* second = wave(-1);
    capture_->addChildEffect(first);
    capture_->addChildEffect(second);
    step();
    // The piece went into the texture; the frame holds the begin and end of the capture.
    EXPECT_EQ(capture_->getCapturedDraws().size(), 1u);
    EXPECT_EQ(capture_->getCapturedDraws()[0].nodeName, "piece");
    EXPECT_EQ(renderer_.getFrame().size(), 2u);
    ASSERT_EQ(capture_->getDrawLog().size(), 2u);
    EXPECT_EQ(capture_->getDrawLog()[0].effect, first);
    EXPECT_EQ(capture_->getDrawLog()[1].effect, second);
    EXPECT_EQ(capture_->getDrawLog()[0].vertexCount, 6u);

    step(25);  // the first wave has run its one expansion; the endless one keeps both listed
    EXPECT_FALSE(first->isEffectEnable());
    EXPECT_EQ(capture_->getEffects().size(), 2u);
    // The log keeps growing over the frames, so the count is taken first: with one wave off and
    // one on, a step must add exactly one entry.
    const size_t drawsBefore = capture_->getDrawLog().size();
    step();
    ASSERT_EQ(capture_->getDrawLog().size(), drawsBefore + 1);
    EXPECT_EQ(capture_->getDrawLog().back().effect, second);

    // Any sender's exit event turns the named effect off; the list empties on the next update.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_EFFECTNODE_EXIT, second);
    EXPECT_FALSE(second->isEffectEnable());
    step();
    EXPECT_TRUE(capture_->getEffects().empty());
    // The step before emptied the list; this one draws a frame with no effects, in which the piece
    // goes to the renderer by itself again.
    step();
    EXPECT_EQ(frameNames(), std::vector<std::string>{"piece"});
}

TEST_F(CaptureNodeTest, EffectsTickOnlyThroughTheCaptureNode) {
    EffectShockWave* w = wave(1);
    capture_->addChildEffect(w);
    step();
    // One tick at speed 1000 gives 1000 / 60, about 16.7. If the scene ticked the wave as well,
    // the radius would be nearly twice that.
    EXPECT_NEAR(w->getCurRadius(), 1000.0f / 60, 1e-3);
}

TEST_F(CaptureNodeTest, RemovingAnEffectThatIsNotListedDoesNothing) {
    EffectShockWave* w = wave(1);
    // The wave has not been added yet, so this removal meets an empty list and must not disturb
    // the adding and removing that follow.
    capture_->removeEffect(w);
    capture_->addChildEffect(w);
    capture_->removeEffect(w);
    EXPECT_TRUE(capture_->getEffects().empty());
}

}  // namespace

TEST_F(CaptureNodeTest, OutlivingADirectorResetIsSafe) {
    // The extra reference carries the node past the reset, so that its destruction happens at the
    // release below. The fixture's other raw node pointers are not used after the reset.
    capture_->retain();
    engine::Director::getInstance()->reset();
    capture_->release();  // removes its exit listener after the dispatcher already dropped it
}
