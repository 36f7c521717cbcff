// The level-pack check against the loopback server on the virtual clock: the request, the choice
// of level test, the download and unpacking of the sample pack (level set 25), the time limit,
// and hostile names and archives.
#include "Match3-Class/Controller/CtlLevelDownload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlABLevelTestModule.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlLevelTypeProcess.h"
#include "Match3-Class/Controller/CtlSingleLevelTestModule.h"
#include "Match3-Class/Level/LevelFiles.h"
#include "NetTest.h"
#include "ZipFixture.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"

namespace {

namespace fs = std::filesystem;
using json11::Json;
using testsupport::LoopbackRoute;
using testsupport::ZipFixtureEntry;
using Types = std::vector<int32_t>;

// The same value goes into the settings and into the fixture archives, so that the packs can be
// unpacked. Two tests also search the captured log for it and expect no hit.
constexpr const char* kPassword = "qazwsxedcrf";
constexpr const char* kConfigRoute = "//adsaccount/www/gateway.php";
const std::string kSamplePack = std::string(MARLOWEN_SOURCE_DIR) + "/tests/data/levelpack25/";

// Binary mode keeps the PNG and ZIP bytes unchanged. A file that cannot be opened gives an empty
// string rather than an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Numbers are written as strings because CtlLevelTestModule::intField() reads a JSON number as 0.
// The default range 0 to 100 holds level 0, which SetUp() makes current, and the default focus of
// 0 leaves the entry unforced.
Json abEntry(int type, const std::string& url, int first = 0, int last = 100, int focus = 0) {
    return Json::object{{"level_type", std::to_string(type)},
                        {"url", url},
                        {"apply_st_lv", std::to_string(first)},
                        {"apply_et_lv", std::to_string(last)},
                        {"focus_update", std::to_string(focus)}};
}

Json singleEntry(int value, const std::string& url, int first = 0, int last = 100) {
    return Json::object{{"custom_val", std::to_string(value)},
                        {"url", url},
                        {"apply_st_lv", std::to_string(first)},
                        {"apply_et_lv", std::to_string(last)}};
}

// The weights are passed as text so that a test can also hand over something that is no number.
// The result is the inner configuration; serveConfig() wraps it for the server, while
// parseLevelCfg() and the local file take it as it is.
Json config(const std::string& abWeight, const std::string& singleWeight, Json::array ab = {},
            Json::array single = {}) {
    return Json::object{{"ab_level_test_weight", abWeight},
                        {"single_level_test_weight", singleWeight},
                        {"ab_level_test_cfg", ab},
                        {"single_level_test_cfg", single}};
}

// Each test starts as a first run on level set 24 at level 0, with new singletons. Virtual time
// moves only when a test steps frames, so time limits are reached by counting frames at 60 to the
// second.
class CtlLevelDownloadTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        settings.set("levels", "packPassword", kPassword);
        // The singletons outlive a single test within the process, so they are dropped here too
        // and not just in TearDown().
        forget();
        // 24 is neither the sample pack's set 25 nor the single test's 30000, so a switch, or the
        // lack of one, shows in the value.
        M3GVar::_levelType = 24;
        M3GVar::_userGroup = 24;
        M3GVar::_lvId = 0;
        M3GVar::_levelServerTest = false;
    }
    // The server stops and the network is waited for before the singletons go, so that no transfer
    // is under way while its receivers are destroyed. The base class comes last, in reverse of
    // SetUp().
    void TearDown() override {
        server.stop();
        testsupport::waitForNetwork();
        forget();
        M3GVar::_levelType = 0;
        M3GVar::_userGroup = 0;
        M3GVar::_levelServerTest = false;
        CtlLevelData::getInstance()->freeMemory();
        NetTest::TearDown();
    }
    static void forget() {
        CtlLevelDownload::destoryInstance();
        KestrowNet::destroyInstance();
        gtuser2::GTUser::destroyInstance();
        KestrowRetained::destroyInstance();
    }

    // The request body is expected to carry this package name as its packname.
    platform::DeviceFacts deviceFacts() const override {
        platform::DeviceFacts facts = NetTest::deviceFacts();
        facts.packageName = "com.orchardine.match3";
        return facts;
    }

    // The instance is fetched anew at each call, because several tests destroy the check halfway
    // and a kept pointer would then dangle.
    static CtlLevelDownload* check() { return CtlLevelDownload::getInstance(); }

    // The install's first run is over: the next service objects read a later run.
    void laterRun() {
        // The flag has to be stored before restart(), and a test has to call this before it first
        // uses the check. Without it the check runs as a first run.
        KestrowPlatform::getInstance()->setIntForKey("isNewUser_1", 1);
        restart();
    }
    // The configuration is encoded twice: "data" holds a string with JSON text in it, not a nested
    // object.
    void serveConfig(const Json& cfg) {
        server.route(kConfigRoute, LoopbackRoute::answer(200, Json(Json::object{{"data", cfg.dump()}}).dump()));
    }
    // The sample level set 25, encrypted with the pack password, served at /packs/<name>.
    // With a gate, the answer waits for its release.
    void servePack(const std::string& name, std::vector<ZipFixtureEntry> extra = {}, const std::string& gate = "") {
        std::vector<ZipFixtureEntry> entries;
        for (const char* file : {"levels25.png", "levelsIndex25.png"})
            entries.push_back(ZipFixtureEntry::file(file, readFile(kSamplePack + file))
                                  .encrypted(ZipFixtureEntry::Encryption::Aes256, kPassword));
        // Extra entries follow the two sample files and are added just as the caller made them,
        // without encryption from here. An archive with a bad entry therefore begins with two good
        // ones.
        for (ZipFixtureEntry& entry : extra) entries.push_back(std::move(entry));
        const std::string zip = path("pack.zip");
        ASSERT_TRUE(testsupport::writeZipFixture(zip, entries));
        LoopbackRoute route = LoopbackRoute::answer(200, readFile(zip));
        server.route("/packs/" + name, gate.empty() ? std::move(route) : std::move(route).heldBy(gate));
        // The route was given the archive's bytes, so the file on disk is no longer needed.
        fs::remove(zip);
    }
    // Frames of 1/60 s, the network let through between them, until the check finishes.
    static bool runUntilFinished(int limit = 600) {
        // 600 frames are 10 s of virtual time, about twice what the check's own timer runs. The
        // loop bound keeps a check that never finishes from hanging the test; the result is then
        // false.
        for (int frame = 0; frame < limit && !check()->isFinishCheck(); ++frame) {
            // Waiting for the network before each frame ties the arrival of an answer to a frame
            // instead of to real thread timing.
            testsupport::waitForNetwork();
            engine::Director::getInstance()->stepFrames(1);
        }
        return check()->isFinishCheck();
    }
    std::string writable(const std::string& name) const {
        return engine::FileUtils::getInstance().getWritablePath() + name;
    }
    std::vector<std::string> writableFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(writable(""))) {
            const std::string name = fs::relative(entry.path(), writable("")).string();
            // The preference file is written by the platform layer during a run, so it is left out
            // of comparisons of the directory.
            if (name != platform::FakeJavaApplication::kPreferenceFile) names.push_back(name);
        }
        // Directory iteration has no fixed order, so the names are sorted to make the lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    size_t packRequests() const {
        size_t count = 0;
        // rfind() with position 0 tests for a prefix: "/packs/p.zip" adds 1, the configuration
        // route adds 0.
        for (const auto& request : server.requests()) count += request.path.rfind("/packs/", 0) == 0;
        return count;
    }
    // The result is -1 as long as no group has been stored.
    static int storedGroup() { return platform::FakeJavaApplication::shared().storedInt("CANDY_TEST", -1); }
};

