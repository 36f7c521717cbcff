/*
 * Checks the fake Java side that answers the helper's static calls in-process. A call is looked up
 * by class, name and signature: if a handler is found, the call is recorded and the handler's
 * answer returned; if not, it goes to a separate list of missed calls, one error line is logged
 * and the caller gets the default. The tests cover answers, throws, nested calls and handlers that
 * change while they run. Those last two matter because the helper reuses storage between calls and
 * a kept method remembers its handler.
 */
#include "platform/FakeJavaBackend.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/JniHelper.h"

using platform::FakeJavaBackend;
using platform::JavaCall;
using platform::JavaMethod;
using platform::JavaValue;
using platform::JniHelper;

namespace {

// The methods are keys: a handler answers only for exactly this class, name and signature.
const JavaMethod kGetInt{"a/a/a/platform", "getIntForKey", "(Ljava/lang/String;I)I"};
const JavaMethod kSetInt{"a/a/a/platform", "setIntForKey", "(Ljava/lang/String;I)V"};
const JavaMethod kCountry{"a/a/a/platform", "getCountryCode", "()Ljava/lang/String;"};
const JavaMethod kLong{"a/a/a/platform", "getLongForKey", "(Ljava/lang/String;)J"};

// Each test has a backend and a log of its own, so counts of calls and of log lines start at zero.
class JniFakeBackendTest : public ::testing::Test {
protected:
    void SetUp() override { JniHelper::setBackend(&fake); }
    // The helper would otherwise keep pointing at a backend that ends with the fixture.
    void TearDown() override { JniHelper::setBackend(nullptr); }

    FakeJavaBackend fake;
    engine::CapturingLog log;
};

TEST_F(JniFakeBackendTest, RecordsAnsweredCallsInOrderWithTheirArguments) {
    fake.answer(kSetInt);
    fake.answer(kCountry, "gb");
    JniHelper::callStaticVoidMethod(kSetInt.classPath, kSetInt.name, kSetInt.signature, "first", 1);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kCountry.classPath, kCountry.name, kCountry.signature), "gb");
    JniHelper::callStaticVoidMethod(kSetInt.classPath, kSetInt.name, kSetInt.signature, "second", -2);

    // The expected list holds the text and the number of each call, so order, method and arguments
    // are compared in one go.
    const std::vector<JavaCall> expected = {
        {kSetInt, {"first", 1}},
        {kCountry, {}},
        {kSetInt, {"second", -2}},
    };
    EXPECT_EQ(fake.calls(), expected);
    EXPECT_EQ(fake.callsTo("setIntForKey"), (std::vector<JavaCall>{expected[0], expected[2]}));
    EXPECT_TRUE(fake.missedCalls().empty());
    EXPECT_FALSE(log.contains("", engine::LogLevel::Error));
}

// The handlers share a small store, so a value written by one Java call is read by the next, as
// with real preferences.
TEST_F(JniFakeBackendTest, AHandlerSeesTheArgumentsAndMayCallBackIntoTheHelper) {
    std::map<std::string, int32_t> store;
    fake.handle(kSetInt, [&](const JavaCall& call) {
        store[call.arguments[0].asText()] = call.arguments[1].asInt();
        return JavaValue();
    });
    fake.handle(kGetInt, [&](const JavaCall& call) {
        auto found = store.find(call.arguments[0].asText());
        // Gives the caller's fallback for an unknown key, as the Java getter does.
        return JavaValue(found != store.end() ? found->second : call.arguments[1].asInt());
    });
    // A handler that calls the Java side again, as a Java method calling a native would.
    fake.handle(kLong, [](const JavaCall&) {
        return JavaValue(int64_t{JniHelper::callStaticIntMethod("a/a/a/platform", "getIntForKey",
                                                                "(Ljava/lang/String;I)I", "day", 0)});
    });

    // Nothing is stored yet, so the fallback 5 comes back.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kGetInt.classPath, kGetInt.name, kGetInt.signature, "day", 5), 5);
    JniHelper::callStaticVoidMethod(kSetInt.classPath, kSetInt.name, kSetInt.signature, "day", 19000);
    // The long handler asks getIntForKey in turn and widens its 19000 to 64 bits.
    EXPECT_EQ(JniHelper::callStaticLongMethod(kLong.classPath, kLong.name, kLong.signature, "day"), 19000);

    // One read, one write, then the long call and the int call nested in it.
    ASSERT_EQ(fake.calls().size(), 4u);
    EXPECT_EQ(fake.calls()[2].method, kLong);    // the outer call is recorded before the inner one
    EXPECT_EQ(fake.calls()[3].method, kGetInt);
}

