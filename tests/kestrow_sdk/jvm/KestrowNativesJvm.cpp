// The five natives of the Java class "a/a/a/platform", called by the Java side in a real VM: they
// are bound under their exported names and reach the service layer.
#include <string>
#include <vector>

#include "JavaVmEnvironment.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowNatives.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "platform/JniHelper.h"

namespace {

using platform::JniHelper;

constexpr const char* kClass = KestrowPlatform::kClassPath;

// The Java preference store answers every text read with `text`.
void javaAnswersText(const std::string& text) {
    // Only the text matters here; the flag and both numbers are neutral.
    JniHelper::callStaticVoidMethod(kClass, "configure", "(ZILjava/lang/String;J)V", false, int32_t{0}, text,
                                    int64_t{0});
    // The record is thrown away, so a test that reads it next sees only calls made after this
    // point.
    JniHelper::callStaticStringMethod(kClass, "takeCalls", "()Ljava/lang/String;");
    KestrowFile::destroyInstance();  // a later run reads the store afresh
}

// Each test calls a static Java method that in turn calls the native of that name, so control runs
// from C++ through the VM and back into C++.
class KestrowNativesJvm : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        JniHelper::setBackend(nullptr);
        // Nothing else in this binary refers to the natives: a call keeps their object linked in.
        ASSERT_FALSE(KestrowNatives::isHasKestrowInterstitialAd(""));
    }
    // The state the natives reach is process-wide. A view left in the director, for one, would let
    // the first message of MessagesBecomeEventsOnlyOnceTheViewExists through at once.
    void TearDown() override {
        KestrowSdk::getInstance()->reset();
        KestrowFile::destroyInstance();
        engine::Director::getInstance()->reset();
        jvmtest::JvmTest::TearDown();
    }
};

// The same question is asked twice with different stored texts. The second answer can change only
// because javaAnswersText drops the KestrowFile instance in between.
TEST_F(KestrowNativesJvm, TheDeviceIdQuestionAnswersFromTheStoredId) {
    javaAnswersText("");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kClass, "nativeIsKestrowHasDeviceId", "()Z"));
    javaAnswersText("device-42");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kClass, "nativeIsKestrowHasDeviceId", "()Z"));
}

// The empty id must leave the Java record empty. The second half sends a real id down the same
// path, which shows that the empty record is not just a callback that never arrives.
TEST_F(KestrowNativesJvm, AnEmptyDeviceIdAnswerStoresNothing) {
    javaAnswersText("");
    JniHelper::callStaticVoidMethod(kClass, "nativeKestrowRequesInterstitialAdMapCallback", "(Ljava/lang/String;)V",
                                    std::string());
    EXPECT_EQ(JniHelper::callStaticStringMethod(kClass, "takeCalls", "()Ljava/lang/String;"), "");
    JniHelper::callStaticVoidMethod(kClass, "nativeKestrowRequesInterstitialAdMapCallback", "(Ljava/lang/String;)V",
                                    std::string("device-7"));
    // The record is searched for the id alone, so the test does not depend on the method or key it
    // is stored under.
    EXPECT_NE(JniHelper::callStaticStringMethod(kClass, "takeCalls", "()Ljava/lang/String;").find("device-7"),
              std::string::npos)
        << "the id is stored in the Java preference store";
}

// A message sent before there is a view is dropped and not kept for later: the list ends with "0é"
// alone, without the earlier "1".
TEST_F(KestrowNativesJvm, MessagesBecomeEventsOnlyOnceTheViewExists) {
    std::vector<std::string> heard;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "NetworkOnChange", [&heard](engine::EventCustom* event) {
            // The user data is a pointer to a string, so the text is copied out while the event is
            // being delivered.
            heard.push_back(*static_cast<const std::string*>(event->getUserData()));
        });
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;)V";
    JniHelper::callStaticVoidMethod(kClass, "nativeSendMessage2Cpp", signature, std::string("NetworkOnChange"),
                                    std::string("1"));
    EXPECT_TRUE(heard.empty());
    // From here on there is a view, the one thing that differs between the two sends.
    engine::Director::getInstance()->setOpenGLView(engine::GLView::create("Marlowen"));
    // The é shows that text beyond ASCII comes through the VM and the event unchanged.
    JniHelper::callStaticVoidMethod(kClass, "nativeSendMessage2Cpp", signature, std::string("NetworkOnChange"),
                                    std::string("0é"));
    EXPECT_EQ(heard, std::vector<std::string>{"0é"});
}

TEST_F(KestrowNativesJvm, TheInterstitialResultReachesTheDelegate) {
    // The delegate keeps its own copy of the last result, to be compared once the Java call has
    // returned.
    struct Delegate : KestrowDelegate {
        std::string last;
        void kestrowInterstitialAdCallback(const std::string& result) override { last = result; }
    } delegate;
    // The delegate has to be registered before the Java side reports, as the callback goes to
    // whichever one the SDK holds.
    KestrowSdk::getInstance()->init(&delegate, 0, 0);
    JniHelper::callStaticVoidMethod(kClass, "nativeKestrowInterstitialAdCallback", "(Ljava/lang/String;)V",
                                    std::string("closed"));
    EXPECT_EQ(delegate.last, "closed");
    // The same answer as the direct call in SetUp, this time asked through Java and with a text
    // argument.
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kClass, "nativeIsHasKestrowInterstitialAd",
                                                    "(Ljava/lang/String;)Z", std::string("Before")));
}

}  // namespace
