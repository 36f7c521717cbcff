// The sheets a level loads at its start hold every frame of the decorations' frame animations:
// the snow flakes and the plain candy's death in every colour.
#include <gtest/gtest.h>

#include <string>

#include "Match3-Class/Common/Utils/M3PreloadLists.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"
#include "engine/actions/AnimationFrame.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"

namespace {

// The file utilities and both caches are process-wide singletons, so they are reset before and
// after each test. Without the first reset, a frame cached by an earlier test could make an
// incomplete sheet list pass.
class ShippedDecorationFrames : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
        engine::SpriteFrameCache::getInstance()->reset();
        engine::AnimationCache::getInstance()->reset();
        // The list holds sheet names without an extension, hence the added ".plist".
        for (const std::string& sheet : M3_INIT_PLISTS) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");
        }
    }
    void TearDown() override {
        engine::AnimationCache::getInstance()->reset();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::FileUtils::getInstance().reset();
    }

    // Every variant of the cached animation has its frames, each with its picture.
    static void expectWhole(const std::string& prefix, int variants, size_t frames) {
        // Variants count from 0, so the prefix "snow_drop_" starts with the name "snow_drop_0".
        for (int n = 0; n < variants; ++n) {
            const std::string name = prefix + std::to_string(n);
            const engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
            // A failed ASSERT leaves just this helper, before the null pointer is used; the
            // calling test goes on with the next colour.
            ASSERT_NE(animation, nullptr) << name;
            ASSERT_EQ(animation->getFrames().size(), frames) << name;
            for (const engine::AnimationFrame* frame : animation->getFrames()) {
                EXPECT_NE(frame->getSpriteFrame(), nullptr) << name;
            }
        }
    }
};

TEST_F(ShippedDecorationFrames, TheSnowAndEveryColoursCandyDeathFindAllTheirFrames) {
    // The log has to exist before the pool builds an animation, since the last check counts the
    // "no sprite frame" messages written from here on.
    engine::CapturingLog log;
    CtlGamePool* pool = CtlGamePool::getInstance();
    for (int colour = 1; colour <= 6; ++colour) {
        SCOPED_TRACE(colour);
        pool->createCandyNormalDieAnimation(static_cast<CANDY_COLOR>(colour));
        // The name carries both numbers: colour 3, variant 0 is looked up as "normal_die_3_0".
        expectWhole("normal_die_" + std::to_string(colour) + "_", CtlGamePool::kDieVariants, 35);
    }
    pool->createSnowAnimation();
    expectWhole("snow_drop_", CtlGamePool::kSnowVariants, 38);
    EXPECT_EQ(log.count("no sprite frame"), 0u);
}

}  // namespace