// The helper keeps a call's storage per nesting level: a handler calling again must leave the
// call it is answering as it was. A run that reads no record can turn recording off.
TEST_F(JniFakeBackendTest, ANestedCallLeavesTheOuterCallAsItWasAndRecordingCanBeTurnedOff) {
    fake.answer(kGetInt, 7);
    std::vector<JavaCall> seenAfterTheNestedCall;
    fake.handle(kLong, [&](const JavaCall& call) {
        // This inner call runs while the outer one is still being answered, with other arguments
        // of another kind and number.
        const int32_t inner =
            JniHelper::callStaticIntMethod(kGetInt.classPath, kGetInt.name, kGetInt.signature, "an inner key", 1);
        // Copied only after the inner call, so outer arguments overwritten by it would show up in
        // the comparison.
        seenAfterTheNestedCall.push_back(call);
        return JavaValue(int64_t{inner});
    });
    // Two rounds with keys of different lengths, so that leftovers from the first round in reused
    // storage would show in the second.
    for (const char* key : {"the first outer key", "second"}) {
        EXPECT_EQ(JniHelper::callStaticLongMethod(kLong.classPath, kLong.name, kLong.signature, key), 7);
    }
    EXPECT_EQ(seenAfterTheNestedCall,
              (std::vector<JavaCall>{{kLong, {"the first outer key"}}, {kLong, {"second"}}}));
    EXPECT_EQ(fake.callsTo("getIntForKey"), (std::vector<JavaCall>(2, JavaCall{kGetInt, {"an inner key", 1}})));

    fake.clearCalls();
    fake.setRecording(false);
    // The handler answers as before; only the record stays empty.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kGetInt.classPath, kGetInt.name, kGetInt.signature, "unrecorded", 0), 7);
    EXPECT_TRUE(fake.calls().empty());
    fake.setRecording(true);
    JniHelper::callStaticIntMethod(kGetInt.classPath, kGetInt.name, kGetInt.signature, "recorded", 0);
    EXPECT_EQ(fake.calls(), (std::vector<JavaCall>{{kGetInt, {"recorded", 0}}}));
}

TEST_F(JniFakeBackendTest, AKeyWithoutHandlerGivesTheDefaultAndOneDiagnosticLine) {
    // This handler is what makes the class known, so the first two cases lack a method and only
    // the third lacks the class.
    fake.answer(kCountry, "gb");
    struct Missing {
        JavaMethod method;
        const char* line;
    };
    // An unknown name, a known name with another signature, and an unknown class. The second shows
    // that the signature is part of the key: getCountryCode has a handler, but not for "()I".
    const Missing cases[] = {
        {{"a/a/a/platform", "getAppVersion", "()I"}, "Failed to find static method a/a/a/platform.getAppVersion ()I"},
        {{"a/a/a/platform", "getCountryCode", "()I"}, "Failed to find static method a/a/a/platform.getCountryCode ()I"},
        {{"com/facebook/appevents/a/AdUtils", "isReady", "()I"},
         "Failed to find class of static method com/facebook/appevents/a/AdUtils.isReady ()I"},
    };
    for (const auto& missing : cases) {
        // Cleared for each case, so that the count of one line below belongs to this call alone.
        log.clear();
        EXPECT_EQ(JniHelper::callStaticIntMethod(missing.method.classPath, missing.method.name,
                                                 missing.method.signature),
                  0);
        ASSERT_EQ(log.records().size(), 1u) << missing.line;
        EXPECT_EQ(log.records()[0].text, missing.line);
        EXPECT_EQ(log.records()[0].level, engine::LogLevel::Error);
    }
    EXPECT_EQ(fake.missedCalls().size(), 3u);
    // Missed calls are kept apart and never mix with the answered ones.
    EXPECT_TRUE(fake.calls().empty());
}

