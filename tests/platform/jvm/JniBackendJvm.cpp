// The JNI helper against a real Java VM, and the same calls against the in-process fake.
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "JavaVmEnvironment.h"
#include "ProbeNatives.h"
#include "engine/base/Log.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

using platform::FakeJavaBackend;
using platform::JavaCall;
using platform::JavaMethod;
using platform::JavaValue;
using platform::JniHelper;
using Kind = platform::JavaValue::Kind;

namespace {

// Class paths use slashes, the form FindClass takes; the DottedClassPath row below shows the
// dotted form failing.
constexpr const char* kRecorder = "jnitest/Recorder";
constexpr const char* kProbe = "jnitest/Probe";
const std::string kSample = "1\xC3\xA9\xF0\x9F\x98\x80";  // "1é😀", 7 bytes of UTF-8
constexpr int64_t kBig = 9007199254740993;                // 2^53 + 1: no double holds it

// What one call gave: its result and the call as the Java side recorded it.
struct Outcome {
    JavaValue result;
    std::string record;
    bool operator==(const Outcome&) const = default;
};

// Prints the kind beside the text, since an int 1 and a text "1" would otherwise look alike in a
// failure message. kindName is found through the platform namespace of its argument.
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << "{" << kindName(outcome.result.kind()) << " " << outcome.result.toString() << ", " << outcome.record
        << "}";
}

struct CallCase {
    const char* name;
    const char* method;
    const char* signature;
    std::vector<JavaValue> arguments;
    Kind result;
    JavaValue answer;    // what both Java sides answer
    std::string record;  // the call as jnitest.Recorder writes it
};

void PrintTo(const CallCase& row, std::ostream* os) { *os << row.name; }

// Serves both as the test parameters and as the lesson for the fake, so a new row reaches both
// sides. The Java recorder is given one answer per result kind in RecorderTest::SetUp, so the
// answers here have to be those values: true, 1234, kSample and kBig.
std::vector<CallCase> callTable() {
    return {
        {"NoArgumentsVoid", "ping", "()V", {}, Kind::Void, {}, "ping()"},
        {"NoArgumentsBool", "ready", "()Z", {}, Kind::Bool, true, "ready()"},
        {"NoArgumentsInt", "count", "()I", {}, Kind::Int, 1234, "count()"},
        {"NoArgumentsText", "name", "()Ljava/lang/String;", {}, Kind::Text, kSample, "name()"},
        {"Text", "report", "(Ljava/lang/String;)V", {"level 3 won"}, Kind::Void, {}, "report(level 3 won)"},
        {"TextIntToInt", "intForKey", "(Ljava/lang/String;I)I", {"KestrowCurrentLevel", -7}, Kind::Int, 1234,
         "intForKey(KestrowCurrentLevel,-7)"},
        {"TextBool", "setFlag", "(Ljava/lang/String;Z)V", {"sound", true}, Kind::Void, {}, "setFlag(sound,true)"},
        {"EmptyTextToBool", "hasKey", "(Ljava/lang/String;)Z", {""}, Kind::Bool, true, "hasKey()"},
        {"IntInt", "group", "(II)V", {0, 3}, Kind::Void, {}, "group(0,3)"},
        {"IntFloat", "milestone", "(IF)V", {5, 0.25f}, Kind::Void, {}, "milestone(5,0.25)"},
        {"IntText", "event", "(ILjava/lang/String;)V", {12, R"({"k": 1})"}, Kind::Void, {}, R"(event(12,{"k": 1}))"},
        {"TextFloat", "showWithAlpha", "(Ljava/lang/String;F)V", {"banner", -1.5f}, Kind::Void, {},
         "showWithAlpha(banner,-1.5)"},
        {"FourInts", "frame", "(IIII)V", {-1, 0, INT_MAX, INT_MIN}, Kind::Void, {},
         "frame(-1,0,2147483647,-2147483648)"},
        {"TextToLong", "longForKey", "(Ljava/lang/String;)J", {"big"}, Kind::Long, kBig, "longForKey(big)"},
        {"ThreeTexts", "mail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {"a@b.c", "feedback", ""}, Kind::Void, {}, "mail(a@b.c,feedback,)"},
    };
}

JavaMethod recorderMethod(const CallCase& row) { return {kRecorder, row.method, row.signature}; }

// A fake that answers every method of the table the way the Java recorder does.
void teachRecorder(FakeJavaBackend& fake) {
    // Rows without a result are taught too, with an empty answer, because a fake refuses a method
    // it was not told about.
    for (const auto& row : callTable()) fake.answer(recorderMethod(row), row.answer);
}

// Reading also empties the record, so a second call gives just what came in between. It goes
// through the helper itself and therefore needs the VM as the current back end.
std::string takeJavaRecord() { return JniHelper::callStaticStringMethod(kRecorder, "takeCalls", "()Ljava/lang/String;"); }

std::string renderCalls(const std::vector<JavaCall>& calls) {
    std::string text;
    for (const auto& call : calls) {
        text += call.method.name + "(";
        for (size_t i = 0; i < call.arguments.size(); ++i) text += (i > 0 ? "," : "") + call.arguments[i].toString();
        text += ")\n";
    }
    return text;
}

JavaValue callRow(const CallCase& row) {
    return JniHelper::callStatic(kRecorder, row.method, row.signature, row.result, row.arguments);
}

// Sets the recorder's answers and forgets what it recorded before the test.
class RecorderTest : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        // First, because it selects the VM as the back end, and the two calls below have to reach
        // Java.
        jvmtest::JvmTest::SetUp();
        // The values must agree with the answers in callTable().
        JniHelper::callStaticVoidMethod(kRecorder, "configure", "(ZILjava/lang/String;J)V", true, 1234, kSample, kBig);
        takeJavaRecord();
    }
};

