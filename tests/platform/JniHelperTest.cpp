/*
 * Checks the static-call helper without a Java VM, with in-process fakes in the place of the Java
 * side. A typical test teaches a fake its answers, makes it the back end, calls through the
 * helper, and then compares the recorded calls or the captured log lines. The back end is one
 * setting for the whole process, so a test that changes it ends with setBackend(nullptr), which
 * selects the shared fake as long as no VM is set.
 */
#include "platform/JniHelper.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/FakeJavaBackend.h"

using platform::FakeJavaBackend;
using platform::JavaMethod;
using platform::JavaValue;
using platform::JniHelper;
using Kind = platform::JavaValue::Kind;

namespace {

// A request that does not fit its signature never reaches the back end: on the real VM it
// would be undefined behaviour (an int read as a string reference).
struct BadRequest {
    const char* name;
    JavaMethod method;
    // The kind the caller asks for. It may differ from the one in the signature, as in
    // ResultKindDiffers, where text is asked of ()I.
    Kind result;
    std::vector<JavaValue> arguments;
    // The complete expected log text. A std::string, because one row has a zero byte in the middle
    // of it.
    std::string line;
};

void PrintTo(const BadRequest& row, std::ostream* os) { *os << row.name; }

class JniHelperBadRequest : public ::testing::TestWithParam<BadRequest> {};

TEST_P(JniHelperBadRequest, GivesTheDefaultAndOneDiagnosticLineWithoutCalling) {
    const auto& row = GetParam();
    FakeJavaBackend fake;
    // The fake knows the method, so a request that slipped through would appear in calls(); both
    // call lists staying empty shows that the helper itself stopped it.
    fake.answer(row.method, JavaValue::defaultFor(Kind::Int));
    JniHelper::setBackend(&fake);
    engine::CapturingLog log;

    const JavaValue answer =
        JniHelper::callStatic(row.method.classPath, row.method.name, row.method.signature, row.result, row.arguments);
    // Reset before an ASSERT below can leave the test: the fake is a local, and the helper would
    // keep a pointer to it.
    JniHelper::setBackend(nullptr);

    // The default follows the kind asked for, not the signature: ResultKindDiffers expects the
    // default text, not 0.
    EXPECT_EQ(answer, JavaValue::defaultFor(row.result));
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_TRUE(fake.missedCalls().empty());
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].text, row.line);
    EXPECT_EQ(log.records()[0].tag, JniHelper::kLogTag);
}