TEST_F(CtlLevelDownloadTest, TheRequestPostsTheConfigurationQueryAsThePeerReadsIt) {
    serveConfig(config("0", "0"));
    check()->startCheck();
    ASSERT_TRUE(runUntilFinished());
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    // The target ends in a bare question mark, since the parameters travel in the body.
    EXPECT_EQ(request.target, "//adsaccount/www/gateway.php?");
    EXPECT_EQ(request.body,
              R"(act=501&data={"confVersion": 3, "packname": "com.orchardine.match3", "testMode": false})");
    const auto& paths = engine::FileUtils::getInstance().getSearchPaths();
    EXPECT_EQ(paths.back(), writable("")) << "the writable directory comes last";

    // requestBody() reads the flag at each call, so the new value shows without another
    // startCheck().
    M3GVar::_levelServerTest = true;
    EXPECT_EQ(CtlLevelDownload::requestBody(),
              R"(act=501&data={"confVersion": 3, "packname": "com.orchardine.match3", "testMode": true})");
}

TEST_F(CtlLevelDownloadTest, WithoutAHostThePostIsRefusedAndTheCheckEnds) {
    settings.set("services", "adsaccountHost", "");
    check()->startCheck();
    // The refusal does not arrive inside startCheck() but with the next frame, so a caller can
    // still finish its own setup after the call.
    EXPECT_FALSE(check()->isFinishCheck());
    engine::Director::getInstance()->stepFrames(1);
    EXPECT_TRUE(check()->isFinishCheck());
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(M3GVar::_levelType, 24);
}

