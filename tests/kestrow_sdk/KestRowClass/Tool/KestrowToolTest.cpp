#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ScopedSettings.h"
#include "ScrambledPayload.h"
#include "ServiceTest.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/PayloadScrambler.h"

namespace {

using kestrow::PayloadScrambler;

constexpr size_t P = PayloadScrambler::kPeriod;

KestrowTool* tool() { return KestrowTool::getInstance(); }

bool isPayloadCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '=';
}

std::string longText() {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "{\"level\":" + std::to_string(i) + ",\"path\":\"a+b/c?d=e\"}";
    return text;
}

class KestrowToolTest : public testsupport::ServiceTest {};

TEST_F(KestrowToolTest, EncryptedTextsDecryptBackAndCarryOnlyUrlSafeCharacters) {
    for (const std::string& text : {std::string("a"), std::string("{\"id\":7}"), std::string("1\xC3\xA9"), longText()}) {
        const std::string first = tool()->encrypt(text);
        const std::string second = tool()->encrypt(text);
        EXPECT_EQ(tool()->decrypt(first), text);
        EXPECT_EQ(tool()->decrypt(second), text);
        EXPECT_EQ(testing_support::unscramblePayload(first, P), text) << "an independent decoder reads it";

        const size_t base64Length = first.size() - (first.size() + P) / (P + 1);
        EXPECT_EQ(first.size(), base64Length + (base64Length + P - 1) / P);
        for (char c : first) EXPECT_TRUE(isPayloadCharacter(c)) << c;
        if (text.size() > 100) {
            EXPECT_NE(first, second) << "the fillers are drawn afresh";
        }
    }
}

TEST_F(KestrowToolTest, EmptyAndForeignTextsDecryptToNothing) {
    EXPECT_FALSE(tool()->encrypt("").empty()) << "the gzip stream of no bytes";
    EXPECT_EQ(tool()->decrypt(tool()->encrypt("")), "");
    EXPECT_EQ(tool()->decrypt(""), "");
    for (const char* foreign : {"hello world", "{\"a\":1}", "xxxxxxxxxxxxxxxxxxxxxxxx", "=", "a-_b"}) {
        EXPECT_EQ(tool()->decrypt(foreign), "") << foreign;
    }
    EXPECT_EQ(tool()->decrypt(std::string("visible\0hidden", 14)), "");
    EXPECT_EQ(tool()->decrypt(tool()->encrypt(std::string("visible\0hidden", 14))), "visible");
}

TEST_F(KestrowToolTest, ReadsTheStatisticsClientsPayloadsWithUpperCaseFillers) {
    std::srand(11);
    const std::string text = longText();
    const std::string payload = RaveVeriNet::getInstance()->encrypt(text);
    EXPECT_EQ(tool()->decrypt(payload), text);
}

TEST_F(KestrowToolTest, TheScramblingWorksForAnyPeriod) {
    int fillers = 0;
    const auto filler = [&fillers] { return "Zq9"[fillers++ % 3]; };
    for (size_t period : {1u, 2u, 3u, 8u, 13u, 64u}) {
        const std::string text = longText().substr(0, 50 * period);
        const std::string payload = PayloadScrambler::scramble(text, filler, period);
        EXPECT_EQ(testing_support::unscramblePayload(payload, period), text) << period;
        EXPECT_EQ(PayloadScrambler::unscramble(payload, period), text) << period;
        if (period != P) {
            EXPECT_NE(PayloadScrambler::unscramble(payload, P), text) << period;
        }
    }
}

// The fillers come from the caller's random source: exactly one draw per started period, each
// character where it was drawn, in the order drawn.
TEST_F(KestrowToolTest, OneFillerIsDrawnPerPeriodAndStandsWhereItWasDrawn) {
    for (size_t period : {1u, 3u, 8u, 13u}) {
        for (const std::string& text : {std::string("a"), longText().substr(0, 37 * period)}) {
            SCOPED_TRACE(testing::Message() << "period " << period << ", " << text.size() << " bytes");
            std::string drawn;
            const auto filler = [&drawn] {
                drawn += "!*~"[drawn.size() % 3];
                return drawn.back();
            };
            const std::string payload = PayloadScrambler::scramble(text, filler, period);
            const size_t characters = payload.size() - drawn.size();
            EXPECT_EQ(drawn.size(), (characters + period - 1) / period);
            EXPECT_EQ(static_cast<size_t>(std::count_if(payload.begin(), payload.end(),
                                                        [](char c) { return c == '!' || c == '*' || c == '~'; })),
                      drawn.size());
            for (size_t k = 0; k < drawn.size(); ++k) EXPECT_EQ(payload[k * (period + 1)], drawn[k]) << k;
        }
    }
}

