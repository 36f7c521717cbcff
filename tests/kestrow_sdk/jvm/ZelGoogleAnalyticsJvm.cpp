// The analytics sender's hand-off to the real Java class: the event id and the text arrive byte
// for byte, and the user id at creation.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "JavaVmEnvironment.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "platform/JniHelper.h"

namespace {

using platform::JniHelper;
using zelAnalytics::ZelGoogleAnalytics;

// Characters of one, two and four UTF-8 bytes, seven in all. The last one is the hard case: JNI's
// modified UTF-8 spells it as two surrogates of three bytes each, so a wrong conversion changes
// the bytes.
const std::string kSample = "1\xC3\xA9\xF0\x9F\x98\x80";  // "1é😀"

std::string takeJavaRecord() {
    return JniHelper::callStaticStringMethod(KestrowPlatform::kClassPath, "takeCalls", "()Ljava/lang/String;");
}

// The arguments of the first recorded call of the method, as one text.
std::string recordedArguments(const std::string& record, const std::string& method) {
    // A method that was not called gives an empty text, which then fails the caller's check.
    const size_t start = record.find(method + "(");
    if (start == std::string::npos) return "";
    // Skips the name and the bracket. For "m(31,{})\n" and method m the arguments start at 2 and
    // end before the ")\n" at 7, which gives "31,{}".
    const size_t from = start + method.size() + 1;
    return record.substr(from, record.find(")\n", from) - from);
}

// Each test gets a writable folder of its own and a sender that has not been created yet.
class ZelGoogleAnalyticsJvm : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("analytics-jvm-" + std::to_string(getpid()));
        engine::FileUtils::getInstance().setWritablePath(folder_.string());
        engine::UserDefault::getInstance().reset();
        JniHelper::setBackend(nullptr);
        JniHelper::callStaticVoidMethod(KestrowPlatform::kClassPath, "configure", "(ZILjava/lang/String;J)V", false,
                                        int32_t{0}, "", int64_t{0});
        takeJavaRecord();
        // The stored data and the sender are dropped last, so the getInstance in the test body is
        // a true creation against the fresh folder and the emptied record.
        KestrowFile::destroyInstance();
        ZelGoogleAnalytics::destroyInstance();
    }
    // The singletons go before the settings and paths under them; the folder is removed once
    // nothing points to it any more.
    void TearDown() override {
        ZelGoogleAnalytics::destroyInstance();
        KestrowFile::destroyInstance();
        engine::UserDefault::getInstance().reset();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(folder_);
        jvmtest::JvmTest::TearDown();
    }

    std::filesystem::path folder_;
};

TEST_F(ZelGoogleAnalyticsJvm, EventsReachTheJavaClassByteForByte) {
    // Creating the sender is what hands the user id to Java, so the record is taken here, before
    // the event adds to it.
    ZelGoogleAnalytics* analytics = ZelGoogleAnalytics::getInstance();
    const std::string created = takeJavaRecord();
    const std::string userId = recordedArguments(created, "SetGoogleAnalyticsUserID");
    EXPECT_EQ(userId.size(), 50u) << created;

    // The event's name leads to the number 31 in the Java call, and the parameter "name" travels
    // as "zelctm_name".
    analytics->onZelANACustomEvent("LevelEnd", ZelGoogleAnalytics::Params{{"name", kSample}});
    const std::string arguments = recordedArguments(takeJavaRecord(), "SendGoogleAnalyticsEventLog");
    // A prefix test: the search may match at position 0 only. It has to stop the test on failure,
    // as the next line cuts off exactly these three characters.
    ASSERT_EQ(arguments.rfind("31,", 0), 0u) << arguments;
    // Everything after the first comma is the JSON text, with whatever commas it holds itself.
    const std::string text = arguments.substr(3);
    EXPECT_NE(text.find(kSample), std::string::npos) << "the text keeps its UTF-8 bytes";
    std::string error;
    // The error text needs no check of its own: a failed parse gives a null value, whose members
    // read as empty, and the next comparison fails.
    const json11::Json event = json11::Json::parse(text, error);
    EXPECT_EQ(event["args"]["zelctm_name"].string_value(), kSample);
    // The id inside the event must be the one given to Java at creation.
    EXPECT_EQ(event["user_id"].string_value(), userId);
    EXPECT_EQ(event["ver"].int_value(), 0) << "the class has no getAppVersion";
}

}  // namespace
