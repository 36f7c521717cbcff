/*
 * Runs a Downloader against a loopback server and checks both the reports its handlers get and the
 * files it leaves on disk. A test creates a task, waits in real time until the network is idle,
 * then steps the Director one frame, because reports are delivered in a frame and not from the
 * transfer itself. Reports hooks into the downloader's handlers and keeps what arrives, so the
 * assertions come after that frame. Routes held by a gate let a test change something between the
 * arrival of a request and its answer.
 */
#include "engine/net/Downloader.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "LoopbackHosts.h"
#include "LoopbackServer.h"
#include "NetWait.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"

using engine::net::DownloadError;
using engine::net::Downloader;
using engine::net::DownloadTask;
using testsupport::LoopbackRoute;
using testsupport::LoopbackServer;
using namespace std::chrono_literals;

namespace {

// Every report a downloader's handlers received, in order.
struct Reports {
    std::vector<std::pair<int64_t, int64_t>> progress;
    std::vector<DownloadTask> successes;
    // The meaning of internal depends on code: with DownloadError::HttpStatus it is the HTTP
    // status, such as 404, and with DownloadError::Network it is a curl code, such as
    // CURLE_PARTIAL_FILE.
    struct Error {
        DownloadTask task;
        int code;
        int internal;
        std::string text;
    };
    std::vector<Error> errors;

    // Assigning the handlers replaces earlier ones, so the last Reports to listen gets everything
    // from then on. The lambdas hold this, so the object must stay alive and in place while a
    // frame can still deliver to it.
    void listenTo(Downloader& downloader) {
        downloader.onTaskProgress = [this](const DownloadTask&, int64_t received, int64_t expected) {
            progress.emplace_back(received, expected);
        };
        downloader.onFileTaskSuccess = [this](const DownloadTask& task) { successes.push_back(task); };
        downloader.onTaskError = [this](const DownloadTask& task, int code, int internal, const std::string& text) {
            errors.push_back({task, code, internal, text});
        };
    }
    size_t finals() const { return successes.size() + errors.size(); }
};

// Fills the content with a fixed pattern, so a test can compare a download byte by byte. The bytes
// start 0, 16, 32, 49 (3 * 131 = 393, shifted right by 3) and wrap at 256, which brings in zero
// bytes and values above 127.
std::string binaryContent(size_t size) {
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131) >> 3);
    return content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // mkdtemp overwrites the six X characters in place, so it needs a mutable string, and
        // pattern holds the real directory name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "marlowen-download-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root + "/writable");
        engine::FileUtils::getInstance().setWritablePath(root + "/writable");
        // Read back from FileUtils because the tests append bare names, as in writable +
        // "pack.zip", and so rely on the returned path ending with a separator.
        writable = engine::FileUtils::getInstance().getWritablePath();
        testsupport::pointServiceHostsAt(server, settings_);
        engine::net::HttpSettings settings;
        // These settings are built from defaults, so the server's certificate authority has to be
        // named here for the HTTPS download to pass verification.
        settings.caFile = server.caFile();
        settings.connectTimeout = 1s;
        settings.downloadStallTimeout = 1s;
        engine::net::HttpClient::getInstance()->setSettings(settings);
        reports.listenTo(downloader);
    }

    void TearDown() override {
        // The order matters: the server stops first so that transfers still open to it can end,
        // and the directory goes last, when no transfer should be writing into it.
        server.stop();
        testsupport::waitForNetwork();
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(root);
    }

    // Waits for the network in real time, then runs one frame.
    void settle() {
        // A failed ASSERT leaves only this helper, not the calling test. The frame is then
        // skipped, and the test goes on to fail on its missing reports.
        ASSERT_TRUE(testsupport::waitForNetwork());
        engine::Director::getInstance()->stepFrames(1);
    }

    std::vector<std::string> writableFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writable)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator has no defined order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    LoopbackServer server;
    testsupport::ScopedSettings settings_;
    std::string root;
    std::string writable;
    Downloader downloader;
    Reports reports;
};

