/*
 * Checks which resource groups the manager loads, in which order, and when it reports a group as
 * loaded. The manager is a singleton, so each test starts and ends with a reset of it. A request
 * only starts the loading; the tests then step frames before they look at the result. What was
 * loaded is read from the loaded marks, the preload calls recorded by the audio engine, or the
 * sprite frame cache.
 */
#include "App-Class/AppBgResourceMgr.h"

#include <gtest/gtest.h>

#include <set>

#include "Classes/AudioFixture.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/EventDispatcher.h"

namespace {

using FUNC = AppBgResourceMgr::FUNC;

class AppBgResourceMgrTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The singleton outlives a test, and groups marked as loaded earlier would make later
        // requests return false.
        manager()->reset();
    }
    void TearDown() override {
        frames(30);  // loaders finish and let go of themselves
        manager()->reset();
        AudioFixture::TearDown();
    }

    static AppBgResourceMgr* manager() { return AppBgResourceMgr::getInstance(); }

    // The sounds preloaded so far, as a set.
    static std::set<std::string> preloaded() {
        // A set, so neither the order of the preloads nor a file preloaded twice matters in a
        // comparison.
        std::set<std::string> files;
        for (const auto& call : engine::AudioEngine::callsOf("preload")) files.insert(call.file);
        return files;
    }
    // What a group should preload, taken from the manager's own list; the sheets and images are
    // filled in as well but dropped.
    static std::set<std::string> soundsOf(FUNC func) {
        std::vector<std::string> sheets, images, sounds;
        AppBgResourceMgr::getLoadResourcesForFunc(func, sheets, images, sounds);
        return {sounds.begin(), sounds.end()};
    }
    // Loads one group alone and steps until it is marked. A failed ASSERT leaves only this helper,
    // not the test that called it, and it needs the void return type.
    static void loadToTheEnd(FUNC func) {
        ASSERT_TRUE(manager()->loadFunc(func, AppBgResourceMgr::FUNC_NONE, AppBgResourceMgr::FUNC_NONE,
                                        AppBgResourceMgr::FUNC_NONE));
        frames(10);
        ASSERT_TRUE(manager()->isFuncLoaded(func));
    }
};

TEST_F(AppBgResourceMgrTest, NearTheEndOfALevelTheLoseGroupComesBeforeTheWinGroup) {
    // With 4 and 10 the first request goes to the lose group alone. The win group has to wait for
    // a second call, even after ten frames.
    EXPECT_TRUE(manager()->onRoundOver(4, 10));
    frames(10);
    EXPECT_TRUE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_FAIL));
    EXPECT_FALSE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_WIN));

    EXPECT_TRUE(manager()->onRoundOver(4, 3));  // the lose group is there: the win group goes
    frames(10);
    EXPECT_TRUE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_WIN));

    // Clears both marks, so the checks below show what the call with 5 and 5 does by itself: it
    // returns false and loads neither group.
    manager()->reset();
    EXPECT_FALSE(manager()->onRoundOver(5, 5));
    frames(10);
    EXPECT_FALSE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_FAIL));
    EXPECT_FALSE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_WIN));
}

TEST_F(AppBgResourceMgrTest, ARequestLoadsOnlyTheGroupsNotLoadedAndMarksOnlyThose) {
    loadToTheEnd(AppBgResourceMgr::FUNC_M3_INIT);
    // The first group's preloads are on record by now. Starting the record afresh lets the
    // comparison below cover the second request alone.
    engine::AudioEngine::reset();
    EXPECT_TRUE(manager()->loadFunc(AppBgResourceMgr::FUNC_M3_INIT, AppBgResourceMgr::FUNC_M3_ALL,
                                    AppBgResourceMgr::FUNC_NONE, AppBgResourceMgr::FUNC_NONE));
    frames(10);
    EXPECT_EQ(preloaded(), soundsOf(AppBgResourceMgr::FUNC_M3_ALL));
    EXPECT_TRUE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_ALL));
    EXPECT_FALSE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_BI_ALL));
}

TEST_F(AppBgResourceMgrTest, OnceEveryGroupIsLoadedTheIdleMapStartsNothing) {
    int requests = 0;
    // Each true return is one request. The frames in between let that group finish, so the next
    // call moves on to another one.
    while (manager()->onMapAwait()) {
        frames(10);
        // Keeps the loop finite: a tenth request fails the test.
        ASSERT_LT(++requests, 10);
    }
    EXPECT_EQ(requests, 6);  // groups 4, 3, 7, 8, 9 and 5, one per idle event
    for (FUNC func : {AppBgResourceMgr::FUNC_BI_ALL, AppBgResourceMgr::FUNC_M3_ALL, AppBgResourceMgr::FUNC_M3_LVPOP,
                      AppBgResourceMgr::FUNC_M3_WIN, AppBgResourceMgr::FUNC_M3_FAIL, AppBgResourceMgr::FUNC_BI_ITEMS}) {
        EXPECT_TRUE(manager()->isFuncLoaded(func)) << func;
    }
}

TEST_F(AppBgResourceMgrTest, ASecondRequestWhileAGroupIsStillLoadingStartsAnotherLoader) {
    // The counter is static and may already hold loaders finished by earlier tests, so only the
    // difference is compared.
    const int32_t finishedBefore = AppBgResourceLoader::_sCnt;
    const FUNC none = AppBgResourceMgr::FUNC_NONE;
    EXPECT_TRUE(manager()->loadFunc(AppBgResourceMgr::FUNC_M3_WIN, none, none, none));
    EXPECT_FALSE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_WIN)) << "its sounds arrive on later frames";
    // No frame has run since the first request, so the group is still unmarked and the request is
    // accepted again. Both loaders finish, which makes the count rise by 2 for one group.
    EXPECT_TRUE(manager()->loadFunc(AppBgResourceMgr::FUNC_M3_WIN, none, none, none));
    frames(10);
    EXPECT_EQ(AppBgResourceLoader::_sCnt, finishedBefore + 2);
    EXPECT_TRUE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_WIN));
    // Once the group is marked, the same request has nothing left to load and returns false.
    EXPECT_FALSE(manager()->loadFunc(AppBgResourceMgr::FUNC_M3_WIN, none, none, none));
}

TEST_F(AppBgResourceMgrTest, TheMapsEventsAskForTheirGroups) {
    // Here the groups are requested only through the event dispatcher, so init() has to come
    // before the first dispatch.
    manager()->init();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_MAP_ONENTER", nullptr);
    frames(10);
    EXPECT_TRUE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_M3_INIT));
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_MAP_AWAIT", nullptr);
    frames(10);
    EXPECT_TRUE(manager()->isFuncLoaded(AppBgResourceMgr::FUNC_BI_ALL));
}

TEST_F(AppBgResourceMgrTest, SheetsLoadTheirPictureAndFramesAndAMissingSheetCountsAsDone) {
    // The picture is 180 by 90 and the sheet cuts one 90 by 90 frame from its left half. Both
    // files must be in place before the load starts.
    const std::vector<unsigned char> png = testing_support::makePng(180, 90);
    putResource("candy.png", std::string(png.begin(), png.end()));
    putResource("candy.plist",
                "<plist><dict><key>frames</key><dict><key>bg_candy.png</key><dict><key>frame</key>"
                "<string>{{0,0},{90,90}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key>"
                "<string>{90,90}</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                "</dict></dict></plist>");
    loadToTheEnd(AppBgResourceMgr::FUNC_M3_INIT);  // "tile", "goal", ... have no pictures: skipped
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bg_candy.png"), nullptr)
        << "candy is read as candy.png, not candy.webp";
}

}  // namespace