// Whatever a void method's handler answers is dropped without a word; a throw is still told.
TEST_F(JniFakeBackendTest, AVoidMethodTakesNoAnswerButItsThrowIsTold) {
    // Made before there is a handler, so it has to pick up the one set afterwards.
    const platform::StaticMethod kept(kSetInt.classPath, kSetInt.name, kSetInt.signature);
    fake.answer(kSetInt, 5);
    JniHelper::callStaticVoidMethod(kSetInt.classPath, kSetInt.name, kSetInt.signature, "by names", 1);
    // The same method through the kept form: both ways must reach the handler and ignore its 5.
    JniHelper::callStaticVoidMethod(kept, "kept", 2);
    EXPECT_EQ(fake.calls().size(), 2u);
    EXPECT_TRUE(log.records().empty());

    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void, which is no handler.
    fake.handle(kSetInt, [](const JavaCall&) -> JavaValue { throw FakeJavaBackend::JavaThrow{"java.lang.Error: no"}; });
    JniHelper::callStaticVoidMethod(kept, "kept", 3);
    EXPECT_EQ(log.count("a/a/a/platform.setIntForKey (Ljava/lang/String;I)V threw: java.lang.Error: no"), 1u);
    EXPECT_EQ(log.records().size(), 1u);
}

// Three answers that do not simply match: a throw, an int for a text method and an int for a long
// method. The first two give the default and a log line, the third is widened.
TEST_F(JniFakeBackendTest, AThrowingHandlerOrAnAnswerOfTheWrongKindGivesTheDefault) {
    fake.handle(kGetInt, [](const JavaCall&) -> JavaValue {
        throw FakeJavaBackend::JavaThrow{"java.lang.IllegalStateException: boom"};
    });
    fake.answer(kCountry, 7);
    fake.answer(kLong, 7);  // an int serves a long method

    // The result is the helper's default 0 and not the 3 passed as a fallback, since the handler
    // that would have returned it threw.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kGetInt.classPath, kGetInt.name, kGetInt.signature, "k", 3), 0);
    EXPECT_TRUE(log.contains("a/a/a/platform.getIntForKey (Ljava/lang/String;I)I threw: "
                             "java.lang.IllegalStateException: boom"));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kCountry.classPath, kCountry.name, kCountry.signature), "");
    EXPECT_TRUE(log.contains("Fake answer of kind int does not fit static method a/a/a/platform.getCountryCode"));
    EXPECT_EQ(JniHelper::callStaticLongMethod(kLong.classPath, kLong.name, kLong.signature, "k"), 7);
    // One line for the throw and one for the misfit; the int given for a long adds none.
    EXPECT_EQ(log.records().size(), 2u);
}

// Forgetting removes one handler and leaves the others; a reset drops them all along with both
// lists of calls, the miss just made included.
TEST_F(JniFakeBackendTest, ForgetAndResetDropHandlers) {
    fake.answer(kCountry, "gb");
    fake.answer(kLong, 7);
    fake.forget(kCountry);
    EXPECT_FALSE(fake.hasHandler(kCountry));
    EXPECT_TRUE(fake.hasHandler(kLong));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kCountry.classPath, kCountry.name, kCountry.signature), "");

    fake.reset();
    EXPECT_FALSE(fake.hasHandler(kLong));
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_TRUE(fake.missedCalls().empty());
}

