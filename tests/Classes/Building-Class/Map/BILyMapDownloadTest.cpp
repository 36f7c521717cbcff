/*
 * Checks the download panel on its own, without the map screen: its progress bar, its moving
 * particles, its labels and its two network looks. openPanel() puts a panel on the scene, and
 * report() hands the download controller a raw progress message, which reaches the panel by way of
 * the controller. The panel has to be open before a report, as it learns the percentage from that
 * message. Some tests skip this path and call the panel's own methods directly.
 */
#include "Building-Class/Map/BILyMapDownload.h"

#include <gtest/gtest.h>

#include "DownloadMapFixture.h"
#include "LoopbackServer.h"
#include "NetWait.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace game_test {
namespace {

using building::LyMapDownload;

class BILyMapDownloadTest : public DownloadMapFixture {
protected:
    LyMapDownload* openPanel() {
        LyMapDownload* panel = LyMapDownload::Layer();
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) scene_->addChild(panel);
        return panel;
    }
    // A missing label gives a text that no test expects, so the comparison fails with a readable
    // message instead of a crash.
    static std::string text(LyMapDownload* panel, const std::string& member) {
        engine::Label* label = panel->getLabel(member);
        return label == nullptr ? "<none>" : label->getString();
    }
    // The number follows the word DOWNLOAD_PROGRESS with no separator, as in
    // "DOWNLOAD_PROGRESS37.5".
    static void report(const std::string& what) {
        building::CtlMapDownload::getInstance()->onReport("kitchen", "kitchen.zip", what);
    }
};

TEST_F(BILyMapDownloadTest, TheBarAndTheParticlesFollowThePercentage) {
    struct Case {
        float percent;
        float bar;
        float particleX;
        bool shown;
    };
    LyMapDownload* panel = openPanel();
    ASSERT_NE(panel->getProgressBar(), nullptr);
    EXPECT_EQ(panel->getProgressBar()->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_FALSE(visible(panel->getProgressBar())) << "hidden until a percentage above 0";
    EXPECT_FALSE(visible(panel->getParticle_bg()));
    // The bar runs from 9 to 94 and the particles from -194 to 232. At 50 that gives 9 + 0.85 * 50
    // = 51.5 and -194 + 4.26 * 50 = 19. At 0.5 the bar is at 9.425, barely moved but already
    // shown, since anything above 0 counts.
    for (const Case& c : {Case{0, 9, -194, false}, Case{100, 94, 232, true}, Case{50, 51.5f, 19, true},
                          Case{0.5f, 9.425f, -191.87f, true}}) {
        panel->setPercentage(c.percent);
        EXPECT_FLOAT_EQ(panel->getProgressBar()->getPercentage(), c.bar) << c.percent;
        EXPECT_FLOAT_EQ(panel->getParticle_bg()->getPosition().x, c.particleX) << c.percent;
        // The second particle node keeps 10 to the right of the first.
        EXPECT_FLOAT_EQ(panel->getParticle_nd()->getPosition().x, c.particleX + 10) << c.percent;
        EXPECT_FLOAT_EQ(panel->getParticle_bg()->getPosition().y, 7) << "the particle keeps its height";
        for (engine::Node* node : {static_cast<engine::Node*>(panel->getProgressBar()),
                                   static_cast<engine::Node*>(panel->getParticle_bg()), panel->getParticle_nd()})
            EXPECT_EQ(node->isVisible(), c.shown) << c.percent;
    }
}

TEST_F(BILyMapDownloadTest, TheLabelsShowTheIntegerPercentAndTheQueuePlace) {
    LyMapDownload* panel = openPanel();
    EXPECT_EQ(text(panel, "download_noNetLb"), "offline");
    EXPECT_EQ(text(panel, "download_downloadingLb"), "loading");
    // A translated text that is too long is made smaller instead of running out of the panel.
    EXPECT_EQ(panel->getLabel("download_noNetLb")->getOverflow(), engine::Label::Overflow::SHRINK);
    report("DOWNLOAD_PROGRESS37.5");
    EXPECT_EQ(text(panel, "progressLb"), "Loaded 37%");
    // Cutting keeps the label from showing 100% while part of the pack is still to come.
    report("DOWNLOAD_PROGRESS99.99");
    EXPECT_EQ(text(panel, "progressLb"), "Loaded 99%") << "cut, not rounded";
}

TEST_F(BILyMapDownloadTest, TheQueueLabelShowsThePackBeingLoaded) {
    // Three rooms; the first pack's name is refused, so the second is on its way at once.
    testsupport::LoopbackServer server;
    server.route("/b.zip", testsupport::LoopbackRoute::answer(404, "gone"));
    // The first room has an empty address and is refused without a request; the other two point to
    // the local server.
    putMap("", "", R"({"a": {"md5": "1", "zipUrl": ""}, "b": {"md5": "1", "zipUrl": ")" + server.httpUrl("/b.zip") +
                       R"("}, "c": {"md5": "1", "zipUrl": ")" + server.httpUrl("/c.zip") + R"("}})",
           R"({"a": {"tasks": [], "tipTask": "t", "inApk": 0}, "b": {"tasks": [], "tipTask": "t", "inApk": 0},
               "c": {"tasks": [], "tipTask": "t", "inApk": 0}})");
    map()->parseMap(building::MAP_IDX_1);
    building::s_play_task_data done;
    // All three rooms name the task "t" as their tipTask, so finishing this one makes all of them
    // due.
    done.finish = 1;
    building::PlayerData::getInstance()->saveTaskData("t", done);
    LyMapDownload* panel = openPanel();
    building::CtlMapDownload::getInstance()->checkZipDownload("", nullptr, nullptr);
    dispatch(building::EVENT_UPDATE_DOWNLOAD_PROGRESS);
    // The refused pack still counts as a place in the queue, so the second one shows as 2 of 3 and
    // not as 1 of 2.
    EXPECT_EQ(text(panel, "zipNumLb"), "2/3");
    // Requests may still be under way, and they have to end before the local server is destroyed
    // at the end of the test.
    testsupport::waitForNetwork();
}

