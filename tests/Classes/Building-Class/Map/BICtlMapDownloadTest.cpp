/*
 * Runs CtlMapDownload against a loopback HTTP server, from the check that queues rooms to the
 * installed pack folder. A test writes the map tables with putRooms or putMap, parses them, marks
 * tip tasks as finished in PlayerData and then calls checkZipDownload. Nothing moves on by itself
 * after that: runBatch, frames and seconds step the director by hand. The fixture listens to the
 * four building events and records what they carry, so tests can check the order and the progress
 * texts as well as the end state on disk.
 */
#include "Building-Class/Map/BICtlMapDownload.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "LoopbackServer.h"
#include "MapFilesFixture.h"
#include "NetWait.h"
#include "PngFixture.h"
#include "RoomPacks.h"
#include "ScopedSettings.h"
#include "ZipFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

namespace game_test {
namespace {

namespace fs = std::filesystem;
using building::CtlMapDownload;
using testsupport::ZipFixtureEntry;
using Names = std::vector<std::string>;

// Goes into the settings and into the pack builder. The two must agree, or the served packs would
// not open. One test also searches the log for it.
constexpr const char* kPassword = "qwertyuiopasdfgh";

class BICtlMapDownloadTest : public MapFilesFixture {
protected:
    // The controller, the net object and both caches are singletons that outlive a test, so they
    // are dropped before anything is recorded. Otherwise a room state or sprite frame from the
    // previous test could satisfy an expectation here.
    void SetUp() override {
        MapFilesFixture::SetUp();
        CtlMapDownload::destroyInstance();
        KestrowNet::destroyInstance();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        settings_.set("house", "archivePassword", kPassword);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // The listener runs for four events but fills three records: the event name goes into
        // events_ each time, while the progress text and the status are added only for the event
        // they belong to.
        for (const char* event : {building::EVENT_UPDATE_DOWNLOAD_PROGRESS, building::EVENT_UPDATE_LAYER_MAP_UI,
                                  building::EVENT_UPDATE_ROOM_DOWNLOAD_SHADE,
                                  building::EVENT_UPDATE_ZIP_DOWNLOAD_PROGRESS})
            listeners_.push_back(dispatcher()->addCustomEventListener(event, [this, event](engine::EventCustom* e) {
                events_.push_back(event);
                if (std::string(event) == building::EVENT_UPDATE_DOWNLOAD_PROGRESS)
                    positions_.push_back(downloads()->getCurDownloadProgress());
                // The user data is cast without a check, so this event has to carry a std::string.
                // The text is copied at once, because the pointer is only relied on during the
                // dispatch.
                if (std::string(event) == building::EVENT_UPDATE_LAYER_MAP_UI)
                    statuses_.push_back(*static_cast<std::string*>(e->getUserData()));
            }));
    }
    // The order matters. The listeners capture this fixture, so they go first; then the network is
    // drained, so that no transfer is still running when the net object and the controller are
    // destroyed.
    void TearDown() override {
        for (auto* listener : listeners_) dispatcher()->removeEventListener(listener);
        testsupport::waitForNetwork();
        KestrowNet::destroyInstance();
        CtlMapDownload::destroyInstance();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        MapFilesFixture::TearDown();
    }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    static CtlMapDownload* downloads() { return CtlMapDownload::getInstance(); }