// The signatures of the first three rows parse, and the request then fails on its arguments or its
// result kind; the last two fail on the signature and on the name. NameWithZeroByte passes
// explicit lengths because a plain literal would end at its zero byte: 5 covers c/C, the zero and
// x, and 46 the whole line. Without the 5, the class path would be the well-formed c/C and the
// call would go through.
INSTANTIATE_TEST_SUITE_P(
    Requests, JniHelperBadRequest,
    ::testing::Values(
        BadRequest{"ArgumentsSwapped", {"c/C", "setIntForKey", "(Ljava/lang/String;I)V"}, Kind::Void, {3, "key"},
                   "Static method c/C.setIntForKey (Ljava/lang/String;I)V called with (int, text)"},
        BadRequest{"ArgumentMissing", {"c/C", "getIntForKey", "(Ljava/lang/String;I)I"}, Kind::Int, {"key"},
                   "Static method c/C.getIntForKey (Ljava/lang/String;I)I called with (text)"},
        BadRequest{"ResultKindDiffers", {"c/C", "getAppVersion", "()I"}, Kind::Text, {},
                   "Static method c/C.getAppVersion ()I returns int, called for text"},
        BadRequest{"UnsupportedSignature", {"c/C", "read", "([B)V"}, Kind::Void, {},
                   "Unsupported signature of static method c/C.read ([B)V"},
        BadRequest{"NameWithZeroByte", {std::string("c/C\0x", 5), "ping", "()V"}, Kind::Void, {},
                   std::string("Malformed name of static method c/C\0x.ping ()V", 46)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JniHelperBackEnds, WithoutAVmTheCallsGoToTheSharedFake) {
    // A precondition as much as a check: with a VM set, the back end compared below would not be
    // the shared fake.
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_EQ(&JniHelper::backend(), &FakeJavaBackend::shared());

    auto& shared = FakeJavaBackend::shared();
    shared.answer({"a/a/a/platform", "getAppVersion", "()I"}, 31);
    EXPECT_EQ(JniHelper::callStaticIntMethod("a/a/a/platform", "getAppVersion", "()I"), 31);
    // Exactly one also relies on earlier tests leaving no calls in the shared fake, which is why
    // it is reset here after use.
    EXPECT_EQ(shared.calls().size(), 1u);
    shared.reset();

    FakeJavaBackend other;
    JniHelper::setBackend(&other);
    EXPECT_EQ(&JniHelper::backend(), &other);
    JniHelper::setBackend(nullptr);
    EXPECT_EQ(&JniHelper::backend(), &FakeJavaBackend::shared());
}

// A method kept for repeated calls reaches the back end as the same call by names would, also
// between and inside calls by names of other methods, which use the same call storage.
TEST(JniHelperStaticMethods, ReachTheBackEndAsCallsByNamesDo) {
    const JavaMethod log{"c/C", "log", "(Ljava/lang/String;)V"};
    const JavaMethod other{"c/C", "other", "(Ljava/lang/String;)V"};
    // Made before the back end is chosen and used after it, so a kept method must not be tied to
    // the back end of the moment it was built.
    const platform::StaticMethod kept(log.classPath, log.name, log.signature);
    FakeJavaBackend fake;
    fake.answer(log);
    // The handler calls through the helper while the outer call is still running. If the nested
    // call overwrote storage the outer one still needs, the recorded arguments would come out
    // wrong.
    fake.handle(other, [&](const platform::JavaCall&) {
        JniHelper::callStaticVoidMethod(kept, "inner");
        return JavaValue();
    });
    JniHelper::setBackend(&fake);

    JniHelper::callStaticVoidMethod(kept, "a");
    JniHelper::callStaticVoidMethod(other.classPath, other.name, other.signature, "b");
    JniHelper::callStaticVoidMethod(kept, "c");
    JniHelper::setBackend(nullptr);

    // "b" stands before "inner" because the fake records a call before it runs the handler for it.
    const std::vector<platform::JavaCall> expected = {
        {log, {"a"}}, {other, {"b"}}, {log, {"inner"}}, {log, {"c"}}};
    EXPECT_EQ(fake.calls(), expected);
}

// The pieces land joined in call storage that held a longer text, or no text, before.
TEST(JniHelperStaticMethods, JoinATextGivenInTwoPieces) {
    const JavaMethod log{"c/C", "log", "(Ljava/lang/String;)V"};
    const JavaMethod count{"c/C", "count", "(I)V"};
    const platform::StaticMethod kept(log.classPath, log.name, log.signature);
    FakeJavaBackend fake;
    fake.answer(log);
    fake.answer(count);
    JniHelper::setBackend(&fake);

    // Leaves 27 characters in the call storage. If the next join only wrote over the first 9 of
    // them, the record would read "head:tailline than the next" instead of "head:tail".
    JniHelper::callStaticVoidMethod(kept, "a longer line than the next");
    JniHelper::callStaticVoidMethod(kept, platform::JoinedText{"head:", "tail"});
    // Puts an int where the text was, so the join after it finds no text to reuse.
    JniHelper::callStaticVoidMethod(count.classPath, count.name, count.signature, int32_t{3});
    JniHelper::callStaticVoidMethod(kept, platform::JoinedText{"", "tail only"});
    // Two empty pieces still make one argument, an empty text; a call with no argument would not
    // fit the signature.
    JniHelper::callStaticVoidMethod(kept, platform::JoinedText{"", ""});
    JniHelper::setBackend(nullptr);

    const std::vector<platform::JavaCall> expected = {{log, {"a longer line than the next"}},
                                                      {log, {"head:tail"}},
                                                      {count, {int32_t{3}}},
                                                      {log, {"tail only"}},
                                                      {log, {""}}};
    EXPECT_EQ(fake.calls(), expected);
}

TEST(JniHelperStaticMethods, ThatDoNotFitTheirArgumentsGiveTheDiagnosticOfTheCallByNames) {
    const platform::StaticMethod kept("c/C", "count", "(I)V");
    FakeJavaBackend fake;
    // Taught to the fake for the same reason as above: the empty call list must come from the
    // helper's refusal.
    fake.answer(kept.method());
    JniHelper::setBackend(&fake);
    engine::CapturingLog log;

    JniHelper::callStaticVoidMethod(kept, "text");
    JniHelper::setBackend(nullptr);

    EXPECT_TRUE(fake.calls().empty());
    ASSERT_EQ(log.records().size(), 1u);
    // Word for word what a call by names gives, so class path, name and signature have to stay
    // available in the kept method.
    EXPECT_EQ(log.records()[0].text, "Static method c/C.count (I)V called with (text)");
}

TEST(JniHelperBackEnds, TextConversionsWithoutAnEnvironmentAreEmpty) {
    // Null is also what getEnv() gives without a VM, so both conversions have to cope with it
    // before touching the environment.
    EXPECT_EQ(JniHelper::toUtf8(nullptr, nullptr), "");
    EXPECT_EQ(JniHelper::newJavaString(nullptr, "text"), nullptr);
}

}  // namespace