TEST_F(CtlLevelDownloadTest, TheTimerStopsOneFramePastTheLimit) {
    settings.set("services", "adsaccountHost", "");
    check()->startCheck();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // 300 frames are 5 s, and the timer must still be scheduled then. Three more make 5.05 s, by
    // which it must have stopped itself. The check as such already ended with the refused request;
    // its timer counts on regardless.
    engine::Director::getInstance()->stepFrames(300);
    EXPECT_TRUE(scheduler->isScheduled(CtlLevelDownload::kTimerKey, check()));
    engine::Director::getInstance()->stepFrames(3);
    EXPECT_FALSE(scheduler->isScheduled(CtlLevelDownload::kTimerKey, check()));
    const float stopped = check()->getElapsed();
    EXPECT_GT(stopped, CtlLevelDownload::kTimeLimit);
    EXPECT_LT(stopped, CtlLevelDownload::kTimeLimit + 0.05f);
    // Ten more frames must add nothing, which shows that the count is frozen and not merely
    // unscheduled for a moment.
    engine::Director::getInstance()->stepFrames(10);
    EXPECT_FLOAT_EQ(check()->getElapsed(), stopped);
}

// The choice of test and the candidates, straight from a configuration.
TEST_F(CtlLevelDownloadTest, AFirstRunWithoutWeightsJoinsTheSingleTestAtLevelSet30000) {
    // The current level is 0. The ranges 0 to 5 and 0 to 0 hold it, the range 1 to 5 does not, so
    // values 3 and 2 remain and come out as 2, 3. The entry of the AB test plays no part.
    check()->parseLevelCfg(config("0", "0", {abEntry(25, "u")},
                                  {singleEntry(3, "a", 0, 5), singleEntry(1, "b", 1, 5), singleEntry(2, "c", 0, 0)}));
    EXPECT_EQ(check()->getModule(), CtlSingleLevelTestModule::getInstance());
    EXPECT_EQ(M3GVar::_levelType, 30000);
    EXPECT_EQ(M3GVar::_userGroup, 30000);
    EXPECT_EQ(storedGroup(), 30000);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getUserGroup(), 30000);
    EXPECT_EQ(KestrowRetained::getInstance()->getGroup1_10(), 30000);
    EXPECT_EQ(KestrowRetained::getInstance()->getLevelType(), 30000);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomIntDic().count(30000), 0u) << "0 is handed over and keeps nothing";
    EXPECT_EQ(CtlSingleLevelTestModule::getInstance()->getCandidates(), (Types{2, 3})) << "by level range, ascending";

    // Weights that leave no range to draw from give the same outcome.
    for (const auto& [ab, single] : {std::pair{"-5", "3"}, std::pair{"5", "-10"}, std::pair{"x", ""}}) {
        // The pairs add up to -2, -5 and, with text that holds no number, 0, so there is no
        // positive total to draw from.
        check()->parseLevelCfg(config(ab, single));
        EXPECT_EQ(check()->getModule(), CtlSingleLevelTestModule::getInstance()) << ab << " " << single;
    }
}