    // Rooms "a_room", "b_room", "c_room" with tasks "ta", "tb", "tc" (their own tip tasks); the
    // packs are served by the loopback server, "a_room" ships in the package when inApkA is set.
    void putRooms(bool inApkA = false, const std::string& md5B = R"("md5": "b1", )") {
        // md5B is pasted into the b_room entry as raw JSON with its trailing comma. The default
        // gives {"md5": "b1", "zipUrl": ...}; an empty string removes the key altogether, which is
        // not the same as an empty version.
        putMap("{}", "{}",
               R"({"a_room": {"md5": "a1", "zipUrl": ")" + server_.httpUrl("/p/a_room.zip") + R"("},
                  "b_room": {)" + md5B + R"("zipUrl": ")" + server_.httpUrl("/p/b_room.zip") + R"("},
                  "c_room": {"md5": "c1", "zipUrl": ")" + server_.httpUrl("/p/c_room.zip") + R"("}})",
               R"({"a_room": {"tasks": ["ta"], "tipTask": "ta", "inApk": )" + std::string(inApkA ? "1" : "0") + R"(},
                  "b_room": {"tasks": ["tb"], "tipTask": "tb", "inApk": 0},
                  "c_room": {"tasks": ["tc"], "tipTask": "tc", "inApk": 0}})",
               R"({"a_room": ["a_chair"], "b_room": ["b_bed", "b_lamp"], "c_room": ["c_tree"]})");
        map()->parseMap(building::MAP_IDX_1);
        // Each pack gets a good answer here, so a test that wants a failure has to replace the
        // route after putRooms, not before.
        for (const char* room : {"a_room", "b_room", "c_room"}) servePack(room);
    }
    // A pack whose folder holds the index and one sheet with its picture.
    void servePack(const std::string& room, std::vector<ZipFixtureEntry> extra = {}) {
        // The bytes depend on the room name and the password; extra adds further entries, such as
        // one whose path leaves the pack folder.
        const std::string bytes = roomPackBytes(room, kPassword, std::move(extra));
        // A failed ASSERT leaves this helper only, not the calling test. The route then stays as
        // it was.
        ASSERT_FALSE(bytes.empty());
        server_.route("/p/" + room + ".zip", testsupport::LoopbackRoute::answer(200, bytes));
    }
    // Sets just the finish flag. A check without a task name looks at this flag of a room's tip
    // task to decide whether the room is due.
    static void finishTask(const std::string& task) {
        building::s_play_task_data data;
        data.finish = 1;
        building::PlayerData::getInstance()->saveTaskData(task, data);
    }
    // Steps frames, letting the network finish between them, until no batch runs.
    static void runBatch() {
        // The first two rounds run even when no batch is active, so work left over from the last
        // step still gets its frames. The limit of 200 rounds keeps a stuck batch from hanging the
        // test; the expectations after the call then fail instead.
        for (int i = 0; i < 200 && (downloads()->isDownloading() || i < 2); ++i) {
            testsupport::waitForNetwork();
            engine::Director::getInstance()->stepFrames(1);
        }
    }
    // Like runBatch but with a fixed count, for work that goes on after isDownloading() has turned
    // false.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            testsupport::waitForNetwork();
            engine::Director::getInstance()->stepFrames(1);
        }
    }
    // Counts 60 frames to a second and rounds to the nearest: 2.9 s is 174 frames and 0.2 s is 12,
    // together 186, the same as 3.1 s. It does not wait for the network, so a request that starts
    // meanwhile is left for runBatch to finish.
    static void seconds(float s) { engine::Director::getInstance()->stepFrames(static_cast<int>(s * 60 + 0.5f)); }
    Names requestedPacks() const {
        Names paths;
        for (const auto& request : server_.requests()) paths.push_back(request.path);
        return paths;
    }
    // A timer is found by key and target together, so this asks about the current controller
    // instance.
    bool retryScheduled() const {
        return engine::Director::getInstance()->getScheduler()->isScheduled(CtlMapDownload::kRetryKey, downloads());
    }
    // Joins without a separator and so relies on the writable path ending in a slash.
    std::string writable(const std::string& name) const { return files().getWritablePath() + name; }

    testsupport::LoopbackServer server_;
    testsupport::ScopedSettings settings_;
    std::vector<engine::EventListenerCustom*> listeners_;
    // Event names in the order of dispatch; a test clears the list to look at one call alone.
    Names events_;
    // Texts of the form "position/total", such as "2/3" for the second room of three.
    Names positions_;
    Names statuses_;
};

