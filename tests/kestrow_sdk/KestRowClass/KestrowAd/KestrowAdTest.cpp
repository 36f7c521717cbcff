/*
 * Follows one ad placement from the list request to its reports, against a loopback server that
 * plays both the gateway and the creative host. A reply fills the ad list, the download pass
 * fetches and unpacks the archives, and a finished entry changes from a URL to a folder name.
 * Tests check that chain through the requests the server recorded, the stored list, the folders in
 * the writable directory and the analytics calls made to Java. A list stored beforehand must be in
 * place before the KestrowAd is constructed, since that is when it is taken up.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "CreativeFixture.h"
#include "NetTest.h"
#include "ScrambledPayload.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

// The error text is dropped: malformed or empty input gives a null value, whose array reads as
// empty and whose fields read as null, so a failed parse shows up in the expectations that follow.
json11::Json parse(const std::string& text) {
    std::string error;
    return json11::Json::parse(text, error);
}

class KestrowAdTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The analytics singleton is dropped first and created again only after the version code
        // and first launch time are saved, so the new instance starts with both in place. Calls
        // recorded up to then are cleared last, so that event counts cover the test body alone.
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        KestrowFile::getInstance()->saveFirstVersionCode();
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchMin();
        zelAnalytics::ZelGoogleAnalytics::getInstance();
        KestrowTool::SetLogMode(true);
        java.clearCalls();
    }
    void TearDown() override {
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        NetTest::TearDown();
    }

    platform::DeviceFacts deviceFacts() const override {
        platform::DeviceFacts facts = NetTest::deviceFacts();
        // One package counts as installed on the device, which lets a test tell promoted apps from
        // those left out of the list.
        facts.installedApps = {"com.installed"};
        return facts;
    }

    std::string writable() const { return engine::FileUtils::getInstance().getWritablePath(); }
    bool folderExists(const std::string& folder) const { return fs::is_directory(writable() + folder); }
    std::string zipUrl(const std::string& name) const { return server.httpUrl("/ad/" + name + ".zip"); }

    // The gateway answers the list request with these apps.
    void serveApps(const json11::Json& apps) {
        // The app list travels as scrambled text inside the JSON reply. The 8 passed here is the
        // same value payloadOf and the tracker check use to read scrambled data back.
        const json11::Json reply =
            json11::Json::object{{"status", 1}, {"data", testing_support::scramblePayload(apps.dump(), 8)}};
        server.route(gateways::kNewPush, LoopbackRoute::answer(200, reply.dump()));
    }
    static json11::Json app(const std::string& productId, const std::string& adsId, const std::string& path) {
        return json11::Json::object{{"productId", productId}, {"adsId", adsId}, {"Path", path}};
    }
    void serveCreative(const std::string& folder) {
        // The path has to match what zipUrl builds, and the archive's base name is also the folder
        // it unpacks to: "/ad/ad1.zip" gives "ad1".
        server.route("/ad/" + folder + ".zip", LoopbackRoute::answer(200, testsupport::creativeZip(folder)));
    }

    // Stores a list before the placement is made.
    static void storeList(const std::string& placementId, const json11::Json& list) {
        KestrowFile::getInstance()->setAdDataArrayString(placementId, list.dump());
    }
    static json11::Json storedList(const std::string& placementId) {
        return parse(KestrowFile::getInstance()->getAdDataArrayString(placementId));
    }

    // Lets the list request, the downloads and their completions all run.
    void pump() {
        // Each stage is started by the completion of the one before it, so one round of waiting
        // need not reach the end of the chain.
        for (int i = 0; i < 4; ++i) settle();
    }

    std::vector<testsupport::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<testsupport::RecordedRequest> found;
        for (const auto& request : server.requests()) {
            // Matches the path alone, without the query, and keeps the server's order, so index 0
            // is the earliest request to that path.
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // The JSON object scrambled into a gateway request's data.
    static json11::Json payloadOf(const testsupport::RecordedRequest& request) {
        const size_t data = request.query.find("data=");
        // Everything after the five characters of "data=" is taken as payload, so the request must
        // have that field, and have it last.
        const auto text = testing_support::unscramblePayload(request.query.substr(data + 5), 8);
        return text ? parse(*text) : json11::Json();
    }
    std::vector<json11::Json> analyticsEvents(int id) const {
        std::vector<json11::Json> events;
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) {
            // The first argument is the event id and the second its parameters as JSON text.
            if (call.arguments[0].asInt() == id) events.push_back(parse(call.arguments[1].asText()));
        }
        return events;
    }

    engine::CapturingLog log;
};

TEST_F(KestrowAdTest, AReplyListsEachAppNotInstalledTwiceAndItsCreativesBecomeFolders) {
    serveApps(json11::Json::array{app("com.a", "a", zipUrl("ad1")), app("com.installed", "i", zipUrl("adi")),
                                  app("com.b", "b", zipUrl("ad2"))});
    serveCreative("ad1");
    serveCreative("ad2");
    KestrowAd placement("271");
    placement.requestAdArray("device-1");
    pump();

    // The call to at() throws when no request arrived, which fails the test instead of reading
    // past the end of an empty vector.
    const json11::Json request = payloadOf(requestsTo(gateways::kNewPush).at(0));
    EXPECT_EQ(request["placementId"].string_value(), "271");
    EXPECT_EQ(request["DeviceID"].string_value(), "device-1");
    EXPECT_EQ(request["sdkVersion"].int_value(), 2);
    EXPECT_EQ(request["launchDay"].int_value(), 1);
    EXPECT_TRUE(request["adPList"].array_items().empty());

    // Two apps remain once the installed one is left out, and each is listed twice in a row: a, a,
    // b, b.
    ASSERT_EQ(placement.getAdMaxNum(), 4u);
    const auto& list = placement.getAdDataArray();
    EXPECT_EQ(list[0], json11::Json(json11::Json::array{"com.a", "a", "ad1"})) << "unpacked";
    EXPECT_EQ(list[1], json11::Json(json11::Json::array{"com.a", "a", zipUrl("ad1")}))
        << "the second copy got no completion of its own";
    EXPECT_EQ(list[2][2].string_value(), "ad2");
    EXPECT_EQ(list[3][1].string_value(), "b");
    EXPECT_TRUE(folderExists("ad1"));
    EXPECT_TRUE(folderExists("ad2"));
    EXPECT_FALSE(fs::exists(writable() + "ad1.zip")) << "the archive goes once unpacked";
    // Both copies name the same archive, so one download has to serve the two of them.
    EXPECT_EQ(requestsTo("/ad/ad1.zip").size(), 1u);
    EXPECT_TRUE(requestsTo("/ad/adi.zip").empty()) << "installed apps are not promoted";
    EXPECT_EQ(storedList("271"), json11::Json(list));

    const auto config = analyticsEvents(21);
    ASSERT_EQ(config.size(), 1u);
    // Each id appears once here although the list holds it twice, and the leading comma is part of
    // the value.
    EXPECT_EQ(config[0]["ad_id"].string_value(), ",a,b");
    EXPECT_EQ(config[0]["type"].int_value(), 271);
    EXPECT_EQ(analyticsEvents(22).size(), 2u) << "one download event per unpacked creative";

    // Entry 1 still holds the URL at this point. Looking it up finds the folder "ad1" made for the
    // first copy and rewrites the entry to the folder name.
    EXPECT_FALSE(placement.getAdResData(1).is_null()) << "the second copy finds the folder";
    EXPECT_EQ(placement.getAdDataArray()[1][2].string_value(), "ad1");

    placement.requestAdArray("device-1");
    pump();
    // The first request sent an empty array because no reply had named a package yet. The first
    // reply named com.installed, and although it never entered the list, the placement reports it
    // now.
    EXPECT_EQ(payloadOf(requestsTo(gateways::kNewPush).at(1))["adPList"],
              json11::Json(json11::Json::array{"com.installed"}))
        << "promoted packages that are installed now";
    // The same reply arrives again with URLs in it, yet the existing folders keep the download
    // pass from asking for the archives.
    EXPECT_EQ(requestsTo("/ad/ad1.zip").size(), 1u) << "an unpacked creative is not fetched again";
}

TEST_F(KestrowAdTest, RepliesWithoutAListKeepOrEmptyTheListAndAlwaysRunTheDownloadPass) {
    struct Row {
        const char* name;
        LoopbackRoute reply;
        bool keepsList;
    };
    // The deciding point is whether the status is the number 1. If it is not, the old list stays;
    // if it is, the reply replaces the list, and data that yields no apps leaves it empty.
    const Row rows[] = {
        {"a failed request", LoopbackRoute::answer(500, "busy"), true},
        {"a status that is not the number 1", LoopbackRoute::answer(200, R"({"status": "1", "data": "x"})"), true},
        {"status 1 with numeric data", LoopbackRoute::answer(200, R"({"status": 1, "data": 5})"), false},
        {"status 1 with unreadable data", LoopbackRoute::answer(200, R"({"status": 1, "data": "xxxx"})"), false},
    };
    int placementNumber = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A separate placement id and folder for each row, "p1" with "keptp1" and so on, keep an
        // earlier row's stored list or unpacked creative from satisfying a later one.
        const std::string id = "p" + std::to_string(++placementNumber);
        const std::string folder = "kept" + id;
        storeList(id, json11::Json::array{json11::Json::array{"com.k", "k", zipUrl(folder)}});
        serveCreative(folder);
        server.route(gateways::kNewPush, row.reply);
        KestrowAd placement(id);
        placement.requestAdArray("device-1");
        runFor(5.2);  // the one retry of a failed request
        pump();
        EXPECT_EQ(placement.getAdMaxNum(), row.keepsList ? 1u : 0u);
        EXPECT_EQ(storedList(id).array_items().size(), row.keepsList ? 1u : 0u);
        if (row.keepsList) {
            EXPECT_EQ(requestsTo("/ad/" + folder + ".zip").size(), 1u) << "the kept list's creative is fetched";
            EXPECT_EQ(placement.getAdDataArray()[0][2].string_value(), folder);
        } else {
            EXPECT_EQ(KestrowFile::getInstance()->getAdDataArrayString(id), "[]");
        }
        EXPECT_TRUE(log.contains("KestrowAd_startDownloadTask"));
        // Cleared so that the next row has to produce the download line itself.
        log.clear();
    }
}

TEST_F(KestrowAdTest, AStoredUrlWhoseFolderExistsBecomesTheFolderAtTheFirstLook) {
    struct Row {
        const char* name;
        void (*look)(KestrowAd&);
    };
    // Three separate entry points must each turn the URL into a folder name, so each gets its own
    // stored list that still holds the URL.
    const Row rows[] = {
        {"getAdResData", [](KestrowAd& ad) { EXPECT_FALSE(ad.getAdResData(0).is_null()); }},
        {"getIconLayoutPath", [](KestrowAd& ad) { EXPECT_EQ(ad.getIconLayoutPath(0).adIndex, 0); }},
        {"startDownloadTask", [](KestrowAd& ad) { ad.startDownloadTask(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string id = std::string("look-") + row.name;
        storeList(id, json11::Json::array{json11::Json::array{"com.a", "a", zipUrl("ad1")}});
        testsupport::writeCreativeFolder(writable(), "ad1");
        KestrowAd placement(id);
        row.look(placement);
        EXPECT_EQ(placement.getAdDataArray()[0][2].string_value(), "ad1");
        EXPECT_EQ(storedList(id)[0][2].string_value(), "ad1") << "the changed list is stored";
    }
    settle();
    // The server records requests even without a route for them, so an empty result means that no
    // fetch was attempted.
    EXPECT_TRUE(requestsTo("/ad/ad1.zip").empty());
}

// The two checks ask for different files. The full-screen check needs the layout and the icon
// check needs the icon sheet, and a check that finds its own file missing deletes the whole
// folder, even if the other check would have passed.
TEST_F(KestrowAdTest, AFolderMissingTheFullScreenLayoutOrTheIconSheetIsRemovedByTheCheckThatFindsIt) {
    testsupport::CreativeParts noLayout;
    noLayout.interstitialLayout = false;
    testsupport::CreativeParts noSheet;
    noSheet.iconSheet = false;
    testsupport::writeCreativeFolder(writable(), "ad1", noLayout);
    testsupport::writeCreativeFolder(writable(), "ad2", noSheet);
    storeList("271", json11::Json::array{json11::Json::array{"com.a", "a", "ad1"},
                                         json11::Json::array{"com.b", "b", "ad2"}});
    KestrowAd placement("271");

    EXPECT_TRUE(placement.getAdResData(0).is_null());
    EXPECT_FALSE(folderExists("ad1"));
    // The entry holds a bare folder name rather than a URL, so with the folder gone there is
    // nothing left to fetch it from.
    EXPECT_TRUE(placement.getAdResData(0).is_null()) << "removed until the next reply";
    EXPECT_FALSE(placement.getAdResData(1).is_null()) << "the full screen needs no icon sheet";

    // The icon check removes ad2 here, although the full-screen check accepted the same folder
    // just above.
    placement.updateIconLayoutPathArray();
    EXPECT_TRUE(placement.getIconLayoutPathArray().empty());
    EXPECT_FALSE(folderExists("ad2"));
    placement.startDownloadTask();
    settle();
    EXPECT_EQ(server.requestCount(), 0u) << "removed creatives are not fetched";
}

TEST_F(KestrowAdTest, TheRecordListsTheFullScreenFilesAndTheIconListHoldsEachAdOnce) {
    testsupport::writeCreativeFolder(writable(), "ad1");
    testsupport::writeCreativeFolder(writable(), "ad2");
    const json11::Json a = json11::Json::array{"com.a", "a", "ad1"};
    const json11::Json b = json11::Json::array{"com.b", "b", "ad2"};
    storeList("271", json11::Json::array{a, a, b, b});
    KestrowAd placement("271");

    const json11::Json record = placement.getAdResData(2);
    const std::string dir = writable() + "ad2";
    // The record holds the directory, then one array each for sheets, photos, sounds and sheet
    // images. File names are relative to the directory, and the icon's own sheet,
    // ad2_adIcon.plist, is left out.
    EXPECT_EQ(record, json11::Json(json11::Json::array{dir, json11::Json::array{"ad2_sheet.plist"},
                                                       json11::Json::array{"ad2_photo.jpg"},
                                                       json11::Json::array{"ad2_tap.mp3"},
                                                       json11::Json::array{"ad2_sheet.png"}}));
    // The list has four entries, so 4 is the first index past the end. Both that and a negative
    // index give null.
    EXPECT_TRUE(placement.getAdResData(4).is_null());
    EXPECT_TRUE(placement.getAdResData(-1).is_null());

    placement.updateIconLayoutPathArray();
    const auto icons = placement.getIconLayoutPathArray();
    ASSERT_EQ(icons.size(), 2u);
    // Icons are kept once per creative under the index of its first copy: a, a, b, b gives 0 and
    // 2.
    EXPECT_EQ(icons[0].adIndex, 0);
    EXPECT_EQ(icons[1].adIndex, 2);
    EXPECT_EQ(icons[1].iconLayoutPath, dir + "/ad2_adIcon.ccbi");
    EXPECT_EQ(icons[1].iconSheetPath, dir + "/ad2_adIcon.plist");

    EXPECT_EQ(placement.getAdPlacementIdByMapIndex(-1), "0");
    EXPECT_EQ(placement.getAdPlacementIdByMapIndex(4), "0");
    // The value returned is the ad's id from the list entry, not the placement's own "271".
    // Indexes outside the list give "0".
    EXPECT_EQ(placement.getAdPlacementIdByMapIndex(3), "b");
    // Unlike the id list in the analytics event, this one repeats an id for every copy in the
    // list.
    EXPECT_EQ(placement.getAdPlacementIdSavedAll(), ",a,a,b,b");

    KestrowAd empty("272");
    empty.updateIconLayoutPathArray();
    EXPECT_TRUE(empty.getIconLayoutPathArray().empty());
    EXPECT_EQ(empty.getAdPlacementIdSavedAll(), "0");
    empty.startDownloadTask();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(KestrowAdTest, ImpressionsAndClicksReachTheGatewayAndTheTrackerWithEncodedValues) {
    storeList("271", json11::Json::array{json11::Json::array{"com.a", "a&b=1", "ad1"}});
    // Status 0 keeps the stored ad, while the request itself gives the placement the device id
    // that its reports must carry.
    server.route(gateways::kNewPush, LoopbackRoute::answer(200, R"({"status": 0})"));
    KestrowAd placement("271");
    placement.requestAdArray("device 1");
    settle();
    server.route(gateways::kNewPush, LoopbackRoute::answer(200, R"({"status": 1})"));
    placement.showAd(0);
    settle();  // the impression and the click travel apart: let the first arrive first
    placement.clickAd(0);
    placement.showAd(1);  // outside the list
    settle();

    const auto reports = requestsTo(gateways::kNewPush);
    // One list request, one impression and one click. Showing index 1 of a one-entry list adds
    // nothing.
    ASSERT_EQ(reports.size(), 3u);
    for (size_t i = 1; i < 3; ++i) EXPECT_NE(reports[i].query.find("act=105&data="), std::string::npos);
    const json11::Json shown = payloadOf(reports[1]);
    EXPECT_EQ(shown["cmd"].string_value(), "Impressions");
    // Inside the payload the id is plain JSON text, since the object is scrambled as a whole. Only
    // the tracker's query needs its values URL-encoded.
    EXPECT_EQ(shown["adsId"].string_value(), "a&b=1");
    EXPECT_EQ(shown["DeviceID"].string_value(), "device 1");
    EXPECT_EQ(shown["placementId"].string_value(), "271");
    EXPECT_EQ(shown["country"].string_value(), "GB");
    EXPECT_EQ(shown["maxLevel"].int_value(), 0);
    EXPECT_EQ(payloadOf(reports[2])["cmd"].string_value(), "Click");

    const auto tracked = requestsTo(gateways::kAdTracking);
    ASSERT_EQ(tracked.size(), 1u);
    const std::string& query = tracked[0].query;
    // Unencoded, "a&b=1" would end the adsId field at "a" and add a field "b" to the query.
    EXPECT_NE(query.find("&placementId=271&adsId=a%26b%3D1&pn=com.a&"), std::string::npos) << query;
    EXPECT_NE(query.find("&launchDay=1&maxLevel=0"), std::string::npos) << query;
    // The device id is the first field: a two-letter name and "=" take up three characters, and
    // the value runs up to "&placementId".
    const std::string deviceField = query.substr(3, query.find("&placementId") - 3);
    // The decoding runs in the reverse order of the encoding: URL escapes come off first, then the
    // scrambling.
    EXPECT_EQ(testing_support::unscramblePayload(UrlEncodeHelper::url_decode(deviceField), 8), "device 1");
    EXPECT_EQ(java.callsTo("showMarketForKestrow").size(), 1u);
}

TEST_F(KestrowAdTest, PathsThatNameNoFolderOfTheirOwnAreNeverFetchedUnpackedOrRemoved) {
    std::ofstream(writable() + "keep.txt") << "player data";
    // An empty folder name would resolve to the writable directory itself. With a layout file
    // lying there, a lookup that checked only for that file would take the directory for a
    // creative.
    std::ofstream(writable() + "ZelInterstitialAd.ccbi") << "{}";  // the writable directory is no creative
    testsupport::writeCreativeFolder(writable(), "ad1");
    // The last path segment, less ".zip", would be the folder name. These four give an empty name,
    // "..", "." and an empty name again.
    serveApps(json11::Json::array{app("com.s", "s", server.httpUrl("/ad/")), app("com.u", "u", server.httpUrl("/ad/.."))
                                  , app("com.d", "d", server.httpUrl("/ad/.")), app("com.e", "e", server.httpUrl("/ad/.zip"))});
    KestrowAd placement("271");
    placement.requestAdArray("device-1");
    pump();
    // Such apps are still listed, twice each like others, but no entry can yield a creative.
    ASSERT_EQ(placement.getAdMaxNum(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(placement.getAdResData(i).is_null()) << i;
        EXPECT_EQ(placement.getIconLayoutPath(i).adIndex, -1) << i;
    }
    EXPECT_EQ(server.requestCount(), 1u) << "only the list request";

    // The same names can also come from a stored list, where no URL is involved, so the lookup has
    // to reject them as well as the download.
    storeList("272", json11::Json::array{json11::Json::array{"com.x", "x", ".."}, json11::Json::array{"com.y", "y", ""}});
    KestrowAd stored("272");
    EXPECT_TRUE(stored.getAdResData(0).is_null());
    EXPECT_TRUE(stored.getAdResData(1).is_null());
    EXPECT_EQ(stored.getIconLayoutPath(0).adIndex, -1);

    // An incomplete creative's folder is normally deleted. Had one of these names been treated
    // that way, this file and ad1 would have gone with the directory.
    EXPECT_TRUE(fs::exists(writable() + "keep.txt")) << "the writable directory is left whole";
    EXPECT_TRUE(folderExists("ad1"));
}

TEST_F(KestrowAdTest, AnArchiveWithAnEntryOutsideItsFolderIsRefusedAndDeletedBeforeAnythingIsWritten) {
    struct Row {
        const char* entry;
        const char* outside;  // where the entry would land, relative to the writable directory
    };
    // The entries leave the folder in three ways: upwards, into a sibling, and into "ad1x", which
    // begins with the same letters as "ad1". A plain prefix comparison without the separator would
    // accept the last one.
    for (const Row& row : {Row{"../x", "../x"}, Row{"other/x.png", "other"}, Row{"ad1x/x.png", "ad1x"}}) {
        SCOPED_TRACE(row.entry);
        auto entries = testsupport::creativeZipEntries("ad1");
        // The stray entry comes after all the valid ones, so unpacking that checked each entry
        // only as it reached it would already have written part of ad1.
        entries.push_back(testsupport::ZipFixtureEntry::file(row.entry, "payload"));
        // The process id in the name keeps test processes running side by side from overwriting
        // each other's archive.
        const fs::path zipPath = fs::temp_directory_path() / ("inhouse-refused-" + std::to_string(::getpid()) + ".zip");
        std::string error;
        ASSERT_TRUE(testsupport::writeZipFixture(zipPath.string(), entries, &error)) << error;
        std::ifstream in(zipPath, std::ios::binary);
        // The whole archive is copied into the reply, so the temporary file can be removed before
        // the download begins.
        server.route("/ad/ad1.zip", LoopbackRoute::answer(200, std::string((std::istreambuf_iterator<char>(in)),
                                                                           std::istreambuf_iterator<char>())));
        fs::remove(zipPath);

        storeList("271", json11::Json::array{json11::Json::array{"com.a", "a", zipUrl("ad1")}});
        KestrowAd placement("271");
        // No list request is needed: the download pass works from the stored list the placement
        // was made with.
        placement.startDownloadTask();
        pump();
        EXPECT_FALSE(fs::exists(writable() + row.outside));
        EXPECT_FALSE(folderExists("ad1")) << "nothing of the archive is written";
        EXPECT_FALSE(fs::exists(writable() + "ad1.zip")) << "the refused archive is deleted";
        EXPECT_EQ(placement.getAdDataArray()[0][2].string_value(), zipUrl("ad1")) << "the creative stays waiting";
        // The download event stands for an unpacked creative, so a refused archive sends none.
        EXPECT_TRUE(analyticsEvents(22).empty());
    }
}

}  // namespace
