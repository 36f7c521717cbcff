// The shipped sample map, its kitchen pack served by the loopback server: a room download that
// rebuilds the map, and a long press that restyles a built item.
#include <gtest/gtest.h>

#include <filesystem>

#include "App-Class/AppLoading.h"
#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Map/BIIG_ItemStyles.h"
#include "Building-Class/Map/BILyItemStyles.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "DownloadMapFixture.h"
#include "LoopbackServer.h"
#include "NetWait.h"
#include "RoomPacks.h"
#include "ScopedSettings.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventDispatcher.h"

namespace game_test {
namespace {

namespace fs = std::filesystem;

// SetUp writes this value to the archivePassword setting and also makes the kitchen pack with it;
// the two have to agree for the downloaded archive to open.
constexpr const char* kPassword = "sample-pack-password";

class BILyMapSampleTest : public DownloadMapFixture {
protected:
    void SetUp() override {
        DownloadMapFixture::SetUp();
        KestrowNet::destroyInstance();
        settings_.set("house", "archivePassword", kPassword);
        // The shipped assets, with the pack addresses pointed at the loopback server.
        const fs::path shipped = fs::path(MARLOWEN_SOURCE_DIR) / "assets";
        // The test's own resource root stands ahead of the shipped directories, so a file written
        // there is found before a shipped one of the same name.
        files().setSearchPaths({resourceRoot().string() + "/", shipped.string() + "/", shipped.string() + "/layouts/",
                                shipped.string() + "/skeletons/"});
        // Copies of these files in the test's root would hide the shipped ones, so they are
        // removed and the lookup falls through to the assets. fs::remove on a name that is not
        // there just returns false.
        for (const char* name : {"map1_itemCfgs.json", "map1_itemInfos.json", "map1_roomTaskMap.json",
                                 "map1_roomItemsMap.json", "map1_grid.json", "map1_taskInfos.json", "lyMap.ccbi",
                                 "IG_Network_Available.ccbi", "lyDownload.ccbi", "lyDownload_complete.ccbi",
                                 "btnD.ccbi", "bi_lan_english.plist"})
            fs::remove(resourceRoot() / name);
        putResource("map1_zipMd5Map.json", R"({"hall": {"md5": "hall-1", "zipUrl": ")" + server_.httpUrl("/hall.zip") +
                                               R"("}, "kitchen": {"md5": "kitchen-1", "zipUrl": ")" +
                                               server_.httpUrl("/kitchen.zip") + R"("}, "garden": {"md5": "garden-1",
                                               "zipUrl": ")" + server_.httpUrl("/garden.zip") + R"("}})");
        const std::string pack = roomPackBytes("kitchen", kPassword);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so an empty pack is
        // reported here and not as a download that fails.
        ASSERT_FALSE(pack.empty());
        server_.route("/kitchen.zip", testsupport::LoopbackRoute::answer(200, pack));
        // Parsed after the files were swapped, so that the map data comes from the shipped files.
        map()->parseMap(building::MAP_IDX_NONE);
        for (const char* task : {"m1_task_d1", "m1_task_d2", "m1_task_k1"}) {
            building::s_play_task_data done;
            done.finish = 1;
            building::PlayerData::getInstance()->saveTaskData(task, done);
        }
    }
    void TearDown() override {
        // Requests still under way must end while the fixture is whole; server_ is a member and so
        // is destroyed after TearDown.
        testsupport::waitForNetwork();
        DownloadMapFixture::TearDown();
    }
    // Gives the first item of the kitchen's shade, or null when the kitchen has no shade or its
    // item list is empty; callers assert on it before use.
    static building::MapItem* kitchenCover(building::LyMap* screen) {
        const auto& shades = screen->getShadeMap();
        const auto it = shades.find("kitchen");
        return it == shades.end() || it->second->items.empty() ? nullptr : it->second->items.front();
    }

    testsupport::LoopbackServer server_;
    testsupport::ScopedSettings settings_;
};