TEST_F(BICtlMapDownloadTest, AFirstStartInstallsEveryRoomWhoseTipTaskIsDoneInRoomOrder) {
    putRooms();
    for (const char* task : {"ta", "tb", "tc"}) finishTask(task);
    downloads()->checkZipDownload("", nullptr, nullptr);
    // The queue is filled inside the call, before any frame is stepped, so it can be checked
    // before the batch runs.
    EXPECT_EQ(downloads()->getQueue(), (Names{"a_room", "b_room", "c_room"}));
    // The items of the queued rooms, joined in queue order: one, two and one make four names.
    EXPECT_EQ(downloads()->getNeedShowOldItemName(), (Names{"a_chair", "b_bed", "b_lamp", "c_tree"}));
    runBatch();
    frames(3);  // the sheets' pictures load in the background

    EXPECT_EQ(requestedPacks(), (Names{"/p/a_room.zip", "/p/b_room.zip", "/p/c_room.zip"}));
    ASSERT_FALSE(positions_.empty());
    EXPECT_EQ(positions_.front(), "1/3");
    EXPECT_EQ(positions_.back(), "3/3");
    for (const char* room : {"a_room", "b_room", "c_room"}) {
        EXPECT_EQ(downloads()->getRoomDownloadState(room), building::ZIP_INSTALLED) << room;
        EXPECT_TRUE(fs::is_directory(writable(room))) << room;
        // The archive is deleted after unpacking; the folder alone remains.
        EXPECT_FALSE(fs::exists(writable(std::string(room) + ".zip"))) << room;
    }
    // The version from the map table is recorded locally once the pack is installed. Together with
    // the folder it decides whether the room is due again.
    EXPECT_EQ(downloads()->getLocalMd5("b_room"), "b1");
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("c_room_frame.png"), nullptr);
    EXPECT_EQ(statuses_.back(), "ZIP_DOWNLOAD_SUCCESS");
    EXPECT_FALSE(retryScheduled());

    // The same check again, now with three folders and three matching versions on disk.
    downloads()->checkZipDownload("", nullptr, nullptr);
    EXPECT_FALSE(downloads()->isTriggerDownloadZip()) << "installed rooms are not due";
    EXPECT_EQ(downloads()->checkResDownloadState(), "");
}

// Two reasons to load a room again: b_room has no recorded version, c_room has lost its folder.
// The task of a_room is not finished, so that room stays out of both checks.
TEST_F(BICtlMapDownloadTest, ARoomIsDueAgainWithoutItsFolderOrItsVersion) {
    putRooms(false, "");
    finishTask("tb");
    finishTask("tc");
    downloads()->checkZipDownload("", nullptr, nullptr);
    runBatch();
    EXPECT_EQ(downloads()->getLocalMd5("b_room"), "") << "no \"md5\": nothing to record";
    fs::remove_all(writable("c_room"));
    downloads()->checkZipDownload("", nullptr, nullptr);
    EXPECT_EQ(downloads()->getQueue(), (Names{"b_room", "c_room"}));
}

// One bad answer must not stop the batch: the room after it still installs. The failed room is
// then tried again by a timer until it succeeds.
TEST_F(BICtlMapDownloadTest, AFailedPackIsCleanedAndRetriedEveryThreeSecondsAfterTheBatch) {
    putRooms();
    for (const char* task : {"ta", "tb", "tc"}) finishTask(task);
    server_.route("/p/b_room.zip", testsupport::LoopbackRoute::answer(404, "gone"));
    downloads()->checkZipDownload("", nullptr, nullptr);
    runBatch();

    EXPECT_EQ(downloads()->getRoomDownloadState("b_room"), building::ZIP_FAILED);
    EXPECT_EQ(downloads()->getRoomDownloadState("c_room"), building::ZIP_INSTALLED) << "the third still loads";
    EXPECT_FALSE(fs::exists(writable("b_room.zip")));
    EXPECT_FALSE(fs::exists(writable("b_room")));
    EXPECT_EQ(downloads()->getLocalMd5("b_room"), "");
    // The closing status of the batch is the success text although b_room failed, so the failure
    // has to be read from the room's state.
    EXPECT_EQ(statuses_.back(), "ZIP_DOWNLOAD_SUCCESS");
    ASSERT_TRUE(retryScheduled());

    // Taken after the batch, so the counts below measure retries alone. The wait is split around
    // the 3 s mark: nothing is requested at 2.9 s, and 0.2 s later the room is queued.
    const size_t before = server_.requestCount();
    seconds(2.9f);
    EXPECT_EQ(server_.requestCount(), before);
    seconds(0.2f);
    EXPECT_EQ(downloads()->getQueue(), Names{"b_room"}) << "the retry queues the failed room alone";
    runBatch();
    EXPECT_EQ(server_.requestCount(), before + 1);
    seconds(3.1f);
    runBatch();
    EXPECT_EQ(server_.requestCount(), before + 2) << "and again every 3 s while it fails";

    // Puts the good pack back under the same path. The next tick installs it, and with nothing
    // left to fetch the timer goes.
    servePack("b_room");
    seconds(3.1f);
    runBatch();
    EXPECT_EQ(downloads()->getRoomDownloadState("b_room"), building::ZIP_INSTALLED);
    EXPECT_FALSE(retryScheduled());
}

