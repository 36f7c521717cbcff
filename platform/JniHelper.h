#pragma once
// The seam to the Java side: static methods called by class path, method name and signature,
// with text, int, bool, float and 64-bit arguments and results.
//
//   int version = JniHelper::callStaticIntMethod("a/a/a/platform", "getAppVersion", "()I");
//   JniHelper::callStaticVoidMethod("a/a/a/platform", "setIntForKey", "(Ljava/lang/String;I)V", key, 3);
//
// A call that fails (class or method not found, the method threw, the arguments or the result
// type do not fit the signature) writes one diagnostic line to the Android log and yields the
// default: nothing, false, 0 or "". The caller goes on; no Java exception is left pending.
//
// The calls go to the current back end: the real VM once one is attached (setJavaVM, done by the
// library's load hook), else the shared FakeJavaBackend, which the headless program runs on.
#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JavaBackend.h"

namespace platform {

// A static method called over and over (a diagnostic line per frame): its names and its parsed
// signature are kept, so that a call of it neither compares nor looks them up again. A call through
// it reaches the back end exactly as the same call by names would.
class StaticMethod {
public:
    StaticMethod(std::string_view classPath, std::string_view name, std::string_view signature);
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    const JavaMethod& method() const { return method_; }

private:
    friend class JniHelper;

    JavaMethod method_;
    std::optional<JavaSignature> signature_;
    // Well-formed names and a supported signature of a void method: a void call that fits its
    // arguments goes straight to the back end.
    bool voidCallable_;
    uint64_t serial_;  // never reused: whether a call storage holds these names
};

// One text argument given as two pieces, a fixed head and a tail: they are joined in the call's
// own storage, so a caller that sends one head with many tails builds no string for it.
struct JoinedText {
    std::string_view head;
    std::string_view tail;
};

class JniHelper {
public:
    static constexpr const char* kLogTag = "JniHelper";

    template <typename... Args>
    static void callStaticVoidMethod(const StaticMethod& method, const Args&... args) {
        CallLease lease;
        setArguments(lease.call().arguments, args...);
        callPreparedVoid(method, lease.slot());
    }

    template <typename... Args>
    static void callStaticVoidMethod(std::string_view classPath, std::string_view method, std::string_view signature,
                                     const Args&... args) {
        callStatic(classPath, method, signature, JavaValue::Kind::Void, args...);
    }
    template <typename... Args>
    static bool callStaticBooleanMethod(std::string_view classPath, std::string_view method,
                                        std::string_view signature, const Args&... args) {
        return callStatic(classPath, method, signature, JavaValue::Kind::Bool, args...).asBool();
    }
    template <typename... Args>
    static int32_t callStaticIntMethod(std::string_view classPath, std::string_view method,
                                       std::string_view signature, const Args&... args) {
        return callStatic(classPath, method, signature, JavaValue::Kind::Int, args...).asInt();
    }
    template <typename... Args>
    static int64_t callStaticLongMethod(std::string_view classPath, std::string_view method,
                                        std::string_view signature, const Args&... args) {
        return callStatic(classPath, method, signature, JavaValue::Kind::Long, args...).asLong();
    }
    template <typename... Args>
    static float callStaticFloatMethod(std::string_view classPath, std::string_view method,
                                       std::string_view signature, const Args&... args) {
        return callStatic(classPath, method, signature, JavaValue::Kind::Float, args...).asFloat();
    }
    template <typename... Args>
    static std::string callStaticStringMethod(std::string_view classPath, std::string_view method,
                                              std::string_view signature, const Args&... args) {
        return callStatic(classPath, method, signature, JavaValue::Kind::Text, args...).asText();
    }

    // The call behind the typed forms; `result` is the kind the caller expects back.
    static JavaValue callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                                JavaValue::Kind result, std::vector<JavaValue> arguments);
    // The same with the arguments as given. The call is put together in storage this thread
    // keeps for each nesting level of calls, so a call that repeats allocates nothing.
    template <typename... Args>
    static JavaValue callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                                JavaValue::Kind result, const Args&... args) {
        CallLease lease;
        setArguments(lease.call().arguments, args...);
        return callLeased(classPath, method, signature, result, lease.slot());
    }

    // Keeps the VM and sends every later call to it; null goes back to the shared fake.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The JNI environment of the calling thread, attaching a thread the VM does not know yet
    // (it is detached again when the thread ends). Null while no VM is attached.
    static JNIEnv* getEnv();

    // Sends the calls to another back end (tests); null restores the default one.
    static void setBackend(JavaBackend* backend);
    static JavaBackend& backend();

    // Text conversions for natives and back ends. The text goes through UTF-16, so characters
    // outside the Basic Multilingual Plane survive; a null string reads as "", and "" becomes
    // an empty Java string, never null. newJavaString gives a local reference the caller
    // deletes, or null (with no exception pending) when the VM cannot make the string.
    static std::string toUtf8(JNIEnv* env, jstring text);
    static jstring newJavaString(JNIEnv* env, std::string_view text);

private:
    // The call storage of one nesting level: the call put together, and the serial of the
    // StaticMethod whose names it holds (0 when it holds names given otherwise).
    struct CallSlot {
        JavaCall call;
        uint64_t heldMethod = 0;
    };
    // The call storage of the calling thread's current nesting level, held while the call runs
    // (a handler of the fake back end may call again).
    class CallLease {
    public:
        CallLease();
        ~CallLease();
        CallLease(const CallLease&) = delete;
        CallLease& operator=(const CallLease&) = delete;
        JavaCall& call() { return slot_.call; }
        CallSlot& slot() { return slot_; }

    private:
        CallSlot& slot_;
    };

    template <typename... Args>
    static void setArguments(std::vector<JavaValue>& arguments, const Args&... args) {
        arguments.resize(sizeof...(Args));
        [[maybe_unused]] size_t index = 0;
        (setArgument(arguments[index++], args), ...);
    }

    static void setArgument(JavaValue& slot, std::string_view text) { slot.setText(text); }
    static void setArgument(JavaValue& slot, const std::string& text) { slot.setText(text); }
    static void setArgument(JavaValue& slot, const char* text) { slot.setText(text == nullptr ? "" : text); }
    static void setArgument(JavaValue& slot, const JoinedText& text) { slot.setText(text.head, text.tail); }
    template <typename T>
    static void setArgument(JavaValue& slot, const T& value) {
        slot = JavaValue(value);
    }
    static JavaValue callLeased(std::string_view classPath, std::string_view method, std::string_view signature,
                                JavaValue::Kind result, CallSlot& slot);
    // A void method kept: nothing comes back, so no result is carried back up.
    static void callPreparedVoid(const StaticMethod& method, CallSlot& slot);
};

}  // namespace platform