TEST_F(KestrowToolTest, CompressKeepsZeroBytesAndUsesUrlSafeBase64) {
    const std::string binary("a\0b\0\0c\xff\xfe", 8);
    for (const std::string& text : {std::string(""), binary, longText()}) {
        const std::string packed = tool()->compress(text);
        EXPECT_EQ(packed.find_first_of("+/"), std::string::npos);
        EXPECT_EQ(tool()->decompress(packed), text);
    }
    EXPECT_EQ(tool()->decompress(""), "");
    EXPECT_EQ(tool()->decompress("not base64 at all"), "");
    EXPECT_EQ(tool()->decompress("aGVsbG8="), "") << "base64 of bytes that are no zlib stream";
}

TEST_F(KestrowToolTest, TheInstallDayTurnsAfter1440Minutes) {
    KestrowFile::getInstance()->saveCurTimeToFirstLaunchMin();
    KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
    EXPECT_EQ(tool()->getIntervalDayForFirstLaunch(), 1);
    advanceSeconds(1439 * 60);
    EXPECT_EQ(tool()->getIntervalDayForFirstLaunch(), 1);
    EXPECT_EQ(tool()->getIntervalSecForFirstLaunch(), 1439 * 60);
    advanceSeconds(60);
    EXPECT_EQ(tool()->getIntervalMinForFirstLaunch(), 1440);
    EXPECT_EQ(tool()->getIntervalDayForFirstLaunch(), 2);
}

TEST_F(KestrowToolTest, StopwatchesAnswerZeroUnlessRunning) {
    EXPECT_EQ(tool()->getIntervalTimeForStart("never started"), 0);
    tool()->setStartTime("LevelTotalTime");
    advanceSeconds(42);
    EXPECT_EQ(tool()->getIntervalTimeForStart("LevelTotalTime"), 42);
    tool()->resetStartTime("LevelTotalTime");
    advanceSeconds(5);
    EXPECT_EQ(tool()->getIntervalTimeForStart("LevelTotalTime"), 0);

    EXPECT_EQ(tool()->getIntervalTimeMsecForStart("ClickSkipAnimTime"), 0);
    engine::Clock::setProcessorMicros(2'000'000);
    tool()->setStartTimeMsec("ClickSkipAnimTime");
    engine::Clock::setProcessorMicros(2'750'000);
    EXPECT_EQ(tool()->getIntervalTimeMsecForStart("ClickSkipAnimTime"), 750);
}