// With a task name the check answers through one of two callbacks, inside the call: ready when the
// room's pack is not needed or is installed, busy when it has to be loaded or a batch is running.
TEST_F(BICtlMapDownloadTest, TaskChecksAnswerReadyOrBusy) {
    putRooms(true);
    int busy = 0;
    int ready = 0;
    const auto onBusy = [&] { ++busy; };
    const auto onReady = [&] { ++ready; };
    downloads()->checkZipDownload("ta", onBusy, onReady);
    EXPECT_EQ(ready, 1) << "the pack of a room that ships in the package is not needed";
    EXPECT_TRUE(requestedPacks().empty());

    downloads()->checkZipDownload("tb", onBusy, onReady);
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(downloads()->getQueue(), Names{"b_room"}) << "its tip task plays no part";
    // No frame has been stepped since the last call, so the batch for b_room is still running
    // here. The caller hears busy, but c_room is not added.
    downloads()->checkZipDownload("tc", onBusy, onReady);
    EXPECT_EQ(busy, 2);
    EXPECT_EQ(downloads()->getQueue(), Names{"b_room"}) << "a running batch is left alone";
    // Cleared so that the list holds this one call. During a batch a check without a task reports
    // to the map layer first and the room shade second, and starts nothing.
    events_.clear();
    downloads()->checkZipDownload("", nullptr, nullptr);
    EXPECT_EQ(events_, (Names{building::EVENT_UPDATE_LAYER_MAP_UI, building::EVENT_UPDATE_ROOM_DOWNLOAD_SHADE}));
    runBatch();
    downloads()->checkZipDownload("tb", onBusy, onReady);
    EXPECT_EQ(ready, 2) << "installed";
    EXPECT_EQ(busy, 2);
}

// A task check may queue a room whose tip task is unfinished, but the timer repeats the check
// without a task, which goes by finished tip tasks. After 3 s b_room is therefore not due, the
// timer ends, and the server has seen one request.
TEST_F(BICtlMapDownloadTest, ATaskCheckFailureOfARoomWithItsTipUnfinishedRetriesOnce) {
    putRooms();
    server_.route("/p/b_room.zip", testsupport::LoopbackRoute::answer(500, ""));
    downloads()->checkZipDownload("tb", nullptr, nullptr);
    runBatch();
    ASSERT_TRUE(retryScheduled());
    seconds(3.1f);
    EXPECT_FALSE(downloads()->isTriggerDownloadZip()) << "the normal check queues nothing";
    EXPECT_FALSE(retryScheduled());
    seconds(6);
    EXPECT_EQ(server_.requestCount(), 1u);
}

TEST_F(BICtlMapDownloadTest, ProgressOutsideTheRangeShowsAlmostNothing) {
    putRooms();
    struct Case {
        const char* report;
        float progress;
    };
    for (const Case& c : {Case{"DOWNLOAD_PROGRESS42.50", 42.5f}, Case{"DOWNLOAD_PROGRESS150.00", 0.00001f},
                          Case{"DOWNLOAD_PROGRESS-1.00", 0.00001f}}) {
        // The number follows the prefix within the text. 42.50 is taken as it is; 150 and -1 lie
        // outside the range and become 0.00001. The room counts as downloading in each case, even
        // though no batch was started.
        downloads()->onReport("c_room", "c_room.zip", c.report);
        EXPECT_FLOAT_EQ(downloads()->getCurZipDownloadProgress(), c.progress) << c.report;
        EXPECT_EQ(downloads()->getRoomDownloadState("c_room"), building::ZIP_DOWNLOADING);
    }
}