TEST_F(CtlLevelDownloadTest, AFirstRunWithOnlyTheABWeightAlwaysJoinsTheABTest) {
    // Level 0 lies outside 50 to 60 and outside 7 to 9, yet both level types must become
    // candidates: on a first run the range does not filter the AB entries. Type 25 appears twice
    // to show which entry is kept.
    const Json cfg = config("100", "0", {abEntry(40, "u", 50, 60), abEntry(25, "v", 0, 0), abEntry(25, "w", 7, 9)});
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // The choice is random, so twenty fixed seeds are tried. With weights 100 to 0 each of
        // them must lead to the AB test, and a failing seed can be repeated.
        std::srand(seed);
        check()->parseLevelCfg(cfg);
        ASSERT_EQ(check()->getModule(), CtlABLevelTestModule::getInstance()) << seed;
    }
    const CtlABLevelTestModule* ab = CtlABLevelTestModule::getInstance();
    EXPECT_EQ(ab->getCandidates(), (Types{25, 40})) << "every entry, whatever its level range";
    EXPECT_EQ(ab->getCfgs().at(25).url, "w") << "the later entry of a level type counts";
    EXPECT_EQ(M3GVar::_levelType, 24) << "nothing switches before the pack is in";
}

TEST_F(CtlLevelDownloadTest, ALaterRunChoosesByItsLevelSet) {
    laterRun();
    struct Case {
        const char* name;
        int32_t levelType;
        Json::array ab;
        Types candidates;
        bool forced;
    };
    // In the first case both entries are forced and hold level 0, but the player's set 25 is among
    // them, so nothing is offered. In the last, 26 begins at level 1 and 27 is not forced, which
    // leaves 25.
    const Case cases[] = {
        {"its set is still tested", 25, {abEntry(25, "u", 0, 9, 1), abEntry(26, "v", 0, 9, 1)}, {}, false},
        {"no entry is forced", 24, {abEntry(25, "u"), abEntry(26, "v")}, {}, false},
        {"only one forced entry holds level 0", 24,
         {abEntry(25, "u", 0, 3, 1), abEntry(26, "v", 1, 3, 1), abEntry(27, "w", 0, 3, 0)}, {25}, true},
    };
    for (const Case& c : cases) {
        // The same check is used for all cases, so each call has to rebuild the candidates and the
        // forced flag instead of adding to the previous ones.
        M3GVar::_levelType = c.levelType;
        check()->parseLevelCfg(config("100", "0", c.ab));
        EXPECT_EQ(check()->getModule(), CtlABLevelTestModule::getInstance()) << c.name;
        EXPECT_EQ(CtlABLevelTestModule::getInstance()->getCandidates(), c.candidates) << c.name;
        EXPECT_EQ(CtlABLevelTestModule::getInstance()->isForcedUpdate(), c.forced) << c.name;
    }
    // The weights still favour the AB test 100 to 0, but a later run follows the set the player
    // already has.
    M3GVar::_levelType = 30000;
    check()->parseLevelCfg(config("100", "0", {}, {singleEntry(4, "s")}));
    EXPECT_EQ(check()->getModule(), CtlSingleLevelTestModule::getInstance()) << "the single test's set";
    EXPECT_EQ(storedGroup(), -1) << "a later run is not switched by the single test";
}

TEST_F(CtlLevelDownloadTest, FieldsReadAsIntegersInStrings) {
    // Reading stops at the first character that is no digit, so "4x" gives 4. The value of "e"
    // exceeds the 32-bit maximum of 2147483647 and gives 0 instead of being clamped.
    const Json entry = Json::object{{"a", "42"}, {"b", 42}, {"c", "4x"}, {"d", "x"}, {"e", "99999999999"}};
    EXPECT_EQ(CtlLevelTestModule::intField(entry, "a"), 42);
    EXPECT_EQ(CtlLevelTestModule::intField(entry, "b"), 0) << "a number is not a string";
    EXPECT_EQ(CtlLevelTestModule::intField(entry, "c"), 4);
    EXPECT_EQ(CtlLevelTestModule::intField(entry, "d"), 0);
    EXPECT_EQ(CtlLevelTestModule::intField(entry, "e"), 0);
    EXPECT_EQ(CtlLevelTestModule::intField(entry, "missing"), 0);
}