// A method called again and again is found without a search; what answers it follows every
// change of the handlers, also one a handler makes while it runs.
TEST_F(JniFakeBackendTest, ARepeatedCallFollowsTheHandlersAsTheyChange) {
    const auto country = [] {
        return JniHelper::callStaticStringMethod(kCountry.classPath, kCountry.name, kCountry.signature);
    };
    fake.answer(kCountry, "gb");
    EXPECT_EQ(country(), "gb");
    // A second answer for the same key replaces the first, and the very next call must see it.
    fake.answer(kCountry, "fr");
    EXPECT_EQ(country(), "fr");
    fake.forget(kCountry);
    EXPECT_EQ(country(), "");
    EXPECT_EQ(fake.missedCalls().size(), 1u);

    // The handler removes itself before it returns. Its answer still counts, so the first call
    // gives "once" and the second finds nothing.
    fake.handle(kCountry, [this](const JavaCall&) {
        fake.forget(kCountry);
        return JavaValue("once");
    });
    EXPECT_EQ(country(), "once");
    EXPECT_EQ(country(), "");
    // A method that was missed must be found again once it has a handler.
    fake.answer(kCountry, "de");
    EXPECT_EQ(country(), "de");
    fake.reset();
    EXPECT_EQ(country(), "");
}

}  // namespace

namespace {

using Heard = std::vector<std::string>;

// Makes a handler that notes its own mark and the text it was given: mark "a" and text "1" give
// "a1". The list is held by reference and must outlive the handler; the mark is copied.
FakeJavaBackend::Handler hearAs(Heard& heard, std::string who) {
    return [&heard, who](const JavaCall& call) {
        heard.push_back(who + call.arguments[0].asText());
        return JavaValue();
    };
}

// A kept method finds its handler without a search and follows every change of the handlers. A
// handler replaced or forgotten while it runs (here by itself) runs on to its end with what it
// holds; the long names keep the handlers' captures on the heap, where a freed one shows.
TEST_F(JniFakeBackendTest, AKeptMethodFollowsEveryChangeOfItsHandler) {
    const platform::StaticMethod kept(kSetInt.classPath, kSetInt.name, kSetInt.signature);
    const auto call = [&](const char* text) { JniHelper::callStaticVoidMethod(kept, text, 0); };
    Heard heard;
    fake.handle(kSetInt, hearAs(heard, "a"));
    call("1");
    fake.handle(kSetInt, hearAs(heard, "b"));
    call("2");
    fake.forget(kSetInt);
    // There is no handler at this moment, so the text is missing from the list and the call is a
    // miss.
    call("3");
    fake.handle(kSetInt, hearAs(heard, "c"));
    call("4");
    // Replaces itself first and then reads its captured name, which must still be whole: it notes
    // "d5", and the next call already reaches "e".
    fake.handle(kSetInt, [&, name = std::string(40, 'd')](const JavaCall& c) {
        fake.handle(kSetInt, hearAs(heard, "e"));
        heard.push_back(name.substr(0, 1) + c.arguments[0].asText());
        return JavaValue();
    });
    call("5");
    call("6");
    // The same with a reset, which drops all handlers while this one runs. It still notes "f7",
    // and the call after it finds none.
    fake.handle(kSetInt, [&, name = std::string(40, 'f')](const JavaCall& c) {
        fake.reset();
        heard.push_back(name.substr(0, 1) + c.arguments[0].asText());
        return JavaValue();
    });
    call("7");
    call("8");

    EXPECT_EQ(heard, (Heard{"a1", "b2", "c4", "d5", "e6", "f7"}));
    // Only "8" is left, as the reset inside the last handler also cleared the miss of "3".
    EXPECT_EQ(fake.missedCalls(), (std::vector<JavaCall>{{kSetInt, {"8", 0}}}));
    // The log is not touched by the reset, so it still tells of both misses, "3" and "8". Each
    // names the class, because the only handler it had was gone.
    EXPECT_EQ(log.count("Failed to find class of static method a/a/a/platform.setIntForKey"), 2u);
}

}  // namespace
