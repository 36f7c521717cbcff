// The game's layout classes read from fixture files: the frame-action sprite with its
// "frameIndex" timeline, and the progress timer.
#include "Common/Engine/LayoutReaderAdditions.h"

#include <gtest/gtest.h>

#include <optional>

#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Classes/GameStoreFixture.h"
#include "Common/Engine/YorvFrameActionSprite.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineProperties.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"

namespace {

// Each test starts with the layout cache cleared, the game's loaders registered, and frames
// "fr_0.png" to "fr_10.png" cut from one 64 x 64 sheet. The last cut spans x = 40 to 44, so it
// still lies inside the sheet.
class LayoutReaderAdditionsTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        engine::LayoutReader::clearCache();
        LayoutReaderAdditions::registerDefaultLoaders();
        folder_.emplace();
        // A failed write returns from SetUp here, so texture_ stays null and no frame is cached;
        // gtest then skips the test body.
        ASSERT_TRUE(testing_support::writePng((resourceRoot() / "sheet.png").string(), 64, 64));
        texture_ = engine::TextureCache::getInstance()->addImage("sheet.png");
        for (int i = 0; i <= 10; ++i) cacheFrame("fr_" + std::to_string(i) + ".png", i);
    }
    // Loaders, timeline properties and caches are reached through statics and outlive a test, so
    // they are reset here, before the layout folder goes and the base fixture is torn down last.
    void TearDown() override {
        engine::NodeLoaderLibrary::resetDefaultLoaders();
        engine::TimelineProperties::reset();
        engine::LayoutReader::clearCache();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        folder_.reset();
        GameStoreFixture::TearDown();
    }
    // Frame i is a 4 x 4 cut at x = 4i, so the frame shown can be told by its rectangle.
    void cacheFrame(const std::string& name, int i) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture_, engine::Rect(4.0f * i, 0, 4, 4)), name);
    }
    // Inverts cacheFrame: a rectangle starting at x = 12 gives 12 / 4 = 3. It reads what is drawn,
    // whereas getFrameIndex gives only the number that was set.
    static int shownFrame(engine::Sprite* sprite) { return static_cast<int>(sprite->getTextureRect().origin.x / 4); }

    // Every call rewrites the same file name, so the cache has to be cleared between writing and
    // loading; otherwise a second read in one test could be answered from the first layout.
    QCoreLayer* read(const std::string& root, const std::string& timelines = "[]") {
        folder_->write("lyAdd.ccbi", LayoutFolder::layout(root, timelines));
        engine::LayoutReader::clearCache();
        return QCoreLayer::Layer("lyAdd");
    }

    std::optional<LayoutFolder> folder_;
    engine::Texture2D* texture_ = nullptr;
};

// Properties stand in the file in the order given, which the tests rely on. With no keyframes the
// "keyframes" key is left out altogether rather than written empty.
std::string frameSprite(const std::string& properties, const std::string& keyframes = "") {
    return R"({"class": "QCoreLayer", "children": [{"class": "YorvFrameActionSprite", "member": "sp",
        "properties": [)" + properties + "]" + (keyframes.empty() ? "" : ", \"keyframes\": " + keyframes) + "}]}";
}

TEST_F(LayoutReaderAdditionsTest, AFrameActionSpriteShowsItsNumberedFrameWhenCached) {
    // The prefix comes first, so by the time the index 3 is applied the name "fr_3.png" can be
    // formed and found.
    QCoreLayer* layer = read(frameSprite(R"(
        {"name": "frameNamePrefix", "type": "string", "value": "fr_"},
        {"name": "frameIndex", "type": "byte", "value": 3})"));
    ASSERT_NE(layer, nullptr);
    auto* sprite = dynamic_cast<YorvFrameActionSprite*>(layer->getByName("sp"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(shownFrame(sprite), 3);
    sprite->setFrameIndex(42);  // "fr_42.png" is not cached
    EXPECT_EQ(sprite->getFrameIndex(), 42);
    EXPECT_EQ(shownFrame(sprite), 3) << "keeps the frame it showed";

    // The same two properties in reverse order: the index is applied while the prefix is still
    // missing, and setting the prefix afterwards does not look the frame up again. The sprite then
    // has a frame object, but one without a texture.
    QCoreLayer* late = read(frameSprite(R"(
        {"name": "frameIndex", "type": "byte", "value": 3},
        {"name": "frameNamePrefix", "type": "string", "value": "fr_"})"));
    auto* unshown = dynamic_cast<YorvFrameActionSprite*>(late->getByName("sp"));
    ASSERT_NE(unshown, nullptr);
    EXPECT_EQ(unshown->getSpriteFrame()->getTexture(), nullptr) << "the prefix after the index shows nothing at load";
}

TEST_F(LayoutReaderAdditionsTest, AFrameIndexTimelineStepsThroughTheFrames) {
    QCoreLayer* layer = read(frameSprite(R"({"name": "frameNamePrefix", "type": "string", "value": "fr_"})",
                                         R"({"count": {"frameIndex": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}})"),
                             R"([{"name": "count", "duration": 1}])");
    ASSERT_NE(layer, nullptr);
    // The layer is put into a running scene before the animation starts, because the timeline
    // advances only as the director steps.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    auto* sprite = dynamic_cast<YorvFrameActionSprite*>(layer->getByName("sp"));
    ASSERT_NE(sprite, nullptr);
    layer->iPlayAnim("count");
    std::vector<int> seen;
    // Sixty steps of 1/60 s cover the one-second timeline, so the index climbs by about 0.17 a
    // step. Repeats in a row are dropped, which leaves one entry for each change; a skipped index
    // or a step backwards would alter the list.
    for (int frame = 0; frame < 60; ++frame) {
        engine::Director::getInstance()->stepFrames(1);
        if (seen.empty() || seen.back() != sprite->getFrameIndex()) seen.push_back(sprite->getFrameIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(shownFrame(sprite), 10);
}

TEST_F(LayoutReaderAdditionsTest, AProgressTimerTakesItsTypeFramesAndPercentage) {
    // "type" appears twice on purpose: 1 selects the bar, and the 2 after it must be ignored
    // rather than reset the type. The percentage is read before the timer has its picture and must
    // survive the picture's arrival, which also sets the 4 x 4 content size.
    QCoreLayer* layer = read(R"({"class": "QCoreLayer", "children": [
        {"class": "LayoutProgressTimer", "member": "bar", "properties": [
            {"name": "type", "type": "integerLabeled", "value": 1},
            {"name": "type", "type": "integerLabeled", "value": 2},
            {"name": "midpoint", "type": "point", "value": [0, 0.5]},
            {"name": "percentage", "type": "float", "value": 40},
            {"name": "progressFrame", "type": "spriteFrame", "value": {"frame": "fr_2.png"}}]}]})");
    ASSERT_NE(layer, nullptr);
    auto* timer = dynamic_cast<engine::ProgressTimer*>(layer->getByName("bar"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), engine::ProgressTimer::Type::BAR) << "type 2 keeps the type before it";
    EXPECT_EQ(timer->getMidpoint(), engine::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(timer->getPercentage(), 40);
    ASSERT_NE(timer->getSprite(), nullptr);
    EXPECT_EQ(timer->getContentSize(), engine::Size(4, 4));
}

}  // namespace
