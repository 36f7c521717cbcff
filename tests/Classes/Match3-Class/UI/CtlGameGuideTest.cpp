// The candy introduction guide: its pages by level, the end callback, the page sheet.
#include "Match3-Class/UI/CtlGameGuide.h"

#include <gtest/gtest.h>

#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "SceneFixture.h"
#include "engine/assets/SpriteFrameCache.h"

namespace {

// The guide instance and the capture flag outlive a single test, so both ends of the fixture clear
// the callback and TearDown puts the flag back. A callback left behind would refer to a counter of
// a finished test.
class CtlGameGuideTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Guide pages and their sheet are read from the project's own assets, not from layouts
        // written by the test.
        files().addSearchPath(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
        guide()->setCallBack(nullptr);
        savedCapture_ = M3GVar::_captureScreen;
        // While this flag is on, findGuide returns null even for levels 1, 5 and 7, so no page
        // could be shown.
        M3GVar::_captureScreen = false;
    }
    void TearDown() override {
        guide()->setCallBack(nullptr);
        M3GVar::_captureScreen = savedCapture_;
        SceneFixture::TearDown();
    }
    static CtlGameGuide* guide() { return CtlGameGuide::getInstance(); }
    static engine::SpriteFrameCache* sheets() { return engine::SpriteFrameCache::getInstance(); }
    // The level scene's children read from a guide page.
    std::vector<QCoreLayer*> pages() const {
        std::vector<QCoreLayer*> found;
        for (engine::Node* child : game_->getChildren()) {
            auto* layer = dynamic_cast<QCoreLayer*>(child);
            // rfind with start position 0 can match only at index 0, which makes it a prefix test:
            // "guide_candy_normal" passes.
            if (layer && layer->getLayoutName().rfind("guide_candy", 0) == 0) found.push_back(layer);
        }
        return found;
    }
    void enter(int level) {
        M3GVar::_lvId = level;
        loadLevel({{0, 10}});
        game_ = enterLevel();
    }

    // Set by enter(), which has to run before pages() reads the children.
    LyGame* game_ = nullptr;
    bool savedCapture_ = false;
};

TEST_F(CtlGameGuideTest, TheTableGivesGuidesToLevelsOneFiveAndSevenUnlessTheScreenIsCaptured) {
    for (int level : {1, 5, 7}) EXPECT_NE(CtlGameGuide::findGuide(level), nullptr) << level;
    EXPECT_EQ(CtlGameGuide::findGuide(2), nullptr);
    M3GVar::_captureScreen = true;
    for (int level : {1, 5, 7}) EXPECT_EQ(CtlGameGuide::findGuide(level), nullptr) << level;
}

TEST_F(CtlGameGuideTest, ALevelWithoutAGuideUnloadsTheSheetAndEndsAtOnce) {
    // Loaded by hand first, so that the check after init() proves an unload and not merely a sheet
    // that was never there.
    sheets()->addSpriteFramesWithFile(CtlGameGuide::kSheet);
    ASSERT_TRUE(sheets()->isSpriteFramesWithFileLoaded(CtlGameGuide::kSheet));
    enter(2);
    guide()->init();
    EXPECT_FALSE(sheets()->isSpriteFramesWithFileLoaded(CtlGameGuide::kSheet));
    int ends = 0;
    guide()->setCallBack([&] { ++ends; });
    guide()->showGuideLayout();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(pages().empty());
}

TEST_F(CtlGameGuideTest, LevelOneShowsOnePageWhoseButtonEndsTheGuideOnce) {
    enter(1);
    guide()->init();
    EXPECT_TRUE(sheets()->isSpriteFramesWithFileLoaded(CtlGameGuide::kSheet));
    int ends = 0;
    guide()->setCallBack([&] { ++ends; });
    guide()->showGuideLayout();
    ASSERT_EQ(pages().size(), 1u);
    QCoreLayer* page = pages()[0];
    EXPECT_EQ(page->getLayoutName(), "guide_candy_normal");
    QCoreBtn* button = page->getCoreBtn("callbackBtn");
    ASSERT_NE(button, nullptr);
    // The handler is called directly instead of through a touch. It ends the guide and takes the
    // page out within the call, so no frame is needed before the checks.
    button->clickCallback(button, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(pages().empty()) << "the page went";
    guide()->showGuideLayout();
    EXPECT_EQ(ends, 1) << "the callback was cleared";
}

}  // namespace