TEST_F(BILyMapDownloadTest, WithoutNetworkTheBarHidesUntilProgressArrivesAgain) {
    LyMapDownload* panel = openPanel();
    report("DOWNLOAD_PROGRESS40");
    panel->playNotNetAnim();
    EXPECT_EQ(layoutPlays().back(), "lyDownload.ccbi:in copy");
    EXPECT_FALSE(visible(panel->getProgressBar()));
    // Progress is proof of a connection, so it brings the bar and the particles back even before
    // playHaveNetAnim() is called.
    report("DOWNLOAD_PROGRESS60");
    EXPECT_EQ(text(panel, "progressLb"), "Loaded 60%");
    EXPECT_TRUE(visible(panel->getProgressBar()));
    EXPECT_TRUE(visible(panel->getParticle_nd()));

    panel->playHaveNetAnim();
    EXPECT_EQ(layoutPlays().back(), "lyDownload.ccbi:in");
    EXPECT_FALSE(visible(panel->getSprite("spProgress"))) << "the bar's sprite stays hidden";
    EXPECT_TRUE(visible(panel->getProgressBar()));
}

TEST_F(BILyMapDownloadTest, AGonePanelHearsNoMoreProgress) {
    LyMapDownload* panel = openPanel();
    panel->removeFromParent();
    // Gives the removed panel a frame in which to be freed, so that the report below meets a panel
    // that no longer exists.
    frames(1);
    report("DOWNLOAD_PROGRESS60");  // would reach a freed panel
    // There is no value to compare: the test passes by getting here, and a listener left behind
    // would show as a crash in the line above.
    SUCCEED();
}

}  // namespace
}  // namespace game_test