TEST_F(DownloaderTest, FileWithLengthArrivesWithProgressUpToItsSize) {
    const std::string content = binaryContent(300000);
    server.route("/pack.zip", LoopbackRoute::answer(200, content).withHeader("Content-Type", "application/zip"));
    auto task = downloader.createDownloadFileTask(server.httpUrl("/pack.zip"), writable + "pack.zip", "ab12c");
    // Takes the two steps of settle apart, to look at the moment when the transfer is over but no
    // frame has run.
    ASSERT_TRUE(testsupport::waitForNetwork());
    EXPECT_EQ(reports.finals(), 0u) << "reports wait for the engine thread";
    engine::Director::getInstance()->stepFrames(1);

    ASSERT_EQ(reports.successes.size(), 1u);
    EXPECT_TRUE(reports.errors.empty());
    EXPECT_EQ(reports.successes[0].identifier, "ab12c");
    EXPECT_EQ(reports.successes[0].requestURL, server.httpUrl("/pack.zip"));
    EXPECT_EQ(reports.successes[0].storagePath, writable + "pack.zip");
    EXPECT_EQ(readFile(writable + "pack.zip"), content);
    EXPECT_EQ(writableFiles(), std::vector<std::string>{"pack.zip"}) << "no temporary file is left";

    ASSERT_GE(reports.progress.size(), 2u);
    // Starting from 0 with a strict comparison rejects a report of zero bytes as well as a
    // repeated count.
    int64_t previous = 0;
    for (const auto& [received, expected] : reports.progress) {
        EXPECT_GT(received, previous);
        EXPECT_EQ(expected, static_cast<int64_t>(content.size()));
        previous = received;
    }
    EXPECT_EQ(reports.progress.back().first, static_cast<int64_t>(content.size()));
}

// Without a Content-Length there is no total to measure against, so no progress is reported at
// all. This download also covers HTTPS.
TEST_F(DownloaderTest, ChunkedFileWithoutLengthArrivesWithoutProgress) {
    const std::string content = binaryContent(50000);
    server.route("/room.zip", LoopbackRoute::chunked(content));
    downloader.createDownloadFileTask(server.httpsUrl("/room.zip"), writable + "room.zip", "r");
    settle();
    ASSERT_EQ(reports.successes.size(), 1u);
    EXPECT_TRUE(reports.progress.empty());
    EXPECT_EQ(readFile(writable + "room.zip"), content);
}

