// The map screen's side of the room downloads: covers filed by room, the download buttons, the
// network watch, the progress panel and the completion popup.
#include <gtest/gtest.h>

#include "Building-Class/Map/BIMapItem.h"
#include "DownloadMapFixture.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"

namespace game_test {
namespace {

using building::LyMap;
using building::MapItem;
using Names = std::vector<std::string>;

// Looks at the map screen through its shade map, which keeps one record per room with the covers
// of that room. The fixture's network_ flag plays the device's connection, and dispatch() sends
// the events that the screen listens to.
class BILyMapDownloadIndicatorsTest : public DownloadMapFixture {
protected:
    // Names come in the map's own order, so the expected lists have to follow it, with the empty
    // name first.
    static Names rooms(LyMap* screen) {
        Names names;
        for (const auto& [room, shade] : screen->getShadeMap()) names.push_back(room);
        return names;
    }
    // at() throws for a room without a record. The reference points into the screen's own record
    // and must not be used once the screen is gone.
    static const std::vector<MapItem*>& covers(LyMap* screen, const std::string& room) {
        return screen->getShadeMap().at(room)->items;
    }
    static building::QCoreBtn* coverButton(MapItem* cover) {
        return cover->getUpdateBtn() == nullptr ? nullptr : cover->getUpdateBtn()->getCoreBtn("btn");
    }
    // Compares the whole text, so a count of ":in" leaves out ":in copy". It covers all plays
    // recorded so far, which is why some tests take a count beforehand.
    static int timelinesOf(const std::string& stemAndTimeline) {
        int n = 0;
        for (const std::string& play : layoutPlays()) n += play == stemAndTimeline ? 1 : 0;
        return n;
    }
};

TEST_F(BILyMapDownloadIndicatorsTest, CoversAreFiledByTheNameUpToTheFirstUnderscore) {
    LyMap* screen = enterMap();
    // "kitchen_a" and "kitchen_b_c" both give "kitchen", "garden" has no underscore and counts
    // whole, and "_odd" gives the empty room name.
    EXPECT_EQ(rooms(screen), (Names{"", "garden", "kitchen"}));
    ASSERT_EQ(covers(screen, "kitchen").size(), 2u) << "one record for both kitchen covers";
    EXPECT_EQ(covers(screen, "kitchen")[0]->getItemName(), "kitchen_a");
    EXPECT_EQ(covers(screen, "kitchen")[1]->getItemName(), "kitchen_b_c");
    EXPECT_EQ(covers(screen, "garden")[0]->getItemName(), "garden");
    EXPECT_EQ(covers(screen, "")[0]->getItemName(), "_odd");
}

TEST_F(BILyMapDownloadIndicatorsTest, CoversFollowTheirRoomsDownloadState) {
    // Set before the map is entered, so the covers never get to see a working connection.
    network_ = false;
    LyMap* screen = enterMap();
    building::CtlMapDownload* downloads = building::CtlMapDownload::getInstance();
    MapItem* garden = covers(screen, "garden")[0];
    engine::CapturingLog log;

    downloads->updateDownloadState("kitchen", building::ZIP_FAILED);
    dispatch(building::EVENT_UPDATE_ROOM_DOWNLOAD_SHADE);
    // A failed room is covered again and offers its button, so that the player can retry.
    for (MapItem* cover : covers(screen, "kitchen")) {
        EXPECT_TRUE(cover->isVisible()) << cover->getItemName();
        EXPECT_TRUE(visible(cover->getUpdateBtn()));
    }
    EXPECT_EQ(timelinesOf("IG_Network_Available.ccbi:in copy"), 2) << "both kitchen covers, without network";
    EXPECT_FALSE(garden->isVisible()) << "a room never checked stays as the map made it";
    EXPECT_FALSE(covers(screen, "")[0]->isVisible());
    // A cover whose room is unknown is logged and passed over; it must not stop the others from
    // being updated.
    EXPECT_TRUE(log.contains("the room \"\" of a cover has no room record"));

    downloads->updateDownloadState("kitchen", building::ZIP_INSTALLED);
    dispatch(building::EVENT_UPDATE_ROOM_DOWNLOAD_SHADE);
    for (MapItem* cover : covers(screen, "kitchen")) {
        EXPECT_FALSE(cover->isVisible()) << cover->getItemName();
        EXPECT_FALSE(cover->getUpdateBtn()->isVisible());
    }

    // A room whose resources ship in the package keeps its covers whatever its state.
    putRooms({"kitchen_a"}, "1");
    // The changed room list takes effect only once the map is parsed again.
    map()->parseMap(building::MAP_IDX_1);
    // The covers are hidden from the step before, and a failed state would normally show them, as
    // it did above. That they stay hidden is therefore due to the room being in the package.
    downloads->updateDownloadState("kitchen", building::ZIP_FAILED);
    dispatch(building::EVENT_UPDATE_ROOM_DOWNLOAD_SHADE);
    EXPECT_FALSE(covers(screen, "kitchen")[0]->isVisible());
}

TEST_F(BILyMapDownloadIndicatorsTest, TheButtonsChangeOnlyWhileRoomsAreQueued) {
    network_ = false;
    LyMap* screen = enterMap();
    building::QCoreBtn* download = screen->getButton("btnDownload");
    building::QCoreBtn* noNet = screen->getButton("btnDownload_noNet");
    EXPECT_FALSE(visible(download));
    EXPECT_FALSE(visible(noNet));
    // Entering the map may already have played this look, so the check below compares with this
    // count and not with 0.
    const int coverLooks = timelinesOf("IG_Network_Available.ccbi:in copy");
    screen->refreshDownloadUI();
    EXPECT_FALSE(visible(download)) << "empty queue: nothing changes";
    EXPECT_FALSE(visible(noNet));
    EXPECT_EQ(timelinesOf("IG_Network_Available.ccbi:in copy"), coverLooks);

    // Queuing makes the controller send its own message, so the button appears without a call to
    // refreshDownloadUI().
    queueKitchen();
    EXPECT_TRUE(visible(noNet)) << "the controller's ZIP_DOWNLOADING";
    EXPECT_FALSE(visible(download));
    network_ = true;
    // The refresh asks for the connection anew and swaps the two buttons; they are never both
    // visible here.
    screen->refreshDownloadUI();
    EXPECT_TRUE(visible(download));
    EXPECT_FALSE(visible(noNet));
    // Four is the number of covers on this map: one odd, one garden and two kitchen covers.
    EXPECT_GE(timelinesOf("IG_Network_Available.ccbi:in"), 4) << "every cover, with network";
}

TEST_F(BILyMapDownloadIndicatorsTest, AShortDropChangesNothingALastingOneSwitchesAfterAboutASecond) {
    LyMap* screen = enterMap();
    queueKitchen();
    dispatch(building::EVENT_CREATE_LAYER_DOWNLOAD);
    building::LyMapDownload* panel = screen->getLyMapDownload();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(visible(screen->getButton("btnDownload")));

    // Half a second without network is too short to count, and the 1.5 s after it give the watch
    // time to react wrongly if it were going to.
    network_ = false;
    seconds(0.5f);
    network_ = true;
    seconds(1.5f);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(visible(screen->getButton("btnDownload")));
    EXPECT_FALSE(visible(screen->getButton("btnDownload_noNet")));

    network_ = false;
    // If drops added up, the earlier 0.5 s and these 0.8 s would already pass one second. The
    // panel is still visible, so the watch starts afresh when the network returns.
    seconds(0.8f);
    EXPECT_TRUE(panel->isVisible()) << "not yet";
    // Now 1.1 s without a break: the panel hides and the buttons change places.
    seconds(0.3f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getParent(), screen) << "hidden, not removed";
    EXPECT_TRUE(visible(screen->getButton("btnDownload_noNet")));
    EXPECT_FALSE(visible(screen->getButton("btnDownload")));
}

TEST_F(BILyMapDownloadIndicatorsTest, ThePanelIsMadeOnceAndShownAgainAfterItsCloseButton) {
    // With no Java method to answer, the question about the network has no result, and the panel
    // must take that as no connection.
    platform::FakeJavaBackend::shared().forget({AppPlatform::getUtilsClassPath(), "Java_IsNetwork", "()Z"});
    LyMap* screen = enterMap();
    dispatch(building::EVENT_CREATE_LAYER_DOWNLOAD);
    building::LyMapDownload* panel = screen->getLyMapDownload();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(layoutPlays().back(), "lyDownload.ccbi:in copy") << "no network method: the no-network look";
    click(panel->getCoreBtn("btnClose"));
    EXPECT_FALSE(panel->isVisible());

    network_ = true;
    // The method was dropped above, so it needs a handler again before the panel can find a
    // connection.
    platform::FakeJavaBackend::shared().handle({AppPlatform::getUtilsClassPath(), "Java_IsNetwork", "()Z"},
                                               [](const platform::JavaCall&) { return platform::JavaValue(true); });
    dispatch(building::EVENT_CREATE_LAYER_DOWNLOAD);
    // The same pointer shows that the close button hid the panel and the second event used it
    // again instead of building another.
    EXPECT_EQ(screen->getLyMapDownload(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(layoutPlays().back(), "lyDownload.ccbi:in");
}

TEST_F(BILyMapDownloadIndicatorsTest, ACoverButtonChecksEveryRoomAndOpensThePanel) {
    network_ = false;
    LyMap* screen = enterMap();
    // With this task saved as finished, the check behind the cover button finds the kitchen due
    // and queues it.
    building::s_play_task_data done;
    done.finish = 1;
    building::PlayerData::getInstance()->saveTaskData("tk", done);
    click(coverButton(covers(screen, "kitchen")[0]));
    EXPECT_EQ(building::CtlMapDownload::getInstance()->getQueue(), (Names{"kitchen"}));
    EXPECT_TRUE(visible(screen->getButton("btnDownload_noNet")));
    ASSERT_NE(screen->getLyMapDownload(), nullptr);
    EXPECT_TRUE(screen->getLyMapDownload()->isVisible());
}

TEST_F(BILyMapDownloadIndicatorsTest, ACompletedDownloadWaitsForTheRunningTaskThenShowsThePopup) {
    // One task with a single EMPTY plot is enough to keep the task controller busy for some
    // frames.
    putResource("map1_taskInfos.json",
                tasks::file({{"m1_task_k1", tasks::task(tasks::trigger(1), {{"p", tasks::plot("EMPTY", "1")}},
                                                        {{"a", "[[\"p\"]]"}})}}));
    LyMap* screen = enterMap();
    // The event carries a pointer to this string, so the string has to live through each dispatch.
    std::string success = "ZIP_DOWNLOAD_SUCCESS";
    dispatch(building::EVENT_UPDATE_LAYER_MAP_UI, &success);
    EXPECT_EQ(completePopup(screen), nullptr) << "an empty queue: the message is ignored";

    queueKitchen();
    ASSERT_TRUE(building::CtlTaskPlot::getInstance()->startTask("m1_task_k1"));
    // Shown by hand, so that the message has something to hide and the check below means
    // something.
    screen->getButton("btnDownload")->setVisible(true);
    dispatch(building::EVENT_UPDATE_LAYER_MAP_UI, &success);
    EXPECT_FALSE(visible(screen->getButton("btnDownload")));
    int frame = 0;
    // The bound of 200 frames turns a task that never ends into a failure at the assertion below
    // instead of an endless loop.
    while (building::CtlTaskPlot::getInstance()->isTaskRunning() && frame < 200) {
        EXPECT_EQ(completePopup(screen), nullptr) << "frame " << frame;
        frames(1);
        ++frame;
    }
    ASSERT_FALSE(building::CtlTaskPlot::getInstance()->isTaskRunning());
    // The task may end within a frame after the screen has already looked, in which case the popup
    // comes one frame later.
    if (completePopup(screen) == nullptr) frames(1);
    building::QCoreLayer* popup = completePopup(screen);
    ASSERT_NE(popup, nullptr) << "on the first frame after the task";
    EXPECT_EQ(popup->getLabel("download_completedLb")->getString(), "done");
    frames(3);
    EXPECT_EQ(completePopup(screen), popup) << "shown once";

    click(popup->getCoreBtn("btnClose"));
    frames(1);
    EXPECT_EQ(completePopup(screen), nullptr);
}

TEST_F(BILyMapDownloadIndicatorsTest, DestroyingTheScreenGivesBackEveryCover) {
    LyMap* screen = enterMap();
    // Each RefPtr adds one reference, which keeps the covers readable after the screen has gone.
    std::vector<engine::RefPtr<MapItem>> held;
    for (const auto& [room, shade] : screen->getShadeMap())
        for (MapItem* cover : shade->items) held.emplace_back(cover);
    // Also makes sure that the final loop does not pass merely because it has nothing to check.
    ASSERT_EQ(held.size(), 4u);
    screen->removeFromParent();
    frames(1);
    // One reference means that the test alone still holds the cover. A reference left behind by a
    // room record would make it two, and the cover would leak.
    for (const auto& cover : held) EXPECT_EQ(cover->getReferenceCount(), 1u) << cover->getItemName();
}

}  // namespace
}  // namespace game_test