// The whole path against the server.
TEST_F(CtlLevelDownloadTest, LaterRunsThatGetNothingFinishWithoutADownload) {
    laterRun();
    struct Case {
        const char* name;
        Json::array ab;
    };
    for (const Case& c : {Case{"its set is tested", {abEntry(24, server.httpUrl("/packs/p.zip"))}},
                          Case{"nothing forced", {abEntry(25, server.httpUrl("/packs/p.zip"))}},
                          Case{"an empty url", {abEntry(25, "", 0, 9, 1)}}}) {
        // A finished check stays finished, so each case needs a new one.
        CtlLevelDownload::destoryInstance();
        serveConfig(config("100", "0", c.ab));
        check()->startCheck();
        EXPECT_TRUE(runUntilFinished()) << c.name;
        EXPECT_EQ(packRequests(), 0u) << c.name;
        EXPECT_EQ(M3GVar::_levelType, 24) << c.name;
    }
}

TEST_F(CtlLevelDownloadTest, AnABPackReplacesTheOldLevelSet) {
    for (const char* old : {"levels24.png", "levelsIndex24.png", "game_trigger_action24.json",
                            "game_trigger_condition24.json", "game_trigger_event24.json",
                            "game_trigger_variable24.json", "game_trigger24.json", "game_tutorial_config24.json"})
        std::ofstream(writable(old)) << "old";
    // This file belongs to the new set and is not in the sample pack. It must survive, which shows
    // that the cleanup goes by the old set's number.
    std::ofstream(writable("game_trigger25.json")) << "kept";
    servePack("pack7.zip");
    // The query and the fragment must not end up in the archive's name on disk.
    serveConfig(config("100", "0", {abEntry(25, server.httpUrl("/packs/pack7.zip?v=3#top"))}));
    engine::CapturingLog log;
    check()->startCheck();
    ASSERT_TRUE(runUntilFinished());

    // The whole directory is compared, so any leftover of the download or the unpacking would fail
    // here.
    EXPECT_EQ(writableFiles(), (std::vector<std::string>{"game_trigger25.json",
                                                         "levels25.png", "levelsIndex25.png"}))
        << "the archive is gone, the old set's eight files too";
    EXPECT_EQ(M3GVar::_levelType, 25);
    EXPECT_EQ(M3GVar::_userGroup, 25);
    EXPECT_EQ(storedGroup(), 25);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getUserGroup(), 25);
    EXPECT_EQ(KestrowRetained::getInstance()->getGroup1_10(), 25);
    EXPECT_EQ(KestrowRetained::getInstance()->getLevelType(), 25);
    EXPECT_EQ(log.count(kPassword), 0u);

    // Decoding a level shows that the files were decrypted correctly and are the ones now in use,
    // which their mere presence would not.
    level_decode_process(2);
    EXPECT_EQ(CtlLevelData::getInstance()->getLvId(), 2);
    EXPECT_EQ(CtlLevelData::getInstance()->getMoveLimit(), 32) << "read from the unpacked set";
}

TEST_F(CtlLevelDownloadTest, ASinglePackRecordsTheChosenValueAndKeepsTheLevelSet) {
    laterRun();
    // On a later run, set 30000 is what leads to the single test, even with both weights at 0.
    M3GVar::_levelType = 30000;
    gtuser2::GTUser::getInstance()->setup(30000);  // as the service facade does at start
    servePack("variant.zip");
    serveConfig(config("0", "0", {}, {singleEntry(7, server.httpUrl("/packs/variant.zip"))}));
    check()->startCheck();
    ASSERT_TRUE(runUntilFinished());
    EXPECT_EQ(packRequests(), 1u);
    EXPECT_TRUE(fs::exists(writable("levels25.png")));
    EXPECT_EQ(M3GVar::_levelType, 30000);
    // The chosen custom_val is kept under the key 30000. On a first run the value handed over is 0
    // and the key stays absent.
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomIntDic()[30000], 7);
}