TEST_F(DownloaderTest, FailuresLeaveNoFileAtTheStoragePath) {
    server.route("/missing", LoopbackRoute::answer(404, "not here"));
    server.route("/short", LoopbackRoute::cutShort(binaryContent(40000), 20000));
    server.route("/drop", LoopbackRoute::drop());
    server.route("/stall", LoopbackRoute::neverAnswer());
    struct Case {
        const char* path;
        DownloadError code;
        int internal;  // 0: not checked
    };
    // A dropped connection can surface as more than one curl code, so /drop leaves internal at 0
    // and checks only the general code.
    const Case cases[] = {
        {"/missing", DownloadError::HttpStatus, 404},
        {"/short", DownloadError::Network, CURLE_PARTIAL_FILE},
        {"/drop", DownloadError::Network, 0},
        {"/stall", DownloadError::Network, CURLE_OPERATION_TIMEDOUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh collector for each case takes over the handlers, so its counts start at zero.
        Reports seen;
        seen.listenTo(downloader);
        const std::string storage = writable + "file" + std::string(c.path).substr(1);
        downloader.createDownloadFileTask(server.httpUrl(c.path), storage, c.path);
        settle();
        ASSERT_EQ(seen.errors.size(), 1u);
        EXPECT_TRUE(seen.successes.empty());
        EXPECT_EQ(seen.errors[0].code, static_cast<int>(c.code));
        if (c.internal != 0) {
            EXPECT_EQ(seen.errors[0].internal, c.internal);
        }
        EXPECT_FALSE(seen.errors[0].text.empty());
        EXPECT_EQ(seen.errors[0].task.identifier, c.path);
        EXPECT_FALSE(std::filesystem::exists(storage));
    }
    EXPECT_TRUE(writableFiles().empty()) << "no temporary file is left";
}

TEST_F(DownloaderTest, FailedDownloadKeepsAnEarlierFile) {
    server.route("/missing", LoopbackRoute::answer(404, ""));
    // The temporary stream closes at the end of this statement, so the earlier content is on disk
    // before the download starts.
    std::ofstream(writable + "kept.zip") << "earlier";
    downloader.createDownloadFileTask(server.httpUrl("/missing"), writable + "kept.zip");
    settle();
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(readFile(writable + "kept.zip"), "earlier");
}

TEST_F(DownloaderTest, RefusesStoragePathsOutsideTheWritableDirectoryAndBadUrls) {
    server.route("/pack.zip", LoopbackRoute::answer(200, "zip"));
    const std::string url = server.httpUrl("/pack.zip");
    // The second path begins with the writable directory but resolves to root + "/outside.zip", so
    // comparing prefixes alone would let it through.
    const std::pair<std::string, std::string> cases[] = {
        {url, root + "/outside.zip"},
        {url, writable + "../outside.zip"},
        {url, "relative.zip"},
        {url, ""},
        {"ftp://127.0.0.1/pack.zip", writable + "pack.zip"},
        {server.httpUrl("/pack.zip?name=a b"), writable + "pack.zip"},
    };
    for (const auto& [source, storage] : cases) {
        SCOPED_TRACE(source + " -> " + storage);
        Reports seen;
        seen.listenTo(downloader);
        downloader.createDownloadFileTask(source, storage);
        EXPECT_TRUE(seen.errors.empty()) << "never inside the call";
        // A refused task starts no transfer, so one frame without a network wait is enough to
        // deliver its error.
        engine::Director::getInstance()->stepFrames(1);
        ASSERT_EQ(seen.errors.size(), 1u);
        EXPECT_EQ(seen.errors[0].code, static_cast<int>(DownloadError::InvalidRequest));
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(root + "/outside.zip"));
    EXPECT_TRUE(writableFiles().empty());
}

TEST_F(DownloaderTest, HandlersInPlaceAtDeliveryReceiveTheReports) {
    server.route("/pack.zip", LoopbackRoute::answer(200, "zip").heldBy("g"));
    downloader.createDownloadFileTask(server.httpUrl("/pack.zip"), writable + "pack.zip", "first");
    ASSERT_TRUE(server.waitForRequests(1));
    // The request has reached the server but its answer is held, so the handlers change in
    // mid-transfer. The new ones must get the report, which shows they are looked up at delivery,
    // not when the task is created.
    Reports later;
    later.listenTo(downloader);
    server.releaseGate("g");
    settle();
    EXPECT_EQ(reports.finals(), 0u);
    ASSERT_EQ(later.successes.size(), 1u);
    EXPECT_EQ(later.successes[0].identifier, "first");
}

TEST_F(DownloaderTest, DestroyedDownloaderCancelsItsTasks) {
    server.route("/pack.zip", LoopbackRoute::answer(200, binaryContent(1000)).heldBy("g"));
    // Declared outside the block so that it outlives shortLived, and a late report would still
    // have somewhere to be counted.
    Reports seen;
    {
        Downloader shortLived;
        seen.listenTo(shortLived);
        shortLived.createDownloadFileTask(server.httpUrl("/pack.zip"), writable + "pack.zip");
        ASSERT_TRUE(server.waitForRequests(1));
    }
    server.releaseGate("g");
    settle();
    EXPECT_EQ(seen.finals() + seen.progress.size(), 0u);
    EXPECT_TRUE(writableFiles().empty());
}

}  // namespace