// Three rooms share the tip task "te", so one finished task makes them due together. Each has to
// fail for its own reason: a pack entry that climbs out of its folder, a URL that ends in a slash,
// and a file name without an extension.
TEST_F(BICtlMapDownloadTest, HostilePacksAndNamesStayInsideTheWritableDirectory) {
    engine::CapturingLog log;
    putMap("{}", "{}",
           R"({"evil": {"md5": "e1", "zipUrl": ")" + server_.httpUrl("/p/evil.zip") + R"("},
               "slash": {"md5": "s1", "zipUrl": ")" + server_.httpUrl("/p/") + R"("},
               "undotted": {"md5": "u1", "zipUrl": ")" + server_.httpUrl("/p/undotted") + R"("}})",
           R"({"evil": {"tasks": [], "tipTask": "te", "inApk": 0}, "slash": {"tasks": [], "tipTask": "te", "inApk": 0},
               "undotted": {"tasks": [], "tipTask": "te", "inApk": 0}})");
    map()->parseMap(building::MAP_IDX_1);
    finishTask("te");
    servePack("evil", {ZipFixtureEntry::file("../x", "escaped")});
    // The place "../x" would reach from the writable directory. Its path ends in a slash, so the
    // first parent_path() only removes that and the second goes up: "/t/w/" gives "/t/w", then
    // "/t", and so "/t/x".
    const std::string sibling = fs::path(files().getWritablePath()).parent_path().parent_path() / "x";
    // A folder that belongs to no pack. The cleanup after a failure must leave it alone, also when
    // a URL yields an empty name.
    fs::create_directories(writable("keep"));
    downloads()->checkZipDownload("", nullptr, nullptr);
    runBatch();

    EXPECT_EQ(downloads()->getRoomDownloadState("evil"), building::ZIP_FAILED);
    EXPECT_FALSE(fs::exists(sibling));
    EXPECT_FALSE(fs::exists(writable("evil")));
    EXPECT_EQ(downloads()->getRoomDownloadState("slash"), building::ZIP_FAILED);
    EXPECT_EQ(downloads()->getRoomDownloadState("undotted"), building::ZIP_FAILED);
    EXPECT_TRUE(fs::is_directory(writable("keep"))) << "nothing outside a pack's own folder is removed";
    EXPECT_TRUE(fs::is_directory(files().getWritablePath()));
    EXPECT_TRUE(retryScheduled());
    EXPECT_EQ(log.count(kPassword), 0u);
}

TEST_F(BICtlMapDownloadTest, APackIndexRegistersOnlySheetsInsideThePack) {
    engine::CapturingLog log;
    fs::create_directories(writable("r"));
    // The index names one sheet that climbs out, one with an absolute path and one plain name. The
    // first two are skipped with a log line, and the third must still be registered.
    std::ofstream(writable("r/r.json")) << R"({"ccbPlist": ["../x.plist", "/abs.plist", "s.plist"]})";
    const std::vector<unsigned char> png = testing_support::makePng(2, 2);
    std::ofstream(writable("r/s.webp"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(writable("r/s.plist")) << sheetPlist("s_frame.png");
    // Parsing a map puts the pack folders on the search paths. No map is parsed here, so the
    // folder is added by hand.
    files().addSearchPath(writable("r"));
    downloads()->loadPlist("r.zip");
    testsupport::waitForNetwork();
    frames(3);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("s_frame.png"), nullptr);
    EXPECT_TRUE(log.contains("sheet \"../x.plist\" left out"));
    EXPECT_TRUE(log.contains("sheet \"/abs.plist\" left out"));

    // The index name is the archive's name with .json for .zip. A missing index leaves just a log
    // line.
    downloads()->loadPlist("missing.zip");
    EXPECT_TRUE(log.contains("[building] CtlMapDownload::没找到文件：missing.json"));
}

}  // namespace
}  // namespace game_test