TEST_F(CtlLevelDownloadTest, BadRepliesFinishTheCheck) {
    struct Case {
        const char* name;
        LoopbackRoute route;
    };
    // The first answer carries a usable body, so only its status 500 can be the reason to ignore
    // it.
    const Case cases[] = {
        {"failed", LoopbackRoute::answer(500, R"({"data": "{}"})")},
        {"empty", LoopbackRoute::answer(200, "")},
        {"no data", LoopbackRoute::answer(200, R"({"other": 1})")},
        {"unparsable data", LoopbackRoute::answer(200, R"({"data": "{not json"})")},
        {"dropped", LoopbackRoute::drop()},
    };
    for (const Case& c : cases) {
        CtlLevelDownload::destoryInstance();
        KestrowFile::destroyInstance();
        // Two of the cases switch the player to 30000 and store that. Erasing the preferences,
        // along with the objects destroyed above, makes every case a first run again.
        platform::FakeJavaApplication::shared().erasePreferences();
        M3GVar::_levelType = 24;
        server.route(kConfigRoute, c.route);
        check()->startCheck();
        EXPECT_TRUE(runUntilFinished()) << c.name;
        // Both of these replies are readable JSON on the outside and count as an empty
        // configuration. The other three never get as far as choosing a test.
        const bool parsed = std::string(c.name) == "no data" || std::string(c.name) == "unparsable data";
        EXPECT_EQ(M3GVar::_levelType, parsed ? 30000 : 24)
            << c.name << ": an empty configuration puts a first-run player into the single test";
    }
}

TEST_F(CtlLevelDownloadTest, AReplyAfterTheLimitIsIgnored) {
    server.route(kConfigRoute, LoopbackRoute::answer(200, Json(Json::object{{"data", config("0", "0").dump()}}).dump())
                                   .heldBy("late"));
    check()->startCheck();
    // The request must have reached the server before virtual time moves on; otherwise the frames
    // could pass before it was even sent.
    ASSERT_TRUE(server.waitForRequests(1));
    engine::Director::getInstance()->stepFrames(330);  // 5.5 s
    // Passing the limit does not finish the check by itself. It stays open until the outstanding
    // answer comes in, which is then dropped: no module is chosen.
    EXPECT_FALSE(check()->isFinishCheck());
    server.releaseGate("late");
    ASSERT_TRUE(runUntilFinished());
    EXPECT_EQ(M3GVar::_levelType, 24);
    EXPECT_EQ(check()->getModule(), nullptr);
}

TEST_F(CtlLevelDownloadTest, ACorruptArchiveIsDeletedAndChangesNothing) {
    // The body opens with the four signature bytes of a ZIP entry, so a look at the start alone
    // would not expose it. The space after the last escape also ends the hex number.
    server.route("/packs/bad.zip", LoopbackRoute::answer(200, "PK\x03\x04 not a zip"));
    serveConfig(config("100", "0", {abEntry(25, server.httpUrl("/packs/bad.zip"))}));
    check()->startCheck();
    ASSERT_TRUE(runUntilFinished());
    EXPECT_EQ(packRequests(), 1u);
    EXPECT_FALSE(fs::exists(writable("bad.zip")));
    EXPECT_EQ(M3GVar::_levelType, 24);
    EXPECT_EQ(storedGroup(), -1);
}

TEST_F(CtlLevelDownloadTest, APackStillLoadingAtTheLimitEndsTheCheckAndIsDiscarded) {
    servePack("slow.zip", {}, "pack");
    serveConfig(config("100", "0", {abEntry(25, server.httpUrl("/packs/slow.zip"))}));
    check()->startCheck();
    ASSERT_TRUE(server.waitForRequests(1));
    // Only the configuration request is open at this point, so this wait covers its answer. The
    // frame after it delivers the answer, and the second request is the pack held at the gate.
    testsupport::waitForNetwork();
    engine::Director::getInstance()->stepFrames(1);  // the configuration starts the download
    ASSERT_TRUE(server.waitForRequests(2));
    engine::Director::getInstance()->stepFrames(330);
    EXPECT_FALSE(check()->isFinishCheck());
    server.releaseGate("pack");
    ASSERT_TRUE(runUntilFinished());
    // The check can finish on a progress report before the download reports its success. These
    // extra rounds let that late report take effect, so the absence of files below means
    // something.
    for (int frame = 0; frame < 5; ++frame) {
        testsupport::waitForNetwork();
        engine::Director::getInstance()->stepFrames(1);
    }
    EXPECT_FALSE(fs::exists(writable("slow.zip"))) << "a late success only deletes the archive";
    EXPECT_FALSE(fs::exists(writable("levels25.png")));
    EXPECT_EQ(M3GVar::_levelType, 24);
}

TEST_F(CtlLevelDownloadTest, ProgressEndsTheCheckOnlyPastTheLimitAndAFailureAtOnce) {
    settings.set("services", "adsaccountHost", "");
    check()->startCheck();
    engine::Director::getInstance()->stepFrames(1);  // the refused request ends the check
    check()->resetCtlLevelDownload();                // the timer counts on from 0
    // 290 frames are about 4.8 s, still within the limit, so the progress report changes nothing.
    // With 20 more the timer is at about 5.2 s, and the next report finishes the check.
    engine::Director::getInstance()->stepFrames(290);
    check()->onDownloadReport("p.zip", "DOWNLOAD_PROGRESS43.00");
    EXPECT_FALSE(check()->isFinishCheck());
    engine::Director::getInstance()->stepFrames(20);
    check()->onDownloadReport("p.zip", "DOWNLOAD_PROGRESS44.00");
    EXPECT_TRUE(check()->isFinishCheck()) << "the download goes on in the background";

    check()->resetCtlLevelDownload();
    // The timer was just reset to 0, so it is the failure alone that finishes the check.
    check()->onDownloadReport("p.zip", "DOWNLOAD_FAIL");
    EXPECT_TRUE(check()->isFinishCheck());
}

TEST_F(CtlLevelDownloadTest, ArchiveNamesAreTheLastPathSegment) {
    struct Case {
        const char* url;
        const char* name;
    };
    // The query and fragment are cut off before the last slash is sought; otherwise the third
    // address would give "y". Names such as ".." or one with a backslash come back unchanged, so
    // refusing them is left to the caller.
    for (const Case& c : {Case{"http://h/a/pack7.zip", "pack7.zip"}, Case{"pack7.zip", "pack7.zip"},
                          Case{"https://h/p/x.zip?dir=/etc/#/y", "x.zip"}, Case{"http://h/p/", ""},
                          Case{"http://h/p/..", ".."}, Case{"http://h/a\\b", "a\\b"}}) {
        EXPECT_EQ(CtlLevelDownload::getFileNameFromUrl(c.url), c.name) << c.url;
    }
}

TEST_F(CtlLevelDownloadTest, HostileUrlsAndArchivesStayInsideTheWritableDirectory) {
    engine::CapturingLog log;
    const std::vector<std::string> before = writableFiles();
    // The first four addresses end in a name that is empty, "..", "." or contains a backslash. The
    // last has an ordinary name but a scheme other than HTTP.
    for (const std::string& url : {server.httpUrl("/packs/"), server.httpUrl("/packs/.."), server.httpUrl("/packs/."),
                                   server.httpUrl("/packs/a\\b"), std::string("ftp://127.0.0.1/packs/p.zip")}) {
        CtlLevelDownload::destoryInstance();
        KestrowFile::destroyInstance();
        platform::FakeJavaApplication::shared().erasePreferences();
        serveConfig(config("100", "0", {abEntry(25, url)}));
        check()->startCheck();
        EXPECT_TRUE(runUntilFinished()) << url;
        EXPECT_EQ(writableFiles(), before) << url;
        EXPECT_EQ(M3GVar::_levelType, 24) << url;
    }
    // The count covers the whole loop: each address was turned down before a request went out, not
    // after the download.
    EXPECT_EQ(packRequests(), 0u);

    CtlLevelDownload::destoryInstance();
    servePack("evil.zip", {ZipFixtureEntry::file("../x", "escaped")});
    serveConfig(config("100", "0", {abEntry(25, server.httpUrl("/packs/evil.zip"))}));
    check()->startCheck();
    ASSERT_TRUE(runUntilFinished());
    // The writable path ends in a slash, so the first parent_path() only strips that: "/a/b/"
    // becomes "/a/b", and the second gives "/a". That is where "../x" would land.
    EXPECT_FALSE(fs::exists(fs::path(writable("")).parent_path().parent_path() / "x"));
    EXPECT_FALSE(fs::exists(writable("evil.zip")));
    EXPECT_EQ(M3GVar::_levelType, 24) << "a refused archive is no pack";
    EXPECT_EQ(log.count(kPassword), 0u);

    // If the first name were cut down to its last segment, it would hit the preference file in the
    // writable directory. The empty name would stand for the directory itself.
    CtlLevelDownload::removeLocalRes("../JavaPreferences.json");
    CtlLevelDownload::removeLocalRes("");
    EXPECT_TRUE(fs::exists(writable("JavaPreferences.json")));
}

TEST_F(CtlLevelDownloadTest, DestroyingTheCheckRemovesItsListenersAndLeavesLateAnswersAlone) {
    serveConfig(config("0", "0"));
    check()->startCheck();
    const size_t listeners = engine::Director::getInstance()->getEventDispatcher()->listenerCount();
    // The check is destroyed while its request is still open. The two listeners it added must go
    // with it, or a later report would reach a deleted object.
    CtlLevelDownload::destoryInstance();
    EXPECT_EQ(engine::Director::getInstance()->getEventDispatcher()->listenerCount(), listeners - 2);
    testsupport::waitForNetwork();
    engine::Director::getInstance()->stepFrames(2);
    // On a first run this configuration would have switched the player to 30000, so an unchanged
    // 24 shows that it was not processed.
    EXPECT_EQ(M3GVar::_levelType, 24) << "the answer reached no check";
}

TEST_F(CtlLevelDownloadTest, TheLocalConfigurationRunsTheSameCheck) {
    check()->parseLocalJson();
    EXPECT_TRUE(check()->isFinishCheck()) << "no file";
    // The missing file finished the check, so the flag has to be cleared before the second attempt
    // can show anything.
    check()->resetCtlLevelDownload();
    EXPECT_FALSE(check()->isFinishCheck());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read. It holds the configuration directly, without the "data" wrapper of the server's
    // answer.
    std::ofstream(writable(CtlLevelDownload::kLocalConfigFile)) << config("100", "0", {abEntry(26, "")}).dump();
    // startCheck() is not called in this test, so the writable directory is put on the search path
    // by hand.
    engine::FileUtils::getInstance().addSearchPath(writable(""));
    check()->parseLocalJson();
    EXPECT_TRUE(check()->isFinishCheck());
    EXPECT_EQ(CtlABLevelTestModule::getInstance()->getChosenLevelType(), 26);
    EXPECT_EQ(M3GVar::_levelType, 24) << "an entry without a url downloads nothing";
}

TEST(CtlLevelTypeProcessTest, BitFifteenMarksAProcessedLevelType) {
    const CtlLevelTypeProcess* process = CtlLevelTypeProcess::getInstance();
    // 25 is 0x19, and setting bit 15 (0x8000) gives 0x8019. Recovering clears the bit again, so
    // level types must stay below 0x8000 to survive the round trip.
    EXPECT_EQ(process->processLevelType(25), 0x8019);
    EXPECT_EQ(process->recoverLevelType(0x8019), 25);
    EXPECT_TRUE(process->isProcess(0x8019));
    EXPECT_FALSE(process->isProcess(25));
}

}  // namespace