// WithParamInterface and not TestWithParam, because the fixture already has ::testing::Test as a
// base through JvmTest.
class JavaCallTable : public RecorderTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(JavaCallTable, GivesTheSameAnswersOnTheFakeAndOnTheVm) {
    const CallCase& row = GetParam();

    FakeJavaBackend fake;
    teachRecorder(fake);
    JniHelper::setBackend(&fake);
    // Braces evaluate their items from left to right, so the call is made before its record is
    // read. With parentheses the order would be open and the record could be read too early. The
    // same holds for onVm.
    const Outcome onFake{callRow(row), renderCalls(fake.calls())};

    // Has to come before takeJavaRecord(), which would otherwise ask the fake, and before the fake
    // goes out of scope.
    JniHelper::setBackend(nullptr);
    const Outcome onVm{callRow(row), takeJavaRecord()};

    EXPECT_EQ(onVm, onFake);
    // Agreement alone would also hold if both sides were wrong in the same way, so the VM is held
    // to the written row as well.
    EXPECT_EQ(onVm, (Outcome{row.answer, row.record + "\n"}));
}

INSTANTIATE_TEST_SUITE_P(Signatures, JavaCallTable, ::testing::ValuesIn(callTable()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- failures: the default, one diagnostic line, nothing pending -----------------------------

struct FailureCase {
    const char* name;
    JavaMethod method;
    Kind result;
    // A part of the expected line, searched for within it; the full lines are compared between the
    // two back ends.
    const char* diagnostic;
};

void PrintTo(const FailureCase& row, std::ostream* os) { *os << row.name; }

class FailedCall : public RecorderTest, public ::testing::WithParamInterface<FailureCase> {};

// Runs the failing call, then a good one, on the current back end; gives the diagnostic lines.
std::vector<std::string> failThenSucceed(const FailureCase& row, JavaValue& failed, int32_t& next) {
    // Lives until the function returns, so the good call below is captured too, but the lines are
    // collected before it and hold just those of the failure.
    engine::CapturingLog log;
    // Only fail takes an argument; the other rows have signatures without parameters and would be
    // refused before the back end if given one.
    failed = JniHelper::callStatic(row.method.classPath, row.method.name, row.method.signature, row.result,
                                   row.method.name == std::string("fail") ? std::vector<JavaValue>{"boom"}
                                                                          : std::vector<JavaValue>{});
    std::vector<std::string> lines;
    for (const auto& record : log.records()) {
        // Lines that other code logs under another tag do not count towards the single diagnostic.
        if (record.tag == JniHelper::kLogTag) lines.push_back(record.text);
    }
    // An exception left pending by the failure would spoil this call, so its 1234 shows that the
    // thread is usable again.
    next = JniHelper::callStaticIntMethod(kRecorder, "count", "()I");
    return lines;
}

TEST_P(FailedCall, GivesTheDefaultAndOneDiagnosticLineOnBothBackEndsAndTheNextCallWorks) {
    const FailureCase& row = GetParam();

    FakeJavaBackend fake;
    // Just the methods of the table are taught. The two unknown class paths, getAppVersion and
    // count with ()J are not among them, so those rows fail on the fake as they do on the VM.
    teachRecorder(fake);
    // The thrown text has the form of Java's own description, class name, colon and message, so
    // that the diagnostic lines of both sides can be equal.
    fake.handle({kProbe, "fail", "(Ljava/lang/String;)I"}, [](const JavaCall& call) -> JavaValue {
        throw FakeJavaBackend::JavaThrow{"java.lang.IllegalStateException: " + call.arguments[0].asText()};
    });
    JniHelper::setBackend(&fake);
    JavaValue failedOnFake;
    int32_t nextOnFake = 0;
    const auto linesOnFake = failThenSucceed(row, failedOnFake, nextOnFake);

    JniHelper::setBackend(nullptr);
    JavaValue failedOnVm;
    int32_t nextOnVm = 0;
    const auto linesOnVm = failThenSucceed(row, failedOnVm, nextOnVm);
    // Drops the count() that the good call left in the Java record.
    takeJavaRecord();

    EXPECT_EQ(failedOnVm, JavaValue::defaultFor(row.result));
    EXPECT_EQ(failedOnFake, failedOnVm);
    // Has to hold before element 0 is read below.
    ASSERT_EQ(linesOnVm.size(), 1u);
    EXPECT_EQ(linesOnVm, linesOnFake);
    EXPECT_NE(linesOnVm[0].find(row.diagnostic), std::string::npos) << linesOnVm[0];
    EXPECT_NE(linesOnVm[0].find(row.method.describe()), std::string::npos) << linesOnVm[0];
    // Asked on the environment of this thread, the one that made the calls; a pending exception is
    // a matter of its own thread.
    EXPECT_FALSE(jvmtest::JavaVmEnvironment::env()->ExceptionCheck());
    EXPECT_EQ(nextOnVm, 1234);
    EXPECT_EQ(nextOnFake, 1234);
}

// Each row asks for the result kind its signature names, so it passes the helper's own checks and
// fails in the back end. OtherSignature fails although the recorder has a count method: the return
// type is part of the lookup, and ()J is not ()I.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedCall,
    ::testing::Values(
        FailureCase{"MissingClass", {"jnitest/NoSuchClass", "getAppVersion", "()I"}, Kind::Int, "Failed to find class"},
        FailureCase{"DottedClassPath", {"jnitest.Recorder", "count", "()I"}, Kind::Int, "Failed to find class"},
        FailureCase{"MissingMethod", {kRecorder, "getAppVersion", "()I"}, Kind::Int, "Failed to find static method"},
        FailureCase{"OtherSignature", {kRecorder, "count", "()J"}, Kind::Long, "Failed to find static method"},
        FailureCase{"MethodThrows", {kProbe, "fail", "(Ljava/lang/String;)I"}, Kind::Int,
                    "threw: java.lang.IllegalStateException: boom"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- texts ------------------------------------------------------------------------------------

std::string tenThousandCharacters() {
    const char* pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};  // 1 to 4 bytes each
    std::string text;
    // The four pieces take turns, 2500 times each, which makes 25000 bytes of UTF-8 and 12500
    // UTF-16 units, since the last piece needs two. A size taken from the wrong one of these
    // counts would cut or pad the text.
    for (int i = 0; i < 10000; ++i) text += pieces[i % 4];
    return text;
}

struct TextCase {
    const char* name;
    std::string text;
    // Code points, not bytes or UTF-16 units: kSample has 3 of them in 7 bytes and 4 units.
    int32_t codePoints;
};

void PrintTo(const TextCase& row, std::ostream* os) { *os << row.name; }

class TextAcrossTheBoundary : public jvmtest::JvmTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextAcrossTheBoundary, ComesBackByteForByteAndArrivesAsTheSameCharacters) {
    const TextCase& row = GetParam();
    const char* sig = "(Ljava/lang/String;)I";
    // The echo alone could hide two errors that cancel out on the way there and back, so Java is
    // also asked how many characters arrived.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", row.text),
              row.text);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "codePoints", sig, row.text), row.codePoints);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextAcrossTheBoundary,
                         ::testing::Values(TextCase{"OutsideTheBasicPlane", kSample, 3}, TextCase{"Empty", "", 0},
                                           TextCase{"TenThousandCharacters", tenThousandCharacters(), 10000}),
                         [](const auto& info) { return std::string(info.param.name); });