TEST_F(BILyMapSampleTest, ARoomPackDownloadsAndTheCompletionPopupRebuildsTheMap) {
    building::LyMap* screen = enterMap();
    building::MapItem* cover = kitchenCover(screen);
    ASSERT_NE(cover, nullptr) << "the sample kitchen has a cover";
    EXPECT_TRUE(cover->isVisible()) << "the map checks its rooms when it is made: the kitchen is due";

    click(cover->getUpdateBtn()->getCoreBtn("btn"));
    ASSERT_NE(screen->getLyMapDownload(), nullptr);
    EXPECT_TRUE(screen->getLyMapDownload()->isVisible());
    building::QCoreLayer* popup = nullptr;
    // Each round waits for the network and then runs one frame, which lets the screen react to
    // what arrived. The loop ends at the popup or after 200 rounds, and the assertion below
    // reports the second case.
    for (int frame = 0; frame < 200 && popup == nullptr; ++frame) {
        testsupport::waitForNetwork();
        frames(1);
        popup = completePopup(screen);
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(building::CtlMapDownload::getInstance()->getRoomDownloadState("kitchen"), building::ZIP_INSTALLED);
    EXPECT_EQ(screen->getLyMapDownload(), nullptr) << "the panel goes with the download";

    // Holds a reference so that getParent can still be asked after the scene has let go of the old
    // screen.
    engine::RefPtr<building::LyMap> oldScreen(screen);
    click(popup->getCoreBtn("completeBtn"));
    EXPECT_EQ(screen->getParent(), nullptr) << "every child of the scene went";
    ASSERT_NE(scene_->getChildByTag(AppLoading::kTransitionTag), nullptr);
    seconds(2);
    auto* rebuilt = dynamic_cast<building::LyMap*>(scene_->getChildByTag(AppLoading::kLayerTag));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt, building::GVar::_lyMap);
    ASSERT_NE(kitchenCover(rebuilt), nullptr);
    // The cover was visible before the download; with the kitchen pack installed the rebuilt map
    // hides it.
    EXPECT_FALSE(kitchenCover(rebuilt)->isVisible());
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(BILyMapSampleTest, ALongPressOnTheBuiltSofaRestylesItAndGivesTheMapBack) {
    // The sofa is saved as built before the map is entered, so the screen's item takes up the
    // built state.
    building::s_play_item_data built;
    built.buildStep = 1;
    built.buildFinish = 1;
    building::PlayerData::getInstance()->saveItemData("hall_sofa", built);
    building::PlayerData::getInstance()->updateFixItemCnt();
    building::LyMap* screen = enterMap();
    building::LyMapScrollView* view = screen->getLyScrollview();
    building::MapItem* sofa = screen->getMapItem("hall_sofa");
    ASSERT_NE(sofa, nullptr);
    // The item's position is in the map container's space, so it is converted with the zoom and
    // offset the screen opened with.
    const engine::Vec2 at = view->getContainer()->convertToWorldSpace(sofa->getPosition());
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();

    touches->touchBegan(1, at);
    // One held second has to cover both the long-press time and the arrows' animation that comes
    // before the picker.
    seconds(1);
    ASSERT_EQ(view->getFixState(), building::FIX_PICKER);
    auto* styles = dynamic_cast<building::LyItemStyles*>(screen->getPicker());
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->getItemName(), "hall_sofa");
    touches->touchEnded(1, at);
    click(styles->getCell(2)->getBtnSelect());
    click(styles->getCoreBtn("btnOk"));
    // The state is idle as soon as the OK click returns, while the picker is given three more
    // seconds to leave the screen.
    EXPECT_EQ(view->getFixState(), building::FIX_IDLE);
    EXPECT_EQ(layoutPlays().back(), "lyMap.ccbi:in") << "the head-up display comes back";
    seconds(3);
    EXPECT_EQ(screen->getPicker(), nullptr);
    EXPECT_EQ(building::PlayerData::getInstance()->getItemData("hall_sofa").styleIdx, 2);
    EXPECT_EQ(sofa->getItemData().buildFinish, 1);
}

}  // namespace
}  // namespace game_test