TEST_F(KestrowToolTest, PathFunctions) {
    struct Row {
        const char* path;
        bool isPath;
        const char* fileName;
        const char* noSuffix;
        const char* suffix;
    };
    const Row rows[] = {
        {"dir\\sub/file.tar.gz", true, "file.tar.gz", "dir\\sub/file.tar", "gz"},
        {"dir/sub\\pack.zip", true, "pack.zip", "dir/sub\\pack", "zip"},
        {"a.b.c", false, "a.b.c", "a.b", "c"},
        {"README", false, "README", "README", "README"},
        {"dir/", true, "", "dir/", "dir/"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(KestrowTool::isPath(row.path), row.isPath) << row.path;
        EXPECT_EQ(KestrowTool::getFileNameForPath(row.path), row.fileName) << row.path;
        EXPECT_EQ(KestrowTool::getFileNameNoSuffix(row.path), row.noSuffix) << row.path;
        EXPECT_EQ(KestrowTool::getSuffix(row.path), row.suffix) << row.path;
    }
}

TEST_F(KestrowToolTest, ListsOnlyTheRegularFilesDirectlyInADirectory) {
    writeFile("list/a.txt", "a");
    writeFile("list/b.png", "b");
    writeFile("list/sub/deep.txt", "c");
    std::vector<std::string> names = KestrowTool::getFilePathVector(path("list"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.png"}));
    EXPECT_TRUE(KestrowTool::getFilePathVector(path("missing")).empty());
}

TEST_F(KestrowToolTest, TheFirstLaunchPickDrawsInTheFirstRunAndOnlyReadsLater) {
    const int choices[] = {24, 31, 40};
    std::srand(5);
    const int first = tool()->getABCTestForFirstLaunchRandom("CANDY_TEST", choices, 3);
    const int again = tool()->getABCTestForFirstLaunchRandom("CANDY_TEST", choices, 3);
    EXPECT_EQ(java.callsTo("setIntForKey").size(), 3u) << "the first-run mark and two picks";
    EXPECT_EQ(platform::FakeJavaApplication::shared().storedInt("CANDY_TEST"), again);
    EXPECT_NE(std::find(std::begin(choices), std::end(choices), first), std::end(choices));

    restart();
    java.clearCalls();
    EXPECT_EQ(tool()->getABCTestForFirstLaunchRandom("CANDY_TEST", choices, 3), again);
    EXPECT_TRUE(java.callsTo("setIntForKey").empty());
}

TEST_F(KestrowToolTest, RandomIntWithAnEmptyRangeAnswersItsStartWithoutADraw) {
    std::srand(9);
    const int expected = std::rand();
    std::srand(9);
    EXPECT_EQ(KestrowTool::randomInt(5, 3), 5);
    EXPECT_EQ(KestrowTool::randomIntEx(5, 3), 5);
    EXPECT_EQ(RaveVeriNet::randomInt(5, 3), 5);
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(KestrowToolTest, RandomStringsUseLowerCaseLettersAndDigits) {
    const std::string drawn = KestrowTool::randomString(3000);
    ASSERT_EQ(drawn.size(), 3000u);
    bool letter = false, digit = false;
    for (char c : drawn) {
        ASSERT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
        letter |= c >= 'a' && c <= 'z';
        digit |= c >= '0' && c <= '9';
    }
    EXPECT_TRUE(letter && digit);
    for (int i = 0; i < 1000; ++i) {
        const int value = KestrowTool::randomIntEx(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
    }
}

TEST_F(KestrowToolTest, TheLogWritesNothingWhileSwitchedOff) {
    engine::CapturingLog log;
    KestrowTool::Log("game %d", 1);
    KestrowTool::AdLog("ad %s", "x");
    EXPECT_TRUE(log.records().empty());

    KestrowTool::SetLogMode(true);
    EXPECT_TRUE(KestrowTool::IsLogMode());
    KestrowTool::Log("game %d", 1);
    KestrowTool::AdLog("ad %s", "x");
    EXPECT_TRUE(log.contains("【GAME】【KestrowTool:62】: game 1"));
    EXPECT_TRUE(log.contains("【AD】【KestrowTool:72】: ad x"));
}

TEST_F(KestrowToolTest, OpensTheNetworkSiteWhenAnAddressIsSet) {
    tool()->openKestrowCpiUrl();
    EXPECT_TRUE(engine::Application::getInstance().getOpenedUrls().empty());
    testsupport::ScopedSettings settings;
    settings.set("services", "networkSiteUrl", "https://site.example/");
    tool()->openKestrowCpiUrl();
    EXPECT_EQ(engine::Application::getInstance().getOpenedUrls(), (std::vector<std::string>{"https://site.example/"}));
}

TEST_F(KestrowToolTest, SwallowedTouchesDoNotReachNodesBelow) {
    engine::Scene* scene = runScene();
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    engine::Node* cover = engine::Node::create();
    scene->addChild(cover, 10);
    step();
    scene->getEventDispatcher()->tap({10, 10});
    EXPECT_EQ(below, 1);

    KestrowTool::swallowTouches(cover);
    scene->getEventDispatcher()->tap({10, 10});
    EXPECT_EQ(below, 1);
    cover->removeFromParent();
    step();
    scene->getEventDispatcher()->tap({10, 10});
    EXPECT_EQ(below, 2);
}

}  // namespace