using JavaTexts = jvmtest::JvmTest;

// Compares with a text that Java itself holds, once in each direction, so neither conversion is
// judged by the other.
TEST_F(JavaTexts, TextsMatchWhatJavaWritesAndEmptyArrivesAsAnEmptyString) {
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "sample", "()Ljava/lang/String;"), kSample);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kProbe, "isSample", "(Ljava/lang/String;)Z", kSample));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kProbe, "isEmptyNotNull", "(Ljava/lang/String;)Z", ""));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "nothing", "()Ljava/lang/String;"), "");
}

// --- local references -------------------------------------------------------------------------

// Under -Xcheck:jni a local frame made with capacity 16 warns ("JNI local refs: N, exceeds
// capacity") as soon as more than 48 references live in it, so a call that left even one
// reference behind (class, argument string or returned string) would show within 49 calls.
using LocalReferences = jvmtest::JvmTest;

TEST_F(LocalReferences, HundredThousandCallsLeaveTheLocalReferenceCountWhereItStarted) {
    JNIEnv* env = jvmtest::JavaVmEnvironment::env();
    const size_t warningsBefore = jvmtest::JavaVmEnvironment::warningCount();
    // The frame makes leaked references countable: they would pile up in it from call to call.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);

    // Counted and checked once at the end, because an EXPECT in the loop could print 100000
    // failures.
    int wrongAnswers = 0;
    for (int i = 1; i <= 100000; ++i) {
        if (JniHelper::callStaticStringMethod(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", kSample) !=
            kSample) {
            ++wrongAnswers;
        }
        // A leak warns on every few calls from then on: stop early instead of printing thousands.
        if (i % 1000 == 0 && jvmtest::JavaVmEnvironment::warningCount() != warningsBefore) break;
    }
    {
        // The failure paths release what they made as well.
        engine::CapturingLog quiet;
        // 100 rounds, because even one reference left by just one of the three paths would then
        // pass the limit of 48. The captured log keeps their 300 diagnostic lines out of the test
        // output.
        for (int i = 0; i < 100; ++i) {
            JniHelper::callStaticIntMethod("jnitest/NoSuchClass", "count", "()I");
            JniHelper::callStaticIntMethod(kRecorder, "getAppVersion", "()I");
            JniHelper::callStaticIntMethod(kProbe, "fail", "(Ljava/lang/String;)I", "boom");
        }
    }

    EXPECT_EQ(jvmtest::JavaVmEnvironment::warningCount(), warningsBefore) << jvmtest::JavaVmEnvironment::output();
    // Reached after an early break as well, as nothing between push and pop leaves the test. Null
    // means that no reference is carried over to the outer frame.
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(wrongAnswers, 0);
}

// --- natives and the load hook ----------------------------------------------------------------

using JavaNatives = RecorderTest;

// The environment's SetUp does not hand the VM to the helper, so the equality shows that loading
// the natives did.
TEST_F(JavaNatives, TheLoadHookKeptTheVm) { EXPECT_EQ(JniHelper::getJavaVM(), jvmtest::JavaVmEnvironment::vm()); }

// Goes from here into Java, from there into the exported native, and from that back into Java once
// more, before the text returns the same way.
std::string callProbeNative() {
    return JniHelper::callStaticStringMethod(kProbe, "callNative", "(Ljava/lang/String;IZF)Ljava/lang/String;",
                                             kSample, 42, true, 0.5f);
}

TEST_F(JavaNatives, AJavaNativeRunsTheExportedFunctionOnTheCallingThreadWithConvertedArguments) {
    // The receipt is shared by the tests of this process; cleared, it counts this call alone.
    jvmtest::lastNativeReceipt() = {};

    EXPECT_EQ(callProbeNative(), kSample + " back");
    const auto receipt = jvmtest::lastNativeReceipt();
    EXPECT_EQ(receipt.calls, 1);
    EXPECT_EQ(receipt.thread, std::this_thread::get_id());
    EXPECT_EQ(receipt.text, kSample);
    EXPECT_EQ(receipt.number, 42);
    EXPECT_TRUE(receipt.flag);
    EXPECT_EQ(receipt.value, 0.5f);
    EXPECT_EQ(receipt.nestedAnswer, 1234);  // a call into Java from inside the native works
    // The one recorded call is the nested one made by the native, as calls to the probe do not
    // appear in the recorder.
    EXPECT_EQ(takeJavaRecord(), "count()\n");
}

TEST_F(JavaNatives, AThreadTheVmDoesNotKnowIsAttachedForItsCalls) {
    jvmtest::lastNativeReceipt() = {};
    std::string answer;
    std::thread::id caller;
    // A JNI environment belongs to one thread, and the VM has not seen this one, so the helper
    // cannot use the test thread's environment and has to attach the worker.
    std::thread worker([&] {
        caller = std::this_thread::get_id();
        answer = callProbeNative();
    });
    // answer and caller are written by the worker without a lock; the join makes them readable
    // here.
    worker.join();

    EXPECT_EQ(answer, kSample + " back");
    // The native ran on the worker itself and was not passed on to the test thread.
    EXPECT_EQ(jvmtest::lastNativeReceipt().thread, caller);
}

}  // namespace
